/*
 * Shows friends as cards, two to a row, and appends further pages on request. One set of templates
 * serves two sources; a traits class supplies the request, the test for further pages and the
 * portrait, and each popup's makeCard supplies the card. Each popup first builds its hidden layout
 * and the more item, then gets its first page, one as an argument of create and the other by
 * requesting index 0. All pages end up in fill, where shownCount carries the number of cards from
 * page to page.
 */
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Distance from the middle of a row to the inner edge of each card, so the two cards of a row
// stand 20 apart.
constexpr float kCardGap = 10;

}  // namespace

void RidivSignUpTraits::request(engine::Node* popup, int index) {
    GCPacketUtil::getInstance()->requestRidivInviteSignUpList(popup, index);
}

// Here the page itself tells whether another follows, so the number of cards shown is not needed.
bool RidivSignUpTraits::moreRemain(const Json::Value& page, int) {
    return replyval::intOf(page, "signup_next") > 0;
}

// The portrait is loaded from the address in the record, while the social variant asks for it
// without one.
GCPictureLayer* RidivSignUpTraits::picture(const Record& record) {
    GCPictureLayer* picture = GCPictureLayer::create(record.uuid);
    if (!picture) return nullptr;
    picture->fitSize(Size(115, 115));
    picture->requestGetPictureByUrl(record.thumbnail);
    return picture;
}

void SocialSignUpTraits::request(engine::Node* popup, int index) {
    GCPacketUtil::getInstance()->requestSocialInviteSignUpList(popup, index);
}

// Here the reply carries a total to compare with: with a signup_count of 25 and 20 cards shown
// more remain, with 25 shown none do.
bool SocialSignUpTraits::moreRemain(const Json::Value& page, int shown) {
    return shown < replyval::intOf(page, "signup_count");
}

GCPictureLayer* SocialSignUpTraits::picture(const Record& record) {
    GCPictureLayer* picture = GCPictureLayer::create(record.user_id);
    if (!picture) return nullptr;
    picture->fitSize(Size(115, 115));
    picture->requestGetPicture(true);
    return picture;
}

// Only a failing colour layer makes this return false. A missing card picture or portrait is
// passed over, and the nickname is placed in either case.
template <class Traits>
bool GCSignUpFriendsNode<Traits>::initWithRecord(const Record& record) {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    setIgnoreAnchorPointForPosition(false);
    // Kept for clickPicture, which runs long after the record is gone.
    userId = record.user_id;
    setContentSize(Size(kWidth, kHeight));
    if (engine::Scale9Sprite* card = engine::Scale9Sprite::create(
            GCCommonUtil::gcImageFilePath(Traits::kCardCategory, "list_table2.png"))) {
        card->setContentSize(Size(kWidth, kHeight));
        card->setPosition(Vec2(kWidth / 2, kHeight / 2));
        addChild(card);
    }
    // The button is a child of the portrait, so a card without a portrait cannot be tapped.
    if (GCPictureLayer* picture = Traits::picture(record)) {
        picture->setPosition(Vec2(80, kHeight / 2));
        addChild(picture);
        const Size p = picture->getContentSize();
        engine::MenuItemSprite* button =
            NamedButton(GCCommonUtil::makeEmptyButton(
                            Size(115, 115), [this](engine::Ref* sender) { clickPicture(sender); }, false),
                        "list_table2", "picture");
        if (button) {
            button->setPosition(Vec2(p.width / 2, p.height / 2));
            engine::Menu* menu = engine::Menu::create();
            // Puts the menu at the portrait's corner, so that the button's position, half the
            // portrait's size, is the portrait's centre.
            menu->setPosition(Vec2(0, 0));
            menu->addChild(button);
            picture->addChild(menu);
        }
    }
    engine::Label* nick = engine::Label::createWithTTF(record.nickname, "fonts/GodoB.ttf", 48);
    nick->setAnchorPoint(Vec2(0, 0.5f));
    nick->setPosition(Vec2(171, kHeight / 2));
    GCCommonUtil::setLabelFontDefinition(nick, LabelTypeManager::getInstance()->preset(132));
    addChild(nick);
    return true;
}

// A record may come without a user id; then there is no profile to open and the notice of text 561
// appears instead. The Japanese edition has a profile popup of its own.
template <class Traits>
void GCSignUpFriendsNode<Traits>::clickPicture(engine::Ref*) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    if (userId.empty()) {
        gcShowPopUp(GCPopUp::create(text(561), nullptr));
        return;
    }
    if (edition::is(edition::Japan))
        gcShowPopUp(GCMiniProfilePopUpJp::create(userId, nullptr));
    else
        gcShowPopUp(GCMiniProfilePopUp::create(userId, nullptr));
}

