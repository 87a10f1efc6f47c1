// The profile editors over the loopback server: the form filled from the profile, the choosers and
// the back key, what a save and a sign-up send and when they count as done, the picture upload, and
// the Japanese editor's nickname rule and local nickname.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "GCPacketTestSupport.h"
#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "game/manager/ConfigManager.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "host/ScriptedHost.h"
#include "platform/ImagePicker.h"
#include "src/support/InkOverlap.h"
#include "src/support/SceneQuery.h"
#include "test/TestServer.h"

using E = engine::extension::Control::EventType;

// Reads the editor's own widgets, so a test can compare what the form shows with what a save
// sends. The probe keeps a plain pointer and owns nothing, so use it only while the editor it was
// made from is alive.
struct GCProfileEditProbe {
    explicit GCProfileEditProbe(GCProfileEditBody* e) : e(e) {}
    static std::string caption(GCProfileEditBody::Button* b) {
        return b ? GCCommonUtil::getControlButtonLabelName(b) : "<none>";
    }
    std::string nickname() const { return caption(e->nickNameButton); }
    std::string gender() const { return caption(e->genderButton); }
    std::string birth() const { return caption(e->birthYearButton); }
    std::string location() const { return caption(e->locationButton); }
    // The tag is the value behind the caption, and the two can differ: with gender 7 the caption
    // is text 28 while the tag stays 7. Check both when you change how a field is filled.
    int genderTag() const { return e->genderButton->getTag(); }
    int birthTag() const { return e->birthYearButton->getTag(); }
    std::string mention() const { return e->mentionLabel->getString(); }
    bool nicknameTappable() const { return e->nickNameButton->isEnabled(); }
    GCModalLayer* genderPopup() const { return e->genderPopup; }
    GCModalLayer* birthPopup() const { return e->birthYearPopup; }
    bool pictureUpdated() const { return e->pictureUpdated; }
    engine::Node* genderField() const { return e->genderButton; }
    engine::Node* picture() const { return e->pictureLayer; }
    // The greeting box, which holds the greeting.
    engine::Node* greetingBox() const { return e->mentionLabel->getParent(); }
    // The nickname plate and the three fields, in that order.
    std::vector<GCProfileEditBody::Button*> fields() const {
        return {e->nickNameButton, e->genderButton, e->birthYearButton, e->locationButton};
    }
    // The chooser's buttons in their order.
    std::vector<engine::Node*> rows(GCModalLayer* chooser) const {
        // The order is the order of the walk in collect, and tests index into it: row 2 of the
        // gender chooser is the one with tag 2, and row n of the year chooser is n years back.
        std::vector<engine::Node*> out;
        collect(chooser, out);
        return out;
    }
    // Walks depth first. A scroll view hands over its items through getItems and is not walked any
    // further. A button ends its branch, so whatever sits inside a button is not listed as a row
    // of its own.
    static void collect(engine::Node* n, std::vector<engine::Node*>& out) {
        for (engine::Node* child : n->getChildren()) {
            if (auto* list = dynamic_cast<GCScrollView*>(child)) {
                for (engine::Node* item : list->getItems()) out.push_back(item);
                continue;
            }
            if (dynamic_cast<GCProfileEditBody::Button*>(child))
                out.push_back(child);
            else
                collect(child, out);
        }
    }
    GCProfileEditBody* e;
};

namespace {

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Calls the editor's key handler directly, without going through GCKeyBackManager, and passes a
// null event. A handler that starts to read the event would break these tests.
void back(GCProfileEditBody* e) {
    e->onKeyReleased(static_cast<engine::EventKeyboard::KeyCode>(6), nullptr);
}

class ProfileEditTest : public GCPacketTest {
protected:
    // The reply is made of edge values on purpose: a one-character nickname, a gender outside 1
    // and 2, and a birth that is the string "0". Several tests assert on these exact values, so
    // changing one here means changing them there too. The script name differs for the Japanese
    // edition.
    void answerOwnProfile(const char* script = "8_get_profile.php") {
        answerJson(script, R"({"result":"0","user_id":"u-1","nickname":"K","gender":7,"birth":"0",)"
                           R"("location":"Seoul","mention":"Hello there","relation":0})");
    }
    template <class Editor = ProfileEditLayer>
    Editor* open(bool editMode = true) {
        // The reply must be set before this call, because the editor asks for its profile while it
        // is being created. The callback adds to the fixture's counter, which keeps counting over
        // all editors opened in one test.
        Editor* e = Editor::create([this] { ++saved; }, editMode);
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. The null
        // is therefore returned, and callers assert on it before they use the editor.
        EXPECT_NE(e, nullptr);
        if (!e) return e;
        shown(e);
        deliver();
        return e;
    }
    // Taps the picture, picks two bytes in the album and delivers the upload's answer.
    void pickAndUpload(GCProfileEditBody* e, const std::string& result) {
        // The order matters: the answer is set first, then the tap opens the picker, and only then
        // are the bytes handed over. Bytes that arrive with no picker opened by the editor start
        // no upload, as the test with the picture option off shows.
        answerWith("set_photo.php", {200, "{\"result\":\"" + result + "\"}"});
        e->clickProfileImage(nullptr, E::TOUCH_UP_INSIDE);
        char bytes[] = "xy";
        ImagePicker::getInstance()->onComplete(bytes, 2);
        deliver();
    }
    template <class Editor>
    bool isOpen() {
        // Searches the whole scene by type, so it answers for any editor of that type and not for
        // one given pointer. That makes it usable after a close, when the old pointer must not be
        // touched.
        return testsupport::findNode<Editor>(scene) != nullptr;
    }

