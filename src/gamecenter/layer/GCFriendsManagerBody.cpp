/*
 * Runs the friends screen that the editions share: side tabs on the left, and pages of controls
 * over one common scroll list. The edition's table decides which tabs and extras exist. setTap
 * clears the list, notes the tab in moreItem's tag, shows its page and sends its request; the
 * setJson methods turn replies into rows and put moreItem at the end when more may follow. From
 * startFirstPage until the reply is filled in, reset is true and the click handlers return at
 * once. The Facebook tab first goes through a chain of login callbacks, guarded against a screen
 * that has gone or moved on.
 */
#include "gamecenter/layer/GCFriendsManagerBody.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCListWebView.h"
#include "gamecenter/layerUtil/GCPickerPopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/FacebookManager.h"
#include "platform/RakutenManager.h"
#include "platform/ShareManager.h"

using engine::Size;
using engine::Vec2;
using engine::extension::ControlButton;
using Page = GCFriendsManagerEdition::Page;

namespace {

// Setting that keeps the chosen sort between visits: requestSort writes it, storedSort reads it.
constexpr const char* kSortKey = "gc_sort_friend";
constexpr const char* kSwitchSound = "gamecenter/sound/fx_ui_switch_02_1depth.ogg";
constexpr const char* kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
constexpr const char* kNegativeSound = "gamecenter/sound/fx_ui_button_05_negative.ogg";
// Position of a card that carries no medal.
constexpr int kNoMedal = 10000;
// Distance between the centres of neighbouring cards; a card is 257 wide, which leaves 2 between
// them.
constexpr float kCardStep = 259;

std::string image(const std::string& file) {
    return GCCommonUtil::gcImageFilePath(13, file);
}
std::string text(int n) {
    return GCTextDb::getInstance()->getGameCenterText(n);
}
GCFontDefinition* preset(int n) {
    return LabelTypeManager::getInstance()->preset(n);
}
float extraWidth() {
    return GCInfo::getInstance()->getAdditionalWidth();
}
// Falls back to sort 1 when the player has never chosen one.
int storedSort() {
    return engine::UserDefault::getInstance()->getIntegerForKey(kSortKey, 1);
}

// Sort code to its caption.
int sortCaption(int code) {
    static const int captions[] = {118, 119, 117, 115, 120, 121};
    // Codes count from 1, so code 3 reads the third entry, 117. Any other code gives 0, which
    // resetSort takes as a sign to leave the caption alone.
    return code >= 1 && code <= 6 ? captions[code - 1] : 0;
}

engine::Label* makeLabel(const std::string& caption, int style, engine::TextHAlignment align) {
    engine::Label* label = engine::Label::createWithTTF(caption, "fonts/GodoB.ttf", 48, Size::ZERO, align);
    GCCommonUtil::setLabelFontDefinition(label, preset(style));
    return label;
}

// A picture on `parent` (nothing when the picture is missing).
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(image(file));
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// A content page over the list, as large as the list area, on `parent`.
engine::LayerColor* addPage(engine::Node* parent, bool visible) {
    const float e = extraWidth();
    engine::LayerColor* page = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 1593 + e, 865);
    // A colour layer is placed by its lower left corner unless told otherwise; with this off, the
    // position is its centre. A page 1593 wide at 1091 therefore spans 294.5 to 1887.5 when there
    // is no extra width.
    page->setIgnoreAnchorPointForPosition(false);
    page->setPosition(Vec2(1091 + e / 2, 460));
    page->setVisible(visible);
    parent->addChild(page);
    return page;
}

// Returns null and adds nothing when the button cannot be made, so callers test the result before
// styling it; leftCaption and addInnerLabel accept the null.
ControlButton* addButton(engine::Node* parent, const std::string& file, const std::string& caption, int style,
                         engine::Ref* target, engine::extension::Control::Handler handler, const Vec2& at) {
    ControlButton* button =
        GCCommonUtil::makeControlButtonLabelSprite(image(file), caption, preset(style), target, handler);
    if (button) {
        button->setPosition(at);
        parent->addChild(button);
    }
    return button;
}

// A caption anchored at its left middle inside a button, at x.
void leftCaption(ControlButton* button, float x) {
    if (!button) return;
    GCCommonUtil::setControlButtonLabelAnchorPosition(button, Vec2(0, 0.5f));
    GCCommonUtil::setControlButtonLabelPosition(button, Vec2(x, button->getContentSize().height / 2));
}

// Adds a second, fixed caption beside the button's own one. The choosers need both: the heading
// stays while the button's own caption changes with the choice.
void addInnerLabel(ControlButton* button, int caption) {
    if (!button) return;
    engine::Label* label = makeLabel(text(caption), 50, engine::TextHAlignment::LEFT);
    label->setPosition(Vec2(45, button->getContentSize().height / 2));
    button->addChild(label);
}

// Types 8 and 9 win over the relation: a record of type 8 with relation 3 gets the purple cover,
// not the red one.
const char* awning(int type, int relation) {
    if (type == 8 || type == 9) return "userbar_cover_small_purple.png";
    switch (relation) {
        case 1:
        case 2:
            return "userbar_cover_small_orange.png";
        case 3:
        case 4:
            return "userbar_cover_small_red.png";
        default:
            return "userbar_cover_small_grey.png";
    }
}

// Friend cards a list row holds: six, and one more for every whole card step of extra width.
size_t cardsPerRow() {
    // The cast cuts off a part step. An extra width of 518 gives 518 / 259 = 2 more cards, so 8;
    // an extra width of 500 gives 1.93, cut to 1, so 7.
    return 6 + static_cast<size_t>(extraWidth() / kCardStep);
}
// Centre of the k-th card, counted from 0: the first at 130, the sixth at 130 + 5 * 259 = 1425.
float cardX(int k) {
    return 130 + kCardStep * static_cast<float>(k);
}
engine::LayerColor* cardRow() {
    const float extraCards = static_cast<float>(cardsPerRow() - 6);
    // The row grows by one step for each card above six, so that eight cards get 2 * 259 + 1542 =
    // 2060.
    engine::LayerColor* row =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), extraCards * kCardStep + 1542, 315);
    row->setIgnoreAnchorPointForPosition(false);
    return row;
}

// Where a card's level badge stands: in the lower right corner of the card, its number right of the
// name plate (the friends lists), or of the picture (the Facebook list).
enum class BadgeOn { Card, Picture };

