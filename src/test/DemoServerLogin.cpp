// The login chain's routes: the account lookup, the sign-ups, the own-ID login of the Japanese
// edition and the app login. The accounts signed up live in a file of the writable folder, so a
// launch with the same folder meets the player it signed up before; the fixed replies (system
// check, notice, push consent, platform links) are in login.json.
#include "test/DemoServerLogin.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "base/util/SecretMask.h"
#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/network/AssetDownloader.h"
#include "test/DemoServerRoutes.h"
#include "test/TestHttpResponseDataFactory.h"

namespace demoserver {
namespace login {

namespace {

constexpr const char* kAccountsFile = "testserver/accounts.json";
constexpr const char* kAppLoginsFile = "testserver/app_logins.txt";
// A sign-up writes a record of about a hundred bytes under one or two keys: 1 MiB holds thousands.
constexpr size_t kMaxAccountsBytes = 1024 * 1024;
// The count of app logins, an int: at most eleven characters.
constexpr size_t kMaxAppLoginsBytes = 64;

std::string accountsPath() {
    return engine::FileUtils::getInstance()->getWritablePath() + kAccountsFile;
}

// The file at `path` read within `maxBytes` into `text`; true when it read. `unreadable` set when it
// is there but cannot be read, so it must not be written over.
bool readStored(const std::string& path, size_t maxBytes, std::string* text, bool* unreadable) {
    const engine::FileUtils::ReadResult read =
        engine::FileUtils::getInstance()->readStoredFile(path, maxBytes, *text, "DemoServer");
    *unreadable = read.status == engine::FileUtils::Read::CannotRead;
    return static_cast<bool>(read);
}

// Every account signed up, as accounts() says; `unreadable` set when the file is there but cannot be
// read, so it must not be written over.
Json::Value storedAccounts(bool* unreadable) {
    const std::string path = accountsPath();
    std::string text;
    if (!readStored(path, kMaxAccountsBytes, &text, unreadable)) return Json::Value(Json::objectValue);
    Json::Value all;
    if (engine::parseJson(text, &all) && all.isObject()) return all;
    // Kept aside, so the next sign-up does not write over it.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string aside = files->moveAsideDamaged(path);
    engine::logLevel(engine::LogLevel::Error,
                     "DemoServer: accounts file %s does not read, taken as empty; %s%s", path.c_str(),
                     aside.empty() ? "the file left in place" : "the file moved to ", aside.c_str());
    return Json::Value(Json::objectValue);
}

std::string field(const Json::Value& request, const char* key) {
    if (!request.isObject() || !request.isMember(key)) return std::string();
    const Json::Value& v = request[key];
    return v.isString() ? v.asString() : v.isConvertibleTo(Json::stringValue) ? v.asString() : std::string();
}

bool saveAccounts(const Json::Value& accounts) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(files->getWritablePath() + "testserver/");
    return files->writeStringToFile(jsonwire::compact(accounts), accountsPath());
}

// A record with a text "user_id" and "nickname"; any other is taken as unknown, with a log line.
bool isUsableAccount(const Json::Value& account) {
    if (account.isObject() && account["user_id"].isString() && account["nickname"].isString()) return true;
    engine::logLevel(engine::LogLevel::Warn,
                     "DemoServer: an account in %s whose user_id or nickname is not text is taken as unknown",
                     accountsPath().c_str());
    return false;
}

// The account's record under its key, null when none or unusable.
Json::Value accountOf(const std::string& key) {
    const Json::Value all = accounts();
    return all.isMember(key) && isUsableAccount(all[key]) ? all[key] : Json::Value();
}

// The Japanese edition's own ID: 16 characters, given by the server at the sign-up.
std::string ownIdFor(size_t n) {
    std::string id = "DEMO" + std::to_string(1000000000000ULL + n);
    return id.substr(0, 16);
}

Json::Value search(const std::string& script, const Json::Value& request) {
    const Json::Value account =
        accountOf(platformKey(field(request, "platform_type"), field(request, "platform_id")));
    const std::string userId = account.isObject() ? account["user_id"].asString() : std::string();
    Json::Value reply = ok();
    if (script == "2_search.php") {
        reply["user_id"] = userId;
        return reply;
    }
    // The global and stand-alone editions: the platform's account and the device's.
    const Json::Value device = accountOf(platformKey("6", field(request, "device_id")));
    const std::string deviceUser = device.isObject() ? device["user_id"].asString() : userId;
    reply["puser_id"] = userId;
    reply["pnickname"] = account.isObject() ? account["nickname"].asString() : std::string();
    reply["plevel"] = account.isObject() ? "88" : "0";
    reply["duser_id"] = deviceUser;
    reply["chk_platform"] = "0";
    return reply;
}

Json::Value signUp(const std::string& script, const Json::Value& request) {
    const std::string nickname = field(request, "nickname");
    if (nickname.empty()) {
        return failed("1");
    }
    bool unreadable = false;
    Json::Value all = storedAccounts(&unreadable);
    std::string type = field(request, "platform_type");
    std::string platformId = field(request, "platform_id");
    if (script == "102_signup.php") {
        type = "5";
        platformId = ownIdFor(all.size() + 1);
    }
    Json::Value account(Json::objectValue);
    account["user_id"] = kDemoUserId;
    account["nickname"] = nickname;
    account["platform_id"] = platformId;
    all[platformKey(type, platformId)] = account;
    // The device of the global and stand-alone editions meets the same player.
    const std::string device = field(request, "device_id");
    if (!device.empty() && type != "6") all[platformKey("6", device)] = account;
    // The accounts of a file that cannot be read are not known: writing would lose them.
    if (!unreadable) saveAccounts(all);
    // A new player has logged in nowhere yet: its first app login is a first launch's.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(files->getWritablePath() + kAppLoginsFile);
    Json::Value reply = ok();
    reply["user_id"] = kDemoUserId;
    reply["platform_id"] = platformId;
    reply["nickname"] = nickname;
    return reply;
}

Json::Value ownIdLogin(const std::string&, const Json::Value& request) {
    const Json::Value account = accountOf(platformKey("5", field(request, "platform_id")));
    if (!account.isObject()) {
        return failed("1");
    }
    Json::Value reply = ok();
    reply["user_id"] = account["user_id"];
    reply["platform_id"] = account["platform_id"];
    reply["nickname"] = account["nickname"];
    return reply;
}

// How many app logins this writable folder has seen before this one; counts this one. The count
// read is clamped so that it and the next one are ints.
int countAppLogin() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + kAppLoginsFile;
    std::string text;
    bool unreadable = false;
    const long long read = readStored(path, kMaxAppLoginsBytes, &text, &unreadable)
                               ? std::strtoll(text.c_str(), nullptr, 10)
                               : 0;
    const int before = static_cast<int>(std::clamp<long long>(read, 0, INT_MAX - 1));
    if (unreadable) return before;
    files->createDirectory(files->getWritablePath() + "testserver/");
    files->writeStringToFile(std::to_string(before + 1), path);
    return before;
}

// The daily bonus of a player's login on its n-th day in a row (n from 2): the day's ruby and
// the week's gold stamps, as many as the bonus popup's attendance card holds.
Json::Value dailyBonus(int day) {
    constexpr int kWeekCards = 5;
    Json::Value daily(Json::objectValue);
    daily["continue_count"] = std::to_string(day);
    daily["daily_count"] = std::to_string(day);
    daily["weekly_count"] = std::to_string((day - 1) % kWeekCards + 1);
    Json::Value today(Json::objectValue);
    today["type"] = "4";
    today["object"] = "0";
    today["qty"] = "5";
    today["count"] = "1";
    daily["daily"].append(today);
    for (int d = 1; d <= kWeekCards; ++d) {
        Json::Value stamp(Json::objectValue);
        stamp["type"] = "2";
        stamp["object"] = "0";
        stamp["qty"] = std::to_string(100 * d);
        stamp["count"] = std::to_string(d);
        daily["weekly"].append(stamp);
    }
    return daily;
}

// The app login. A player coming back to a writable folder it logged in from before (since it signed
// up) finds the daily bonus and the beginner package offered at the entry (configuration row 14);
// the first launch has neither, so its road walks straight into the shop.
Json::Value appLogin(const std::string&, const Json::Value&) {
    Json::Value reply = TestHttpResponseDataFactory::createAppLoginData();
    reply["result"] = "0";
    reply["session"] = kSession;
    reply["user_type"] = "1";
    // Three days to buy the beginner package.
    reply["beginner_time"] = "259200";
    // The VIP shop and the package shop offered on the shop-offer bar (rows 13 and 15).
    reply["cfg_game"] = Json::Value(Json::arrayValue);
    for (const char* type : {"13", "15"}) {
        Json::Value offer(Json::objectValue);
        offer["type"] = type;
        offer["value"] = "1";
        reply["cfg_game"].append(offer);
    }
    reply["cfg_popup"] = Json::Value(Json::arrayValue);
    reply["comeback"] = Json::Value(Json::arrayValue);
    const int before = countAppLogin();
    if (before > 0) {
        Json::Value beginner(Json::objectValue);
        beginner["type"] = "14";
        beginner["value"] = "1";
        reply["cfg_game"].append(beginner);
        const Json::Value daily = dailyBonus(before + 1);
        for (const std::string& key : daily.getMemberNames()) reply[key] = daily[key];
    }
    return reply;
}

const Route kRows[] = {
    {"2_search.php", &search},   {"202_search.php", &search},    {"302_search.php", &search},
    {"2_signup.php", &signUp},   {"202_signup.php", &signUp},    {"302_signup.php", &signUp},
    {"102_signup.php", &signUp}, {"102_login.php", &ownIdLogin}, {"4_app_login.php", &appLogin},
};

// The packages a real server's content network would send, by address.
const struct {
    const char* url;
    const char* file;
} kPackages[] = {
    {kDataVersionListUrl, "data_version_1.zip"},
    {"https://cdn.example.com/data/data_db_1.zip", "data_db_1.zip"},
    {"https://cdn.example.com/data/fran_db_1.zip", "fran_db_1.zip"},
    {"https://cdn.example.net/data/text_1.zip", "text_1.zip"},
    {"https://cdn.example.net/data/gc_db_1.zip", "gc_db_1.zip"},
};

}  // namespace

