// The play script reader: each line form to its step, and each fault to its line number.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"
#include "test/PlayScript.h"

namespace {

using play::Step;
using play::StepKind;

// Only the leading members need a value in a row: the numbers left out are zero and the others
// take the defaults given here. A row that sets shown or unless has to write out the zeros before
// it.
struct LineCase {
    const char* line;
    StepKind kind;
    bool optional;
    double seconds;
    const char* name = "";
    int number;
    int x, y;
    play::Shown shown = play::Shown::Node;
    const char* unless = "";
};

// Several rows come in contrasting pairs. "tap object 520010100" taps an object, while "tap
// objective" taps a node whose name merely starts alike. Spaces inside a caption are kept, as in
// "Buy  now", but "known \tshop" becomes "known shop". The word unless starts a condition when
// something to tap stands before it and one key after it; in "tap label keep unless" and "tap
// label unless it rains" it stays part of the caption.
const LineCase kLines[] = {
    {"wait 5", StepKind::Wait, false, 5},
    {"wait 0.5", StepKind::Wait, false, 0.5},
    {"wait 86400", StepKind::Wait, false, 86400},
    {"  wait   300  # the fries", StepKind::Wait, false, 300},
    {"tap share_btn_skip", StepKind::Tap, false, 0, "share_btn_skip"},
    {"?tap share_btn_skip", StepKind::Tap, true, 0, "share_btn_skip"},
    {"? tap popup_close", StepKind::Tap, true, 0, "popup_close"},
    {"tap object 520010100", StepKind::TapObject, false, 0, "", 520010100},
    {"tap objective", StepKind::Tap, false, 0, "objective"},
    {"tap product 1200101", StepKind::TapProduct, false, 0, "", 1200101},
    {"tap design\t120010100", StepKind::TapDesign, false, 0, "", 120010100},
    {"tap products", StepKind::Tap, false, 0, "products"},
    {"tap label 확인", StepKind::TapLabel, false, 0, "확인"},
    {"?tap label  Buy  now # the caption", StepKind::TapLabel, true, 0, "Buy  now"},
    {"tap labels", StepKind::Tap, false, 0, "labels"},
    {"type 가게주인", StepKind::Type, false, 0, "가게주인"},
    {"?type  two words # a comment", StepKind::Type, true, 0, "two words"},
    {"buy 310010100", StepKind::Buy, false, 0, "", 310010100},
    {"move 12,7", StepKind::Move, false, 0, "", 0, 12, 7},
    {"move -3 , 4", StepKind::Move, false, 0, "", 0, -3, 4},
    {"area 2", StepKind::Area, false, 0, "", 2},
    {"screenshot shop", StepKind::Screenshot, false, 0, "shop"},
    {"?screenshot level-up_2", StepKind::Screenshot, true, 0, "level-up_2"},
    {"serve jp_events # before the login", StepKind::Serve, false, 0, "jp_events"},
    {"away 601", StepKind::Away, false, 601},
    {"?away 0.5 # a glance away", StepKind::Away, true, 0.5},
    {"away 86400", StepKind::Away, false, 86400},
    {"window btn_ridivlogin.png", StepKind::Window, false, 0, "btn_ridivlogin.png"},
    {"window shops", StepKind::Window, false, 0, "shops"},
    {"window label 가입을 환영합니다!", StepKind::Window, false, 0, "가입을 환영합니다!", 0, 0, 0,
     play::Shown::Label},
    {"window label  two  words # a comment", StepKind::Window, false, 0, "two  words", 0, 0, 0,
     play::Shown::Label},
    {"window new shop", StepKind::Window, false, 0, "new shop", 0, 0, 0, play::Shown::NewShop},
    {"window known \tshop # coming back", StepKind::Window, false, 0, "known shop", 0, 0, 0,
     play::Shown::KnownShop},
    {"tap label 이용약관에 동의합니다 unless terms_left", StepKind::TapLabel, false, 0,
     "이용약관에 동의합니다", 0, 0, 0, play::Shown::Node, "terms_left"},
    {"?tap label  two  words \t unless\tgm_first-2 # a tick", StepKind::TapLabel, true, 0, "two  words", 0, 0,
     0, play::Shown::Node, "gm_first-2"},
    {"tap check_box unless terms_right", StepKind::Tap, false, 0, "check_box", 0, 0, 0, play::Shown::Node,
     "terms_right"},
    {"tap object 520010100 unless cooked", StepKind::TapObject, false, 0, "", 520010100, 0, 0,
     play::Shown::Node, "cooked"},
    {"tap label keep unless", StepKind::TapLabel, false, 0, "keep unless"},
    {"tap label unless it rains", StepKind::TapLabel, false, 0, "unless it rains"},
    {"tap unless", StepKind::Tap, false, 0, "unless"},
};

TEST(PlayScript, EachLineFormGivesItsStep) {
    for (const auto& c : kLines) {
        SCOPED_TRACE(c.line);
        std::vector<Step> steps;
        std::string error;
        ASSERT_TRUE(play::parseScript(std::string("# head\n\n") + c.line + "\n", &steps, &error)) << error;
        ASSERT_EQ(steps.size(), 1u);
        const Step& s = steps[0];
        EXPECT_EQ(s.line, 3);
        // Every member is compared, not just those the line sets, so a value that strays into a
        // member the step does not use also fails.
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.optional, c.optional);
        EXPECT_DOUBLE_EQ(s.seconds, c.seconds);
        EXPECT_EQ(s.name, c.name);
        EXPECT_EQ(s.number, c.number);
        EXPECT_EQ(s.x, c.x);
        EXPECT_EQ(s.y, c.y);
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.unless, c.unless);
    }
}

