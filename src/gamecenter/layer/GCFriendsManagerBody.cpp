#include "gamecenter/layer/GCFriendsManagerBody.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layerUtil/GCBigPopUp.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCLevelLayer.h"
#include "gamecenter/layerUtil/GCPickerPopUp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;
using engine::extension::ControlButton;
using Page = GCFriendsManagerEdition::Page;

namespace {

constexpr const char* kSortKey = "gc_sort_friend";
constexpr const char* kSwitchSound = "gamecenter/sound/fx_ui_switch_02_1depth.ogg";
constexpr const char* kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
constexpr const char* kNegativeSound = "gamecenter/sound/fx_ui_button_05_negative.ogg";
// Position of a card that carries no medal.
constexpr int kNoMedal = 10000;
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
int storedSort() {
    return engine::UserDefault::getInstance()->getIntegerForKey(kSortKey, 1);
}

// Sort code to its caption.
int sortCaption(int code) {
    static const int captions[] = {118, 119, 117, 115, 120, 121};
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
    page->setIgnoreAnchorPointForPosition(false);
    page->setPosition(Vec2(1091 + e / 2, 460));
    page->setVisible(visible);
    parent->addChild(page);
    return page;
}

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

void addInnerLabel(ControlButton* button, int caption) {
    if (!button) return;
    engine::Label* label = makeLabel(text(caption), 50, engine::TextHAlignment::LEFT);
    label->setPosition(Vec2(45, button->getContentSize().height / 2));
    button->addChild(label);
}

const char* awning(const FriendsListNodeData& r) {
    if (r.type == 8 || r.type == 9) return "userbar_cover_small_purple.png";
    switch (r.relation) {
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

}  // namespace

GCFriendsManagerBody::~GCFriendsManagerBody() {
    if (moreItem) moreItem->release();
}

const GCFriendsManagerEdition::Tab* GCFriendsManagerBody::tabAt(int index) const {
    if (index < 0 || index >= static_cast<int>(edition.tabs.size())) return nullptr;
    return &edition.tabs[static_cast<size_t>(index)];
}

int GCFriendsManagerBody::getCurrentTab() const {
    return moreItem ? moreItem->getTag() : 0;
}

int GCFriendsManagerBody::getNetWorkFriendsType() const {
    const GCFriendsManagerEdition::Tab* tab = tabAt(getCurrentTab());
    return tab && tab->page == Page::Friends ? tab->relation : 3;
}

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
        GCToggleLayer* toggle =
            GCToggleLayer::create(t.caption ? text(t.caption) : std::string(), image("sidetab_inactive.png"),
                                  image("sidetab_active.png"), preset(8), preset(8), false);
        if (!toggle) continue;  // its pictures are missing
        toggle->setTag(index++);
        if (t.icon && *t.icon) addSprite(toggle, t.icon, Vec2(35, 48));
        sideTabs->addToggleLayer(toggle);
    }
    sideTabs->setIgnoreAnchorPointForPosition(false);
    sideTabs->setAnchorPoint(Vec2(0.5f, 1));
    sideTabs->setPosition(Vec2(167, 735));
    sideTabs->setNewPosition(Vec2(7, 90));
    sideTabs->setToggleLabelAnchorPosition(Vec2(0, 0.5f));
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

    messageLabel = makeLabel("", 52, engine::TextHAlignment::CENTER);
    messageLabel->setPosition(Vec2(1091 + e / 2, 430));
    addChild(messageLabel);

    if (tab != 0) sideTabs->setSelectToggleItem(tab);
    setTap(tab);
}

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
    countLabel->setPosition(Vec2(910 + (group ? group->getContentSize().width / 2 : 0), 795));
    friendsLayer->addChild(countLabel);
    sortButton = addButton(friendsLayer, "btn_select.png", text(115), 8, this,
                           cccontrol_selector(GCFriendsManagerBody::clickSort), Vec2(1329 + e, 815));
    if (sortButton) {
        leftCaption(sortButton, 100);
        sortButton->setTag(storedSort());
        addInnerLabel(sortButton, 114);
    }
}

void GCFriendsManagerBody::createNickNameLayer() {
    const float e = extraWidth();
    nickNameLayer = addPage(this, false);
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
        recommendButton->setTag(recommendType);
        addInnerLabel(recommendButton, 267);
    }
}

