/*
 * Builds the scrolling page of notification switches and writes a changed setting to ConfigManager
 * as soon as it is tapped. The four layer classes pass different NoticeEdition values to one
 * shared init, which puts night mode and the message row in singleMenu and the push kinds in
 * groupMenu. Tags number the switches within each menu, and the callbacks use them to find the
 * setting again. The message row takes another way: its tap opens a dialog, and the dialog's
 * answer sets the switch.
 */
#include "game/ui/option/OptionNoticeLayer.h"

#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "factory/LabelFactory.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/SoundManager.h"
#include "platform/RidivManager.h"

using namespace engine;
using engine::extension::ScrollView;

namespace {

// In each edition the first two values add up to 616 (586 + 30, 520 + 96), so the panel's top edge
// stays at one height while its bottom moves.
const NoticeEdition kRidiv{586, 30, true, false, false};
const NoticeEdition kGlobal{520, 96, false, false, false};
const NoticeEdition kJapan{586, 30, false, true, true};
const NoticeEdition kKrFree{586, 30, false, false, false};

constexpr float kContainerWidth = 889, kRowHeight = 124, kRowPitch = 132;
constexpr float kRowHalfSpan = 402, kDescriptionWidth = 857;
constexpr int kOldStyle = 105, kDescriptionStyle = 66, kTapSound = 32;
constexpr int kRidivMessagesTag = 1, kRidivMessageAnswer = 5;
const char* const kRidivText = "option_notice_ridiv";
const char* const kDescriptionText = "jpoption_notice_nightmode_desc";

// The push rows of an edition: every switch after night mode, the favourite buddies only where
// the edition has them.
std::vector<const optionkit::PushSwitch*> pushRows(bool favouriteBuddy) {
    // The pointers lead into the static table of pushSwitches, so they outlive this vector. Night
    // mode is left out, so index 0 holds the switch with no 1.
    std::vector<const optionkit::PushSwitch*> rows;
    for (const optionkit::PushSwitch& row : optionkit::pushSwitches())
        if (row.no != 0 && (row.no != optionkit::kFavouriteBuddyNo || favouriteBuddy)) rows.push_back(&row);
    return rows;
}

}  // namespace

