/*
 * Turns a typed name into a paged franchise search. The input bar's label is the store for the
 * name: complete writes an accepted text there, and requestPage reads it back for the request.
 * clickSearch starts the list only once nameEntered is set, because until then the label holds the
 * hint. The entry popup reports through the delegate calls, and the tab keeps a counted reference
 * to it so that it can be detached.
 */
#include "franchise/FranChiseSearchLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/Director.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;
using engine::extension::ControlButton;

namespace {
const char kConfirm[] = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
// The input bar, stretched from its picture to reach the search button.
const Size kInputBar(560, 100);

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}
}  // namespace

FranChiseSearchLayer* FranChiseSearchLayer::create() {
    return engine::createWithInit<FranChiseSearchLayer>();
}

bool FranChiseSearchLayer::init() {
    if (!LayerColor::init()) return false;
    setImage();
    setIgnoreAnchorPointForPosition(false);
    return true;
}

FranChiseSearchLayer::~FranChiseSearchLayer() {
    // An entry popup still open must not report to a destroyed tab.
    if (entry) {
        entry->setDelegate(nullptr);
        // Gives back the reference taken in clickInputNickName.
        entry->release();
    }
}

void FranChiseSearchLayer::setImage() {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    setContentSize(Size(1920 + extra, 918));

    inputButton = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(17, "bar_input.png"), GCTextDb::getInstance()->getGameCenterText(190),
        kInputBar, LabelTypeManager::getInstance()->preset(51), this,
        cccontrol_selector(FranChiseSearchLayer::clickInputNickName));
    // An empty button stands in when none could be made, since the lines below use the pointer
    // unchecked.
    if (!inputButton) inputButton = ControlButton::create();
    inputButton->setPosition(Vec2(1333 + extra, 844));
    GCCommonUtil::setControlButtonLabelAnchorPosition(inputButton, Vec2(0, 0.5f));
    GCCommonUtil::setControlButtonLabelPosition(inputButton,
                                                Vec2(30, inputButton->getContentSize().height / 2));
    addChild(inputButton);

    searchButton = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(17, "btn_search.png"), "", LabelTypeManager::getInstance()->preset(8),
        this, cccontrol_selector(FranChiseSearchLayer::clickSearch));
    if (!searchButton) searchButton = ControlButton::create();
    searchButton->setPosition(Vec2(1675 + extra, 844));
    addChild(searchButton);

    setListImage();
}

void FranChiseSearchLayer::clickInputNickName(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // An earlier popup is detached before the new one opens. Overwriting entry without this would
    // lose its reference and leave the old popup able to report here.
    if (entry) {
        entry->setDelegate(nullptr);
        entry->release();
        entry = nullptr;
    }
    GCEditBoxLayer::createEditBox(this, "", 0);
    // The new popup is looked up among the running scene's children. If several match, the last
    // one in child order is kept; if none does, entry stays null.
    if (engine::Scene* scene = runningScene()) {
        for (engine::Node* child : scene->getChildren())
            if (auto* box = dynamic_cast<GCEditBoxLayer*>(child)) entry = box;
    }
    // Our own reference keeps the pointer valid after the scene has let the popup go, so clearing
    // its delegate later still works.
    if (entry) entry->retain();
}

void FranChiseSearchLayer::clickSearch(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // The bar's hint is no name: nothing goes out until one was entered.
    if (!nameEntered) return;
    startList();
}

void FranChiseSearchLayer::requestPage(int idxNo) {
    GCPacketUtil::getInstance()->requestFranChiseSearchList(
        this, GCCommonUtil::getControlButtonLabelName(inputButton), idxNo);
}

void FranChiseSearchLayer::complete(int, const std::string& text) {
    // A count of 1 is accepted in the Japan edition and refused in the others, which need 2. A
    // refused text shows a notice and leaves both the bar and nameEntered as they were.
    const int minimum = edition::is(edition::Japan) ? 1 : 2;
    if (textfmt::utf8Count(text.c_str()) < minimum) {
        if (GCPopUp* popup =
                GCPopUp::create(GCTextDb::getInstance()->getGameCenterText(33), GCPopUp::Callback()))
            if (engine::Scene* scene = runningScene()) scene->addChild(popup);
        return;
    }
    GCCommonUtil::setControlButtonLabelName(inputButton, text);
    nameEntered = true;
}

// Nothing to undo: the bar is written only in complete, so a name accepted earlier can still be
// searched.
void FranChiseSearchLayer::cancel(int) {}

engine::Node* FranChiseSearchLayer::addSearchListNode(const Json::Value& entry) {
    // The qualified call is needed, because addListNode leads back to this method.
    return FranChiseFindList::addListNode(entry);
}