    int saved = 0;
};

TEST_F(ProfileEditTest, EditModeFillsTheFormAndSavesWhatItShowsWithoutTheNickname) {
    answerOwnProfile();
    auto* e = open();
    ASSERT_NE(e, nullptr);
    GCProfileEditProbe probe(e);
    ASSERT_EQ(sent("8_get_profile.php").size(), 1u);
    EXPECT_EQ(sent("8_get_profile.php")[0].body["buddy_id"], Json::Value("u-1"));
    // A one-character nickname, unchangeable here, does not block the save.
    EXPECT_EQ(probe.nickname(), "K");
    EXPECT_FALSE(probe.nicknameTappable());
    // A gender outside 1 and 2 shows "not set" yet keeps its value; birth "0" is not set.
    EXPECT_EQ(probe.gender(), text(28));
    EXPECT_EQ(probe.genderTag(), 7);
    EXPECT_EQ(probe.birth(), text(28));
    EXPECT_EQ(probe.location(), "Seoul");
    EXPECT_EQ(probe.mention(), "Hello there");

    // The first argument says which text is meant: 3 is the nickname, 4 the greeting and 5 the
    // location. The percent signs check that the text travels as plain data, since using it as a
    // format string would change it or crash.
    e->complete(5, "%s%n%x");
    e->complete(4, "Noodles");
    e->complete(3,
                "ignored");  // the nickname plate is not an entry of edit mode, but the tag still writes it
    // For a profile save, result "0" is the acceptance and "1" a refusal. The refusal comes first
    // so that the same editor is still open for the second save.
    answerJson("8_set_profile.php", R"({"result":"1"})");
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    ASSERT_EQ(sent("8_set_profile.php").size(), 1u);
    const Json::Value body = sent("8_set_profile.php")[0].body;
    EXPECT_EQ(body["gender"], Json::Value(7));
    // Json values compare by type as well as by content. The birth came in as the string "0" and
    // must go out as the number 0, so sending the string back would fail here.
    EXPECT_EQ(body["birth"], Json::Value(0));
    EXPECT_EQ(body["location"], Json::Value("%s%n%x"));
    EXPECT_EQ(body["mention"], Json::Value("Noodles"));
    EXPECT_EQ(body["update"], Json::Value(0));
    // The nickname was overwritten through tag 3 above and still must not be sent, because edit
    // mode leaves the nickname out of the request altogether.
    EXPECT_FALSE(body.isMember("nickname"));
    EXPECT_EQ(body["session"], Json::Value("s-1"));
    // A refused save leaves the window open and runs nothing.
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(isOpen<ProfileEditLayer>());

    // The flag is raised by hand so that the last check means something: an accepted save has to
    // lower it again.
    GCInfo::getInstance()->setLoginCreate(true);
    answerJson("8_set_profile.php", R"({"result":"0"})");
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(isOpen<ProfileEditLayer>());
    EXPECT_FALSE(GCInfo::getInstance()->isLoginCreate());
}

TEST_F(ProfileEditTest, AGenderOutsideTheListAndAnUnsetBirthShowNotSetAndGoBackAsTheyCame) {
    struct Case {
        const char* gender;  // as the reply holds it
        const char* birth;
        int sentGender;
    };
    // Both forms of an unset birth, "0" and the empty string, must end as the number 0. Gender 5
    // is shown as not set but sent back as 5, so opening and saving a profile does not wipe a
    // value the form cannot display.
    for (const Case& c : {Case{"5", R"("0")", 5}, Case{"5", R"("")", 5}, Case{"0", R"("")", 0}}) {
        SCOPED_TRACE(std::string(c.gender) + " " + c.birth);
        answerJson("8_get_profile.php",
                   std::string(R"({"result":"0","user_id":"u-1","nickname":"Kim","gender":)") + c.gender +
                       R"(,"birth":)" + c.birth + R"(,"relation":0})");
        auto* e = open();
        ASSERT_NE(e, nullptr);
        GCProfileEditProbe probe(e);
        EXPECT_EQ(probe.gender(), text(28));
        EXPECT_EQ(probe.birth(), text(28));
        answerJson("8_set_profile.php", R"({"result":"1"})");
        // The record of sent requests grows over the whole test, so the count is taken before the
        // save and the reply is looked for at before + 1. The save is refused, which is why the
        // editor has to be closed by hand at the end of the round.
        const size_t before = sent("8_set_profile.php").size();
        e->subMit(nullptr, E::TOUCH_UP_INSIDE);
        deliver();
        ASSERT_EQ(sent("8_set_profile.php").size(), before + 1);
        const Json::Value body = sent("8_set_profile.php").back().body;
        EXPECT_EQ(body["gender"], Json::Value(c.sentGender));
        EXPECT_EQ(body["birth"], Json::Value(0));
        e->close();
    }
}

TEST_F(ProfileEditTest, TheChoosersSetTheFieldsAndTheBackKeyHidesThemFirst) {
    answerOwnProfile();
    auto* e = open();
    ASSERT_NE(e, nullptr);
    GCProfileEditProbe probe(e);
    e->clickVisibleSexList(nullptr, E::TOUCH_UP_INSIDE);
    ASSERT_TRUE(probe.genderPopup()->isVisible());
    const std::vector<engine::Node*> genders = probe.rows(probe.genderPopup());
    ASSERT_EQ(genders.size(), 3u);
    // The handler takes the tapped row itself and reads the choice from it. Row 2 carries tag 2,
    // and both the caption and the tag of the gender field must follow.
    e->clickSex(genders[2], E::TOUCH_UP_INSIDE);
    EXPECT_FALSE(probe.genderPopup()->isVisible());
    EXPECT_EQ(probe.gender(), text(30));
    EXPECT_EQ(probe.genderTag(), 2);

    // Not set, then the last hundred years without the current one.
    std::time_t now = std::time(nullptr);
    // tm_year counts from 1900, hence the addition. There are 101 rows: the not-set row with tag 0
    // and a hundred years. If the current year were 2000, row 1 would be 1999, row 30 would be
    // 1970 and row 100 would be 1900.
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    // The rows are read before the year chooser is first shown, so the list must already be built
    // by then and not on the first tap.
    const std::vector<engine::Node*> years = probe.rows(probe.birthPopup());
    ASSERT_EQ(years.size(), 101u);
    EXPECT_EQ(years.front()->getTag(), 0);
    EXPECT_EQ(years[1]->getTag(), year - 1);
    EXPECT_EQ(years.back()->getTag(), year - 100);
    e->clickVisibleBirthDayList(nullptr, E::TOUCH_UP_INSIDE);
    e->clickBirthYear(years[30], E::TOUCH_UP_INSIDE);
    EXPECT_EQ(probe.birth(), std::to_string(year - 30));
    EXPECT_EQ(probe.birthTag(), year - 30);
    // Going back to the not-set row has to reset the tag as well as the caption. A leftover year
    // in the tag would leave a value behind a caption that reads "not set".
    e->clickBirthYear(years[0], E::TOUCH_UP_INSIDE);
    EXPECT_EQ(probe.birth(), text(28));
    EXPECT_EQ(probe.birthTag(), 0);

    // The back key works in two steps. With a chooser open the first press only hides the chooser,
    // and the second press closes the editor without running the save callback.
    e->clickVisibleBirthDayList(nullptr, E::TOUCH_UP_INSIDE);
    back(e);
    EXPECT_FALSE(probe.birthPopup()->isVisible());
    EXPECT_TRUE(isOpen<ProfileEditLayer>());
    back(e);
    EXPECT_FALSE(isOpen<ProfileEditLayer>());
    EXPECT_EQ(saved, 0);
}

TEST_F(ProfileEditTest, SignUpChecksTheNicknameAndCountsAsDoneOnlyAfterTheServerAccepts) {
    auto* e = open(false);
    ASSERT_NE(e, nullptr);
    GCProfileEditProbe probe(e);
    EXPECT_TRUE(sent("8_get_profile.php").empty()) << "sign-up loads no profile";
    EXPECT_TRUE(probe.nicknameTappable());
    EXPECT_EQ(probe.mention(), text(31));
    struct Case {
        const char* nickname;
        int refusal;
    };
    // Two refusals are told apart. Text 33 is for a nickname that is too short, here none or one
    // character. Text 34 is for characters that are not allowed: the bytes EE 80 80 are the
    // private-use character U+E000, and the others are an escape, a delete and a tab.
    for (const Case& c : {Case{"", 33}, Case{"K", 33}, Case{"Ki\xEE\x80\x80", 34},
                          Case{"\x1b[31mKim\x7f", 34}, Case{"Ki\tm", 34}}) {
        e->complete(3, c.nickname);
        e->subMit(nullptr, E::TOUCH_UP_INSIDE);
        // Requests are delivered even though none is expected, so that one sent by mistake would
        // have its chance to show up in the check below.
        deliver();
        EXPECT_TRUE(popupShows(text(c.refusal))) << c.nickname;
        EXPECT_TRUE(sent("2_signup.php").empty()) << c.nickname;
    }
    e->complete(3, "Kim");
    // A refused sign-up must leave the editor open and the callback unrun, so the player can try
    // again with the same form. The second submit below does that without entering the nickname
    // anew.
    answerJson("2_signup.php", R"({"result":"3"})");
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    ASSERT_EQ(sent("2_signup.php").size(), 1u);
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(isOpen<ProfileEditLayer>());
    answerJson("2_signup.php", R"({"result":"0","user_id":"new-1","platform_id":"p"})");
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(isOpen<ProfileEditLayer>());
}

TEST_F(ProfileEditTest,
       SignUpTakesTheEditionsScriptRefusesPrivateUseAndFourByteCharactersAndJoinsOnAcceptance) {
    struct Case {
        edition::Type edition;
        const char* script;
    };
    // Counts only the firstTimeExperience calls whose description mentions "join_complete", so
    // other events sent through the same method do not disturb the number. The comparison adds 0
    // or 1 for each call.
    auto joins = [] {
        size_t n = 0;
        for (const auto& call : host::ScriptedHost::callsTo(host::classes::kIgaw, "firstTimeExperience"))
            n += call.describe().find("join_complete") != std::string::npos;
        return n;
    };
    // Counts the labels that show text 34 anywhere below a node. It is a std::function because a
    // plain lambda cannot call itself by name. Counting is needed since an earlier refusal may
    // still be in the scene, where a mere search would find it and prove nothing about the latest
    // one.
    std::function<size_t(engine::Node*)> labelsOf34 = [&](engine::Node* node) {
        size_t n = 0;
        if (auto* label = dynamic_cast<engine::Label*>(node)) n += label->getString() == text(34);
        for (engine::Node* child : node->getChildren()) n += labelsOf34(child);
        return n;
    };
    auto refusals = [&] { return labelsOf34(scene); };
    for (const Case& c : {Case{edition::Korea, "2_signup.php"}, Case{edition::Global, "202_signup.php"},
                          Case{edition::KoreaFree, "302_signup.php"}}) {
        SCOPED_TRACE(c.script);
        edition::set(c.edition);
        auto* e = open(false);
        ASSERT_NE(e, nullptr);
        // The starting count for this edition. Each bad nickname must raise it by exactly one, so
        // a nickname that is let through, or one that is reported twice, fails at once.
        size_t refused = refusals();
        // A private-use or four-byte character next to a space or a "z" is still found.
        for (const char* nick :
             {"Ki \xEE\x80\x80", "\xEE\x80\x80z", "Ki \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80z"}) {
            // EE 80 80 is the private-use U+E000 and F0 9F 98 80 is U+1F600, which takes four
            // bytes in UTF-8. Each is tried after a space and before a "z", so a check that looks
            // only at one end of the text, or stops at an ordinary character, does not pass.
            e->complete(3, nick);
            e->subMit(nullptr, E::TOUCH_UP_INSIDE);
            deliver();
            EXPECT_EQ(refusals(), ++refused) << nick;
        }
        EXPECT_TRUE(sent(c.script).empty());
        // Forgets the host calls of the previous edition. Without this the join of the round
        // before would be counted again, and the checks for 0 and 1 would fail from the second
        // edition on.
        host::ScriptedHost::clearCalls();
        answerJson(c.script, R"({"result":"3"})");
        e->complete(3, "Kim");
        e->subMit(nullptr, E::TOUCH_UP_INSIDE);
        deliver();
        ASSERT_EQ(sent(c.script).size(), 1u);
        EXPECT_EQ(joins(), 0u) << "a refused sign-up is not a completed one";
        answerJson(c.script, R"({"result":"0","user_id":"new-1","platform_id":"p"})");
        e->subMit(nullptr, E::TOUCH_UP_INSIDE);
        deliver();
        EXPECT_EQ(joins(), 1u);
        EXPECT_FALSE(isOpen<ProfileEditLayer>());
        // Empties the scene so that popups left from this edition do not reach the next round.
        scene->removeAllChildren();
    }
}

TEST_F(ProfileEditTest, AStoredPictureIsSentAsUpdatedUntilALaterPickFails) {
    answerOwnProfile();
    auto* e = open();
    ASSERT_NE(e, nullptr);
    GCProfileEditProbe probe(e);
    // With the picture option off a tap only shows text 701. The bytes handed to the picker
    // afterwards must go nowhere, because the editor never asked for them.
    ConfigManager::getInstance()->setPictureVisible(false);
    e->clickProfileImage(nullptr, E::TOUCH_UP_INSIDE);
    EXPECT_TRUE(popupShows(text(701)));
    char early[] = "xy";
    ImagePicker::getInstance()->onComplete(early, 2);
    deliver();
    EXPECT_TRUE(sent("set_photo.php").empty()) << "no picker was opened";

    ConfigManager::getInstance()->setPictureVisible(true);
    pickAndUpload(e, "1");
    ASSERT_EQ(sent("set_photo.php").size(), 1u);
    EXPECT_TRUE(probe.pictureUpdated());
    // The save is refused on purpose, which keeps the editor open for the second half of the test.
    answerJson("8_set_profile.php", R"({"result":"1"})");
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(sent("8_set_profile.php").back().body["update"], Json::Value(1));

    // A new pick that fails takes back the flag set by the earlier successful upload, so the next
    // save sends update 0 although a picture was stored before.
    e->clickProfileImage(nullptr, E::TOUCH_UP_INSIDE);
    ImagePicker::getInstance()->onFail();
    EXPECT_FALSE(probe.pictureUpdated());
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(sent("8_set_profile.php").back().body["update"], Json::Value(0));
}

TEST_F(ProfileEditTest, ATypedGreetingIsCutToTheEditionsCap) {
    struct Case {
        edition::Type edition;
        size_t kept;
    };
    std::string typed;
    while (typed.size() < 160) typed += "greeting ";
    // "greeting " has 9 characters, so 18 repeats give 162 and the text is cut to 160. That is
    // longer than the largest cap, 150, so every edition has something to cut. The text is plain
    // ASCII, so bytes and characters are the same count.
    typed.resize(160);
    for (const Case& c :
         {Case{edition::Korea, 100}, Case{edition::Global, 150}, Case{edition::KoreaFree, 100}}) {
        SCOPED_TRACE(c.edition);
        edition::set(c.edition);
        answerOwnProfile();
        auto* e = open();
        ASSERT_NE(e, nullptr);
        e->clickComment(nullptr, E::TOUCH_UP_INSIDE);
        auto* entry = testsupport::findNode<GCEditBoxLayer>(scene);
        ASSERT_NE(entry, nullptr);
        // The text goes in through the keyboard of the entry box and not through the editor's
        // complete, so a limit kept by the box is tested along with the rest of the way to the
        // request.
        entry->getEditBox()->openKeyboard();
        ASSERT_TRUE(engine::TestDriver::typeText(typed));
        entry->complete(nullptr, E::TOUCH_UP_INSIDE);
        engine::TestDriver::step();
        answerJson("8_set_profile.php", R"({"result":"1"})");
        e->subMit(nullptr, E::TOUCH_UP_INSIDE);
        deliver();
        ASSERT_FALSE(sent("8_set_profile.php").empty());
        EXPECT_EQ(sent("8_set_profile.php").back().body["mention"], Json::Value(typed.substr(0, c.kept)));
        e->close();
        engine::TestDriver::step();
    }
}

// Counts how often the photo observers are told, so the test can tell one notice from none and
// from two.
struct PhotoWatch : IPlayerPhotoObserver {
    void onPlayerPhotoUpdate() override { ++told; }
    int told = 0;
};

TEST_F(ProfileEditTest, ThePickedBytesGoToTheUploadAndItsAnswerDecidesTheFlag) {
    answerOwnProfile();
    auto* e = open();
    ASSERT_NE(e, nullptr);
    GCProfileEditProbe probe(e);
    // rfind with position 0 matches only at the start of the path, so this counts requests whose
    // path begins with one of the two picture folders.
    auto photoFetches = [this] {
        size_t n = 0;
        for (const auto& s : seen())
            n += s.path.rfind("/img/PS/", 0) == 0 || s.path.rfind("/img/PB/", 0) == 0;
        return n;
    };
    char* encoded = nullptr;
    // The encoder allocates the buffer, and the caller releases it with delete[]. The string is
    // built from the returned length. The expected value comes from the same encoder the game has,
    // so the test proves which bytes are uploaded, not that the encoding is right.
    const int n = GCBase64P::base64_encode_photo("xy", 2, &encoded);
    const std::string picked(encoded, static_cast<size_t>(n));
    delete[] encoded;
    struct Case {
        const char* answer;  // the upload's reply body
        bool updated, fetched, networkPopup;
    };
    // The order of the rows matters, because the flag carries over from one to the next. Results
    // "1" and "2" set it and "0" clears it. The unreadable reply leaves it alone, so its row must
    // follow one that set it: placed after the "0" row it would have to expect false.
    const Case cases[] = {
        {R"({"result":"1"})", true, true, false},
        {R"({"result":"0"})", false, false, false},
        {R"({"result":"2"})", true, true, false},
        {"not json", true, false, true},  // the flag of the stored one stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const size_t uploads = sent("set_photo.php").size(), fetches = photoFetches();
        answerWith("set_photo.php", {200, c.answer});
        // The scripted host answers the tap with these bytes, so the pick runs through the picker
        // and not through a direct onComplete. Several deliveries follow because the fetch of the
        // new picture can start only once the upload's answer is in.
        host::ScriptedHost::pickedImage("xy");
        e->clickProfileImage(nullptr, E::TOUCH_UP_INSIDE);
        for (int i = 0; i < 3; ++i) deliver();
        ASSERT_EQ(sent("set_photo.php").size(), uploads + 1) << "uploaded at once";
        const Json::Value body = sent("set_photo.php").back().body;
        EXPECT_EQ(body["photo_data"], Json::Value(picked));
        EXPECT_EQ(body["photo_name"], Json::Value(GCCommonUtil::md5("u-1")));
        EXPECT_EQ(probe.pictureUpdated(), c.updated);
        // Only asks whether new picture requests were made, not how many, since an upload may lead
        // to more than one.
        EXPECT_EQ(photoFetches() > fetches, c.fetched);
        EXPECT_EQ(popupShows(GCClientTextDb::getInstance()->getNetWorkText(1)), c.networkPopup);
    }

    // Closing after a stored picture tells the photo observers; without one it does not.
    PhotoWatch watch;
    // The editor has the flag set from the last row, so closing it must give exactly one notice.
    // The second editor uploads nothing, and the count has to stay at 1.
    PlayerUser::getInstance()->attachPhoto(&watch);
    e->close();
    EXPECT_EQ(watch.told, 1);
    answerOwnProfile();
    auto* plain = open();
    ASSERT_NE(plain, nullptr);
    plain->close();
    EXPECT_EQ(watch.told, 1);
    // The observer is a local variable registered by address, so it is taken off the list before
    // it goes out of scope.
    PlayerUser::getInstance()->detachPhoto(&watch);
}

// The nickname plate and the fields show their texts at their style's full 52 points, and nothing
// of the form prints over another part: the fields, their captions, the greeting box.
TEST_F(ProfileEditTest, TheFieldsShowTheirTextsWholeAndApart) {
    answerJson("8_get_profile.php", R"({"result":"0","user_id":"u-1","nickname":"가게주인","gender":1,)"
                                    R"("birth":"1990","location":"Seoul","mention":"Hello","relation":0})");
    auto* e = open();
    ASSERT_NE(e, nullptr);
    engine::TestDriver::step();
    // The expected size is read from the label preset, so a new preset size needs no change here.
    // A caption made smaller to fit its field would differ from it and fail.
    const float size = LabelTypeManager::getInstance()->preset(2)->fontSize;
    std::vector<std::pair<std::string, engine::Node*>> parts;
    for (GCProfileEditBody::Button* field : GCProfileEditProbe(e).fields()) {
        ASSERT_NE(field, nullptr);
        auto* caption = dynamic_cast<LabelScale9Sprite*>(field->getChildByTag(0));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getFontSize(), size) << caption->getString();
        parts.emplace_back(std::string(caption->getString()) + " field", field);
    }
    // The three captions are found by their text below the editor and join the fields in one list,
    // so any field, caption or pair of both that prints over another is reported by name.
    for (int caption : {25, 26, 27}) parts.emplace_back(text(caption), gctest::findLabel(e, text(caption)));
    EXPECT_EQ(testsupport::inkOverlaps(parts, engine::TestDriver::writablePath()), "");
}

