// One template makes every game-server request class; a class says only what is its own, once.
//
// How to add a request: add one row to the .def file of its server module under
// network/requests/ (a new module gets a new .def and a header that expands it through
// requests/ExpandRows.h, as requests/LoginRequests.h does):
//
//   REQUEST(LevelQuestHandler, RequestHandler, "9_level_quest.php", (int),
//           (UserId, Session, Int<key::quest_no, 0>), (REQUEST_ACCESSOR(getNo, 0)))
//
//   class    the class name
//   base     RequestHandler, or ObjectHandler (its object is the first FixedObject* argument)
//   script   the script, appended to the game-server base
//   args     the create arguments in order (the callback follows them); kept for the accessors
//   body     field writers (below) in the row's key order, each over the create arguments
//   accessors REQUEST_ACCESSOR(name, index): a virtual const getter of one create argument
//
// Keys are typed once, in network/RequestKeys.h (REQUEST_KEY(name)). A body built by a rule
// gets a field writer of its own in its module's header, made of the writers here. A writer that
// returns a reason refuses the request: create logs it in one line and returns null.
//
// create(args..., callback) allocates a zero-filled object, runs init (URL = base + script, the
// base init, arguments kept, body written, setData) and returns it autoreleased, or null.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "adaptor/GameCenterAdaptor.h"
#include "engine/Log.h"
#include "network/RequestHandler.h"
#include "network/RequestKeys.h"

class Area;

namespace request {

template <class... A>
struct Args {};
template <class... F>
struct Body {};

// Service values.
const std::string& playerUserId();
std::string session();
std::string gcUserId();
int marketId();
int platformType();
std::string platformId();
std::string deviceUuid();
// A device time as server time; 0 stays 0.
int64_t serverTime(int64_t deviceTime);

// One placed piece: "x_no", "y_no" (its server-frame tile truncated), "obj_no", "obj_dir".
Json::Value pieceEntry(FixedObject* piece);
// One place of a batch install: "x_no", "y_no" as doubles, "obj_dir", "obj_no".
Json::Value batchEntry(double x, double y, int direction, int objectNo);
// The area of an object, or null (with *why set) for a null object or one in no area.
Area* areaOf(FixedObject* object, const char** why);
// A server-frame tile component truncated toward zero.
int tileNo(float component);
// The object writers' bodies; each returns null or why the request is refused.
const char* writeObjectKeys(Json::Value& body, FixedObject* object);
const char* writeDirection(Json::Value& body, FixedObject* object);
const char* writePurchaseKeys(Json::Value& body, FixedObject* object);
const char* writeObjectTime(Json::Value& body, FixedObject* object);
const char* writeAreaNo(Json::Value& body, FixedObject* object);

// ----- Field writers: static const char* write(Json::Value& body, const Tuple& args) -----

// A value from a service (a function of no arguments) under key K.
template <const char* K, auto Get>
struct Service {
    template <class T>
    static const char* write(Json::Value& body, const T&) {
        body[K] = Get();
        return nullptr;
    }
};
// "user_id": the signed-in player's id, or the session store's.
using UserId = Service<key::user_id, &playerUserId>;
using GcUserId = Service<key::user_id, &gcUserId>;
using Session = Service<key::session, &session>;
template <const char* K>
using MarketId = Service<K, &marketId>;
template <const char* K>
using PlatformType = Service<K, &platformType>;
template <const char* K>
using PlatformId = Service<K, &platformId>;
template <const char* K>
using DeviceUuid = Service<K, &deviceUuid>;

// Create argument I under key K, as the JSON type As.
template <const char* K, size_t I, class As>
struct ArgAs {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        body[K] = As(std::get<I>(args));
        return nullptr;
    }
};
template <const char* K, size_t I>
using Text = ArgAs<K, I, std::string>;
template <const char* K, size_t I>
using Int = ArgAs<K, I, Json::Int>;
template <const char* K, size_t I>
using Int64 = ArgAs<K, I, Json::Int64>;
// A flag as the integer 1 or 0, never a JSON boolean.
struct FlagValue {
    int v;
    FlagValue(bool on) : v(on ? 1 : 0) {}
    operator Json::Value() const { return v; }
};
template <const char* K, size_t I>
using Flag = ArgAs<K, I, FlagValue>;
// "user_id": a create argument.
template <size_t I>
using UserIdArg = Text<key::user_id, I>;