// One friend card centred at x on the row: frame, picture, awning, level badge and name plate.
// Returns the frame, on which the caller adds its corner marks.
engine::Node* addCard(engine::Node* row, float x, const std::string& id, const std::string& nick, int level,
                      const char* awningFile, BadgeOn badgeOn) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(image("buddyphoto_base.png"));
    // A missing frame picture leaves a bare node. Setting the size explicitly keeps the layout the
    // same in both cases.
    engine::Node* plate = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    plate->setContentSize(Size(257, 315));
    plate->setAnchorPoint(Vec2(0.5f, 0.5f));
    plate->setPosition(Vec2(x, row->getContentSize().height / 2));
    row->addChild(plate);
    const Size s = plate->getContentSize();

    GCPictureButtonLayer* picture = GCPictureButtonLayer::create(id, nullptr);
    if (picture) {
        picture->fitSize(Size(237, 247));
        picture->setIgnoreAnchorPointForPosition(false);
        picture->setAnchorPoint(Vec2(0.5f, 1));
        picture->setPosition(Vec2(s.width / 2, s.height));
        picture->requestGetPicture(true);
        plate->addChild(picture);
    }
    // Added after the picture so that it is drawn over it, as children of equal z order are drawn
    // in the order they were added.
    if (engine::Sprite* cover = engine::Sprite::create(image(awningFile))) {
        cover->setAnchorPoint(Vec2(0.5f, 1));
        cover->setPosition(Vec2(s.width / 2, s.height));
        cover->setName("awning");
        plate->addChild(cover);
    }
    if (GCLevelLayer* badge = GCLevelLayer::create()) {
        badge->setLevel(level);
        badge->setIgnoreAnchorPointForPosition(false);
        badge->setAnchorPoint(Vec2(1, 0));
        badge->setName("level");
        // Without a picture layer the badge falls back to the card itself. Its position is taken
        // from the holder's width because a child is placed in its parent's coordinates.
        engine::Node* holder =
            badgeOn == BadgeOn::Picture && picture ? static_cast<engine::Node*>(picture) : plate;
        badge->setPosition(Vec2(holder->getContentSize().width - 10, 10));
        holder->addChild(badge);
    }
    // The nickname is a child of the name plate, so a missing plate picture leaves the card
    // without a name.
    if (engine::Sprite* name = addSprite(plate, "name_friend.png", Vec2(s.width / 2, 35))) {
        engine::Label* label =
            makeLabel(GCCommonUtil::ccUtf8Ellipsis(nick.c_str(), 7), 27, engine::TextHAlignment::CENTER);
        label->setPosition(Vec2(name->getContentSize().width / 2, name->getContentSize().height / 2));
        label->setName("nick");
        name->addChild(label);
    }
    return plate;
}

}  // namespace

// The flag goes down first, so that a Facebook callback that still holds a weak reference to it
// finds the screen gone and does not touch it.
GCFriendsManagerBody::~GCFriendsManagerBody() {
    *alive = false;
    // Pairs with the retain in createAddListButton.
    if (moreItem) moreItem->release();
}

// Null for an index outside the edition's tabs; callers have to test it.
const GCFriendsManagerEdition::Tab* GCFriendsManagerBody::tabAt(int index) const {
    if (index < 0 || index >= static_cast<int>(edition.tabs.size())) return nullptr;
    return &edition.tabs[static_cast<size_t>(index)];
}

// The current tab has no field of its own: setTap stores it in moreItem's tag. Before moreItem
// exists the answer is 0, the first tab.
int GCFriendsManagerBody::getCurrentTab() const {
    return moreItem ? moreItem->getTag() : 0;
}

// The relation a request asks for. A page that is no friends list answers 3, the relation of the
// plain friends tab.
int GCFriendsManagerBody::getNetWorkFriendsType() const {
    const GCFriendsManagerEdition::Tab* tab = tabAt(getCurrentTab());
    return tab && tab->page == Page::Friends ? tab->relation : 3;
}

// Builds everything once, then opens the given tab. setTap has to come last, because it uses the
// list, the pages, moreItem and the message label and sends the first request.
void GCFriendsManagerBody::setImage(int tab) {
    const float e = extraWidth();
    setContentSize(Size(1920 + e, 918));
    if (engine::Scale9Sprite* inner = engine::Scale9Sprite::create(image("bg_innertable.png"))) {
        inner->setContentSize(Size(1587 + e, 744));
        inner->setPosition(Vec2(1088 + e / 2, 406));
        addChild(inner);
        addSprite(inner, "bg_friend.png", Vec2((1587 + e) / 2, 372));
    }
    scrollView = GCScrollView::create(Size(1587 + e, 734), 20, false);
    scrollView->setBounceable(true);
    scrollView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    scrollView->setPosition(Vec2(1088 + e / 2, 406));
    addChild(scrollView);

    sideTabs = GCTapLayer::create([this](engine::Ref* toggle) { clickTap(toggle); }, 0, 0);
    int index = 0;
    for (const GCFriendsManagerEdition::Tab& t : edition.tabs) {
        // A tab without its own face uses the common one. With "sidetab_share" the two pictures
        // are sidetab_share_inactive.png and sidetab_share_active.png.
        const std::string face = t.face ? t.face : "sidetab";
        GCToggleLayer* toggle =
            GCToggleLayer::create(t.caption ? text(t.caption) : std::string(), image(face + "_inactive.png"),
                                  image(face + "_active.png"), preset(8), preset(8), false);
        if (!toggle) continue;  // its pictures are missing
        // clickTap hands this tag to setTap, which looks it up in edition.tabs.
        toggle->setTag(index++);
        if (t.icon && *t.icon) addSprite(toggle, t.icon, Vec2(35, 48));
        sideTabs->addToggleLayer(toggle);
    }
    sideTabs->setIgnoreAnchorPointForPosition(false);
    sideTabs->setAnchorPoint(Vec2(0.5f, 1));
    sideTabs->setPosition(Vec2(167, 735));
    sideTabs->setNewPosition(Vec2(7, 90));
    sideTabs->setToggleLabelAnchorPosition(Vec2(0, 0.5f));
    // The height of the last toggle stands for all of them when the captions are centred
    // vertically. The test covers a column without toggles.
    if (GCToggleLayer* last = sideTabs->getToggleLayerIndex(sideTabs->getToggleCount() - 1))
        sideTabs->setToggleLabelPosition(Vec2(70, last->getContentSize().height / 2));
    sideTabs->reverseToggleItem();
    sideTabs->setSelectToggleItem(0);
    addChild(sideTabs);

    if (edition.ridivButton && GCInfo::getInstance()->getPlatformType() == 4) {
        ridivButton = GCCommonUtil::makeControlButtonLabelSprite(
            image("sidetab_ridiv_inactive.png"), "", preset(8), this,
            cccontrol_selector(GCFriendsManagerBody::clickTapRidiv));
        if (ridivButton) {
            // The tabs are anchored at their top, so their height leads down to their lower edge
            // and half the button's height to its centre. Tabs 600 tall at 735 and a button 100
            // tall would give 735 - 600 - 50 = 85.
            const Vec2 p = sideTabs->getPosition();
            ridivButton->setPosition(Vec2(
                p.x, p.y - sideTabs->getContentSize().height - ridivButton->getContentSize().height / 2));
            addChild(ridivButton);
        }
    }
    createAddListButton();
    createFriendsLayer();
    createNickNameLayer();
    createRecommendFriends();
    // These two pages are built only when a tab leads to them. Otherwise their pointers stay null,
    // which is why showPage tests them.
    bool share = false, facebook = false;
    for (const GCFriendsManagerEdition::Tab& t : edition.tabs) {
        share = share || t.page == Page::Share;
        facebook = facebook || t.page == Page::Facebook;
    }
    if (share) createShareLayer();
    if (facebook) createSocialFriendsLayer();

    messageLabel = makeLabel("", 52, engine::TextHAlignment::CENTER);
    messageLabel->setPosition(Vec2(1091 + e / 2, 430));
    addChild(messageLabel);
    for (const GCFriendsManagerEdition::Tab& t : edition.tabs)
        if (t.favourites && !favouriteBanner) {
            // One banner serves the screen however many tabs are marked as favourites. It starts
            // hidden, and showEmptyFriends brings it out.
            favouriteBanner = addSprite(this, "banner_favorite_guide.png", Vec2(1091 + e / 2, 430));
            if (favouriteBanner) favouriteBanner->setVisible(false);
        }

    // Tab 0 was already selected above, so only another one needs the switch.
    if (tab != 0) sideTabs->setSelectToggleItem(tab);
    setTap(tab);
}

