#include "game/ui/inven/InvenListItem.h"

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Random.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"

using namespace engine;

namespace {

constexpr const char* kTable = "shop_itemtable.png";
constexpr const char* kTimeOverMark = "shop_itemstatemark_timeover.png";
constexpr const char* kCountFont = "bmfonticon_b43.fnt";
constexpr const char* kCountdownKey = "inven_item_remain";
constexpr int kNameStyle = 39;
constexpr int kTimeStyle = 13;
const Size kIconBox(240, 240);

}  // namespace

void InvenListItem::setCountText(const std::string& text) {
    if (_countLabel) _countLabel->setString(text);
}

bool InvenListItemLarge::init(int type, int no, int64_t endTime, const std::string& name, Sprite* icon,
                              int count, bool showCount, const ccMenuCallback& callback) {
    if (!MenuItem::initWithCallback(callback)) return false;
    _type = type;
    _no = no;
    _endTime = endTime;
    const Size size = GetSize();
    setContentSize(size);

    Scale9Sprite* table = Scale9Sprite::createWithSpriteFrameName(kTable);
    if (!table) table = Scale9Sprite::createOrPlaceholder(kTable);
    if (table) {
        table->setContentSize(size);
        table->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(table);
    }
    _nameLabel = LabelFactory::create(kNameStyle, name, Size(size.width - 40, 0), TextHAlignment::CENTER,
                                      TextVAlignment::CENTER);
    if (_nameLabel) {
        _nameLabel->setPosition(Vec2(size.width / 2, size.height - 60));
        addChild(_nameLabel);
    }
    if (!icon) icon = Sprite::createOrPlaceholder("", kIconBox);
    if (icon) {
        FitNodeRelative(icon, kIconBox);
        icon->setPosition(Vec2(size.width / 2, size.height / 2 + 10));
        addChild(icon);
    }
    if (showCount) {
        _countLabel = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath(kCountFont),
                                              "*" + commifyStr(count));
        if (_countLabel) {
            _countLabel->setPosition(Vec2(size.width / 2, 130));
            addChild(_countLabel);
        }
    }
    _menu = Menu::create();
    _menu->setPosition(Vec2::ZERO);
    addChild(_menu, 2);

    if (_endTime > 0) {
        _timeLabel =
            LabelFactory::create(kTimeStyle, "", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
        if (_timeLabel) {
            _timeLabel->setPosition(Vec2(size.width / 2, 70));
            addChild(_timeLabel);
        }
        updateRemainTime(0);
        if (!_timeOver) schedule([this](float dt) { updateRemainTime(dt); }, 1.0f, kCountdownKey);
    }
    return true;
}

int64_t InvenListItemLarge::getRemainTime() const {
    if (_endTime <= 0) return 0;
    const int64_t left = _endTime - Clock::now();
    return left > 0 ? left : 0;
}

void InvenListItemLarge::updateRemainTime(float) {
    if (_timeOver) return;
    const int64_t left = getRemainTime();
    if (_timeLabel) _timeLabel->setString(timeStr(static_cast<long>(left)));
    if (left <= 0) markTimeOver();
}

void InvenListItemLarge::markTimeOver() {
    _timeOver = true;
    unschedule(kCountdownKey);
    if (_menu) _menu->setVisible(false);
    if (_timeOverMark) return;
    Sprite* mark = Sprite::createWithSpriteFrameName(kTimeOverMark);
    if (!mark) mark = Sprite::createOrPlaceholder(kTimeOverMark, Size(200, 80));
    if (!mark) return;
    const Size size = GetSize();
    mark->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(mark, 3);
    _timeOverMark = mark;
}