// A device time argument as 64-bit server time (0 stays 0).
template <const char* K, size_t I>
struct ServerTime {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        body[K] = static_cast<Json::Int64>(serverTime(static_cast<int64_t>(std::get<I>(args))));
        return nullptr;
    }
};

// A writer of keys read from the object in argument I.
template <size_t I, const char* (*Write)(Json::Value&, FixedObject*)>
struct FromObject {
    template <class T>
    static const char* write(Json::Value& body, const T& args) {
        return Write(body, std::get<I>(args));
    }
};
// The four object keys "area_no", "x_no", "y_no", "obj_no"; a null object or one in no area
// refuses the request.
template <size_t I>
using ObjectKeys = FromObject<I, &writeObjectKeys>;
// "area_no" alone.
template <size_t I>
using AreaNo = FromObject<I, &writeAreaNo>;
// "obj_dir": the object's direction.
template <size_t I>
using Direction = FromObject<I, &writeDirection>;
// "product" and "buy_type" (1 out of the storage, else 0).
template <size_t I>
using PurchaseKeys = FromObject<I, &writePurchaseKeys>;
// "obj_time": the object's end time as server time (0 stays 0).
template <size_t I>
using ObjectTime = FromObject<I, &writeObjectTime>;

// ----- The class template -----

template <class Derived, class Base, class ArgList, class BodyList>
class Row;

template <class Derived, class Base, class... A, class... F>
class Row<Derived, Base, Args<A...>, Body<F...>> : public Base {
public:
    using ArgsTuple = std::tuple<std::decay_t<A>...>;
    template <size_t I>
    using ArgType = std::tuple_element_t<I, ArgsTuple>;

    static Derived* create(A... args, const RequestHandler::Callback& callback) {
        auto* request = new Derived();
        if (!request->init(args..., callback)) {
            request->release();
            return nullptr;
        }
        request->autorelease();
        return request;
    }

    bool init(A... args, const RequestHandler::Callback& callback) {
        const std::string url = GameCenterAdaptor::getGameServerUrl() + Derived::kScript;
        _args = ArgsTuple(args...);
        if (!initBase(url, callback)) return false;
        Json::Value body(Json::objectValue);
        const char* why = nullptr;
        if (!(((why = F::write(body, _args)) == nullptr) && ...)) {
            engine::log("Request refused: %s, %s", Derived::kScript, why);
            return false;
        }
        this->setData(body);
        return true;
    }

protected:
    const ArgsTuple& args() const { return _args; }

private:
    // The object of an ObjectHandler row is its first object argument.
    template <size_t I = 0>
    static constexpr size_t objectIndex() {
        if constexpr (I >= sizeof...(A))
            return I;
        else if constexpr (std::is_convertible<ArgType<I>, FixedObject*>::value)
            return I;
        else
            return objectIndex<I + 1>();
    }

    bool initBase(const std::string& url, const RequestHandler::Callback& callback) {
        if constexpr (std::is_base_of<ObjectHandler, Base>::value) {
            static_assert(objectIndex() < sizeof...(A), "an ObjectHandler row takes an object argument");
            return Base::init(url, callback, std::get<objectIndex()>(_args));
        } else {
            return Base::init(url, callback);
        }
    }

    ArgsTuple _args{};
};

// Row information for the table tests.
struct RowInfo {
    const char* name;
    const char* script;
    bool objectBase;
};

}  // namespace request

#define REQUEST_UNPAREN(...) __VA_ARGS__
#define REQUEST_ACCESSOR(name, index)     \
    virtual ArgType<index> name() const { \
        return std::get<index>(args());   \
    }

// The class of a row. Its argument and body lists are read inside namespace request, so the
// rows name the writers and keys unqualified.
#define REQUEST_CLASS(Class, Base, Script, ArgList, BodyList, Accessors)                                     \
    namespace request::rows {                                                                                \
    using Class##Args = Args<REQUEST_UNPAREN ArgList>;                                                       \
    using Class##Body = Body<REQUEST_UNPAREN BodyList>;                                                      \
    }                                                                                                        \
    class Class : public request::Row<Class, Base, request::rows::Class##Args, request::rows::Class##Body> { \
    public:                                                                                                  \
        static constexpr const char* kScript = Script;                                                       \
        REQUEST_UNPAREN Accessors                                                                            \
    };
// The row information of a row.
#define REQUEST_INFO(Class, Base, Script, ArgList, BodyList, Accessors) \
    request::RowInfo{#Class, Script, std::is_base_of<ObjectHandler, Base>::value},