// The sprite showing a picture whose path ends with `file`, searched below `node`.
engine::Sprite* spriteOf(engine::Node* node, const std::string& file) {
    for (engine::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // A child that is no sprite, or a sprite without a texture, gets an empty path and drops
        // out at the length test below.
        const std::string path = sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
        // The length is compared first because the subtraction is unsigned: with a path shorter
        // than the file name it would wrap to a huge position and compare would throw.
        if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0)
            return sprite;
        // The search goes on below a child that does not match and returns the first hit, depth
        // first. The starting node itself is not tested.
        if (engine::Sprite* found = spriteOf(child, file)) return found;
    }
    return nullptr;
}

TEST_F(ProfileEditTest, TheAwningHangsInsideThePictureColumnBelowTheHeaderStrip) {
    for (const bool japanese : {false, true}) {
        SCOPED_TRACE(japanese ? "Japanese editor" : "editor");
        GCProfileEditBody* e = nullptr;
        if (japanese) {
            edition::set(edition::Japan);
            answerOwnProfile("108_get_profile.php");
            e = open<ProfileEditLayerJp>();
        } else {
            answerOwnProfile();
            e = open();
        }
        ASSERT_NE(e, nullptr);
        engine::Sprite* awning = spriteOf(e, "awning_middle_red.png");
        ASSERT_NE(awning, nullptr);
        engine::Node* column = awning->getParent();
        engine::Node* panel = column->getParent();
        ASSERT_NE(panel, nullptr);
        // In the panel's frame: the column's box and the awning's.
        const engine::Rect c = column->getBoundingBox();
        // The awning's box is in the column's frame and the column's box in the panel's, so the
        // column's bottom is added. With a column from 240 to 620 and an awning from 300 to 380
        // inside it, the awning runs from 540 to 620 in the panel and its top meets the column's.
        const float awningTop = c.getMinY() + awning->getBoundingBox().getMaxY();
        const float awningBottom = c.getMinY() + awning->getBoundingBox().getMinY();
        EXPECT_FLOAT_EQ(awningTop, c.getMaxY()) << "across the column's top";
        // Heights grow upwards, so the strip at the top is measured down from the panel's height:
        // in a panel 900 high the column may reach 775 at most.
        EXPECT_LE(c.getMaxY(), panel->getContentSize().height - 125) << "under the header strip";
        EXPECT_GE(c.getMinY(), 200) << "above the divider";
        EXPECT_LT(c.getMaxX(), 530) << "left of the field captions";
        // The picture starts below the awning's bar, so the awning does not hide it whole.
        ASSERT_NE(GCProfileEditProbe(e).picture(), nullptr);
        const engine::Rect p = GCProfileEditProbe(e).picture()->getBoundingBox();
        // The picture's upper edge must fall between the awning's lower and upper edge. The awning
        // then covers the top of the picture while the rest of it shows below.
        EXPECT_LT(c.getMinY() + p.getMaxY(), awningTop);
        EXPECT_GT(c.getMinY() + p.getMaxY(), awningBottom);
        e->close();
    }
}