// fill takes the more item out of the list and puts it back, so the popup holds a reference of its
// own for the time in between and gives it up here.
template <class Traits>
GCSignUpFriendsPopUp<Traits>::~GCSignUpFriendsPopUp() {
    if (moreItem) moreItem->release();
}

// Both outcomes are built at once and hidden: picture and text for an empty list, frame and scroll
// view for a filled one. The first call of fill decides which pair becomes visible.
template <class Traits>
void GCSignUpFriendsPopUp<Traits>::buildLayout() {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    this->setBigFrame(true);
    engine::Node* frame = this->background;
    const Size f = frame->getContentSize();

    engine::Label* title = engine::Label::createWithTTF(text(Traits::kTitle), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, styles->preset(3));
    title->setPosition(Vec2(f.width / 2, f.height - 10));
    frame->addChild(title);

    emptyPicture = engine::Sprite::create(GCCommonUtil::gcImageFilePath(13, "bg_friend.png"));
    if (emptyPicture) {
        emptyPicture->setVisible(false);
        emptyPicture->setPosition(Vec2(f.width / 2, 531));
        frame->addChild(emptyPicture);
    }
    const auto align =
        edition::is(edition::Japan) ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER;
    // A width of 1000 with height 0 wraps the text and lets it grow by as many lines as it needs.
    emptyText = engine::Label::createWithTTF(text(Traits::kEmptyText), "fonts/GodoB.ttf", 48, Size(1000, 0),
                                             align, engine::TextVAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(emptyText, styles->preset(135));
    emptyText->setVisible(false);
    emptyText->setPosition(Vec2(f.width / 2, 258));
    frame->addChild(emptyText);

    engine::Scale9Sprite* list =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(21, "bg_user9.png"));
    // The fallback node guarantees a listFrame, which fill uses without a check. emptyPicture has
    // no such fallback and is therefore checked there.
    listFrame = list ? static_cast<engine::Node*>(list) : engine::Node::create();
    listFrame->setContentSize(Size(1256, 850));
    listFrame->setAnchorPoint(Vec2(0.5f, 0.5f));
    listFrame->setVisible(false);
    listFrame->setPosition(Vec2(f.width / 2, 468));
    frame->addChild(listFrame);

    // The list shares the frame's centre and is 25 lower than its 850, which leaves 12.5 free at
    // top and bottom.
    scrollView = makeList(frame, Size(1256, 825), Vec2(f.width / 2, 468));
    scrollView->setVisible(false);
}

// Has to run before the first page is filled in, because fill hands moreItem to the list.
template <class Traits>
void GCSignUpFriendsPopUp<Traits>::createAddListButton() {
    moreItem = makeMoreItem([this](engine::Ref* sender) { clickAddList(sender); });
}

// A reply counts as the first page only if this source asks for its first page itself and no card
// is shown yet. Where the first page came with create, every page arriving here is a later one.
template <class Traits>
void GCSignUpFriendsPopUp<Traits>::setJsonListData(const Json::Value& page) {
    fill(page, Traits::kAsksFirstPage && shownCount == 0);
}

template <class Traits>
void GCSignUpFriendsPopUp<Traits>::fill(const Json::Value& page, bool first) {
    const Json::Value& entries = jsonval::member(page, Traits::kEntries);
    // A missing or wrongly typed list is treated just like an empty one.
    const bool empty = !entries.isArray() || entries.empty();
    if (first) {
        if (empty) {
            if (emptyPicture) emptyPicture->setVisible(true);
            emptyText->setVisible(true);
            // The list stays hidden and no more item is added, so an empty first page ends here.
            return;
        }
        listFrame->setVisible(true);
        scrollView->setVisible(true);
    } else {
        // The more item must leave first, or the new rows would stand below it. It is added again
        // at the end if further pages remain.
        scrollView->removeItem(moreItem);
    }
    if (!empty) {
        // Each half of the row is one card plus 11 wide. The card starts 10 from the middle, so 1
        // is left at the outer edge.
        const float rowWidth = 2 * GCSignUpFriendsNode<Traits>::kWidth + 22;
        const float cardWidth = GCSignUpFriendsNode<Traits>::kWidth;
        const float rowHeight = GCSignUpFriendsNode<Traits>::kHeight;
        engine::LayerColor* row = nullptr;
        GCScrollView::Batch batch(scrollView);
        for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
            Record record;
            record.setJsonData(entries[i]);
            engine::Node* card = makeCard(record);
            if (!card) continue;
            // An even index opens a new row and the odd one after it joins that row. The index
            // starts anew with each page, so a page of three makes a row of two and a row of one,
            // and the next page begins on a fresh row.
            if (i % 2 == 0) {
                row = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
                row->setIgnoreAnchorPointForPosition(false);
                row->setContentSize(Size(rowWidth, rowHeight));
                scrollView->addItem(row);
            }
            const float offset = cardWidth / 2 + kCardGap;
            card->setPosition(Vec2(rowWidth / 2 + (i % 2 == 0 ? -offset : offset), rowHeight / 2));
            row->addChild(card);
            // Counts over all pages, since moreRemain may compare it with the total of the whole
            // list.
            ++shownCount;
        }
    }
    if (Traits::moreRemain(page, shownCount)) scrollView->addItem(moreItem);
    // The list's relayout keeps the offset it had before the more item was taken out, so every
    // page ends at the top.
    scrollView->scrollTop();
}

