/*
 * Lays out a help balloon below a given point and fills it from top to bottom with a title,
 * optional lines of figures, a description and an optional button. The labels are created first,
 * because the balloon's height is the sum of their measured heights; only then is anything placed.
 * The kinds at the end prepare their figures or button and pass them to initWithHelpRow, which
 * takes the title and description from the help table. A touch or the back key closes the layer.
 */
#include "game/ui/help/HelpLayer.h"

#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/help/HelpLayerGold.h"
#include "game/ui/help/HelpLayerHeart.h"
#include "game/ui/help/HelpLayerPopular.h"
#include "game/ui/help/HelpLayerPurify.h"
#include "game/ui/help/HelpLayerRuby.h"
#include "game/ui/help/HelpLayerXp.h"

using namespace engine;

namespace {
constexpr int kTitleStyle = 32;
constexpr int kLineStyle = 19;
constexpr int kDescriptionStyle = 14;
constexpr int kBalloonKind = 2;
}  // namespace

bool HelpLayer::init(const std::string& title, const std::vector<std::string>& lines,
                     const std::string& description, const Size& size, const Vec2& point, MenuItem* button) {
    if (!initWithColor(Color4B(0, 0, 0, 128))) return false;
    const float width = size.width;

    _title = LabelFactory::create(kTitleStyle, title, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    for (const std::string& text : lines)
        _lines.push_back(
            LabelFactory::create(kLineStyle, text, Size::ZERO, TextHAlignment::CENTER, TextVAlignment::TOP));
    // The description gets a fixed width, 40 points narrower than the balloon on each side, and a
    // height of 0 so that it grows with the wrapped text. The title and lines are not wrapped.
    _description = LabelFactory::create(kDescriptionStyle, description, Size(width - 80, 0),
                                        TextHAlignment::CENTER, TextVAlignment::TOP);
    _button = button;

    // This sum must match the placing steps further down; a gap changed in one place only makes
    // the content overrun the balloon or leaves a hole.
    float h = kMargin + _title->getContentSize().height + kGap;
    // Three lines need two line gaps. Without this check an empty list would make size() - 1 wrap
    // around to a huge unsigned number.
    if (!_lines.empty()) {
        for (Label* l : _lines) h += l->getContentSize().height;
        h += kLineGap * static_cast<float>(_lines.size() - 1) + kGap;
    }
    h += _description->getContentSize().height;
    if (button) h += button->getContentSize().height + kGap;
    h += kMargin;

    // Added before the labels so that they are drawn over it. If it cannot be made, the texts
    // still appear.
    _balloon = Scale9SpriteBalloon::create(kBalloonKind, Size(width, h), Balloon::kTailTop, 0.5f);
    if (_balloon) {
        _balloon->setAnchorPoint(Vec2::ZERO);
        // With the anchor at the lower left, this centres the balloon under the point and puts its
        // top edge at the point's height: width 600 and height 400 at (500, 800) give the position
        // (200, 400).
        _balloon->setPosition(Vec2(point.x - width / 2, point.y - h));
        addChild(_balloon);
    }

    _title->setAnchorPoint(Vec2(0.5f, 1));
    _title->setPosition(Vec2(point.x, point.y - kMargin));
    addChild(_title);

    // From here y is the distance below the point, growing downwards, and each item hangs from its
    // top centre.
    float y = kMargin + _title->getContentSize().height + kGap;
    for (Label* l : _lines) {
        l->setAnchorPoint(Vec2(0.5f, 1));
        l->setPosition(Vec2(point.x, point.y - y));
        addChild(l);
        y += l->getContentSize().height + kLineGap;
    }
    // The loop has also added a line gap after the last line; this turns it into the wider gap
    // that the height sum counted.
    if (!_lines.empty()) y += kGap - kLineGap;

    _description->setAnchorPoint(Vec2(0.5f, 1));
    _description->setPosition(Vec2(point.x, point.y - y));
    addChild(_description);
    y += _description->getContentSize().height + kGap;

    if (button) {
        button->setAnchorPoint(Vec2(0.5f, 1));
        button->setPosition(Vec2(point.x, point.y - y));
        Menu* menu = Menu::createWithItem(button);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    return true;
}

// A missing help row gives an empty title and description, and the balloon is still shown. The
// height of 0 passed on is not used, since the height is measured. The qualified call runs the
// base init, not the one of the derived kind.
bool HelpLayer::initWithHelpRow(int row, const std::vector<std::string>& lines, const Vec2& point,
                                MenuItem* button) {
    HelpData* help = DataDB::getInstance()->getHelpData(row);
    const std::string title = help ? help->getName() : std::string();
    const std::string description = help ? help->getDesc() : std::string();
    return HelpLayer::init(title, lines, description, Size(kWidth, 0), point, button);
}

std::string HelpLayer::line(const char* key, const std::string& value) {
    return fmtStr("%s %s", DownDic::getInstance()->get(key), value.c_str());
}

// The position of the touch does not matter: one that reaches the layer closes it, inside the
// balloon or outside.
void HelpLayer::onTouchEnded(Touch*, Event*) {
    closeWithAnim();
}

void HelpLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) closeWithAnim();
}

