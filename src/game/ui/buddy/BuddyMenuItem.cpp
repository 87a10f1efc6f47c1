/*
 * Draws one buddy as a tappable card and refreshes it from a BuddyInfo. init builds the fixed
 * parts (photo, name plate, cover and level), then applyInfo fills them through the setters, the
 * same path a later updateBuddyInfo takes. The photo waits until the card first enters a scene.
 * State icons and the rank mark are removed and made again by placeIcon whenever their value is
 * set. The sorts at the end order cards by comparing the infos behind them.
 */
#include "game/ui/buddy/BuddyMenuItem.h"

#include <algorithm>

#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/BuddyInfo.h"
#include "game/ui/main/NewMark.h"

using namespace engine;

namespace {
constexpr float kPhotoSide = 237;
constexpr int kNameStyle = 35;
constexpr int kNameChars = 7;
constexpr int kPromotionType = 8;
constexpr float kIconRise = 21;
// The new mark shares the top-right corner with the rank mark.
const NewMark::Style kNewMark{"newmark_btn.png", BuddyMenuItem::kTagNew, BuddyMenuItem::kTagNew,
                              engine::Vec2::ANCHOR_TOP_RIGHT, engine::Vec2(-4, kIconRise)};

bool hasSpecialCover(int userType) {
    // For these two types the special cover wins over the relation's cover.
    return userType == 8 || userType == 9;
}

// The relation's cover, as the user bar draws it for an ordinary player (user type 1).
const char* relationCover(int relation) {
    return UserBar::coverFrameName(1, relation);
}
}  // namespace

BuddyMenuItem* BuddyMenuItem::create(BuddyInfo* info, const ccMenuCallback& callback) {
    return createWithInit<BuddyMenuItem>(info, callback);
}

bool BuddyMenuItem::init(BuddyInfo* info, const ccMenuCallback& callback) {
    if (!info) return false;
    Sprite* normal = Sprite::createWithSpriteFrameName("userbar_table.png");
    if (!normal || !initWithNormalSprite(normal, nullptr, nullptr, callback)) return false;
    _id = info->getId();
    _info = info;
    setName("buddyitem_" + _id);
    const Size size = getContentSize();
    const float w = size.width, h = size.height;

    _photo = UserPhoto::create(_id, Size(kPhotoSide, kPhotoSide), ccMenuCallback(), true);
    if (!_photo) return false;
    _photo->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    _photo->setPosition(Vec2(w / 2, 66));
    addChild(_photo);
    if (Sprite* plate = Sprite::createWithSpriteFrameName("userbar_nametable.png")) {
        plate->setPosition(Vec2(w / 2, 33));
        addChild(plate);
    }
    _nameLabel =
        LabelFactory::create(kNameStyle, "", Size::ZERO, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (_nameLabel) {
        _nameLabel->setPosition(Vec2(w / 2, 33));
        addChild(_nameLabel);
    }
    // A first picture; setUserType and setRelationType replace it when their value changes.
    _cover = Sprite::createWithSpriteFrameName("userbar_cover_none.png");
    if (_cover) {
        _cover->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
        _cover->setPosition(Vec2(w / 2, h + 10));
        addChild(_cover, kTagCover);
    }
    _levelLabel = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                          "L0", TextHAlignment::LEFT);
    if (_levelLabel) {
        _levelLabel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_RIGHT);
        _levelLabel->setPosition(Vec2(w - 12, 68));
        addChild(_levelLabel, kTagLevel);
    }
    applyInfo(info);
    return true;
}

// The user type has to be set before the relation, help and alba, which read it. With type 8 the
// relation leaves the cover alone and both icons take their promo frames; set afterwards, the type
// would leave icons chosen for the old one, as setUserType does not redraw them.
void BuddyMenuItem::applyInfo(BuddyInfo* info) {
    _pictureTime = info->getPictureTime();
    setNickName(info->getNickName());
    setUserType(info->getUserType());
    setRelationType(info->getRelationType());
    setLevel(info->getLevel());
    setHelp(info->getIsHelp());
    setAlba(info->getIsAlba());
    setMini(info->getIsMini());
    // The mark is the reverse of the visit flag: a buddy not yet visited is new.
    setNew(!info->getIsVisit());
}

void BuddyMenuItem::updateBuddyInfo(BuddyInfo* info) {
    if (info) applyInfo(info);
}

void BuddyMenuItem::onEnter() {
    MenuItemSprite::onEnter();
    // onEnter runs again whenever the card comes back, for example with a list that is detached
    // and added again; the flag keeps it to one request. A card that never enters a scene requests
    // nothing here.
    if (_photoRequested || !_photo) return;
    _photo->request();
    if (!_photo->isEmpty()) _photo->updateWithCheck(static_cast<long>(_pictureTime));
    _photoRequested = true;
}

void BuddyMenuItem::setCoverFrame(const char* frame) {
    if (_cover) _cover->setSpriteFrame(frame);
}