void servePackages() {
    engine::AssetDownloader::setTestMode(true);
    // Half a second a package, so the download screen's gauge is seen rising.
    engine::AssetDownloader::setLocalPackageFrames(30);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const auto& p : kPackages)
        engine::AssetDownloader::setLocalPackage(
            p.url, files->fullPathForFilename(std::string("testserver/packages/") + p.file));
}

long packagesSize() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    long total = 0;
    for (const auto& p : kPackages)
        total += std::max(0L, files->getFileSize(std::string("testserver/packages/") + p.file));
    return total;
}

std::string platformKey(const std::string& platformType, const std::string& platformId) {
    return platformType + ":" + platformId;
}

Json::Value accounts() {
    bool unreadable = false;
    return storedAccounts(&unreadable);
}

bool answeredSignUp() {
    const std::string framework = "framework ";
    for (std::string line : engine::Journal::instance().lines("testserver")) {
        if (line.rfind(framework, 0) == 0) line.erase(0, framework.size());
        for (const Route& row : kRows)
            if (row.handler == &signUp && line == row.script) return true;
    }
    return false;
}

std::string chosenNickname() {
    const Json::Value all = accounts();
    for (const std::string& key : all.getMemberNames()) {
        const Json::Value& account = all[key];
        if (isUsableAccount(account) && account["user_id"].asString() == kDemoUserId)
            return account["nickname"].asString();
    }
    return std::string();
}

}  // namespace login

const Routes kLoginRoutes = routesOf(login::kRows);

}  // namespace demoserver