// ---- the kinds with figures ----

HelpLayerXp* HelpLayerXp::create(const Vec2& point, int64_t value, int64_t target) {
    return createWithInit<HelpLayerXp>(point, value, target);
}

// Percent rounded down, and not limited to 100: 1 of 3 gives 33, and 250 of 100 gives 2 * 100 + 50
// = 250. A target of 0 or less gives 0, which avoids the division by zero.
int64_t HelpLayerXp::rate(int64_t value, int64_t target) {
    if (target <= 0) return 0;
    // Whole quotient and remainder apart, so that no product leaves 64 bits.
    return value / target * 100 + value % target * 100 / target;
}

bool HelpLayerXp::init(const Vec2& point, int64_t value, int64_t target) {
    const std::vector<std::string> lines = {
        line("help_xp_curr", commifyStr(static_cast<long long>(value))),
        line("help_xp_target", commifyStr(static_cast<long long>(target))),
        fmtStr("%s %lld%%", DownDic::getInstance()->get("help_xp_rate"),
               static_cast<long long>(rate(value, target)))};
    return initWithHelpRow(kHelpRow, lines, point, nullptr);
}

HelpLayerPurify* HelpLayerPurify::create(const Vec2& point, int value) {
    return createWithInit<HelpLayerPurify>(point, value);
}

bool HelpLayerPurify::init(const Vec2& point, int value) {
    return initWithHelpRow(kHelpRow, {line("help_purify_curr", commifyStr(value))}, point, nullptr);
}

HelpLayerPopular* HelpLayerPopular::create(const Vec2& point, int popularity, int guests) {
    return createWithInit<HelpLayerPopular>(point, popularity, guests);
}

bool HelpLayerPopular::init(const Vec2& point, int popularity, int guests) {
    return initWithHelpRow(kHelpRow,
                           {line("help_popular_curr", commifyStr(popularity)),
                            line("help_popular_guest_num", commifyStr(guests))},
                           point, nullptr);
}

HelpLayerRuby* HelpLayerRuby::create(const Vec2& point, const ccMenuCallback& onBuy) {
    return createWithInit<HelpLayerRuby>(point, onBuy);
}

bool HelpLayerRuby::init(const Vec2& point, const ccMenuCallback& onBuy) {
    MenuItem* buy = SpriteMenuItem("popup_btn_buy", [this](Ref* sender) { menuBuyCallback(sender); });
    // With no lines, the description follows the title directly. The button may be built before
    // _onBuy is set, because its callback reads the member only when tapped.
    if (!initWithHelpRow(kHelpRow, {}, point, buy)) return false;
    _onBuy = onBuy;
    return true;
}

// Without a callback a tap does nothing and the balloon stays open. Otherwise the callback runs
// first, with a null sender.
void HelpLayerRuby::menuBuyCallback(Ref* sender) {
    if (!_onBuy) return;
    _onBuy(nullptr);
    // The layer remains during the closing animation; disabling the button keeps a second tap from
    // running the callback again.
    if (auto* item = dynamic_cast<MenuItem*>(sender)) item->setEnabled(false);
    closeWithAnim();
}