// The Japanese editor's greeting box stands 134 lower than the other editors', in the middle of the
// right-hand column: whole between the header strip and the divider over the buttons.
TEST_F(ProfileEditTest, TheJapaneseGreetingBoxStands134LowerInTheMiddleOfTheRightSide) {
    answerOwnProfile();
    GCProfileEditBody* e = open();
    ASSERT_NE(e, nullptr);
    const engine::Node* box = GCProfileEditProbe(e).greetingBox();
    // The greeting box is found as the parent of the greeting label. If the label hung directly on
    // the panel, the probe would return the panel and every position below would be measured on
    // the wrong node, which this cast rules out.
    ASSERT_NE(dynamic_cast<const GCProfileEditBody::Button*>(box), nullptr) << "the box, not the panel";
    // The position is copied as a value because the box goes away with its editor, which is closed
    // before the Japanese one is opened.
    const engine::Vec2 other = box->getPosition();
    e->close();

    edition::set(edition::Japan);
    answerOwnProfile("108_get_profile.php");
    e = open<ProfileEditLayerJp>();
    ASSERT_NE(e, nullptr);
    box = GCProfileEditProbe(e).greetingBox();
    ASSERT_NE(dynamic_cast<const GCProfileEditBody::Button*>(box), nullptr);
    EXPECT_FLOAT_EQ(box->getPositionX(), other.x);
    EXPECT_FLOAT_EQ(box->getPositionY(), other.y - 134);
    const engine::Rect r = box->getBoundingBox();
    const float panelH = box->getParent()->getContentSize().height;
    EXPECT_LE(r.getMaxY(), panelH - 125) << "under the header strip";
    EXPECT_GE(r.getMinY(), 200) << "above the divider";
    // The middle lies halfway between the divider at 200 and the strip's lower edge. For a panel
    // 900 high that is (775 + 200) / 2 = 487.5, and the box's centre may be up to 50 away from it.
    EXPECT_NEAR(r.getMidY(), (panelH - 125 + 200) / 2, 50) << "about the middle of the side";
}

