// The state widgets of the object state bar.
#include "base/ui/Bar.h"
#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Menu.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/main/ObjectStateBar.h"

using namespace engine;

namespace {

// Both numbers are passed to LabelFactory as its style argument: 6 for the main texts, 1 for the
// small ones.
constexpr int kValueStyle = 6;
constexpr int kSmallStyle = 1;
// Both drops are measured down from the icon's middle. A time text at 32 therefore sits 18 units
// above a gauge at 50, and changing one drop alone shifts the text against the gauge.
constexpr float kValueDrop = 50;
constexpr float kTimeDrop = 32;
const Size kPhotoSize(90, 90);
constexpr float kPhotoX = 63;

// The result can be null, so callers test the label before they place or add it.
Label* styled(int style, const std::string& text) {
    return LabelFactory::create(style, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

GaugeBar* stateGauge(int64_t value, int64_t maxValue) {
    return GaugeBar::create("objectstatebar_gaugetable.png", "objectstatebar_gauge.png", value, maxValue,
                            ccMenuCallback());
}

// Arguments are taken by value, so a string passed in is copied here and the copy lives until
// createWithInit has returned.
template <class W, class... Args>
W* make(Args... args) {
    return createWithInit<W>(args...);
}

}  // namespace

// ---- ObjectStateInfoIcon ----

bool ObjectStateInfoIcon::initIcon(const std::string& iconName) {
    // The name is relative and getUiPath turns it into the path to load. When this returns false,
    // the icon widgets leave their init before they add any child.
    return Sprite::initWithFile(DownFileUtils::getInstance()->getUiPath(iconName));
}

// The result is in the sprite's own coordinates and comes from its content size, so it is
// meaningful once initIcon has loaded the picture.
Vec2 ObjectStateInfoIcon::middle() const {
    const Size s = getContentSize();
    return Vec2(s.width / 2, s.height / 2);
}

// Keeps the label in _valueLabel, which the set methods rewrite later. On an icon 80 units high
// the middle is at y 40, so the label goes to y -10, just under the picture. If no label can be
// made the member stays null and the setters skip it.
Label* ObjectStateInfoIcon::addValueLabel(const std::string& text) {
    _valueLabel = styled(kValueStyle, text);
    if (!_valueLabel) return nullptr;
    _valueLabel->setPosition(middle() - Vec2(0, kValueDrop));
    addChild(_valueLabel);
    return _valueLabel;
}

// ---- the icon widgets ----

ObjectStateInfoDesc* ObjectStateInfoDesc::create(const std::string& text) {
    return make<ObjectStateInfoDesc>(text);
}

bool ObjectStateInfoDesc::init(const std::string& text) {
    if (!initIcon("ui_icon/icon_ui_desc.png")) return false;
    // The width is fixed at 340 and the height left at 0, so a long text wraps and grows in
    // height.
    _textLabel =
        LabelFactory::create(kValueStyle, text, Size(340, 0), TextHAlignment::LEFT, TextVAlignment::CENTER);
    if (_textLabel) {
        // With the anchor at the left edge's middle, the text starts 46 units right of the icon's
        // middle and stays vertically centred on it however many lines it takes.
        _textLabel->setAnchorPoint(Vec2(0, 0.5f));
        _textLabel->setPosition(middle() + Vec2(46, 0));
        addChild(_textLabel);
    }
    return true;
}

ObjectStateInfoRemainTime* ObjectStateInfoRemainTime::create(long remain, long total) {
    return make<ObjectStateInfoRemainTime>(remain, total);
}

bool ObjectStateInfoRemainTime::init(long remain, long total) {
    if (!initIcon("ui_icon/icon_ui_time.png")) return false;
    // The gauge shows elapsed time, not remaining time: with 600 in total and 150 remaining it
    // starts at 450 of 600.
    _gauge = stateGauge(total - remain, total);
    if (_gauge) {
        _gauge->setPosition(middle() - Vec2(0, kValueDrop));
        addChild(_gauge);
    }
    _timeLabel = styled(kValueStyle, timeStr(remain));
    if (_timeLabel) {
        _timeLabel->setPosition(middle() - Vec2(0, kTimeDrop));
        addChild(_timeLabel);
    }
    return true;
}

// The total is not passed again but read back from the gauge's maximum, which init set. With a
// maximum of 600, a remainder of 150 gives 450 and a remainder of 0 fills the gauge. From 0
// downwards the text changes from a time to the "complete" entry of the dictionary.
void ObjectStateInfoRemainTime::setRemainTime(long remain) {
    if (_timeLabel)
        _timeLabel->setString(remain > 0 ? timeStr(remain) : DownDic::getInstance()->get("complete"));
    if (_gauge) _gauge->setValue(_gauge->getMaxValue() - remain);
}

ObjectStateInfoTimeOver* ObjectStateInfoTimeOver::create(const std::string& text) {
    return make<ObjectStateInfoTimeOver>(text);
}

bool ObjectStateInfoTimeOver::init(const std::string& text) {
    if (!initIcon("ui_icon/icon_ui_time.png")) return false;
    // There is no time to measure here, so the gauge is created at 0 of 100. Icon and positions
    // match the remaining-time widget, so the two look alike in the bar.
    _gauge = stateGauge(0, 100);
    if (_gauge) {
        _gauge->setPosition(middle() - Vec2(0, kValueDrop));
        addChild(_gauge);
    }
    // The label is not kept in a member; its text is fixed once the widget is built.
    if (Label* label = styled(kValueStyle, text)) {
        label->setPosition(middle() - Vec2(0, kTimeDrop));
        addChild(label);
    }
    return true;
}

ObjectStateInfoGold* ObjectStateInfoGold::create(int gold) {
    return make<ObjectStateInfoGold>(gold);
}

bool ObjectStateInfoGold::init(int gold) {
    if (!initIcon("ui_icon/icon_ui_gold.png")) return false;
    addValueLabel(commifyStr(gold));
    return true;
}

ObjectStateInfoMaterialProduce* ObjectStateInfoMaterialProduce::create(int output, int total, int bonus) {
    return make<ObjectStateInfoMaterialProduce>(output, total, bonus);
}

bool ObjectStateInfoMaterialProduce::init(int output, int total, int bonus) {
    if (!initIcon("ui_icon/icon_ui_material.png")) return false;
    // Both labels start empty and the set call at the end fills them, so the number format lives
    // in one place. That call has to follow their creation, because set skips a label that is
    // still null.
    addValueLabel("");
    _bonusLabel = styled(kSmallStyle, "");
    if (_bonusLabel) {
        _bonusLabel->setAnchorPoint(Vec2(0, 0.5f));
        _bonusLabel->setPosition(middle() + Vec2(35, -20));
        addChild(_bonusLabel);
    }
    set(output, total, bonus);
    return true;
}

// An output of 1200, a total of 5000 and a bonus of 30 read "1,200/5,000" and "+30". With a bonus
// of 0 or less the bonus text is still written but hidden, so a later positive bonus brings it
// back.
void ObjectStateInfoMaterialProduce::set(int output, int total, int bonus) {
    if (_valueLabel)
        _valueLabel->setString(fmtStr("%s/%s", commifyStr(output).c_str(), commifyStr(total).c_str()));
    if (_bonusLabel) {
        _bonusLabel->setString(fmtStr("+%s", commifyStr(bonus).c_str()));
        _bonusLabel->setVisible(bonus > 0);
    }
}

ObjectStateInfoFoodProduce* ObjectStateInfoFoodProduce::create(int output) {
    return make<ObjectStateInfoFoodProduce>(output);
}

bool ObjectStateInfoFoodProduce::init(int output) {
    if (!initIcon("ui_icon/icon_ui_user.png")) return false;
    addValueLabel(commifyStr(output));
    return true;
}

void ObjectStateInfoFoodProduce::set(int output) {
    if (_valueLabel) _valueLabel->setString(commifyStr(output));
}

ObjectStateInfoPurify* ObjectStateInfoPurify::create(int purify) {
    return make<ObjectStateInfoPurify>(purify);
}

bool ObjectStateInfoPurify::init(int purify) {
    if (!initIcon("ui_icon/icon_ui_purify.png")) return false;
    addValueLabel(commifyStr(purify));
    return true;
}

ObjectStateInfoPopular* ObjectStateInfoPopular::create(int popularity) {
    return make<ObjectStateInfoPopular>(popularity);
}

bool ObjectStateInfoPopular::init(int popularity) {
    if (!initIcon("ui_icon/icon_ui_popular.png")) return false;
    addValueLabel(commifyStr(popularity));
    return true;
}

// ---- food ----

ObjectStateInfoFood* ObjectStateInfoFood::create(int foodNo) {
    return make<ObjectStateInfoFood>(foodNo);
}

bool ObjectStateInfoFood::init(int foodNo) {
    // The name is centred at 40 - 50 = -10, below the square's lower edge.
    return initSized(foodNo, 80, 50);
}

ObjectStateInfoFoodSmall* ObjectStateInfoFoodSmall::create(int foodNo) {
    return make<ObjectStateInfoFoodSmall>(foodNo);
}

bool ObjectStateInfoFoodSmall::init(int foodNo) {
    // Same layout on a smaller square: the name is centred at 23 - 38 = -15.
    return initSized(foodNo, 46, 38);
}

// Builds both food sizes. The node gets its size before the food is looked up, so an unknown
// number still succeeds and yields an empty square that takes up its usual room.
bool ObjectStateInfoFood::initSized(int foodNo, float side, float nameDrop) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Size(side, side));
    FoodData* food = DataDB::getInstance()->getFoodData(foodNo);
    if (!food) return true;
    const Vec2 centre(side / 2, side / 2);
    _picture = Sprite::create(food->getIconFullPath());
    if (_picture) {
        // Scales the picture to the square's height, whatever size the file has.
        FitNodeByHeight(_picture, side);
        _picture->setPosition(centre);
        addChild(_picture);
    }
    _nameLabel = styled(kValueStyle, food->getName());
    if (_nameLabel) {
        _nameLabel->setPosition(centre - Vec2(0, nameDrop));
        addChild(_nameLabel);
    }
    return true;
}

