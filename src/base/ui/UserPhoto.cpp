/*
 * Builds a user's picture, with an optional tap area, and the card that frames it with a name, a
 * relation cover and a level. UserBar's init creates a UserPhoto that requests its picture at
 * once, then stacks the other parts over it in drawing order. The cover sits in a holder of its
 * own, so placeCover can swap it without disturbing the rest. The setters change the parts that
 * init left in place.
 */
#include "base/ui/UserPhoto.h"

#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"

using namespace engine;

namespace {
constexpr int kNicknameStyle = 35;
const Size kCardPhotoSize(237, 237);
bool isGameMaster(int userType) {
    return userType == 8 || userType == 9;
}
}  // namespace

UserPhoto* UserPhoto::create(const std::string& userId, const Size& size, const ccMenuCallback& callback,
                             bool deferred) {
    UserPhoto* photo = new UserPhoto();
    if (photo->init(userId, size, callback, deferred)) {
        photo->autorelease();
        return photo;
    }
    // A failed init leaves the object outside the autorelease pool, so it is deleted here.
    delete photo;
    return nullptr;
}

bool UserPhoto::init(const std::string& userId, const Size& size, const ccMenuCallback& callback,
                     bool deferred) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(size);
    _picture = GCPictureLayer::create(userId);
    // The request and update methods use _picture without a check, so they rely on init having
    // succeeded.
    if (!_picture) return false;
    _picture->fitSize(size);
    _picture->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    addChild(_picture);
    // A deferred photo asks for nothing until request() or one of the update methods is called.
    if (!deferred) _picture->requestGetPicture(true);
    if (callback) {
        // The tap item has no image of its own and spans the whole photo. Its name carries the
        // user id, so a callback can read from the sender whose photo was tapped.
        _tapItem = MenuItem::create(callback);
        _tapItem->setContentSize(size);
        _tapItem->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        _tapItem->setName(userId);
        Menu* menu = Menu::create();
        menu->addChild(_tapItem);
        menu->setPosition(Vec2::ZERO);
        addChild(menu);
    }
    return true;
}

void UserPhoto::request() {
    _picture->requestGetPicture(true);
}
void UserPhoto::update(long time) {
    _picture->requestGetPictureUpdate(time);
}
void UserPhoto::updateWithCheck(long time) {
    // Asks again only when the picture's update time is older than `time`: with 100 stored, 100
    // does nothing and 101 sends a request.
    if (_picture->getUpdateTime() < time) _picture->requestGetPictureUpdate(time);
}
bool UserPhoto::isEmpty() const {
    return _picture->isEmpty();
}

const char* UserBar::coverFrameName(int userType, int relationType) {
    // The user type is tested first, so types 8 and 9 get this cover whatever their relation is.
    // Relations other than 1, 2 and 3 fall to the default.
    if (isGameMaster(userType)) return "userbar_cover_gm.png";
    switch (relationType) {
        case 1:
            return "userbar_cover_following.png";
        case 2:
            return "userbar_cover_follower.png";
        case 3:
            return "userbar_cover_each.png";
        default:
            return "userbar_cover_none.png";
    }
}

UserBar* UserBar::create(const std::string& userId, const std::string& nickname, int userType,
                         int relationType, int level, const ccMenuCallback& callback) {
    UserBar* bar = new UserBar();
    if (bar->init(userId, nickname, userType, relationType, level, callback)) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

UserBar* UserBar::create(const UserInfo& info, const ccMenuCallback& callback) {
    return create(info.id, info.nickName, info.type, info.relationType, info.level, callback);
}

bool UserBar::init(const std::string& userId, const std::string& nickname, int userType, int relationType,
                   int level, const ccMenuCallback& callback) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("userbar_table.png");
    if (!frame || !initWithSpriteFrame(frame)) return false;
    // Both values must be set before placeCover, which picks the frame from them.
    _userType = userType;
    _relationType = relationType;
    const Size card = getContentSize();
    _photo = UserPhoto::create(userId, kCardPhotoSize, callback, false);
    if (!_photo) return false;
    // Replaces the centre anchor from UserPhoto::init, so y is the bottom edge: the 237-high photo
    // runs from 66 to 303 on the card.
    _photo->setAnchorPoint(Vec2(0.5f, 0));
    _photo->setPosition(Vec2(card.width / 2, 66));
    addChild(_photo);
    // The plate is added before the nickname at the same spot, so the name is drawn over it.
    // Either one may be missing without failing the card.
    if (Sprite* plate = Sprite::createWithSpriteFrameName("userbar_nametable.png")) {
        plate->setPosition(Vec2(card.width / 2, 33));
        addChild(plate);
    }
    _nickname = LabelFactory::create(kNicknameStyle, nickname, Size::ZERO, TextHAlignment::CENTER,
                                     TextVAlignment::CENTER);
    if (_nickname) {
        _nickname->setPosition(Vec2(card.width / 2, 33));
        addChild(_nickname);
    }
    // As large as the card with its origin at the same corner, so cover positions are card
    // coordinates. Added between the photo and the level, it keeps a replaced cover above the
    // first and below the second.
    _coverHolder = Node::create();
    _coverHolder->setContentSize(card);
    _coverHolder->setAnchorPoint(Vec2::ZERO);
    _coverHolder->setPosition(Vec2::ZERO);
    addChild(_coverHolder);
    placeCover(card.height + 10);
    _level = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"), "",
                                     TextHAlignment::LEFT, 0, Vec2::ZERO);
    if (_level) {
        // Anchored at the bottom right, so a longer level text grows to the left and its right
        // edge stays 12 from the card's edge.
        _level->setAnchorPoint(Vec2(1, 0));
        _level->setPosition(Vec2(card.width - 12, 68));
        addChild(_level);
    }
    setLevel(level);
    return true;
}

void UserBar::placeCover(float y) {
    // The old cover goes before the new frame is looked up, so a missing frame leaves the card
    // with no cover.
    _coverHolder->removeAllChildren();
    Sprite* cover = Sprite::createWithSpriteFrameName(coverFrameName(_userType, _relationType));
    if (!cover) {
        GAME_ASSERT(false, "card cover frame missing");
        return;
    }
    cover->setAnchorPoint(Vec2(0.5f, 1));
    cover->setPosition(Vec2(getContentSize().width / 2, y));
    _coverHolder->addChild(cover);
}

void UserBar::setNickName(const std::string& name) {
    if (_nickname) _nickname->setString(name);
}

void UserBar::setRelationType(int relationType) {
    _relationType = relationType;
    // The cover of types 8 and 9 does not depend on the relation, so the value is stored and the
    // cover stays as it is.
    if (isGameMaster(_userType)) return;
    placeCover(getContentSize().height);
}

void UserBar::setLevel(int level) {
    if (!_level) return;
    // A level of 0 or below empties the label instead of showing a number.
    _level->setString(level <= 0 ? std::string() : fmtStr("%s%s", "L", commifyStr(level).c_str()));
}