// Makes the paging item, which is also where the current tab is kept. It is created even when its
// button cannot be, so the tag can be relied on.
void GCFriendsManagerBody::createAddListButton() {
    const float e = extraWidth();
    engine::MenuItemSprite* item = GCCommonUtil::makeMenuItemLabelSprite(
        image("btn_rect_small_normal.png"), image("btn_rect_small_touch.png"), text(89), preset(8),
        [this](engine::Ref* sender) { clickAddList(sender); });
    moreItem = GCScrollMenu::create();
    moreItem->setContentSize(Size(1730 + e, 158));
    moreItem->setIgnoreAnchorPointForPosition(false);
    moreItem->setTag(0);
    if (item) {
        item->setPosition(Vec2((1730 + e) / 2, 79));
        moreItem->addChild(item);
    }
    // The list drops its own reference whenever the item is taken off, which happens on each tab
    // change and reply. Without this one the item would be destroyed there and moreItem would
    // dangle.
    moreItem->retain();
}

void GCFriendsManagerBody::createFriendsLayer() {
    const float e = extraWidth();
    friendsLayer = addPage(this, true);
    ControlButton* removeNew =
        addButton(friendsLayer, "btn_rect_small_n.png", text(113), 8, this,
                  cccontrol_selector(GCFriendsManagerBody::clickAllNewRemove), Vec2(166, 815));
    if (removeNew)
        GCCommonUtil::setControlButtonLabelPosition(removeNew,
                                                    Vec2(180, removeNew->getContentSize().height / 2));
    addButton(friendsLayer, "btn_rect_small_normal.png", text(293), 8, this,
              cccontrol_selector(GCFriendsManagerBody::clickFriendBlockList), Vec2(536, 815));
    ControlButton* group =
        addButton(friendsLayer, "btn_rect_small_normal.png", text(100), 8, this,
                  cccontrol_selector(GCFriendsManagerBody::clickSendMessageGroup), Vec2(910, 815));
    countLabel = makeLabel("", 49, engine::TextHAlignment::LEFT);
    countLabel->setAnchorPoint(Vec2(0, 0.5f));
    // The count starts at the right edge of the group button: its centre 910 plus half its width.
    // Without the button it starts at 910.
    countLabel->setPosition(Vec2(910 + (group ? group->getContentSize().width / 2 : 0), 795));
    friendsLayer->addChild(countLabel);
    sortButton = addButton(friendsLayer, "btn_select.png", text(115), 8, this,
                           cccontrol_selector(GCFriendsManagerBody::clickSort), Vec2(1329 + e, 815));
    if (sortButton) {
        leftCaption(sortButton, 100);
        // The tag holds the active sort code, and requestFriendsList and clickAddList read it from
        // there. The caption set above is provisional until setTap calls resetSort.
        sortButton->setTag(storedSort());
        addInnerLabel(sortButton, 114);
    }
    if (edition.helpButton) createHelpButton();
}

void GCFriendsManagerBody::createHelpButton() {
    const float e = extraWidth();
    engine::MenuItemSprite* item =
        GCCommonUtil::makeMenuItemLabelSprite(image("btn_help_normal.png"), image("btn_help_touch.png"), "",
                                              preset(8), [this](engine::Ref* sender) { clickHelp(sender); });
    if (!item) return;
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setPosition(Vec2(0, 0));
    // Puts the item's right edge on the right edge of the page: an item 100 wide stands at 1593 -
    // 50 = 1543 when there is no extra width.
    item->setPosition(Vec2(1593 + e - item->getContentSize().width / 2, 815));
    menu->addChild(item);
    friendsLayer->addChild(menu);
    helpItem = item;
}

void GCFriendsManagerBody::createShareLayer() {
    shareLayer = addPage(this, false);
    const Size s = shareLayer->getContentSize();
    addSprite(shareLayer, "banner_share.png", Vec2(s.width / 2, s.height * 0.62f));
    addButton(shareLayer, "btn_share.png", "", 8, this, cccontrol_selector(GCFriendsManagerBody::clickShare),
              Vec2(s.width / 2, 130));
}

void GCFriendsManagerBody::createSocialFriendsLayer() {
    // The page has no controls of its own; the Facebook cards go into the shared list.
    facebookLayer = addPage(this, false);
}

