/*
 * Turns one row of the request table into the JSON body of a request. The rows are expanded once
 * from the request list and then shared; buildBody walks a row's fields, skips those of other
 * editions, and fills each value from an argument, from the player, device and platform
 * singletons, or through a writer function. The short helpers give the list its notation for
 * fields. Arguments are borrowed pointers, so they are read during the call, and the body holds
 * copies.
 */
#include "gamecenter/http/GCPacketTable.h"

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "platform/MyDevice.h"
#include "platform/RidivManager.h"

namespace gcpacket {

std::string Arg::text() const {
    switch (kind) {
        case Int:
            return std::to_string(i);
        case Text:
            return *s;
        default:
            return std::string();
    }
}

namespace {

// Index -1, the default of a field without an argument, and an index past the end both give an
// empty text. A kind other than Text goes through text(), so the integer 7 is sent as the string
// "7".
std::string argText(const Arg* args, size_t count, int i) {
    if (i < 0 || static_cast<size_t>(i) >= count) return std::string();
    return args[i].kind == Arg::Text ? *args[i].s : args[i].text();
}
// Reads i whatever the kind is: a text argument gives 0, and picture bytes give their length.
int argInt(const Arg* args, size_t count, int i) {
    return i >= 0 && static_cast<size_t>(i) < count ? args[i].i : 0;
}

// The push consent: one entry, notice kind 10, state 1 or 0.
void writePushConsent(Json::Value& body, const char* key, const Arg* args, size_t count) {
    Json::Value entry(Json::objectValue);
    entry["no"] = 10;
    entry["state"] = argInt(args, count, 0) ? 1 : 0;
    Json::Value list(Json::arrayValue);
    list.append(entry);
    body[key] = list;
}

// The friends left out of a group note; no key for an empty list.
void writeRejectIds(Json::Value& body, const char* key, const Arg* args, size_t count) {
    // count is tested first because args may be null for a request without arguments, as in the
    // system check.
    if (count == 0 || args[0].kind != Arg::List || args[0].list->empty()) return;
    Json::Value list(Json::arrayValue);
    for (const std::string& id : *args[0].list) list.append(id);
    body[key] = list;
}

// The ids of argument 1 from the index in argument 2 to the end (an empty array past the end).
void writeListFrom(Json::Value& body, const char* key, const Arg* args, size_t count) {
    Json::Value list(Json::arrayValue);
    if (count > 2 && args[1].kind == Arg::List) {
        const std::vector<std::string>& ids = *args[1].list;
        // A negative start counts as 0; cast unchanged, it would become a huge index and the list
        // would stay empty. With five ids and start 3, the ids at 3 and 4 are sent.
        for (size_t i = static_cast<size_t>(std::max(0, args[2].i)); i < ids.size(); ++i) list.append(ids[i]);
    }
    body[key] = list;
}

// The name the image server keeps the player's pictures under.
void writeUserIdMd5(Json::Value& body, const char* key, const Arg*, size_t) {
    body[key] = GCCommonUtil::md5(GCInfo::getInstance()->getUserId());
}

void writePhoto(Json::Value& body, const char* key, const Arg* args, size_t count, int i) {
    std::string text;
    if (i >= 0 && static_cast<size_t>(i) < count && args[i].kind == Arg::Bytes && args[i].bytes &&
        args[i].i > 0) {
        char* encoded = nullptr;
        const int n = GCBase64P::base64_encode_photo(args[i].bytes, args[i].i, &encoded);
        if (n > 0 && encoded) text.assign(encoded, static_cast<size_t>(n));
        // The encoder hands over a buffer that is freed here after its n characters were copied.
        // When it gave none, delete[] on null does nothing and the key gets an empty text.
        delete[] encoded;
    }
    body[key] = text;
}

// Field helpers of the table.
const Field U{Src::UserId, "user_id"};
const Field S{Src::Session, "session"};
Field T(const char* key, int arg) {
    return Field{Src::ArgText, key, arg};
}
Field I(const char* key, int arg) {
    return Field{Src::ArgInt, key, arg};
}
Field V(const char* key, Src src) {
    return Field{src, key};
}
// Takes the field by value, so limiting U or S for one row leaves the shared constant unchanged.
Field only(Field f, unsigned editions) {
    f.editions = editions;
    return f;
}
Field rule(const char* key, Rule writer, int arg = -1) {
    return Field{Src::Rule, key, arg, kAll, writer};
}
Field photo(const char* key, int arg) {
    return Field{Src::Photo, key, arg};
}

const std::vector<Row>& table() {
    // Built on first use. The same list also generates the enum R, so a row's position equals its
    // R value; row() indexes by that and checks no bounds, so R::Count must not be passed.
    static const std::vector<Row> t = {
#define GC_REQUEST(id, ...) Row{__VA_ARGS__},
#include "gamecenter/http/GCPacketRequests.def"
#undef GC_REQUEST
    };
    return t;
}

}  // namespace

const std::vector<Row>& rows() {
    return table();
}

const Row& row(R id) {
    return table()[static_cast<size_t>(id)];
}

Json::Value buildBody(const Row& row, const Arg* args, size_t count, int localeType) {
    Json::Value body(Json::objectValue);
    GCInfo* info = GCInfo::getInstance();
    // A locale type outside 1 to 4 falls back to edition 1, as ByEdition::at does, so body, script
    // and type agree. Type 3 gives bit 8: a field for ed(2) | ed(3), which is 12, is written,
    // while type 4 gives 16 and skips it.
    const unsigned edition = localeType >= 1 && localeType <= 4 ? ed(localeType) : ed(1);
    for (const Field& f : row.body) {
        if (!(f.editions & edition)) continue;
        Json::Value& v = body[f.key];
        switch (f.src) {
            case Src::UserId:
                v = info->getUserId();
                break;
            case Src::Session:
                v = info->getSession();
                break;
            case Src::ArgText:
                v = argText(args, count, f.arg);
                break;
            case Src::ArgInt:
                v = argInt(args, count, f.arg);
                break;
            case Src::MarketId:
                v = info->getMarketId();
                break;
            case Src::AppVersion:
                v = info->getAppVerSion();
                break;
            case Src::PlatformId:
                v = info->getPlatformId();
                break;
            case Src::PlatformType:
                v = info->getPlatformType();
                break;
            case Src::PushId:
                v = info->getPushId();
                break;
            case Src::PushType:
                v = info->getOsId();
                break;
            case Src::DeviceId:
                v = info->getDeviceId();
                break;
            case Src::Uuid:
                v = MyDevice::getInstance()->getUUID();
                break;
            case Src::LangCode:
                v = ConfigManager::getInstance()->getLanguageCode();
                break;
            case Src::DownloadKey:
                v = engine::UserDefault::getInstance()->getIntegerForKey("downLoadKey", 0);
                break;
            case Src::RidivToken:
                v = RidivManager::getInstance()->getAccessToken();
                break;
            case Src::RidivHeader:
                v = RidivManager::getInstance()->getRidivHeader();
                break;
            case Src::Photo:
                writePhoto(body, f.key, args, count, f.arg);
                break;
            case Src::Rule:
                // Removes the null member that body[f.key] created above, so a writer can leave
                // its key out, as writeRejectIds does. v refers to that member and must not be
                // used after this.
                body.removeMember(f.key);
                f.rule(body, f.key, args, count);
                break;
        }
    }
    return body;
}

}  // namespace gcpacket