TEST(PlayScript, StepsKeepTheirOrderAndLines) {
    std::vector<Step> steps;
    std::string error;
    ASSERT_TRUE(play::parseScript("wait 1\r\n# note\n   \narea 2\nscreenshot a", &steps, &error)) << error;
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].line, 1);
    EXPECT_EQ(steps[1].line, 4);
    EXPECT_EQ(steps[1].text, "area 2");
    EXPECT_EQ(steps[2].line, 5);
    // The same vector goes in again, still holding three steps. A script without steps is valid,
    // and reading it must leave the vector empty and not add to the old ones.
    EXPECT_TRUE(play::parseScript("# only comments\n\n", &steps, &error));
    EXPECT_TRUE(steps.empty());
}

// The script may have several lines; the message is the complete text expected, line number
// included.
struct BadCase {
    const char* script;
    const char* error;
};

// The limits are tried from both sides. 1e308 is a number but more than a day, while 1e400 does
// not fit a double and is refused as no number at all. 86400 passes in the table above and
// 86400.001 fails here. In "tap label unless terms_left" the condition is taken off first, which
// leaves no caption, so the complaint is about the caption and not about unless.
const BadCase kBad[] = {
    {"jump 3", "line 1: unknown step \"jump\""},
    {"wait 1\nwait", "line 2: wait wants virtual seconds >= 0"},
    {"wait -1", "line 1: wait wants virtual seconds >= 0"},
    {"wait 5s", "line 1: wait wants virtual seconds >= 0"},
    {"wait nan", "line 1: wait wants virtual seconds >= 0"},
    {"wait 1e308", "line 1: wait wants at most a day (86400 virtual seconds)"},
    {"wait 1\nwait 86400.001", "line 2: wait wants at most a day (86400 virtual seconds)"},
    {"wait 1e400", "line 1: wait wants virtual seconds >= 0"},
    {"# a\ntap", "line 2: tap wants one node name"},
    {"tap two words", "line 1: tap wants one node name"},
    {"tap label", "line 1: tap label wants a caption"},
    {"tap label \t # none", "line 1: tap label wants a caption"},
    {"type", "line 1: type wants a text"},
    {"type   # none", "line 1: type wants a text"},
    {"tap object", "line 1: tap object wants an object number"},
    {"tap object x1", "line 1: tap object wants an object number"},
    {"tap product", "line 1: tap product wants a product number"},
    {"tap product -5", "line 1: tap product wants a product number"},
    {"tap design 1 2", "line 1: tap design wants an object number"},
    {"buy", "line 1: buy wants a product number"},
    {"buy 99999999999", "line 1: buy wants a product number"},
    {"move 3", "line 1: move wants a tile X,Y"},
    {"move 3,", "line 1: move wants a tile X,Y"},
    {"area two", "line 1: area wants an area number"},
    {"wait 1\n\n\nscreenshot ../x", "line 4: screenshot wants a name of letters, digits, - and _"},
    {"screenshot", "line 1: screenshot wants a name of letters, digits, - and _"},
    {"serve ../events", "line 1: serve wants a scenario name of letters, digits, - and _"},
    {"serve", "line 1: serve wants a scenario name of letters, digits, - and _"},
    {"away", "line 1: away wants virtual seconds >= 0"},
    {"away -600", "line 1: away wants virtual seconds >= 0"},
    {"away 10 min", "line 1: away wants virtual seconds >= 0"},
    {"wait 1\naway 86401", "line 2: away wants at most a day (86400 virtual seconds)"},
    {"?", "line 1: \"?\" without a step"},
    {"window", "line 1: window wants a node name, label TEXT, new shop or known shop"},
    {"window two words", "line 1: window wants a node name, label TEXT, new shop or known shop"},
    {"window old shop", "line 1: window wants a node name, label TEXT, new shop or known shop"},
    {"window label # none", "line 1: window label wants a text"},
    {"wait 1\n?window share_btn_skip",
     "line 2: a window is not optional: it heads the steps played when it shows"},
    {"tap label 확인 unless ../terms", "line 1: unless wants a settings key of letters, digits, - and _"},
    {"tap label unless terms_left", "line 1: tap label wants a caption"},
    {"tap unless terms_left", "line 1: tap wants one node name"},
    {"tap two words unless terms_left", "line 1: tap wants one node name"},
    {"tap object unless terms_left", "line 1: tap object wants an object number"},
};