bool OptionNoticePage::init(const Size& size, const NoticeEdition& edition) {
    if (!Layer::init()) return false;
    setContentSize(size);
    // Kept because the edition itself is not stored and menuGroupItemCallback has to rebuild the
    // same list of rows to understand the tags.
    hasFavouriteBuddy = edition.favouriteBuddy;
    const float w = size.width;
    optionkit::addPanel(this, Rect(30, edition.panelBottom, w - 60, edition.panelHeight));

    const std::vector<const optionkit::PushSwitch*> pushes = pushRows(edition.favouriteBuddy);
    std::vector<const char*> singles = {optionkit::pushSwitches().front().textKey};
    if (edition.ridivRow) singles.push_back(kRidivText);
    const int rows = static_cast<int>(singles.size() + pushes.size()) + (edition.description ? 1 : 0);
    // The last row has no gap of 8 below it. Thirteen rows give 132 * 13 - 8 = 1708; their middles
    // run from 1708 - 62 = 1646 down to 62, so the last row ends exactly at 0.
    const float height = kRowPitch * static_cast<float>(rows) - (kRowPitch - kRowHeight);
    Layer* container = Layer::create();
    container->setIgnoreAnchorPointForPosition(false);
    container->setAnchorPoint(Vec2::ZERO);
    container->setContentSize(Size(kContainerWidth, height));
    const float cx = kContainerWidth / 2;
    int row = 0;
    // Each call uses up one slot, so a row that places several things must call it once and keep
    // the result.
    auto nextY = [&]() { return height - kRowHeight / 2 - kRowPitch * static_cast<float>(row++); };
    auto addRow = [&](const char* textKey, float y, Vector<MenuItem*>& menu, bool on,
                      const ccMenuCallback& cb) {
        if (Label* label = LabelFactory::createOld(kOldStyle, DownDic::getInstance()->get(textKey))) {
            label->setAnchorPoint(Vec2(0, 0.5f));
            label->setPosition(Vec2(cx - kRowHalfSpan, y));
            container->addChild(label);
        }
        if (MenuItemToggle* toggle = optionkit::makeSwitch(on, cb)) {
            toggle->setAnchorPoint(Vec2(1, 0.5f));
            toggle->setPosition(Vec2(cx + kRowHalfSpan, y));
            // The tag is the switch's position in its menu, taken before it is added. In the group
            // menu it serves as the index into pushRows, so the switch with no 1 gets tag 0. In
            // the single menu night mode gets 0 and the message row 1.
            toggle->setTag(static_cast<int>(menu.size()));
            NamedButton(toggle, "togglebutton_off.png", textKey);
            menu.pushBack(toggle);
        }
    };

    Vector<MenuItem*> single, group;
    const ccMenuCallback onSingle = [this](Ref* s) { menuSingleItemCallback(s); };
    addRow(singles[0], nextY(), single, ConfigManager::getInstance()->isNightMode(), onSingle);
    // The manager tells whether messages are blocked while the switch shows whether they arrive,
    // hence the negation.
    if (edition.ridivRow)
        addRow(kRidivText, nextY(), single, !RidivManager::getInstance()->isMsgBlocked(), onSingle);
    if (edition.description) {
        const TextHAlignment align =
            edition::is(edition::Japan) ? TextHAlignment::LEFT : TextHAlignment::CENTER;
        const float y = nextY();
        if (Label* text =
                LabelFactory::create(kDescriptionStyle, DownDic::getInstance()->get(kDescriptionText),
                                     Size(kDescriptionWidth, 0), align, TextVAlignment::CENTER)) {
            text->setPosition(Vec2(cx, y));
            container->addChild(text);
        }
    }
    for (const optionkit::PushSwitch* push : pushes) {
        const float y = nextY();
        if (Sprite* back = Sprite::createWithSpriteFrameName("option_itemtable.png")) {
            back->setPosition(Vec2(cx, y));
            container->addChild(back);
        }
        addRow(push->textKey, y, group, optionkit::readSwitch(*push),
               [this](Ref* s) { menuGroupItemCallback(s); });
    }
    singleMenu = Menu::createWithArray(single);
    singleMenu->setPosition(Vec2::ZERO);
    container->addChild(singleMenu);
    groupMenu = Menu::createWithArray(group);
    groupMenu->setPosition(Vec2::ZERO);
    container->addChild(groupMenu);

    // The view is 58 shorter than the panel and centred on it, which leaves 29 free above and
    // below.
    const Size view(kContainerWidth, edition.panelHeight - 58);
    scrollView = ScrollView::create(view, container);
    scrollView->setDirection(ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(true);
    scrollView->setPosition(
        Vec2((w - kContainerWidth) / 2, edition.panelBottom + edition.panelHeight / 2 - view.height / 2));
    // The container's origin is at its bottom, so the smallest offset is the one that shows its
    // top, and the page opens on night mode.
    scrollView->setContentOffset(scrollView->minContainerOffset(), false);
    addChild(scrollView);
    return true;
}

MenuItemToggle* OptionNoticePage::singleSwitch(int tag) const {
    return singleMenu ? dynamic_cast<MenuItemToggle*>(singleMenu->getChildByTag(tag)) : nullptr;
}

MenuItemToggle* OptionNoticePage::groupSwitch(int tag) const {
    return groupMenu ? dynamic_cast<MenuItemToggle*>(groupMenu->getChildByTag(tag)) : nullptr;
}

void OptionNoticePage::menuSingleItemCallback(Ref* sender) {
    auto* toggle = dynamic_cast<MenuItemToggle*>(sender);
    if (toggle) {
        // The switch has already changed when this runs, so isOn gives the new state. Here only
        // night mode is stored and marks the page as modified; other tags go to otherSingleTapped.
        if (toggle->getTag() == 0) {
            isModified = true;
            ConfigManager::getInstance()->setNightMode(optionkit::isOn(toggle));
        } else {
            otherSingleTapped(toggle->getTag(), toggle);
        }
    }
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

void OptionNoticePage::menuGroupItemCallback(Ref* sender) {
    isModified = true;
    if (auto* toggle = dynamic_cast<MenuItemToggle*>(sender)) {
        const std::vector<const optionkit::PushSwitch*> rows = pushRows(hasFavouriteBuddy);
        const int tag = toggle->getTag();
        if (tag >= 0 && tag < static_cast<int>(rows.size()))
            optionkit::writeSwitch(*rows[tag], optionkit::isOn(toggle));
    }
    SoundManager::getInstance()->playSoundByNo(kTapSound, false);
}

OptionNoticeLayer* OptionNoticeLayer::create(const Size& size) {
    return createWithInit<OptionNoticeLayer>(size, kRidiv);
}

void OptionNoticeLayer::otherSingleTapped(int tag, MenuItemToggle* toggle) {
    if (tag != kRidivMessagesTag) return;
    // The dialog decides; until it answers the switch stays as it was.
    toggle->setSelectedIndex((toggle->getSelectedIndex() + 1) % 2);
    showMessageBlockDialog();
}

void OptionNoticeLayer::showMessageBlockDialog() {
    // The first callback is guarded because the page may be gone before the dialog answers. The
    // second does nothing, so the switch keeps the state that otherSingleTapped put back.
    RidivManager::getInstance()->showMessageBlockDialog(
        lifeline.guard("the notification tab",
                       [this](const Json::Value& data) { completeMessageBlock(data); }),
        [] {});
}

void OptionNoticeLayer::completeMessageBlock(const Json::Value& data) {
    const int type = hostval::intOf(data, "type");
    log("ridiv complete %d", type);
    if (type != kRidivMessageAnswer) return;
    // Only the exact text "true" counts as blocked and shows index 0, off; with any other text the
    // switch shows on.
    const bool blocked = hostval::textOf(data, "msg_blocked") == "true";
    if (MenuItemToggle* toggle = singleSwitch(kRidivMessagesTag)) toggle->setSelectedIndex(blocked ? 0 : 1);
}

OptionNoticeLayerGl* OptionNoticeLayerGl::create(const Size& size) {
    return createWithInit<OptionNoticeLayerGl>(size, kGlobal);
}

OptionNoticeLayerJp* OptionNoticeLayerJp::create(const Size& size) {
    return createWithInit<OptionNoticeLayerJp>(size, kJapan);
}

OptionNoticeLayerKrFree* OptionNoticeLayerKrFree::create(const Size& size) {
    return createWithInit<OptionNoticeLayerKrFree>(size, kKrFree);
}