void GCFriendsManagerBody::setFriendsManagerVisible(bool visible) {
    setVisible(visible);
    if (scrollView) scrollView->setVisible(visible);
}

void GCFriendsManagerBody::showPage(Page page) {
    friendsLayer->setVisible(page == Page::Friends);
    nickNameLayer->setVisible(page == Page::Search);
    recommendLayer->setVisible(page == Page::Recommend);
}

void GCFriendsManagerBody::clickTap(engine::Ref* toggle) {
    if (reset) return;
    for (int i = 0; i < sideTabs->getToggleCount(); ++i) {
        GCToggleLayer* tab = sideTabs->getToggleLayerIndex(i);
        if (tab->getToggleItem() != toggle && tab != toggle) continue;
        GameAdaptor::playEffectSound(kSwitchSound);
        setTap(tab->getTag());
        return;
    }
}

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
            resetSort(storedSort());
            requestFriendsList();
            break;
        case Page::Search:
            messageLabel->setString(text(122));
            break;
        case Page::Recommend:
            requestRecommendList();
            break;
    }
}

void GCFriendsManagerBody::startFirstPage() {
    scrollView->removeAllItem();
    pendingFriends.clear();
    pendingUsers.clear();
    reset = true;
}

void GCFriendsManagerBody::requestFriendsList() {
    startFirstPage();
    sendFriendsList(getNetWorkFriendsType(), sortButton ? sortButton->getTag() : storedSort(), 0);
}

void GCFriendsManagerBody::sendFriendsList(int relation, int sort, int offset) {
    GCPacketUtil::getInstance()->requestFriendsManagerList(this, relation, sort, offset);
}

void GCFriendsManagerBody::sendRecommend(int type) {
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
    GCPacketUtil::getInstance()->requestNickNameSearch(
        this, nickNameButton ? GCCommonUtil::getControlButtonLabelName(nickNameButton) : std::string(), 0);
}

int GCFriendsManagerBody::getListedFriends() const {
    int n = 0;
    for (engine::Node* item : scrollView->getItems())
        if (item != moreItem) n += item->getTag();
    return n;
}

void GCFriendsManagerBody::clickAddList(engine::Ref*) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    const GCFriendsManagerEdition::Tab* t = tabAt(getCurrentTab());
    if (!t) return;
    if (t->page == Page::Friends) {
        sendFriendsList(getNetWorkFriendsType(), sortButton ? sortButton->getTag() : storedSort(),
                        getListedFriends());
    } else if (t->page == Page::Search) {
        const int last = scrollView->getLastIndex() - 1;
        engine::Node* row = scrollView->getItemIndex(last > 0 ? last : 0);
        GCPacketUtil::getInstance()->requestNickNameSearch(
            this, nickNameButton ? GCCommonUtil::getControlButtonLabelName(nickNameButton) : std::string(),
            row && row != moreItem ? row->getTag() : 0);
    }
}

void GCFriendsManagerBody::removeMoreItem() {
    for (engine::Node* item : scrollView->getItems())
        if (item == moreItem) {
            scrollView->removeItem(moreItem);
            return;
        }
}

void GCFriendsManagerBody::setJsonFriendsListData(const Json::Value& reply) {
    removeMoreItem();
    const Json::Value& list = reply.isObject() ? reply["buddy_list"] : Json::Value::nullSingleton();
    setCount(replyval::intOf(reply, "today_count"));
    resetNewList(reply);
    firstPage = reset;
    const int n = list.isArray() ? static_cast<int>(list.size()) : 0;
    for (int i = 0; i < n; ++i) {
        FriendsListNodeData record;
        record.setJsonData(list[i]);
        addFriendsAddList(i, record, i == n - 1);
    }
    if (scrollView->getItemSize() == 0) showEmptyFriends();
    if (n > 59) scrollView->addItem(moreItem);
    finishFirstPage();
    firstPage = false;
}

void GCFriendsManagerBody::showEmptyFriends() {
    messageLabel->setString(text(123));
}

