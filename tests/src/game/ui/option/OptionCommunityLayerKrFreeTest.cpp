// The community tab: which link buttons show for which dictionary addresses and where, and a tap
// handing its address to the system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionTestSupport.h"
#include "app/AppDelegate.h"
#include "engine/2d/Menu.h"
#include "game/ui/option/OptionCommunityLayerKrFree.h"

using namespace engine;

namespace {

// These addresses are compared with the url journal as they stand, so each button has its own and
// a mix-up between buttons shows.
const char* const kNaver = "https://cafe.example.com/restaurant";
const char* const kFacebook = "https://facebook.example.com/restaurant";
const char* const kMore = "http://games.example.org/more";

struct Button {
    std::string name;
    float y;
};

class OptionCommunityLayerKrFreeTest : public OptionFixture {
protected:
    // An empty string stands for an address that is not set. The dictionary is replaced before the
    // tab is made, because the addresses decide which buttons it builds.
    OptionCommunityLayerKrFree* open(const std::string& naver, const std::string& facebook,
                                     const std::string& more) {
        useDictionary({{"krfree_navercafe_url", naver},
                       {"krfree_facebook_url", facebook},
                       {"krfree_moregame_url_aos", more}});
        return showTab<OptionCommunityLayerKrFree>();
    }
    // Looks only at menus directly under the tab and keeps child order, since the cases compare
    // buttons index by index.
    static std::vector<Button> buttons(OptionCommunityLayerKrFree* tab) {
        std::vector<Button> out;
        for (Node* child : tab->getChildren())
            if (auto* menu = dynamic_cast<Menu*>(child))
                for (Node* item : menu->getChildren()) out.push_back({item->getName(), item->getPositionY()});
        return out;
    }
};

TEST_F(OptionCommunityLayerKrFreeTest, ButtonsForTheAddressesThatAreSet) {
    struct Case {
        const char* name;
        std::string naver, facebook, more;
        std::vector<Button> expected;
    };
    const std::string n = "krfreeoption_btn_community_navercafe", f = "krfreeoption_btn_community_facebook",
                      m = "krfreeoption_btn_community_moregame";
    // Rows are 185 apart and centred on 338. One button stands at 338, two at 338 plus and minus
    // 92.5 (430.5 and 245.5), three at 523, 338 and 153. A scheme other than http or https counts
    // as no address, and its case does not matter.
    const Case cases[] = {
        {"none", "", "", "", {}},
        {"Facebook only", "", kFacebook, "", {{f, 338}}},
        {"Naver Cafe and more games", kNaver, "", kMore, {{n, 430.5f}, {m, 245.5f}}},
        {"all three", kNaver, kFacebook, kMore, {{n, 523}, {f, 338}, {m, 153}}},
        {"not web addresses", "javascript:alert(1)", "intent://open#Intent;end", "", {}},
        {"scheme in capitals", "", "HTTPS://FACEBOOK.EXAMPLE.COM/", "", {{f, 338}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionCommunityLayerKrFree* tab = open(c.naver, c.facebook, c.more);
        ASSERT_NE(tab, nullptr);
        const std::vector<Button> got = buttons(tab);
        // A wrong count ends the test here, before the loop could index past the expected list.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, c.expected[i].name);
            EXPECT_FLOAT_EQ(got[i].y, c.expected[i].y);
            EXPECT_FLOAT_EQ(named(tab, got[i].name)->getPositionX(), 501);
        }
        tab->removeFromParent();
    }
}

TEST_F(OptionCommunityLayerKrFreeTest, TapOpensTheAddressAsTheDictionaryHoldsIt) {
    AppDelegate app;  // the open-URL service
    // useDictionary writes texts into the XML unescaped, so the ampersand has to be given as an
    // entity. The parser turns it back into a plain one, while the space after the equals sign
    // must reach the system unchanged.
    OptionCommunityLayerKrFree* tab = open(kNaver, kFacebook, "http://games.example.org/more?a=1&amp;b= 2");
    ASSERT_NE(tab, nullptr);
    const struct {
        const char* button;
        std::string url;
    } taps[] = {{"krfreeoption_btn_community_facebook", kFacebook},
                {"krfreeoption_btn_community_navercafe", kNaver},
                {"krfreeoption_btn_community_moregame", "http://games.example.org/more?a=1&b= 2"}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.button);
        // Cleared for each button, so the comparison of the whole url journal below proves that
        // this tap opened exactly one address.
        TestDriver::clearJournal();
        tap(named(tab, t.button));
        EXPECT_EQ(sounds(32), 1);
        EXPECT_EQ(TestDriver::journal("url"), std::vector<std::string>{t.url});
    }
}

}  // namespace