TEST_F(ProfileEditTest, ScreenshotsOfBothEditorsShowTheFieldsOnlyOutsideTheJapaneseEdition) {
    answerOwnProfile();
    auto* e = open();
    ASSERT_NE(e, nullptr);
    engine::Node* field = GCProfileEditProbe(e).genderField();
    ASSERT_NE(field, nullptr);
    // 12 in from the field's left edge, halfway up: the field's own fill.
    const engine::Vec2 at = field->convertToWorldSpace(engine::Vec2(12, field->getContentSize().height / 2));
    engine::TestDriver::step();
    engine::Image shot;
    ASSERT_TRUE(shoot("profile_edit.png", shot));
    const engine::Color4B inField = pixel(shot, int(at.x), int(at.y));
    EXPECT_NEAR(inField.r, 247, 12);
    EXPECT_NEAR(inField.g, 242, 12);
    EXPECT_NEAR(inField.b, 230, 12);
    e->close();

    edition::set(edition::Japan);
    answerOwnProfile("108_get_profile.php");
    ASSERT_NE(open<ProfileEditLayerJp>(), nullptr);
    engine::TestDriver::step();
    ASSERT_TRUE(shoot("profile_edit_jp.png", shot));
    const engine::Color4B there = pixel(shot, int(at.x), int(at.y));
    // The pixel counts as field fill only if all three channels are close, so a difference of 12
    // or more in a single channel is enough to pass.
    EXPECT_FALSE(std::abs(there.r - 247) < 12 && std::abs(there.g - 242) < 12 && std::abs(there.b - 230) < 12)
        << "the Japanese editor has no gender field";
}

