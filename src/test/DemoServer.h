// The demo server: what the desktop play is answered beyond the game server's fixed table
// (TestHttpResponseDataFactory): every other game-server script and every framework request.
// A reply is data in one of the reply files of the resource tree (an object of script name to
// reply object), or the work of a route where it reads the request or the play's state. Each
// domain keeps its routes, its reply file and its state in a DemoServer<Domain>.cpp of its own.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <string>

namespace demoserver {

// The reply to `script` for the request JSON; a null value when the route has no answer.
using Handler = Json::Value (*)(const std::string& script, const Json::Value& request);

struct Route {
    const char* script;
    Handler handler;
};

struct Routes {
    const Route* rows;
    size_t count;
};

template <size_t N>
constexpr Routes routesOf(const Route (&rows)[N]) {
    return Routes{rows, N};
}

// {"result": "0"}: the request done.
Json::Value ok();
// {"result": code}: the request refused with the server's code.
Json::Value failed(const std::string& code);

// The reply files, in the resource tree, tried in order.
extern const char* const kReplyFiles[];
extern const size_t kReplyFileCount;

// The reply to `script`: its route first, then the first reply file that names it. False, with
// nothing written, when neither has one.
bool answer(const std::string& script, const Json::Value& request, Json::Value* reply);

// The reply object of `script` in the reply files (a copy); null when none names it.
Json::Value fileReply(const std::string& script);

// Demo scenarios: named additions to replies of the fixed table and of the demo server, in
// "testserver/scenarios.json" (scenario name -> script -> members). A play switches one on ("serve NAME");
// from then until the singletons are cleared, each reply of its scripts takes its members: a list is appended
// to the reply's list of that key, any other value replaces the reply's. A text "now", "now+N" or "now-N"
// stands for the test server's clock plus N seconds, as "%ld" text.
extern const char* const kScenarioFile;
// Switches the scenario on; false when the file has none of that name.
bool serve(const std::string& name);
// Adds the members of every scenario on for `script` to `reply`.
void addScenarioMembers(const std::string& script, Json::Value* reply);

}  // namespace demoserver