void GCFriendsManagerBody::addFriendsAddList(int index, const FriendsListNodeData& record, bool last) {
    pendingFriends.push_back(record);
    const size_t capacity = 6 + static_cast<size_t>(extraWidth() / kCardStep);
    if (pendingFriends.size() < capacity && !last) return;
    const int first = index - static_cast<int>(pendingFriends.size()) + 1;
    const float extraCards = static_cast<float>(capacity - 6);
    engine::LayerColor* row =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), extraCards * kCardStep + 1542, 315);
    row->setIgnoreAnchorPointForPosition(false);
    int k = 0;
    for (const FriendsListNodeData& card : pendingFriends) {
        const int replyIndex = first + k;
        // Medals go to the first three cards of a first page only.
        const int position = firstPage && replyIndex < 3 ? replyIndex : kNoMedal;
        createFriendsListNode(position, 130 + kCardStep * static_cast<float>(k), row, card);
        ++k;
    }
    row->setTag(k);
    pendingFriends.clear();
    scrollView->addItem(row);
}

void GCFriendsManagerBody::createFriendsListNode(int position, float x, engine::Node* row,
                                                 const FriendsListNodeData& record) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(image("buddyphoto_base.png"));
    engine::Node* plate = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    plate->setContentSize(Size(257, 315));
    plate->setAnchorPoint(Vec2(0.5f, 0.5f));
    plate->setPosition(Vec2(x, row->getContentSize().height / 2));
    row->addChild(plate);
    const Size s = plate->getContentSize();

    if (GCPictureButtonLayer* picture = GCPictureButtonLayer::create(record.id, nullptr)) {
        picture->fitSize(Size(237, 247));
        picture->setIgnoreAnchorPointForPosition(false);
        picture->setAnchorPoint(Vec2(0.5f, 1));
        picture->setPosition(Vec2(s.width / 2, s.height - 10));
        picture->requestGetPicture(true);
        plate->addChild(picture);
    }
    if (engine::Sprite* cover = engine::Sprite::create(image(awning(record)))) {
        cover->setAnchorPoint(Vec2(0.5f, 1));
        cover->setPosition(Vec2(s.width / 2, s.height));
        cover->setName("awning");
        plate->addChild(cover);
    }
    if (GCLevelLayer* level = GCLevelLayer::create()) {
        level->setLevel(record.level);
        level->setIgnoreAnchorPointForPosition(false);
        level->setAnchorPoint(Vec2(1, 0));
        level->setPosition(Vec2(s.width - 10, 10));
        plate->addChild(level);
    }
    if (engine::Sprite* name = addSprite(plate, "name_friend.png", Vec2(s.width / 2, 35))) {
        engine::Label* nick = makeLabel(GCCommonUtil::ccUtf8Ellipsis(record.nick.c_str(), 7), 27,
                                        engine::TextHAlignment::CENTER);
        nick->setPosition(Vec2(name->getContentSize().width / 2, name->getContentSize().height / 2));
        name->addChild(nick);
    }
    static const char* const medals[] = {"rank1.png", "rank2.png", "rank3.png"};
    auto corner = [&](const char* file, const char* tagName) {
        engine::Sprite* mark = engine::Sprite::create(image(file));
        if (!mark) return;
        mark->setPosition(Vec2(s.width - mark->getContentSize().width / 2 - 8, s.height - 18));
        mark->setName(tagName);
        plate->addChild(mark);
    };
    if (position >= 0 && position <= 2) corner(medals[position], "medal");
    if (record.visit == 0) corner("share_mark_new.png", "new");
}

void GCFriendsManagerBody::setJsonNickNameListData(const Json::Value& reply) {
    removeMoreItem();
    fillUsers(reply.isObject() ? reply["search_list"] : Json::Value::nullSingleton(), true);
}

void GCFriendsManagerBody::setJsonRecommendListData(const Json::Value& reply) {
    hideExtras();
    scrollView->removeAllItem();
    messageLabel->setString("");
    fillUsers(reply.isObject() ? reply["buddy_list"] : Json::Value::nullSingleton(), false);
}

void GCFriendsManagerBody::fillUsers(const Json::Value& list, bool paged) {
    const int n = list.isArray() ? static_cast<int>(list.size()) : 0;
    for (int i = 0; i < n; ++i) {
        FriendAddListNodeData record;
        record.setJsonData(list[i]);
        addList(record, i == n - 1);
    }
    if (scrollView->getItemSize() == 0) messageLabel->setString(text(123));
    if (paged && n > 19) scrollView->addItem(moreItem);
    finishFirstPage();
}

void GCFriendsManagerBody::finishFirstPage() {
    if (!reset) return;
    scrollView->scrollTop();
    reset = false;
}