void GCFriendsManagerBody::createNickNameLayer() {
    const float e = extraWidth();
    nickNameLayer = addPage(this, false);
    // This button doubles as the input field: complete writes the typed nickname into its caption,
    // and the search reads it back from there.
    nickNameButton =
        addButton(nickNameLayer, "bar_input.png", text(116), 51, this,
                  cccontrol_selector(GCFriendsManagerBody::clickInputNickName), Vec2(1025 + e, 810));
    leftCaption(nickNameButton, 30);
    addButton(nickNameLayer, "btn_search.png", "", 8, this,
              cccontrol_selector(GCFriendsManagerBody::clickSearch), Vec2(1382 + e, 810));
}

void GCFriendsManagerBody::createRecommendFriends() {
    const float e = extraWidth();
    recommendLayer = addPage(this, false);
    recommendButton =
        addButton(recommendLayer, "btn_select_large.png", text(112), 8, this,
                  cccontrol_selector(GCFriendsManagerBody::clickRecommendList), Vec2(1279 + e, 815));
    if (recommendButton) {
        leftCaption(recommendButton, 100);
        // The tag mirrors recommendType; the requests use the member, so they work even without
        // the button.
        recommendButton->setTag(recommendType);
        addInnerLabel(recommendButton, 267);
    }
}

// The list is switched along with the screen. The test allows a call before setImage has made it.
void GCFriendsManagerBody::setFriendsManagerVisible(bool visible) {
    setVisible(visible);
    if (scrollView) scrollView->setVisible(visible);
}

// Shows the page asked for and hides the others. The last two pages may be null, depending on the
// edition's tabs.
void GCFriendsManagerBody::showPage(Page page) {
    friendsLayer->setVisible(page == Page::Friends);
    nickNameLayer->setVisible(page == Page::Search);
    recommendLayer->setVisible(page == Page::Recommend);
    if (shareLayer) shareLayer->setVisible(page == Page::Share);
    if (facebookLayer) facebookLayer->setVisible(page == Page::Facebook);
}

// The banner hangs on the screen and not on a page, so showPage does not hide it and each change
// of content has to.
void GCFriendsManagerBody::hideExtras() {
    if (favouriteBanner) favouriteBanner->setVisible(false);
}

void GCFriendsManagerBody::clickTap(engine::Ref* toggle) {
    // While a first page is awaited the tab must not change, or the reply would be filled into the
    // list of another tab.
    if (reset) return;
    for (int i = 0; i < sideTabs->getToggleCount(); ++i) {
        GCToggleLayer* tab = sideTabs->getToggleLayerIndex(i);
        // The sender may be the toggle's inner item or the toggle layer itself; both count as a
        // hit.
        if (tab->getToggleItem() != toggle && tab != toggle) continue;
        GameAdaptor::playEffectSound(kSwitchSound);
        setTap(tab->getTag());
        return;
    }
}

// Removes what the previous tab left, then loads the new one. The tag is set before any request
// goes out, because getNetWorkFriendsType derives the relation from it. An unknown tab ends with
// an empty list and no request.
void GCFriendsManagerBody::setTap(int tab) {
    hideExtras();
    scrollView->removeAllItem();
    moreItem->setTag(tab);
    messageLabel->setString("");
    const GCFriendsManagerEdition::Tab* t = tabAt(tab);
    if (!t) return;
    showPage(t->page);
    switch (t->page) {
        case Page::Friends:
            // Takes the sort from the settings again, so that button and request agree with the
            // last stored choice.
            resetSort(storedSort());
            requestFriendsList();
            break;
        case Page::Search:
            // Sends nothing yet: the list stays empty under this text until clickSearch.
            messageLabel->setString(text(122));
            break;
        case Page::Recommend:
            requestRecommendList();
            break;
        case Page::Facebook:
            // Makes the callbacks of an earlier visit stale. Without the new number, a slow login
            // answer from before would still be accepted after leaving the tab and coming back.
            ++facebookRound;
            // A player who has not switched the Facebook connection on only sees the hint;
            // Facebook is not asked at all.
            if (ConfigManager::getInstance()->isFacebookConnect())
                facebookCheckLogin();
            else
                messageLabel->setString(text(703));
            break;
        case Page::Share:
            break;
    }
}

// Prepares for a reply that replaces the list. It has to run before the request is sent, so that
// the reply finds reset set and scrolls to the top. Half-gathered rows are dropped too, or old
// records would turn up in the first new row.
void GCFriendsManagerBody::startFirstPage() {
    scrollView->removeAllItem();
    pendingFriends.clear();
    pendingUsers.clear();
    pendingSocial.clear();
    reset = true;
}

void GCFriendsManagerBody::requestFriendsList() {
    startFirstPage();
    // Offset 0 asks for the first page; without a sort button the stored sort is used.
    sendFriendsList(getNetWorkFriendsType(), sortButton ? sortButton->getTag() : storedSort(), 0);
}

// offset is the number of friends already listed. Editions with ownScripts use the separate
// Japanese requests, and first and later pages both pass through here, so they cannot end up on
// different ones.
void GCFriendsManagerBody::sendFriendsList(int relation, int sort, int offset) {
    if (edition.ownScripts)
        GCPacketUtil::getInstance()->requestJpFriendsManagerList(this, relation, sort, offset);
    else
        GCPacketUtil::getInstance()->requestFriendsManagerList(this, relation, sort, offset);
}

void GCFriendsManagerBody::sendRecommend(int type) {
    if (edition.ownScripts)
        GCPacketUtil::getInstance()->requestJpRecommendSearch(this, type);
    else
        GCPacketUtil::getInstance()->requestRecommendSearch(this, type);
}

void GCFriendsManagerBody::requestRecommendList() {
    startFirstPage();
    sendRecommend(recommendType);
}

void GCFriendsManagerBody::reqeustNickNameSearch() {
    hideExtras();
    messageLabel->setString("");
    startFirstPage();
    // The last argument is where to go on: 0 for a new search, the tag of the last row when
    // clickAddList asks for more.
    GCPacketUtil::getInstance()->requestNickNameSearch(
        this, nickNameButton ? GCCommonUtil::getControlButtonLabelName(nickNameButton) : std::string(), 0);
}

// Adds up the card counts that addFriendsAddList stored as row tags. moreItem is left out because
// its tag is the tab number. Sixty friends at seven per row are eight rows of 7 and one of 4, so
// 60.
int GCFriendsManagerBody::getListedFriends() const {
    int n = 0;
    for (engine::Node* item : scrollView->getItems())
        if (item != moreItem) n += item->getTag();
    return n;
}

