// Secret values of the transports' log lines and the servers' compact JSON form.
#include <gtest/gtest.h>

#include "base/util/SecretMask.h"
#include "engine/Json.h"

namespace {

TEST(SecretMask, EveryKeyIsMaskedAtAnyDepth) {
    for (const char* key : {"session", "coupon_no", "payment_data", "payment_sign", "linkage_code", "access_token",
                            "ridiv_header", "fb_token", "platform_pw", "passwd"}) {
        Json::Value v;
        v[key] = "top";
        v["a"][key] = 12;
        v["list"][0]["b"][key]["deep"] = "x";
        v["list"][1] = "passwd";  // a value, not a key
        EXPECT_TRUE(secretmask::isSecretKey(key));
        EXPECT_TRUE(secretmask::containsSecret(v)) << key;
        const Json::Value m = secretmask::masked(v);
        EXPECT_EQ(m[key].asString(), "***") << key;
        EXPECT_EQ(m["a"][key].asString(), "***") << key;
        EXPECT_EQ(m["list"][0]["b"][key].asString(), "***") << key;
        EXPECT_EQ(m["list"][1].asString(), "passwd");
        EXPECT_EQ(v[key].asString(), "top");  // the original is untouched
    }
    for (const char* other : {"Session", "sessions", "user_id", ""}) EXPECT_FALSE(secretmask::isSecretKey(other));
}

TEST(SecretMask, LogTextKeepsATextWithoutSecrets) {
    Json::Value plain;
    plain["nick"] = "a";
    EXPECT_EQ(secretmask::logText(plain, "as given"), "as given");
    Json::Value secret;
    secret["nick"] = "a";
    secret["s"][0]["session"] = "S";
    EXPECT_EQ(secretmask::logText(secret, "ignored"), "{\"nick\":\"a\",\"s\":[{\"session\":\"***\"}]}\n");
}

TEST(JsonWire, CompactForm) {
    Json::Value v;
    v["b"] = "한글\"\\\n";
    v["a"].append(1);
    v["a"].append(3.0);
    v["a"].append(Json::Value());
    v["c"] = Json::Value(Json::objectValue);
    v["d"] = true;
    EXPECT_EQ(jsonwire::compact(v), "{\"a\":[1,3.0,null],\"b\":\"한글\\\"\\\\\\n\",\"c\":{},\"d\":true}\n");
    EXPECT_EQ(jsonwire::compact(Json::Value()), "null\n");
    Json::Value back;
    EXPECT_TRUE(engine::parseJson(jsonwire::compact(v), &back));
    EXPECT_EQ(back, v);
}

}  // namespace
