// Secret values of the transports' log lines and the servers' compact JSON form.
#include <gtest/gtest.h>

#include "base/util/SecretMask.h"
#include "engine/Json.h"

namespace {

TEST(SecretMask, EveryKeyIsMaskedAtAnyDepth) {
    for (const char* key : {"session", "coupon_no", "payment_data", "payment_sign", "linkage_code",
                            "access_token", "ridiv_header", "fb_token", "platform_pw", "passwd"}) {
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
    for (const char* other : {"Session", "sessions", "user_id", ""})
        EXPECT_FALSE(secretmask::isSecretKey(other));
}

TEST(SecretMask, TheTextFormMasksEveryDepthAndKeepsTheRest) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"{\"nick\":\"a\"}\n", "{\"nick\":\"a\"}\n"},
        {"{\"session\":\"S\",\"n\":1}", "{\"session\":\"***\",\"n\":1}"},
        {"{\"a\":[{\"passwd\":12},{\"b\":{\"fb_token\":{\"x\":[1,\"}\"]}}}]}",
         "{\"a\":[{\"passwd\":\"***\"},{\"b\":{\"fb_token\":\"***\"}}]}"},
        {"{\"v\":\"session\",\"w\":[\"passwd\"]}", "{\"v\":\"session\",\"w\":[\"passwd\"]}"},  // values
        {"{ \"access_token\" : \"a\\\"b\" , \"k\":null}", "{ \"access_token\" : \"***\" , \"k\":null}"},
        {"{\"x\":\"say \\\"session\\\":\",\"coupon_no\":true}",
         "{\"x\":\"say \\\"session\\\":\",\"coupon_no\":\"***\"}"},
        {"", ""},
        {"{\"session\":", "{\"session\":\"***\""},  // cut text: nothing after the key is kept
    };
    for (const Case& c : cases) EXPECT_EQ(secretmask::maskText(c.in), c.out) << c.in;
    // The text form agrees with the value form on the servers' compact text.
    Json::Value v;
    v["nick"] = "a";
    v["s"][0]["session"] = "S";
    v["deep"]["platform_pw"]["x"] = 1;
    EXPECT_EQ(secretmask::maskText(jsonwire::compact(v)), jsonwire::compact(secretmask::masked(v)));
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