// Asks for the next page in the way each page needs: friends by the number already listed, the
// search by the last row's tag, Facebook by the last friend's place in the id list. reset stays
// false, so the reply is appended and the list does not jump to the top.
void GCFriendsManagerBody::clickAddList(engine::Ref*) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    const GCFriendsManagerEdition::Tab* t = tabAt(getCurrentTab());
    if (!t) return;
    if (t->page == Page::Friends) {
        sendFriendsList(getNetWorkFriendsType(), sortButton ? sortButton->getTag() : storedSort(),
                        getListedFriends());
    } else if (t->page == Page::Search) {
        // The last entry is moreItem, so the last row is the one before it. If no row is found
        // there, 0 is sent, as for a new search.
        const int last = scrollView->getLastIndex() - 1;
        engine::Node* row = scrollView->getItemIndex(last > 0 ? last : 0);
        GCPacketUtil::getInstance()->requestNickNameSearch(
            this, nickNameButton ? GCCommonUtil::getControlButtonLabelName(nickNameButton) : std::string(),
            row && row != moreItem ? row->getTag() : 0);
    } else if (t->page == Page::Facebook) {
        // The ids after the last friend shown; a fid no longer in the list asks for nothing.
        const int last = scrollView->getItemSize() - 2;
        engine::Node* row = scrollView->getItemIndex(last > 0 ? last : 0);
        FacebookManager* facebook = FacebookManager::getInstance();
        // addSocialList names each row after its last card's fid, so the name leads back to a
        // place in the friend list.
        const int i = row && row != moreItem ? facebook->getFriendIdIndex(row->getName()) : -1;
        if (i < 0) {
            engine::log("%s: the last Facebook row is no longer in the friend list", edition.name);
            removeMoreItem();
            return;
        }
        // i is the last friend already shown, so the next page starts one further: fid number 59
        // leads to a start at 60.
        GCPacketUtil::getInstance()->requestSocialFriendListByClient(this, facebook->getAccessToken(),
                                                                     facebook->getFriendIdList(), i + 1);
    }
}

// Does nothing when the item is not listed, so the reply methods can call it without knowing
// whether an earlier page had added it.
void GCFriendsManagerBody::removeMoreItem() {
    for (engine::Node* item : scrollView->getItems())
        if (item == moreItem) {
            scrollView->removeItem(moreItem);
            return;
        }
}

// Takes first and later pages alike: new rows go behind those already listed. moreItem is removed
// before that and added again at the end, so it stays last.
void GCFriendsManagerBody::setJsonFriendsListData(const Json::Value& reply) {
    removeMoreItem();
    const Json::Value& list = reply.isObject() ? reply["buddy_list"] : Json::Value::nullSingleton();
    setCount(replyval::intOf(reply, "today_count"));
    resetNewList(reply);
    // Keeps for addFriendsAddList whether this reply opens the list, which decides about the
    // medals.
    firstPage = reset;
    const int n = list.isArray() ? static_cast<int>(list.size()) : 0;
    GCScrollView::Batch batch(scrollView);
    for (int i = 0; i < n; ++i) {
        FriendsListNodeData record;
        record.setJsonData(list[i]);
        // The last record is announced so that an incomplete row is still put into the list.
        addFriendsAddList(i, record, i == n - 1);
    }
    // Looks at the list and not at the reply, so an empty later page leaves the earlier rows
    // without a message.
    if (scrollView->getItemSize() == 0) showEmptyFriends();
    // Sixty friends or more suggest that another page follows; 59 end the list.
    if (n > 59) scrollView->addItem(moreItem);
    finishFirstPage();
    firstPage = false;
}

void GCFriendsManagerBody::showEmptyFriends() {
    const GCFriendsManagerEdition::Tab* t = tabAt(getCurrentTab());
    // Without the banner picture, the favourites tab shows the text too.
    if (t && t->favourites && favouriteBanner)
        favouriteBanner->setVisible(true);
    else
        messageLabel->setString(text(123));
}

// Gathers records until a row is full or the reply ends, then builds the row in one go. With six
// cards per row, eight records become rows of 6 and 2.
void GCFriendsManagerBody::addFriendsAddList(int index, const FriendsListNodeData& record, bool last) {
    pendingFriends.push_back(record);
    if (pendingFriends.size() < cardsPerRow() && !last) return;
    // Place in the reply of the first gathered card: at index 11 with six gathered it is 11 - 6 +
    // 1 = 6.
    const int first = index - static_cast<int>(pendingFriends.size()) + 1;
    engine::LayerColor* row = cardRow();
    int k = 0;
    for (const FriendsListNodeData& card : pendingFriends) {
        const int replyIndex = first + k;
        // Medals go to the first three cards of a first page only.
        const int position = firstPage && replyIndex < 3 ? replyIndex : kNoMedal;
        createFriendsListNode(position, cardX(k), row, card);
        ++k;
    }
    // The number of cards, which getListedFriends adds up to get the next offset.
    row->setTag(k);
    pendingFriends.clear();
    scrollView->addItem(row);
}

void GCFriendsManagerBody::createFriendsListNode(int position, float x, engine::Node* row,
                                                 const FriendsListNodeData& record) {
    engine::Node* plate = addCard(row, x, record.id, record.nick, record.level,
                                  awning(record.type, record.relation), BadgeOn::Card);
    const Size s = plate->getContentSize();
    static const char* const medals[] = {"rank1.png", "rank2.png", "rank3.png"};
    auto corner = [&](const char* file, const char* tagName) {
        engine::Sprite* mark = engine::Sprite::create(image(file));
        if (!mark) return;
        mark->setPosition(Vec2(s.width - mark->getContentSize().width / 2 - 8, s.height - 18));
        mark->setName(tagName);
        plate->addChild(mark);
    };
    // kNoMedal lies outside this range, so such a card gets no medal.
    if (position >= 0 && position <= 2) corner(medals[position], "medal");
    // A visit of 0 is what marks the friend as new.
    if (record.visit == 0) corner("share_mark_new.png", "new");
}

// Does not clear the list, since later pages of a search arrive here as well;
// reqeustNickNameSearch has already emptied it for a new search.
void GCFriendsManagerBody::setJsonNickNameListData(const Json::Value& reply) {
    removeMoreItem();
    fillUsers(reply.isObject() ? reply["search_list"] : Json::Value::nullSingleton(), true);
}

// Recommendations are not paged, so each reply replaces the whole list, including any message or
// banner.
void GCFriendsManagerBody::setJsonRecommendListData(const Json::Value& reply) {
    hideExtras();
    scrollView->removeAllItem();
    messageLabel->setString("");
    fillUsers(reply.isObject() ? reply["buddy_list"] : Json::Value::nullSingleton(), false);
}