void GCFriendsManagerBody::addList(const FriendAddListNodeData& record, bool last) {
    pendingUsers.push_back(record);
    if (pendingUsers.size() < 2 && !last) return;
    engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 1528, 147);
    row->setIgnoreAnchorPointForPosition(false);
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
    for (const auto& line :
         {std::make_pair(record.nick, 108.0f), std::make_pair(fmtStr("Lv %d", record.level), 42.0f)}) {
        engine::Label* label = makeLabel(line.first, 43, engine::TextHAlignment::LEFT);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(153, line.second));
        plate->addChild(label);
    }
    if (record.buddy != 0) return;
    engine::MenuItemSprite* add = GCCommonUtil::makeMenuItemLabelSprite(
        image("btn_tiny_normal.png"), image("btn_tiny_touch.png"), text(58), preset(44),
        [this](engine::Ref* sender) { clickAddFriend(sender); });
    if (!add) return;
    add->setPosition(Vec2(641, 45));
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
    pressedAddButton = item;
    GCPacketUtil::getInstance()->requestAddFriend(this, id->getString());
}

void GCFriendsManagerBody::completeAddFriend() {
    if (pressedAddButton) pressedAddButton->setVisible(false);
    requestNewReset();
}

void GCFriendsManagerBody::clickAllNewRemove(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kNegativeSound);
    GCPacketUtil::getInstance()->requestAllNewRemove(this, getNetWorkFriendsType());
}

void GCFriendsManagerBody::requestNewReset() {
    GCPacketUtil::getInstance()->requestFreindsNewReset(this);
}

void GCFriendsManagerBody::resetNewList(const Json::Value& reply) {
    const Json::Value& list = reply.isObject() ? reply["new_list"] : Json::Value::nullSingleton();
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        const int tab = edition.newMarkTab(replyval::intOf(entry, "buddy_relation"));
        if (GCToggleLayer* toggle = tab >= 0 ? sideTabs->getToggleLayerIndex(tab) : nullptr)
            toggle->setNew(replyval::intOf(entry, "new") == 0);
    }
}

void GCFriendsManagerBody::setCount(int count) {
    countLabel->setString(fmtChecked(text(106).c_str(), count));
}

void GCFriendsManagerBody::clickSort(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    gcShowPopUp(GCFriendsManagerSortPopUp::create([this](int code) { requestSort(code); }));
}

void GCFriendsManagerBody::requestSort(int code) {
    engine::UserDefault::getInstance()->setIntegerForKey(kSortKey, code);
    engine::UserDefault::getInstance()->flush();
    resetSort(code);
    requestFriendsList();
}

void GCFriendsManagerBody::resetSort(int code) {
    if (!sortButton) return;
    sortButton->setTag(code);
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
    popup->setData(reply.isObject() ? reply["block_list"] : Json::Value::nullSingleton());
    gcShowPopUp(popup);
}

void GCFriendsManagerBody::requestBlock(engine::Ref* target, engine::Ref* userId) {
    auto* node = dynamic_cast<engine::Node*>(target);
    auto* id = dynamic_cast<engine::RefString*>(userId);
    if (node && id) GCPacketUtil::getInstance()->requestFriendsBlock(node, id->getString());
}

void GCFriendsManagerBody::requestUnBlock(engine::Ref* target, engine::Ref* userId) {
    auto* node = dynamic_cast<engine::Node*>(target);
    auto* id = dynamic_cast<engine::RefString*>(userId);
    if (node && id) GCPacketUtil::getInstance()->requestFriendsUnBlock(node, id->getString());
}

void GCFriendsManagerBody::clickSendMessageGroup(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    gcShowPopUp(GCGroupNoteListPopUp::create([this] { requestFriendsList(); }));
}

void GCFriendsManagerBody::clickInputNickName(engine::Ref*, EventType) {
    if (reset) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    GCEditBoxLayer::createEditBox(this, "", 0);
}

void GCFriendsManagerBody::complete(int, const std::string& typed) {
    if (edition.anyNickLength) {
        if (typed.empty()) {
            gcShowPopUp(GCPopUp::create(text(33), GCPopUp::Callback()));
            return;
        }
    } else if (!GCBigPopUp::checkTypedTextLength(typed)) {
        return;
    }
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
    gcShowPopUp(RidivFriendsManagerLayer::create());
}
