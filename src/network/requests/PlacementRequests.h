// Object placement requests: the rows of PlacementRequests.def.
#pragma once

#include "game/area/Area.h"
#include "game/object/FixedObject.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(fixed_type)
REQUEST_KEY(old_x)
REQUEST_KEY(old_y)
REQUEST_KEY(old_dir)
REQUEST_KEY(new_x)
REQUEST_KEY(new_y)
REQUEST_KEY(new_dir)

namespace request {

// The piece a new or moved piece replaces, in its area; null when there is none.
using FindReplaced = FixedObject* (*)(Area* area, FixedObject* piece);
// The door already in the area.
FixedObject* replacedDoor(Area* area, FixedObject* door);
// The piece under a tile or an edited object.
FixedObject* pieceUnder(Area* area, FixedObject* piece);

const char* writeProductNo(Json::Value& body, FixedObject* object);
const char* writeObjectNo(Json::Value& body, FixedObject* object);
const char* writeInstalled(Json::Value& body, FixedObject* object);
const char* writeReplaced(Json::Value& body, FixedObject* object, FindReplaced find);
const char* writeBatchPlaces(Json::Value& body, FixedObject* chosen);
const char* writeEditMove(Json::Value& body, FixedObject* object);

// "product" alone.
template <size_t I>
struct ProductNo {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return writeProductNo(body, std::get<I>(args));
    }
};
// "obj_no" alone.
template <size_t I>
struct ObjectNo {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return writeObjectNo(body, std::get<I>(args));
    }
};
// "install": the piece entry of the new piece.
template <size_t I>
struct Installed {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return writeInstalled(body, std::get<I>(args));
    }
};
// "remove": empty, or the piece entry of the piece Find gives.
template <size_t I, FindReplaced Find>
struct Replaced {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return writeReplaced(body, std::get<I>(args), Find);
    }
};
// "install" and "remove" of a batch install of the chosen tile: per batch place, in list order, a
// batch entry at the place in the server's frame, and the piece entry of the piece standing there.
template <size_t I>
struct BatchPlaces {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return writeBatchPlaces(body, std::get<I>(args));
    }
};
// "old_x", "old_y", "old_dir" as the edit began and "new_x", "new_y", "new_dir" now.
template <size_t I>
struct EditMove {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return writeEditMove(body, std::get<I>(args));
    }
};

}  // namespace request

// The edit takes its callback between the edited object and the next object.
#define REQUEST_CREATE_NEXT_AFTER_CALLBACK(Class)                                                            \
    static Class* create(FixedObject* object, const RequestHandler::Callback& callback, FixedObject* next) { \
        return Row::create(object, next, callback);                                                          \
    }

#define REQUEST REQUEST_CLASS
#include "network/requests/PlacementRequests.def"
#undef REQUEST

#define REQUEST REQUEST_INFO
inline const request::RowInfo kPlacementRequestRows[] = {
#include "network/requests/PlacementRequests.def"
};
#undef REQUEST