// The editor asks for the profile while it is built, in both editions; the in-process test server's
// answer, which comes at a later frame as a network's does, finds it placed: the form shows the
// player's nickname and greeting.
TEST_F(ProfileEditTest, TheInProcessServersAnswerFillsTheForm) {
    const std::string reply = R"({"result":"0","user_id":"u-1","nickname":"K","mention":"Hello there"})";
    for (const bool jp : {false, true}) {
        SCOPED_TRACE(jp ? "Japan" : "Korea");
        edition::set(jp ? edition::Japan : edition::Korea);
        // The two editors send different requests, so both kinds are added up. Only the difference
        // from the count taken before is used, which makes earlier requests harmless.
        const auto asked = [] {
            return GCPacketUtil::getInstance()->requestsOf("requestProfile").size() +
                   GCPacketUtil::getInstance()->requestsOf("requestJpProfile").size();
        };
        const size_t before = asked();
        TestServer::getInstance()->setAnswer([&](const std::string&, const std::string&) { return reply; });
        // Test mode and the server must be in place before the editor is created, because the
        // request already goes out during creation.
        GCHttpClientHelper::setTestMode(true);
        TestServer::install();
        // Both branches are brought to the common base type, which the conditional expression
        // needs. The null save callback is fine here, as the editor is only filled and closed and
        // never saves.
        GCProfileEditBody* e = jp ? static_cast<GCProfileEditBody*>(ProfileEditLayerJp::create(nullptr, true))
                                  : ProfileEditLayer::create(nullptr, true);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(asked(), before + 1) << "asked while built";
        shown(e);
        // One request still waiting proves that the answer did not arrive inside the send, when
        // the form would not yet have been placed.
        EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 1u) << "not answered inside the send";
        GCSceneTest::deliver();
        // Test mode and the answer belong to shared objects, so they are set back before the
        // checks. The answer function also refers to a local string and must not stay behind after
        // the test.
        GCHttpClientHelper::setTestMode(false);
        TestServer::getInstance()->setAnswer(nullptr);
        GCProfileEditProbe probe(e);
        EXPECT_EQ(probe.nickname(), "K");
        EXPECT_EQ(probe.mention(), "Hello there");
        e->close();
    }
}

