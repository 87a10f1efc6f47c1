/*
 * Builds the card's node tree once in init and afterwards changes it only through small setters.
 * For the player's own card, a PlayerUser notification goes to an onPlayer...Update method, which
 * passes it to the matching setter; a buddy card gets its changes from whoever holds it. The own
 * card is registered with PlayerUser before init has made any child, and init can also stop
 * half-way, so the setters test their pointer before using it.
 */
#include "game/ui/main/PlayerProfileBar.h"

#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/balloon/Balloon.h"
#include "game/ui/main/NewMark.h"
#include "game/user/PlayerUser.h"

using namespace engine;

namespace {
constexpr float kPhotoSide = 189;
constexpr int kNickNameStyle = 3;
constexpr int kNickNameChars = 7;
constexpr int kMentionChars = 60;

// Adds a frame sprite with its anchor at a position; a missing frame is left out.
Sprite* addFrame(Node* parent, const char* frame, const Vec2& anchor, const Vec2& position) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}
}  // namespace

// Only the frame and the picture are required: without either, init fails. The nickname, level and
// mark may be missing, and the card then works without them. The frame's own size becomes the
// card's size, so the positions below are in the frame's coordinates and the centred parts follow
// its width.
bool ProfileBar::init(const std::string& userId, const std::string& nickname, int,
                      const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    Sprite* frame = addFrame(this, "profilebar_table.png", Vec2::ANCHOR_BOTTOM_LEFT, Vec2::ZERO);
    if (!frame) return false;
    const Size size = frame->getContentSize();
    const float w = size.width;
    setContentSize(size);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);

    _photo = UserPhoto::create(userId, Size(kPhotoSide, kPhotoSide), callback, false);
    if (!_photo) return false;
    _photo->setAnchorPoint(Vec2::ANCHOR_MIDDLE_BOTTOM);
    _photo->setPosition(Vec2(w / 2, 65));
    addChild(_photo);
    // Added after the picture so that it lies over it.
    addFrame(this, "profilebar_cover.png", Vec2::ANCHOR_MIDDLE_BOTTOM, Vec2(w / 2, 231));
    _nickname = LabelFactory::create(kNickNameStyle, nickname, Size::ZERO, TextHAlignment::CENTER,
                                     TextVAlignment::CENTER);
    if (_nickname) {
        _nickname->setPosition(Vec2(w / 2, 44));
        addChild(_nickname);
    }
    _level = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                     fmtStr("%s%s", "L", "0"), TextHAlignment::CENTER);
    if (_level) {
        _level->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        _level->setPosition(Vec2(w / 2, 265));
        addChild(_level);
    }
    // Kept hidden at the picture's lower-right corner, (w - 23, 65).
    const NewMark::Style mark{"share_mark_new.png", 0, 0, Vec2::ANCHOR_BOTTOM_RIGHT,
                              Vec2(-23, 65 - size.height)};
    // The mark's offset counts from the card's top-right corner. On a card 300 high, 65 - 300 =
    // -235 measured down from the top gives y = 65, level with the picture's bottom edge.
    _newMark = NewMark::createMark(mark, size);
    if (_newMark) {
        _newMark->setVisible(false);
        addChild(_newMark);
    }
    return true;
}

void ProfileBar::updatePhoto() {
    if (_photo) _photo->update(0L);
}

void ProfileBar::setNickName(const std::string& text) {
    if (_nickname) _nickname->setString(cc_utf8_ellipsis(text.c_str(), kNickNameChars));
}

// The number gets thousands separators, so level 1234 reads "L1,234".
void ProfileBar::setLevel(int level) {
    if (_level) _level->setString(fmtStr("%s%s", "L", commifyStr(level).c_str()));
}

// The balloon is rebuilt for each text instead of being changed in place. The old pointer is
// cleared as soon as its node is removed, and if the new balloon can't be made the card is left
// with no mention and a null pointer. An empty text isn't treated apart: it replaces the old
// balloon too.
void ProfileBar::setMention(const std::string& text) {
    if (_mention) {
        _mention->removeFromParent();
        _mention = nullptr;
    }
    _mention =
        TextBalloon::create(1, 36, cc_utf8_ellipsis(text.c_str(), kMentionChars), Size(506, 0), Size(15, 15),
                            Balloon::kTailTop, 0.5f, TextHAlignment::CENTER, TextVAlignment::CENTER);
    if (!_mention) return;
    _mention->setAnchorPoint(Vec2::ANCHOR_TOP_LEFT);
    // With a top-left anchor, y = -34 puts the whole balloon under the card's bottom edge, its
    // tail pointing up at the card.
    _mention->setPosition(Vec2(12, -34));
    addChild(_mention);
}

void ProfileBar::setNewMark(bool visible) {
    if (_newMark) _newMark->setVisible(visible);
}

// ----- PlayerProfileBar -----

PlayerProfileBar* PlayerProfileBar::create(const std::string& userId, const std::string& nickname,
                                           int level) {
    return createWithCallback(userId, nickname, level, ccMenuCallback());
}

PlayerProfileBar* PlayerProfileBar::createWithCallback(const std::string& userId, const std::string& nickname,
                                                       int level, const ccMenuCallback& callback) {
    return createWithInit<PlayerProfileBar>(userId, nickname, level, callback);
}

// Attaching in the constructor and detaching in the destructor keeps the two balanced even when
// init fails and the card is destroyed at once. A subject added here needs its detach below, or
// PlayerUser would go on notifying a destroyed card.
PlayerProfileBar::PlayerProfileBar() {
    PlayerUser* player = PlayerUser::getInstance();
    player->attachPhoto(this);
    player->attachNickName(this);
    player->attachLevel(this);
}

PlayerProfileBar::~PlayerProfileBar() {
    PlayerUser* player = PlayerUser::getInstance();
    player->detachPhoto(this);
    player->detachNickName(this);
    player->detachLevel(this);
}

void PlayerProfileBar::onPlayerPhotoUpdate() {
    updatePhoto();
}

void PlayerProfileBar::onPlayerNickNameUpdate(const std::string& nickName) {
    setNickName(nickName);
}

void PlayerProfileBar::onPlayerLevelUpdate(int level) {
    setLevel(level);
}

// ----- BuddyProfileBar -----

BuddyProfileBar* BuddyProfileBar::create(const std::string& userId, const std::string& nickname, int level) {
    return createWithCallback(userId, nickname, level, ccMenuCallback());
}

// This card attaches to no subject, so its values stay as init left them until a setter is called.
BuddyProfileBar* BuddyProfileBar::createWithCallback(const std::string& userId, const std::string& nickname,
                                                     int level, const ccMenuCallback& callback) {
    return createWithInit<BuddyProfileBar>(userId, nickname, level, callback);
}