// ---- the object ----

ObjectStateInfoObject* ObjectStateInfoObject::create(const std::string& iconPath, const std::string& name,
                                                     int enchantLevel) {
    return make<ObjectStateInfoObject>(iconPath, name, enchantLevel);
}

bool ObjectStateInfoObject::init(const std::string& iconPath, const std::string& name, int enchantLevel) {
    // The path is loaded as given, without the getUiPath step that initIcon applies, so the caller
    // must pass a complete one.
    if (!Sprite::initWithFile(iconPath)) return false;
    const Size s = getContentSize();
    _nameLabel = styled(kValueStyle, name);
    if (_nameLabel) {
        // Anchored at its top edge, the name hangs downwards from 2 units below the picture.
        _nameLabel->setAnchorPoint(Vec2(0.5f, 1));
        _nameLabel->setPosition(Vec2(s.width / 2, -2));
        addChild(_nameLabel);
    }
    _timeLimitLabel = styled(kSmallStyle, "0");
    if (_timeLimitLabel) {
        _timeLimitLabel->setAnchorPoint(Vec2(0.5f, 1));
        _timeLimitLabel->setPosition(Vec2(s.width / 2, 32));
        // The time stays hidden until setRemainTimeVisible(true); setRemainTime changes the text
        // alone and does not reveal it.
        _timeLimitLabel->setVisible(false);
        addChild(_timeLimitLabel);
    }
    // The level is part of the frame name, so level 3 uses enchant_icon_3.png. Levels of 0 or less
    // get no mark.
    if (enchantLevel > 0) {
        _enchantMark = Sprite::createWithSpriteFrameName(fmtStr("enchant_icon_%d.png", enchantLevel));
        if (_enchantMark) {
            _enchantMark->setPosition(Vec2(s.width / 2 + 93, s.height / 2));
            addChild(_enchantMark);
        }
    }
    return true;
}