void GCFriendsManagerBody::fillUsers(const Json::Value& list, bool paged) {
    const int n = list.isArray() ? static_cast<int>(list.size()) : 0;
    GCScrollView::Batch batch(scrollView);
    for (int i = 0; i < n; ++i) {
        FriendAddListNodeData record;
        record.setJsonData(list[i]);
        addList(record, i == n - 1);
    }
    if (scrollView->getItemSize() == 0) messageLabel->setString(text(123));
    // Search pages count as full from twenty entries; the recommendations pass paged as false and
    // never get the item.
    if (paged && n > 19) scrollView->addItem(moreItem);
    finishFirstPage();
}

// Ends the wait that startFirstPage began: the clicks work again. For a later page reset is
// already false, so the list is not scrolled.
void GCFriendsManagerBody::finishFirstPage() {
    if (!reset) return;
    scrollView->scrollTop();
    reset = false;
}

// Gathers two records to a row; a last odd one gets a row to itself, so five records make rows of
// 2, 2 and 1.
void GCFriendsManagerBody::addList(const FriendAddListNodeData& record, bool last) {
    pendingUsers.push_back(record);
    if (pendingUsers.size() < 2 && !last) return;
    engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 1528, 147);
    row->setIgnoreAnchorPointForPosition(false);
    // This record is the one that completes the row, so the tag is the idx of its last player,
    // from which clickAddList continues the search.
    row->setTag(record.idx);
    static const float xs[] = {380, 1160};
    for (size_t k = 0; k < pendingUsers.size() && k < 2; ++k) createListNode(xs[k], row, pendingUsers[k]);
    pendingUsers.clear();
    scrollView->addItem(row);
}

void GCFriendsManagerBody::createListNode(float x, engine::Node* row, const FriendAddListNodeData& record) {
    engine::Sprite* back = engine::Sprite::create(image("blank_search_plyerlist.png"));
    engine::Node* plate = back ? static_cast<engine::Node*>(back) : engine::Node::create();
    plate->setPosition(Vec2(x, row->getContentSize().height / 2));
    row->addChild(plate);
    if (GCPictureButtonLayer* picture = GCPictureButtonLayer::create(record.id, nullptr)) {
        picture->fitSize(Size(120, 120));
        picture->setPosition(Vec2(76, 72));
        picture->requestGetPicture(true);
        plate->addChild(picture);
    }
    // Two lines of the same style, the nickname at height 108 and the level below it at 42.
    for (const auto& line :
         {std::make_pair(record.nick, 108.0f), std::make_pair(fmtStr("Lv %d", record.level), 42.0f)}) {
        engine::Label* label = makeLabel(line.first, 43, engine::TextHAlignment::LEFT);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(153, line.second));
        plate->addChild(label);
    }
    // Only players with buddy 0 get the add button; for the others the row ends here.
    if (record.buddy != 0) return;
    engine::MenuItemSprite* add = GCCommonUtil::makeMenuItemLabelSprite(
        image("btn_tiny_normal.png"), image("btn_tiny_touch.png"), text(58), preset(44),
        [this](engine::Ref* sender) { clickAddFriend(sender); });
    if (!add) return;
    add->setPosition(Vec2(641, 45));
    // The player's id travels with the button, and clickAddFriend takes it from there. The node
    // retains its user object, so no other owner is needed.
    add->setUserObject(engine::RefString::create(record.id));
    add->setName("add");
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setPosition(Vec2(0, 0));
    menu->addChild(add);
    plate->addChild(menu);
}

void GCFriendsManagerBody::clickAddFriend(engine::Ref* sender) {
    if (reset) return;
    auto* item = dynamic_cast<engine::Node*>(sender);
    auto* id = item ? dynamic_cast<engine::RefString*>(item->getUserObject()) : nullptr;
    if (!id) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    // Remembered so that completeAddFriend can hide exactly this button.
    pressedAddButton = item;
    GCPacketUtil::getInstance()->requestAddFriend(this, id->getString());
}

// Hides the pressed button instead of loading the list again, so the list and its scroll position
// stay as they are, then sends the request for the new marks.
void GCFriendsManagerBody::completeAddFriend() {
    if (pressedAddButton) pressedAddButton->setVisible(false);
    requestNewReset();
}

void GCFriendsManagerBody::clickAllNewRemove(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kNegativeSound);
    // Sends the relation of the current tab, so the request concerns the list on show.
    GCPacketUtil::getInstance()->requestAllNewRemove(this, getNetWorkFriendsType());
}

void GCFriendsManagerBody::requestNewReset() {
    GCPacketUtil::getInstance()->requestFreindsNewReset(this);
}

// Sets the new marks on the side tabs from the reply. A reply without a "new_list" array leaves
// all marks as they are, and so does an entry whose relation has no tab.
void GCFriendsManagerBody::resetNewList(const Json::Value& reply) {
    const Json::Value& list = reply.isObject() ? reply["new_list"] : Json::Value::nullSingleton();
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        const int tab = edition.newMarkTab(replyval::intOf(entry, "buddy_relation"));
        // A "new" of 0 switches the mark on, any other value off. In the Japanese edition an entry
        // with relation 3 and "new" 0 marks tab 1.
        if (GCToggleLayer* toggle = tab >= 0 ? sideTabs->getToggleLayerIndex(tab) : nullptr)
            toggle->setNew(replyval::intOf(entry, "new") == 0);
    }
}

void GCFriendsManagerBody::setCount(int count) {
    countLabel->setString(fmtChecked(text(106).c_str(), count));
    // The count shrinks into the space left of the sort button rather than run under it.
    countLabel->setScale(1);
    if (!sortButton) return;
    // From the label's left edge to 10 before the sort button. A button 300 wide at 1329 begins at
    // 1179; with the label at 1060 that leaves 1179 - 10 - 1060 = 109, so a text 218 wide is
    // scaled to 0.5.
    const float room =
        sortButton->getPositionX() - sortButton->getContentSize().width / 2 - 10 - countLabel->getPositionX();
    const float width = countLabel->getContentSize().width;
    if (room > 0 && width > room) countLabel->setScale(room / width);
}

void GCFriendsManagerBody::clickSort(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    gcShowPopUp(GCFriendsManagerSortPopUp::create([this](int code) { requestSort(code); }));
}