// This only sends the request. The list and its more item stay unchanged until a page reaches
// fill.
template <class Traits>
void GCSignUpFriendsPopUp<Traits>::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    Traits::request(this, nextIndex());
}

// The member functions of the templates are defined in this file, so other files can link to them
// only through these instantiations. A further traits class needs its own pair of lines.
template class GCSignUpFriendsNode<RidivSignUpTraits>;
template class GCSignUpFriendsNode<SocialSignUpTraits>;
template class GCSignUpFriendsPopUp<RidivSignUpTraits>;
template class GCSignUpFriendsPopUp<SocialSignUpTraits>;

// Packs the separate values into a record, so that cards made by hand and cards made from a reply
// go through the same initWithRecord.
GCInviteSignUpFriendsNode* GCInviteSignUpFriendsNode::create(const std::string& uuid,
                                                             const std::string& nickname,
                                                             const std::string& thumbnail,
                                                             const std::string& userId) {
    RidivInviteSignUpListData record;
    record.uuid = uuid;
    record.nickname = nickname;
    record.thumbnail = thumbnail;
    record.user_id = userId;
    auto* node = new GCInviteSignUpFriendsNode();
    if (!node->initWithRecord(record)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// Id and nickname are enough here: the portrait is requested by user id, and initWithRecord reads
// nothing else from the record.
GCSocialInviteSignUpFriendsNode* GCSocialInviteSignUpFriendsNode::create(const std::string& userId,
                                                                         const std::string& nickname) {
    SocialInviteSignUpListData record;
    record.user_id = userId;
    record.nickname = nickname;
    auto* node = new GCSocialInviteSignUpFriendsNode();
    if (!node->initWithRecord(record)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

GCInviteSignUpFriendsPopUp* GCInviteSignUpFriendsPopUp::create(const Json::Value& firstPage) {
    auto* popup = new GCInviteSignUpFriendsPopUp();
    if (!popup->GCPopUp::init()) {
        delete popup;
        return nullptr;
    }
    popup->setImage(firstPage);
    popup->autorelease();
    return popup;
}

// The order matters: fill shows the nodes of buildLayout and may add the more item, so both must
// exist before the first page goes in.
void GCInviteSignUpFriendsPopUp::setImage(const Json::Value& firstPage) {
    buildLayout();
    createAddListButton();
    setJsonData(firstPage);
}

// Passes true whatever is already shown, so it is meant for the first page only; later pages go
// through setJsonListData.
void GCInviteSignUpFriendsPopUp::setJsonData(const Json::Value& firstPage) {
    fill(firstPage, true);
}

// fill calls this for each record, which is how the shared template gets the card class of this
// popup.
engine::Node* GCInviteSignUpFriendsPopUp::makeCard(const Record& record) {
    return GCInviteSignUpFriendsNode::create(record.uuid, record.nickname, record.thumbnail, record.user_id);
}

GCSocialInviteSignUpFriendsPopUp* GCSocialInviteSignUpFriendsPopUp::create() {
    auto* popup = new GCSocialInviteSignUpFriendsPopUp();
    if (!popup->GCPopUp::init()) {
        delete popup;
        return nullptr;
    }
    popup->setImage();
    popup->autorelease();
    return popup;
}

// The request goes out last, so that its reply finds the layout and the more item in place. Until
// then neither the list nor the empty text is visible.
void GCSocialInviteSignUpFriendsPopUp::setImage() {
    buildLayout();
    createAddListButton();
    requestList(0);
}

void GCSocialInviteSignUpFriendsPopUp::requestList(int index) {
    SocialSignUpTraits::request(this, index);
}

// Passes on only what this source's card needs, without a picture address.
engine::Node* GCSocialInviteSignUpFriendsPopUp::makeCard(const Record& record) {
    return GCSocialInviteSignUpFriendsNode::create(record.user_id, record.nickname);
}