// An editor its parent takes away without close() (a screen torn down under it) leaves the back-key
// stack as it goes, so the layer below gets the key back and no entry outlives the editor.
TEST_F(ProfileEditTest, AnEditorTakenAwayWithoutCloseLeavesTheBackKeyStack) {
    for (const bool jp : {false, true}) {
        auto* below = engine::Layer::create();
        scene->addChild(below);
        // The lower layer is registered before the editor, so it is the next in line once the
        // editor has left the stack.
        GCKeyBackManager::getInstance()->addKeyBackLayer(below);
        GCProfileEditBody* e = jp ? static_cast<GCProfileEditBody*>(open<ProfileEditLayerJp>())
                                  : static_cast<GCProfileEditBody*>(open<ProfileEditLayer>());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), e) << jp;
        // Goes around close() on purpose. The editor must take its entry off the stack by itself
        // when it is removed, otherwise the manager would keep pointing at an editor that is gone.
        e->removeFromParent();
        deliver();
        EXPECT_EQ(GCKeyBackManager::getInstance()->topKeyBackLayer(), below) << jp;
        EXPECT_EQ(GCKeyBackManager::getInstance()->size(), 1u) << jp;
        // Leaves the stack empty for the next round, whose check for a size of 1 depends on it.
        GCKeyBackManager::getInstance()->popKeyBackLayer(below);
        below->removeFromParent();
    }
}