// Saves the choice at once, then reloads from the first page, since a new order makes the listed
// offsets worthless. resetSort goes first because the request reads the button's tag.
void GCFriendsManagerBody::requestSort(int code) {
    engine::UserDefault::getInstance()->setIntegerForKey(kSortKey, code);
    engine::UserDefault::getInstance()->flush();
    resetSort(code);
    requestFriendsList();
}

void GCFriendsManagerBody::resetSort(int code) {
    if (!sortButton) return;
    sortButton->setTag(code);
    // An unknown code is kept in the tag, but the caption does not change.
    if (const int caption = sortCaption(code))
        GCCommonUtil::setControlButtonLabelName(sortButton, text(caption));
}

void GCFriendsManagerBody::clickFriendBlockList(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestFriendsBlockList(this);
}

void GCFriendsManagerBody::createFriendsBlockList(const Json::Value& reply) {
    GCInfoBlockListPopUp* popup = GCInfoBlockListPopUp::create(
        text(293), nullptr, text(294), text(295), [this] { requestResetList(); },
        [this](engine::Ref* target, engine::Ref* id) { requestBlock(target, id); },
        [this](engine::Ref* target, engine::Ref* id) { requestUnBlock(target, id); }, text(296), text(297));
    if (!popup) return;
    // Filled before it is shown. A reply without a block list hands over a null value.
    popup->setData(reply.isObject() ? reply["block_list"] : Json::Value::nullSingleton());
    gcShowPopUp(popup);
}

// Passes the node from the popup as receiver, not this screen. Nothing is sent unless the sender
// is a node and the id a string object.
void GCFriendsManagerBody::requestBlock(engine::Ref* target, engine::Ref* userId) {
    auto* node = dynamic_cast<engine::Node*>(target);
    auto* id = dynamic_cast<engine::RefString*>(userId);
    if (node && id) GCPacketUtil::getInstance()->requestFriendsBlock(node, id->getString());
}

// The counterpart of requestBlock, with the same conditions.
void GCFriendsManagerBody::requestUnBlock(engine::Ref* target, engine::Ref* userId) {
    auto* node = dynamic_cast<engine::Node*>(target);
    auto* id = dynamic_cast<engine::RefString*>(userId);
    if (node && id) GCPacketUtil::getInstance()->requestFriendsUnBlock(node, id->getString());
}

void GCFriendsManagerBody::clickSendMessageGroup(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    // The callback given to the popup loads the friends list again from its first page.
    gcShowPopUp(GCGroupNoteListPopUp::create([this] { requestFriendsList(); }));
}

void GCFriendsManagerBody::clickInputNickName(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCEditBoxLayer::createEditBox(this, "", 0);
}

// Takes the nickname typed in the box that clickInputNickName opened. Editions with anyNickLength
// refuse only an empty text, with a popup; the others leave the decision to checkTypedTextLength.
// A refused text leaves the old caption in place.
void GCFriendsManagerBody::complete(int, const std::string& typed) {
    if (edition.anyNickLength) {
        if (typed.empty()) {
            gcShowPopUp(GCPopUp::create(text(33), GCPopUp::Callback()));
            return;
        }
    } else if (!GCBigPopUp::checkTypedTextLength(typed)) {
        return;
    }
    // Only stores the text; the search starts when the player presses the search button.
    if (nickNameButton) GCCommonUtil::setControlButtonLabelName(nickNameButton, typed);
}

void GCFriendsManagerBody::cancel(int) {}

void GCFriendsManagerBody::clickSearch(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    reqeustNickNameSearch();
}

void GCFriendsManagerBody::clickRecommendList(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    gcShowPopUp(GCRecommendButtonListPopUp::create([this](int type) { resetRecommendButton(type); }));
}

// The choice is kept in recommendType, so it still holds when the player leaves the tab and comes
// back. The list is then loaded again for the new type.
void GCFriendsManagerBody::resetRecommendButton(int type) {
    recommendType = type;
    if (recommendButton) {
        recommendButton->setTag(type);
        GCCommonUtil::setControlButtonLabelName(recommendButton,
                                                GCRecommendButtonListPopUp::getRecommendTypeString(type));
    }
    requestRecommendList();
}

void GCFriendsManagerBody::clickTapRidiv(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kSwitchSound);
    // Opens a popup over the screen and does not go through setTap, so the current tab and its
    // list stay as they are.
    gcShowPopUp(RidivFriendsManagerLayer::create());
}

void GCFriendsManagerBody::clickShare(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCPacketUtil::getInstance()->requestShare(this);
}

// The content of the reply is not read: its arrival is the signal to open the share dialog and
// report the action.
void GCFriendsManagerBody::setJsonShareData(const Json::Value&) {
    ShareManager::getInstance()->shareText("", DownDic::getInstance()->get("jpshare_text"));
    RakutenManager::getInstance()->action("share_run");
}

void GCFriendsManagerBody::clickHelp(engine::Ref*) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    gcShowPopUp(
        GCJpFriendsManageHelpViewLayer::create(DownDic::getInstance()->get("jpfriendsmanage_help_url")));
}

// ----- Facebook friends -----

bool GCFriendsManagerBody::facebookShown() const {
    const GCFriendsManagerEdition::Tab* t = tabAt(getCurrentTab());
    return isRunning() && t && t->page == Page::Facebook;
}

// Wraps a member so that it runs only if the screen still exists, the visit to the tab is the same
// and the tab is still shown. The order of the tests matters: the flag is checked first, because
// the round and the tab are read through this, which may be gone. If the player leaves in round 1
// and returns in round 2, the late answer from round 1 is dropped.
std::function<void(const Json::Value&)> GCFriendsManagerBody::whileShown(
    void (GCFriendsManagerBody::*member)(const Json::Value&)) {
    std::weak_ptr<bool> guard = alive;
    const int round = facebookRound;
    return [this, guard, round, member](const Json::Value& data) {
        const std::shared_ptr<bool> live = guard.lock();
        if (live && *live && round == facebookRound && facebookShown()) (this->*member)(data);
    };
}

// The same guard for callbacks without data, used here for the failures.
std::function<void()> GCFriendsManagerBody::whileShown(void (GCFriendsManagerBody::*member)()) {
    std::weak_ptr<bool> guard = alive;
    const int round = facebookRound;
    return [this, guard, round, member] {
        const std::shared_ptr<bool> live = guard.lock();
        if (live && *live && round == facebookRound && facebookShown()) (this->*member)();
    };
}

