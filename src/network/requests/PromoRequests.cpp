/*
 * Maps an item kind, or an object's time-over flag, to the integer sent as "type"; a null object
 * refuses the request, while an unlisted kind yields 0 without refusing.
 */
#include "network/requests/PromoRequests.h"

#include "engine/Log.h"

namespace request {

int timeOverKindCode(int itemKind) {
    switch (itemKind) {
        case 11:
            return 1;
        case 12:
            return 2;
        case 7:
            return 3;
        default:
            GAME_ASSERT(false, "an item kind without a time-over code");
            return 0;
    }
}

const char* writeTimeOverWhen(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    body[key::type] = object->isTimeOverLogin() ? 1 : 2;
    return nullptr;
}

}  // namespace request