TEST_F(ProfileEditTest, ScreenshotsOfTheChoosersShowTheGenderIconsAndTheYearList) {
    answerOwnProfile();
    auto* e = open();
    ASSERT_NE(e, nullptr);
    GCProfileEditProbe probe(e);
    // The icon's centre, 60 in from a row's left edge.
    auto iconAt = [](engine::Node* row) {
        return row->convertToWorldSpace(engine::Vec2(60, row->getContentSize().height / 2));
    };
    struct Colour {
        int r, g, b;
    };
    // The limit of 20 per channel is tight enough to keep the three icon colours apart. The
    // closest pair is grey and female, 51 apart in green (217 and 166), so no pixel can match
    // both.
    auto near = [](engine::Color4B c, Colour want) {
        return std::abs(c.r - want.r) < 20 && std::abs(c.g - want.g) < 20 && std::abs(c.b - want.b) < 20;
    };
    const Colour none{217, 217, 217}, male{140, 191, 255}, female{255, 166, 191};

    e->clickVisibleSexList(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    const std::vector<engine::Node*> genders = probe.rows(probe.genderPopup());
    ASSERT_EQ(genders.size(), 3u);
    engine::Image shot;
    ASSERT_TRUE(shoot("profile_edit_gender.png", shot));
    // The order follows the gender values: row 0 is not set, row 1 male and row 2 female. Swapped
    // icons would therefore fail even though all three are present.
    const Colour icons[] = {none, male, female};
    for (size_t i = 0; i < 3; ++i) {
        const engine::Vec2 at = iconAt(genders[i]);
        const engine::Color4B c = pixel(shot, int(at.x), int(at.y));
        EXPECT_TRUE(near(c, icons[i]))
            << "row " << i << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
    // Hides the gender chooser before the year chooser is opened, so it does not show in the next
    // screenshot. Its rows stay in place, and the first one is measured again below.
    back(e);

    e->clickVisibleBirthDayList(nullptr, E::TOUCH_UP_INSIDE);
    engine::TestDriver::step();
    const std::vector<engine::Node*> years = probe.rows(probe.birthPopup());
    ASSERT_EQ(years.size(), 101u);
    ASSERT_TRUE(shoot("profile_edit_years.png", shot));
    const engine::Vec2 first = iconAt(years[0]), second = iconAt(years[1]);
    EXPECT_FLOAT_EQ(first.x, second.x) << "the rows stand in one column";
    EXPECT_GT(first.y, second.y) << "the not-set row on top";
    const engine::Vec2 gender = iconAt(genders[0]);
    // Both choosers are compared by the world position of their icons. A year list placed outside
    // its panel would still have its rows in one column, and only this check would notice.
    EXPECT_NEAR(first.x, gender.x, 5) << "inside the chooser's panel, as the gender rows are";
    EXPECT_TRUE(near(pixel(shot, int(first.x), int(first.y)), none)) << "the not-set row first";
    EXPECT_FALSE(near(pixel(shot, int(second.x), int(second.y)), none)) << "a year has no icon";
    EXPECT_EQ(GCCommonUtil::getControlButtonLabelName(static_cast<GCProfileEditBody::Button*>(years[1])),
              std::to_string(years[1]->getTag()));
}

class ProfileEditJpTest : public ProfileEditTest {
protected:
    // The base set-up runs first, so nothing it does can undo the edition and the profile reply
    // chosen here. Tests of this class can open the Japanese editor at once.
    void SetUp() override {
        ProfileEditTest::SetUp();
        edition::set(edition::Japan);
        answerOwnProfile("108_get_profile.php");
    }
};

TEST_F(ProfileEditJpTest, TheNicknameNeedsTwoBytesAndOneToSevenCharacters) {
    auto* e = open<ProfileEditLayerJp>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(sent("108_get_profile.php").size(), 1u);
    EXPECT_TRUE(GCProfileEditProbe(e).nicknameTappable());
    struct Case {
        const char* nickname;
        bool sent;
    };
    // Bytes and characters are counted separately. "a" is one character but only one byte and is
    // refused, while one kana is one character in three bytes and passes. At the upper end seven
    // characters pass and eight do not.
    const Case cases[] = {
        {"a", false},      {"\xE3\x81\x82", true},  // one kana
        {"abcdefg", true}, {"abcdefgh", false},    {"", false},
    };
    // Result "2" refuses the save, so the same editor stays open for the next nickname in the
    // table.
    answerJson("108_set_profile.php", R"({"result":"2"})");
    size_t expected = 0;
    for (const Case& c : cases) {
        // In this editor tag 0 is the nickname and tag 1 the greeting, unlike the 3 and 4 of the
        // other editor.
        e->complete(0, c.nickname);
        e->subMit(nullptr, E::TOUCH_UP_INSIDE);
        deliver();
        // Adds 1 for a nickname that should be sent and 0 for one that should not, so the total
        // also catches a request sent for a refused nickname.
        expected += c.sent;
        EXPECT_EQ(sent("108_set_profile.php").size(), expected) << c.nickname;
        if (!c.sent) {
            EXPECT_TRUE(popupShows(text(619))) << c.nickname;
        }
    }
    EXPECT_TRUE(isOpen<ProfileEditLayerJp>());
}

TEST_F(ProfileEditJpTest, ASavedNicknameBecomesThePlayersBeforeTheCallback) {
    PlayerUser::getInstance()->setNickName("Old");
    std::string seenInCallback;
    // The callback notes the player's nickname at the moment it runs. This pins the order: the new
    // name has to be stored first, since code that reacts to the save reads it from PlayerUser.
    auto* e =
        ProfileEditLayerJp::create([&] { seenInCallback = PlayerUser::getInstance()->getNickName(); }, true);
    ASSERT_NE(e, nullptr);
    shown(e);
    deliver();
    EXPECT_EQ(GCProfileEditProbe(e).nickname(), "K");
    e->complete(0, "Hanako");
    e->complete(1, "%s%n");
    answerJson("108_set_profile.php", R"({"result":"5"})");
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(PlayerUser::getInstance()->getNickName(), "Old") << "a refused save changes nothing";
    const Json::Value body = sent("108_set_profile.php").back().body;
    EXPECT_EQ(body["nickname"], Json::Value("Hanako"));
    EXPECT_EQ(body["mention"], Json::Value("%s%n"));
    EXPECT_EQ(body["update"], Json::Value(0));
    // The Japanese form has no gender field, so the request must not carry a gender that the
    // player could neither see nor change.
    EXPECT_FALSE(body.isMember("gender"));

    answerJson("108_set_profile.php", R"({"result":"0"})");
    e->subMit(nullptr, E::TOUCH_UP_INSIDE);
    deliver();
    EXPECT_EQ(seenInCallback, "Hanako");
    // The nickname is kept in two places, PlayerUser and GCInfo, and an accepted save has to
    // update both.
    EXPECT_EQ(GCInfo::getInstance()->getUserNickName(), "Hanako");
    EXPECT_FALSE(isOpen<ProfileEditLayerJp>());
}

TEST_F(ProfileEditJpTest, TheBackKeyClosesAndThePictureOptionIsNotAsked) {
    auto* e = open<ProfileEditLayerJp>();
    ASSERT_NE(e, nullptr);
    // In the other editor this option blocks the tap with text 701. Here the upload goes out all
    // the same, and its result "0" leaves the picture flag unset.
    ConfigManager::getInstance()->setPictureVisible(false);
    pickAndUpload(e, "0");
    EXPECT_EQ(sent("set_photo.php").size(), 1u);
    EXPECT_FALSE(GCProfileEditProbe(e).pictureUpdated());
    // The option is kept in a shared manager, so it is switched on again before the test ends.
    ConfigManager::getInstance()->setPictureVisible(true);
    back(e);
    EXPECT_FALSE(isOpen<ProfileEditLayerJp>());
}

}  // namespace