void ObjectStateInfoObject::setRemainTimeVisible(bool visible) {
    if (_timeLimitLabel) _timeLimitLabel->setVisible(visible);
}

void ObjectStateInfoObject::setRemainTime(long seconds) {
    if (_timeLimitLabel) _timeLimitLabel->setString(timeStr_simple(seconds));
}

// The object has one user panel at a time, shared by setUser and setAlbaType, so calling either
// replaces what the other put there. The photo or menu is a child of the panel and leaves with it.
// An empty frame name just clears the panel and returns null.
Sprite* ObjectStateInfoObject::replaceUserPanel(const std::string& frame) {
    if (_userPanel) _userPanel->removeFromParent();
    // The member is overwritten right after the removal, since the old sprite may be gone by then;
    // a null here tells the next call that there is nothing to remove.
    _userPanel = frame.empty() ? nullptr : Sprite::createWithSpriteFrameName(frame);
    if (!_userPanel) return nullptr;
    const Size s = getContentSize();
    _userPanel->setAnchorPoint(Vec2(0, 0));
    _userPanel->setPosition(Vec2(s.width / 2 - 159, s.height / 2 - 39));
    addChild(_userPanel);
    return _userPanel;
}

void ObjectStateInfoObject::setUser(const std::string& userId, const ccMenuCallback& callback) {
    Sprite* panel = replaceUserPanel("objectstatebar_usertable.png");
    if (!panel) return;
    if (UserPhoto* photo = UserPhoto::create(userId, kPhotoSize, callback, false)) {
        photo->setPosition(Vec2(kPhotoX, panel->getContentSize().height / 2));
        panel->addChild(photo);
    }
}