TEST(PlayScript, ABadLineIsNamedByItsNumber) {
    for (const auto& c : kBad) {
        SCOPED_TRACE(c.script);
        // Starts with one step in the vector, so that the check for an empty one means something.
        // A bad line must also drop the good steps before it: "wait 1\nwait" returns none, not
        // one.
        std::vector<Step> steps{Step{}};
        std::string error;
        EXPECT_FALSE(play::parseScript(c.script, &steps, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(steps.empty());
    }
}

// The buttons whose tap turns a stored flag of the game on or off, by caption: the terms' ticks.
struct Toggle {
    // Has to equal the text after "tap label" in a script, since the two are compared whole. The
    // key is the settings key that must follow unless.
    const char* caption;
    const char* key;
};

// A further button that turns a stored flag on and off needs its row here; without one the scripts
// that tap it are not checked.
const Toggle kToggles[] = {{"이용약관에 동의합니다", "terms_left"},
                           {"개인정보 수집에 동의합니다", "terms_right"}};

// A launch cut between two ticks leaves one stored, and a tap of it then would clear it.
TEST(PlayScript, EveryScriptTapsAToggleOnlyWhileItsFlagIsUnset) {
    size_t scripts = 0;
    // Looks at the game's own scripts and at the tests'. The iterator does not go into
    // subdirectories, and it throws if one of the two directories is missing, which fails the
    // test.
    for (const std::string& dir : {GAME_RES_DIR + "/play", TEST_DATA_DIR + "/play"}) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() != ".txt") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::vector<Step> steps;
            std::string error;
            // A script that does not read plays no step.
            if (!play::parseScript(text.str(), &steps, &error)) continue;
            // Counted after the script has been read, so files that do not parse cannot satisfy
            // the check at the end.
            ++scripts;
            for (const Step& s : steps) {
                for (const Toggle& t : kToggles) {
                    // "tap label 이용약관에 동의합니다 unless terms_left" gives the caption as name and
                    // "terms_left" as unless, and passes. Without the condition unless is empty
                    // and the check fails with the file and line. EXPECT lets the loop go on, so
                    // one run reports every such line.
                    if (s.kind == StepKind::TapLabel && s.name == t.caption) {
                        EXPECT_EQ(s.unless, t.key) << entry.path().string() << ", line " << s.line;
                    }
                }
            }
        }
    }
    // If no script was read, the loops above compared nothing, and the test must not pass on that.
    EXPECT_GT(scripts, 0u) << "no play script found";
}

}  // namespace
