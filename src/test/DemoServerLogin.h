// The demo server's login domain: the accounts it has signed up and the data-file packages it
// serves from the packaged resource tree.
#pragma once

#include <json/json.h>

#include <string>

namespace demoserver {
namespace login {

// The demo player every sign-up makes, and the session the app login hands out.
constexpr const char* kDemoUserId = "user_0";
constexpr const char* kSession = "test_session";

// The package address of the data-version list the version check names.
constexpr const char* kDataVersionListUrl = "https://cdn.example.com/data/data_version_1.zip";

// Puts the asset downloader in test mode with the packages of the resource tree
// ("testserver/packages/"): the version list and each data file it lists, under their addresses.
void servePackages();
// The bytes of every package together, as the version check states them ("data_size").
long packagesSize();

// The key of an account: its platform type and platform id.
std::string platformKey(const std::string& platformType, const std::string& platformId);
// Every account signed up in this writable folder: key -> {"user_id", "nickname", "platform_id"}. A
// file that does not parse or holds more than 1 MiB is moved aside (FileUtils::moveAsideDamaged) and
// taken as empty, with a log line; one that cannot be read (no permission, an I/O error, not a
// regular file) is taken as empty and left where it is, and a sign-up does not write over it.
Json::Value accounts();
// The nickname the player chose at the sign-up in this writable folder; empty when none.
std::string chosenNickname();
// Whether the test server has answered a sign-up in this process (its journal of requests says so).
bool answeredSignUp();

}  // namespace login
}  // namespace demoserver
