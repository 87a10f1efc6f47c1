// The framework's request table: one row per request function (and per overload where the two
// differ), read by the one builder of GCPacketUtil. A row says the request type and script by
// edition, the server base, the body as a list of field writers over the arguments, the loading
// settings and which argument becomes the extra text.
//
// How to add a request: one row in GCPacketRequests.def, one member of GCPacketUtil that hands
// its arguments to send(). A body built by a rule gets a writer function in GCPacketTable.cpp.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <string>
#include <vector>

namespace gcpacket {

// One argument of a request function, borrowed for the time of the call.
struct Arg {
    enum Kind { Int, Text, List, Bytes };
    Kind kind;
    int i = 0;
    const std::string* s = nullptr;
    const std::vector<std::string>* list = nullptr;
    const char* bytes = nullptr;

    Arg(int v) : kind(Int), i(v) {}
    Arg(bool v) : kind(Int), i(v ? 1 : 0) {}
    Arg(const std::string& v) : kind(Text), s(&v) {}
    Arg(const std::vector<std::string>& v) : kind(List), list(&v) {}
    // Picture bytes and their count.
    Arg(const char* data, int length) : kind(Bytes), i(length), bytes(data) {}
    // The argument as the journal keeps it: decimal numbers, the text, "" for lists and bytes.
    std::string text() const;
};

enum class Server { System, Game, Image };

// Where a field's value comes from.
enum class Src {
    UserId,        // GCInfo::getUserId
    Session,       // GCInfo::getSession
    ArgText,       // argument `arg` as a string
    ArgInt,        // argument `arg` as an integer
    MarketId,      // GCInfo::getMarketId
    AppVersion,    // GCInfo::getAppVerSion
    PlatformId,    // GCInfo::getPlatformId
    PlatformType,  // GCInfo::getPlatformType
    PushId,        // GCInfo::getPushId
    PushType,      // GCInfo::getOsId
    DeviceId,      // GCInfo::getDeviceId
    Uuid,          // MyDevice::getUUID ("" when the host gives none)
    LangCode,      // ConfigManager::getLanguageCode
    DownloadKey,   // the stored "downLoadKey", 0 when absent
    RidivToken,    // RidivManager::getAccessToken
    RidivHeader,   // RidivManager::getRidivHeader
    Photo,         // argument `arg` (bytes) in the photo encoding, "" when the encoder gives nothing
    Rule,          // a writer of its own over all arguments
};

// Editions a field is written in (bit n for locale type n); all by default.
constexpr unsigned kAll = 0x1e;
constexpr unsigned ed(int a) {
    return 1u << a;
}

using Rule = void (*)(Json::Value& body, const char* key, const Arg* args, size_t count);

struct Field {
    Src src;
    const char* key;
    int arg = -1;
    unsigned editions = kAll;
    Rule rule = nullptr;
};

// A value per locale type 1 to 4.
template <class T>
struct ByEdition {
    T v[4];
    ByEdition(T all) : v{all, all, all, all} {}
    ByEdition(T a, T b, T c, T d) : v{a, b, c, d} {}
    T at(int localeType) const { return localeType >= 1 && localeType <= 4 ? v[localeType - 1] : v[0]; }
};

struct Row {
    const char* function;
    ByEdition<int> type;
    Server server;
    ByEdition<const char*> script;
    std::vector<Field> body;
    int loadingKind = 0;
    int loadingText = 0;  // network text number; 0 for no caption
    int extraArg = -1;    // the argument kept as extra text
    bool wheel = false;   // also shows the host's progress wheel
};

enum class R {
#define GC_REQUEST(id, ...) id,
#include "gamecenter/http/GCPacketRequests.def"
#undef GC_REQUEST
    Count
};

const Row& row(R id);
// Every row, in the table's order.
const std::vector<Row>& rows();

// The body of a row for these arguments in this edition.
Json::Value buildBody(const Row& row, const Arg* args, size_t count, int localeType);

}  // namespace gcpacket