void BuddyMenuItem::placeIcon(int tag, const char* frame, const Vec2& anchor, float x, bool shown) {
    // Removing first lets a setter be called repeatedly without stacking icons, and makes a call
    // with shown false a plain removal.
    removeChildByTag(tag);
    if (!shown) return;
    Sprite* icon = Sprite::createWithSpriteFrameName(frame);
    if (!icon) return;
    icon->setAnchorPoint(anchor);
    // Callers pass anchors on the icon's top edge, so the icon stands 21 above the card's top: on
    // a card 300 high its top is at 321.
    icon->setPosition(Vec2(x, getContentSize().height + kIconRise));
    // The tag serves as z-order too, so a higher tag is drawn over a lower one where icons
    // overlap.
    addChild(icon, tag, tag);
}

void BuddyMenuItem::setNickName(const std::string& name) {
    _nickName = name;
    // The label gets the shortened name, while _nickName keeps the full one.
    if (_nameLabel) _nameLabel->setString(cc_utf8_ellipsis(name.c_str(), kNameChars));
}

void BuddyMenuItem::setUserType(int type) {
    const int previous = _userType;
    _userType = type;
    if (hasSpecialCover(type) && type != previous) setCoverFrame("userbar_cover_gm.png");
}

void BuddyMenuItem::setRelationType(int relation) {
    const int previous = _relationType;
    _relationType = relation;
    // The relation is stored all the same: for user type 9 a change from 1 to 2 updates the field
    // and leaves the cover.
    if (hasSpecialCover(_userType)) return;
    if (relation != previous) setCoverFrame(relationCover(relation));
}

void BuddyMenuItem::setLevel(int level) {
    _level = level;
    // The number gets thousands separators: level 1200 reads "L1,200".
    if (_levelLabel) _levelLabel->setString(fmtStr("%s%s", "L", commifyStr(level).c_str()));
}

void BuddyMenuItem::setHelp(bool help) {
    _help = help;
    placeIcon(
        kTagHelp,
        _userType == kPromotionType ? "buddyitem_stateicon_promohelp.png" : "buddyitem_stateicon_help.png",
        Vec2::ANCHOR_MIDDLE_TOP, 35, help);
}

void BuddyMenuItem::setAlba(bool alba) {
    _alba = alba;
    // Hidden by the limit without losing the flag, which stays in _alba.
    placeIcon(
        kTagAlba,
        _userType == kPromotionType ? "buddyitem_stateicon_promoalba.png" : "buddyitem_stateicon_alba.png",
        Vec2::ANCHOR_MIDDLE_TOP, 100, alba && !_albaLimit);
}

void BuddyMenuItem::setAlbaLimit(bool limit) {
    _albaLimit = limit;
    // Goes through setAlba with the stored flag, so lifting the limit brings the icon back without
    // a new info: alba true shows nothing under the limit and reappears once it is false.
    setAlba(_alba);
}

void BuddyMenuItem::setMini(bool mini) {
    _mini = mini;
    // Help, alba and mini have fixed places 65 apart (35, 100, 165), so hiding one does not move
    // the others.
    placeIcon(kTagMini, "buddyitem_stateicon_minigame.png", Vec2::ANCHOR_MIDDLE_TOP, 165, mini);
}

void BuddyMenuItem::setRank(int rank) {
    _rank = rank;
    const std::string frame = fmtStr("buddyitem_rankmark_%d.png", rank);
    // A rank below 1 just removes the mark; the frame name built for it is not looked up. A rank
    // whose frame does not exist also ends without a mark.
    placeIcon(kTagRank, frame.c_str(), Vec2::ANCHOR_TOP_RIGHT, getContentSize().width - 4, rank >= 1);
}

void BuddyMenuItem::setNew(bool isNew) {
    _new = isNew;
    NewMark::set(this, isNew, kNewMark);
}

// ----- orders -----

#define CARD_ORDER(Name)                                                                 \
    bool compare##Name(BuddyMenuItem* a, BuddyMenuItem* b) {                             \
        return compare##Name(a->getBuddyInfo(), b->getBuddyInfo());                      \
    }                                                                                    \
    void BuddyMenuItem::Sort##Name(std::vector<BuddyMenuItem*>& items) {                 \
        std::sort(items.begin(), items.end(),                                            \
                  static_cast<bool (*)(BuddyMenuItem*, BuddyMenuItem*)>(compare##Name)); \
    }
// Each line makes a comparison of two cards, which hands their infos to the comparison of the same
// name, and the sort that uses it. The cast in the sort is needed because the name is overloaded
// and std::sort could not tell which one is meant. std::sort is not stable, so cards that compare
// equal may change places between sorts.
CARD_ORDER(ClosenessHigh)
CARD_ORDER(ClosenessLow)
CARD_ORDER(LoginHigh)
CARD_ORDER(LoginLow)
CARD_ORDER(LevelHigh)
CARD_ORDER(LevelLow)
#undef CARD_ORDER