void ObjectStateInfoObject::setAlbaType(int type, const std::string& userId, const ccMenuCallback& callback) {
    static const char* const kFrames[] = {"objectstatebar_alba_all.png", "objectstatebar_alba_each.png",
                                          "objectstatebar_alba_reserved.png", "objectstatebar_alba_none.png"};
    // Types 0 to 3 pick a frame; any other type passes an empty name, which clears the panel and
    // returns null. The return below then keeps kFrames[type] from being read out of range.
    Sprite* panel = replaceUserPanel(type >= 0 && type <= 3 ? kFrames[type] : "");
    if (!panel) return;
    const Size ps = panel->getContentSize();
    // Type 2 shows a user's photo, which receives the callback itself, so no menu is laid over the
    // panel. The other types ignore userId.
    if (type == 2) {
        if (UserPhoto* photo = UserPhoto::create(userId, kPhotoSize, callback, false)) {
            photo->setPosition(Vec2(kPhotoX, 98));
            panel->addChild(photo);
        }
        return;
    }
    // The item is as large as the panel and centred on it, so the whole panel responds to a tap.
    MenuItem* item = EmptyMenuItem(ButtonName(kFrames[type]), ps, callback);
    if (!item) return;
    item->setPosition(Vec2(ps.width / 2, ps.height / 2));
    Menu* menu = Menu::createWithItem(item);
    // With the menu at the panel's origin, the item's position counts in panel coordinates.
    menu->setPosition(Vec2::ZERO);
    panel->addChild(menu);
}

// Replaces the previous badge. If no sprite can be made for the type, the member ends up null and
// the object simply has no badge.
void ObjectStateInfoObject::setFoodType(int type) {
    if (_foodTypeBadge) _foodTypeBadge->removeFromParent();
    _foodTypeBadge = Sprite::createWithSpriteFrameName(fmtStr("objectstatebar_foodtype_%d.png", type));
    if (!_foodTypeBadge) return;
    const Size s = getContentSize();
    _foodTypeBadge->setPosition(Vec2(s.width / 2 + 107, s.height / 2 - 17));
    addChild(_foodTypeBadge);
}