// First step of the chain: check the login, log in if needed, fetch the friends, then ask the game
// server for their records. Each step is wrapped in whileShown, so the chain stops by itself when
// the player leaves the tab.
void GCFriendsManagerBody::facebookCheckLogin() {
    FacebookManager::getInstance()->checkLogin(whileShown(&GCFriendsManagerBody::facebookCheckLoginCompleted),
                                               whileShown(&GCFriendsManagerBody::facebookCheckLoginFailed));
}

void GCFriendsManagerBody::facebookCheckLoginCompleted(const Json::Value& data) {
    // A player already logged in skips the login step.
    if (hostval::boolOf(data, "isLogin"))
        facebookGetFriends();
    else
        facebookLogin();
}

void GCFriendsManagerBody::facebookCheckLoginFailed() {
    messageLabel->setString(text(703));
}

void GCFriendsManagerBody::facebookLogin() {
    FacebookManager::getInstance()->login(whileShown(&GCFriendsManagerBody::facebookLoginCompleted),
                                          whileShown(&GCFriendsManagerBody::facebookLoginFailed));
}

void GCFriendsManagerBody::facebookLoginCompleted(const Json::Value&) {
    facebookGetFriends();
}

void GCFriendsManagerBody::facebookLoginFailed() {
    messageLabel->setString(text(703));
}

void GCFriendsManagerBody::facebookGetFriends() {
    FacebookManager::getInstance()->getFriends(whileShown(&GCFriendsManagerBody::facebookGetFriendsCompleted),
                                               whileShown(&GCFriendsManagerBody::facebookGetFriendsFailed));
}

void GCFriendsManagerBody::facebookGetFriendsCompleted(const Json::Value& data) {
    if (replyval::intOf(data, "type") != 5) return;
    // The ids come from FacebookManager, not from the data handed in. Without any id there is
    // nothing to ask the server, so the empty text appears at once.
    const std::vector<std::string>& ids = FacebookManager::getInstance()->getFriendIdList();
    if (ids.empty()) {
        messageLabel->setString(text(123));
        return;
    }
    requestSocialFriendsListByClient(ids);
}

void GCFriendsManagerBody::facebookGetFriendsFailed() {}

void GCFriendsManagerBody::facebookLogout() {
    // The setting goes off whatever became of the screen; the hint only while it lives.
    std::weak_ptr<bool> guard = alive;
    // whileShown would not do here, since it drops the answer when the tab is hidden. No failure
    // callback is given, so a failed sign-out changes neither setting nor text.
    FacebookManager::getInstance()->logOut(
        [this, guard](const Json::Value& data) {
            const std::shared_ptr<bool> live = guard.lock();
            if (live && *live)
                facebookLogoutCompleted(data);
            else
                ConfigManager::getInstance()->setFacebookConnect(false);
        },
        FacebookManager::Failure());
}

void GCFriendsManagerBody::facebookLogoutCompleted(const Json::Value&) {
    ConfigManager::getInstance()->setFacebookConnect(false);
    messageLabel->setString(text(703));
}

// Takes the ids from FacebookManager, as clickAddList does, so that the start 0 here and i + 1
// there count in the same list.
void GCFriendsManagerBody::requestSocialFriendsListByClient(const std::vector<std::string>&) {
    startFirstPage();
    FacebookManager* facebook = FacebookManager::getInstance();
    GCPacketUtil::getInstance()->requestSocialFriendListByClient(this, facebook->getAccessToken(),
                                                                 facebook->getFriendIdList(), 0);
}

void GCFriendsManagerBody::requestSocialFriendsListByServer() {
    startFirstPage();
    GCPacketUtil::getInstance()->requestSocialFriendListByServer(
        this, FacebookManager::getInstance()->getAccessToken(), 0);
}

// Here the reply itself says whether more follows: a "next_count" above 0 brings the paging item.
void GCFriendsManagerBody::setJsonSocialFriendsListDataByClient(const Json::Value& reply) {
    fillSocial(reply, replyval::intOf(reply, "next_count") > 0);
}

void GCFriendsManagerBody::setJsonSocialFriendsListDataByServer(const Json::Value& reply) {
    const Json::Value& list = jsonval::member(reply, "fb_list");
    // This reply is judged by its length instead: sixty entries or more count as a full page.
    fillSocial(reply, list.isArray() && list.size() > 59);
}

// Common end of both Facebook replies; only the test for a further page differs. As with the
// friends list, rows are appended and the empty text appears only if the whole list is empty.
void GCFriendsManagerBody::fillSocial(const Json::Value& reply, bool more) {
    removeMoreItem();
    const Json::Value& list = jsonval::member(reply, "fb_list");
    const int n = list.isArray() ? static_cast<int>(list.size()) : 0;
    GCScrollView::Batch batch(scrollView);
    for (int i = 0; i < n; ++i) {
        FriendSocialListNodeData row;
        row.setJsonData(list[i]);
        addSocialList(row, i == n - 1);
    }
    if (scrollView->getItemSize() == 0) messageLabel->setString(text(123));
    if (more) scrollView->addItem(moreItem);
    finishFirstPage();
}

// Gathers cards into rows as addFriendsAddList does, but without medals, so no reply index is
// needed.
void GCFriendsManagerBody::addSocialList(const FriendSocialListNodeData& record, bool last) {
    pendingSocial.push_back(record);
    if (pendingSocial.size() < cardsPerRow() && !last) return;
    engine::LayerColor* row = cardRow();
    int k = 0;
    for (const FriendSocialListNodeData& card : pendingSocial) createSocialListNode(cardX(k++), row, card);
    row->setTag(k);
    // The fid of the row's last friend, from which clickAddList finds where to go on. It has to be
    // read before pendingSocial is cleared.
    row->setName(pendingSocial.back().fid);
    pendingSocial.clear();
    scrollView->addItem(row);
}

void GCFriendsManagerBody::createSocialListNode(float x, engine::Node* row,
                                                const FriendSocialListNodeData& record) {
    // The picture is requested with uid, while fid is used for the mark and for paging.
    engine::Node* plate = addCard(row, x, record.uid, record.nick, record.level,
                                  awning(record.type, record.relation), BadgeOn::Picture);
    // A record without a fid keeps its card but gets no Facebook mark.
    if (record.fid.empty()) return;
    if (engine::Sprite* mark = engine::Sprite::create(
            DownFileUtils::getInstance()->getUiPath("sns_icon/icon_sns_facebook.png"))) {
        FitNodeByHeight(mark, 64);
        mark->setAnchorPoint(Vec2(0, 0));
        mark->setPosition(Vec2(10, 68));
        mark->setName("facebook");
        plate->addChild(mark);
    }
}
