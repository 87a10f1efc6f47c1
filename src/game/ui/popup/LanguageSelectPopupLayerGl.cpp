/*
 * Lists the languages and switches the game to the picked one after a confirmation and the
 * server's agreement. A tap reaches the list row, whose selection event activates the button
 * inside it and so leads to listItemCallback. From there _chosenCode carries the pick through
 * confirmation, request and reply, which run at different times. Nothing is stored until the reply
 * is accepted, so a cancelled or refused change leaves the current language in place.
 */
#include "game/ui/popup/LanguageSelectPopupLayerGl.h"

#include <memory>

#include "app/SceneManager.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "db/InterfaceRecords.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/SoundManager.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/PopupKit.h"
#include "gamecenter/dataDownLoad/GCDataVersion.h"
#include "network/requests/GlOptionRequests.h"

using namespace engine;

namespace {

const Size kSize(544, 900);
constexpr float kListHeight = 702;
constexpr float kListFromBottom = 41;
constexpr float kRowGap = 8;
constexpr int kNameStyle = 30;
constexpr int kSoundButton = 32;
constexpr const char* kRowFrame = "popup_textbtn.png";

}  // namespace

LanguageSelectPopupLayerGl* LanguageSelectPopupLayerGl::create() {
    return createWithInit<LanguageSelectPopupLayerGl>();
}

bool LanguageSelectPopupLayerGl::init() {
    const char* title = DownDic::getInstance()->get("language_change");
    if (!PopupLayer::init(kSize, title ? title : "", true)) return false;
    const Rect t = getTableRect();
    // The rows are as wide as their button picture.
    const float rowWidth = popupart::frameButton(kRowFrame, nullptr)->getContentSize().width;

    _listView = ui::ListView::create();
    _listView->setName("language_list");
    _listView->setDirection(ui::ScrollView::Direction::VERTICAL);
    _listView->setTouchEnabled(true);
    _listView->setBounceEnabled(true);
    _listView->setContentSize(Size(rowWidth, kListHeight));
    _listView->setAnchorPoint(Vec2::ZERO);
    _listView->setPosition(Vec2(t.getMidX() - rowWidth / 2, t.origin.y + kListFromBottom));
    _listView->setGravity(ui::ListView::Gravity::CENTER_HORIZONTAL);
    _listView->setItemsMargin(kRowGap);
    _listView->addEventListener(
        [this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    addChild(_listView);

    // The query fixes the order of the rows. Each number travels as the button's tag, from which
    // listItemCallback finds the language again.
    for (int no : DataDB::getInstance()->getDataNoList("SELECT no FROM t_language ORDER BY show_order")) {
        MenuItem* button = createListItem(no, [this](Ref* sender) { listItemCallback(sender); });
        button->setTag(no);
        const Size size = button->getContentSize();
        ui::Layout* row = ui::Layout::create();
        row->setContentSize(size);
        // The row takes the touch so that the list can report it as selected. The button is not
        // inside a Menu, which is what normally feeds taps to menu items, so it depends on
        // selectedItemEvent to activate it.
        row->setTouchEnabled(true);
        button->setAnchorPoint(popupkit::anchor::kCentre);
        button->setPosition(Vec2(size.width / 2, size.height / 2));
        // The button has to stay the row's first child, because selectedItemEvent looks for it at
        // index 0.
        row->addChild(button);
        _listView->pushBackCustomItem(row);
    }
    _listView->doLayout();
    _listView->jumpToTop();
    return true;
}

MenuItem* LanguageSelectPopupLayerGl::createListItem(int languageNo, const ccMenuCallback& callback) {
    MenuItem* button = popupart::frameButton(kRowFrame, callback);
    LanguageData* language = DataDB::getInstance()->getLanguageData(languageNo);
    // A number without language data gives a button with an empty name instead of a failure.
    Label* name = LabelFactory::create(kNameStyle, language ? language->getName() : std::string(), Size::ZERO,
                                       TextHAlignment::CENTER, TextVAlignment::CENTER);
    name->setName("name");
    name->setAnchorPoint(popupkit::anchor::kCentre);
    const Size size = button->getContentSize();
    name->setPosition(Vec2(size.width / 2, size.height / 2));
    button->addChild(name);
    return button;
}

void LanguageSelectPopupLayerGl::selectedItemEvent(Ref*, ui::ListView::EventType type) {
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END) return;
    // The end of a selection counts as a pick only with exactly one item highlighted; with none or
    // several, nothing is activated.
    if (_listView->getHighlightedItemCount() != 1) return;
    ui::Widget* row = _listView->getItem(_listView->getCurSelectedIndex());
    if (!row || row->getChildren().empty()) return;
    if (auto* button = dynamic_cast<MenuItem*>(row->getChildren().at(0))) button->activate();
}

void LanguageSelectPopupLayerGl::listItemCallback(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    LanguageData* language = button ? DataDB::getInstance()->getLanguageData(button->getTag()) : nullptr;
    const std::string code = language ? language->getCode() : std::string();
    SoundManager::getInstance()->playSoundByNo(kSoundButton, false);
    // Picking the language already in use just closes the window, without a confirmation or a
    // request.
    if (code == ConfigManager::getInstance()->getLanguageCode()) {
        closeWithAnim();
        return;
    }
    // Kept in a member because the request and the reply handler need it long after this call has
    // returned.
    _chosenCode = code;
    languageChangeCheck();
}

void LanguageSelectPopupLayerGl::languageChangeCheck() {
    PopupData* row = popupkit::rowOf(kRowConfirm, __func__);
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!row || !scene) return;
    // The confirmation's Yes keeps this window alive while it runs.
    retain();
    // The deleter gives back the reference taken by retain(). The Yes lambda holds a copy of the
    // pointer, so the window lives at least as long as that callback; when the box is dropped
    // without a Yes, or was never created, the last copy to go releases the window just the same.
    std::shared_ptr<LanguageSelectPopupLayerGl> keep(this, [](Node* w) { w->release(); });
    if (BasePopupLayer* box = BasePopupLayer::createWithYesNo(
            row->getTitle(), row->getMsg(), row->getIconFullPath(),
            [keep](Ref* sender) { keep->languageChangeCheckYes(sender); }, nullptr))
        scene->addChild(box);
}

void LanguageSelectPopupLayerGl::languageChangeCheckYes(Ref*) {
    sendDataLanguageChange(_chosenCode);
}

void LanguageSelectPopupLayerGl::sendDataLanguageChange(const std::string& code) {
    if (auto* request = GlOptionLanguageCodeHandler::create(
            code, controlrow::replyTo(this, &LanguageSelectPopupLayerGl::onRecvDataLanguageChange)))
        request->request();
}

void LanguageSelectPopupLayerGl::onRecvDataLanguageChange(GlOptionLanguageCodeHandler* request) {
    // A refusal ends here, before the language code or the data versions are touched.
    if (!popupkit::replyAccepted(request, nullptr)) return;
    // The server has the new language: applied even when the window has closed, whose nodes are then
    // left alone (the reset stands on its own until the end of the frame).
    ConfigManager::getInstance()->setLanguageCode(_chosenCode);
    GCDataVersionResetManager* reset = GCDataVersionResetManager::create();
    // The reset is attached only while the window is on stage, but it is carried out in both
    // cases.
    if (reset && isRunning()) addChild(reset);
    if (reset) reset->reset();
    // Login comes last because it downloads what the reset has marked as outdated; the new code
    // and the marks must both be in place by then.
    SceneManager::getInstance()->goLogin();
}
