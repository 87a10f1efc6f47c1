/*
 * Builds a centred column of link buttons from a table and opens the matching address when one is
 * tapped. init fetches the addresses once and keeps them in the layer's string members; the tap
 * callbacks pass those members to openLink, which plays the tap sound and opens the address. A
 * dictionary text that changes later is therefore not seen by a layer already built.
 */
#include "game/ui/option/OptionCommunityLayerKrFree.h"

#include <vector>

#include "base/util/NodeHelper.h"
#include "base/util/OutsideUrl.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/Log.h"
#include "game/manager/SoundManager.h"

using namespace engine;

namespace {

using Member = std::string OptionCommunityLayerKrFree::*;
using Tap = void (OptionCommunityLayerKrFree::*)(Ref*);
struct LinkRow {
    const char* textKey;
    const char* image;
    Tap tap;
};
constexpr float kColumnY = 338, kButtonHeight = 169, kGap = 16;
constexpr int kTapSound = 32;

}  // namespace

OptionCommunityLayerKrFree* OptionCommunityLayerKrFree::create(const Size& size) {
    return createWithInit<OptionCommunityLayerKrFree>(size);
}

bool OptionCommunityLayerKrFree::init(const Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    using T = OptionCommunityLayerKrFree;
    // Each row ties a text key and an image to the callback and the string member that belong
    // together, so one loop serves all the links. Buttons appear from top to bottom in this order.
    const struct {
        LinkRow row;
        Member url;
    } links[] = {
        {{"krfree_navercafe_url", "krfreeoption_btn_community_navercafe", &T::menuNaverCafeCallback},
         &T::naverCafeUrl},
        {{"krfree_facebook_url", "krfreeoption_btn_community_facebook", &T::menuFacebookCallback},
         &T::facebookUrl},
        {{"krfree_moregame_url_aos", "krfreeoption_btn_community_moregame", &T::menuMoreGameCallback},
         &T::moreGameUrl},
    };
    Vector<MenuItem*> buttons;
    for (const auto& link : links) {
        std::string url = DownDic::getInstance()->get(link.row.textKey);
        // Only web addresses are opened; any other text counts as no address.
        if (!url.empty() && !outsideurl::isWebAddress(url)) {
            log("OptionCommunityLayerKrFree: %s is not a web address, no button", link.row.textKey);
            url.clear();
        }
        // Stored even when empty, so a link without a button also has an empty address.
        this->*link.url = url;
        if (url.empty()) continue;
        const Tap tap = link.row.tap;
        if (MenuItemSprite* button = SpriteMenuItem(link.row.image, [this, tap](Ref* s) { (this->*tap)(s); }))
            buttons.pushBack(button);
    }
    const float n = static_cast<float>(buttons.size());
    // Middle of the top button, chosen so that the column is centred on kColumnY for any number of
    // buttons. Three give (185 * 3 - 16) / 2 + 338 - 84.5 = 523, then 338 and 153; a single one
    // sits at 338.
    float y = ((kButtonHeight + kGap) * n - kGap) / 2 + kColumnY - kButtonHeight / 2;
    for (MenuItem* button : buttons) {
        button->setPosition(Vec2(size.width / 2, y));
        y -= kButtonHeight + kGap;
    }
    Menu* menu = Menu::createWithArray(buttons);
    menu->setPosition(Vec2::ZERO);
    addChild(menu);
    return true;
}

void OptionCommunityLayerKrFree::openLink(const std::string& url) {
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
    outsideurl::open(url);
}

void OptionCommunityLayerKrFree::menuNaverCafeCallback(Ref*) {
    openLink(naverCafeUrl);
}

void OptionCommunityLayerKrFree::menuFacebookCallback(Ref*) {
    openLink(facebookUrl);
}

void OptionCommunityLayerKrFree::menuMoreGameCallback(Ref*) {
    openLink(moreGameUrl);
}
