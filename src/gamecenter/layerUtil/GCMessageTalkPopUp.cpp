#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/InfoLayer.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTalkLayer.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

constexpr const char* kConfirm = "gamecenter/sound/fx_ui_button_06_confirm.ogg";

}  // namespace

GCMessageTalkPopUp* GCMessageTalkPopUp::create(engine::Node* owner, const InfoListData& row,
                                               const std::function<void()>& exitCallback) {
    auto* popup = new GCMessageTalkPopUp();
    if (!popup->GCPopUp::init()) {
        delete popup;
        return nullptr;
    }
    popup->owner = owner;
    popup->exitCallback = exitCallback;
    popup->partnerData = row;
    popup->setImage();
    popup->requestTalkList();
    popup->autorelease();
    return popup;
}

GCMessageTalkPopUp::~GCMessageTalkPopUp() {
    if (moreMenu) moreMenu->release();
}

void GCMessageTalkPopUp::setImage() {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    setBigFrame(true);
    const float w = background->getContentSize().width;

    engine::Label* title = engine::Label::createWithTTF(text(97), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, styles->preset(3));
    title->setPosition(Vec2(658, 1011));
    background->addChild(title);

    pictureButton = GCPictureButtonLayer::create(partnerData.id, nullptr);
    if (pictureButton) {
        pictureButton->fitSize(Size(124, 124));
        pictureButton->setPosition(Vec2(192, 831));
        background->addChild(pictureButton);
    }

    nickNameLabel = engine::Label::createWithTTF(text(97), "fonts/GodoB.ttf", 48, Size::ZERO,
                                                 engine::TextHAlignment::LEFT);
    nickNameLabel->setAnchorPoint(Vec2(0, 0.5f));
    GCCommonUtil::setLabelFontDefinition(nickNameLabel, styles->preset(43));
    nickNameLabel->setPosition(Vec2(271, 831));
    background->addChild(nickNameLabel);

    const std::string buttonImage = GCCommonUtil::gcImageFilePath(13, "btn_rect_small_normal.png");
    blockButton = GCCommonUtil::makeControlButtonLabelSprite(
        buttonImage, text(94), styles->preset(8), this, cccontrol_selector(GCMessageTalkPopUp::clickButton));
    if (blockButton) {
        blockButton->setPosition(Vec2(787, 831));
        background->addChild(blockButton);
    }
    sendButton =
        GCCommonUtil::makeControlButtonLabelSprite(buttonImage, text(98), styles->preset(8), this,
                                                   cccontrol_selector(GCMessageTalkPopUp::clickSendMessage));
    if (sendButton) {
        sendButton->setPosition(Vec2(1117, 831));
        background->addChild(sendButton);
    }

    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(9, "bg_dashline_popup_big.png"))) {
        line->setPosition(Vec2(w / 2, 757));
        background->addChild(line);
    }

    scrollView = makeList(background, Size(1256, 686), Vec2(w / 2, 400));

    moreMenu = makeMoreItem([this](engine::Ref* sender) { clickAddList(sender); });
}

void GCMessageTalkPopUp::requestTalkList() {
    resetScroll = true;
    scrollView->removeAllItem();
    GCPacketUtil::getInstance()->requestMessageTalkList(this, partnerData.id, 0);
}

void GCMessageTalkPopUp::setJsonDataList(const Json::Value& reply) {
    scrollView->removeItem(moreMenu);
    if (pictureButton) pictureButton->requestGetPicture(replyval::textOf(reply, "buddy_id"), true);
    nickNameLabel->setString(replyval::textOf(reply, "buddy_nick"));
    if (sendButton) sendButton->setVisible(replyval::intOf(reply, "type") != 0);
    refreshButton(replyval::intOf(reply, "block_flag") != 0);
    if (auto* info = dynamic_cast<InfoLayer*>(owner))
        if (GCTapLayer* tabs = info->getTapLayer())
            if (GCToggleLayer* inbox = tabs->getToggleLayerIndex(2))
                inbox->setNewSelect(replyval::intOf(reply, "new_msg") != 0);
    const Json::Value& rows = jsonval::member(reply, "msg_list");
    if (rows.isArray()) {
        GCScrollView::Batch batch(scrollView);
        for (const Json::Value& element : rows) {
            TalkListData row;
            row.setJsonData(element);
            addList(row);
        }
        if (rows.size() > 19) scrollView->addItem(moreMenu);
    }
    if (resetScroll) {
        scrollView->scrollTop();
        resetScroll = false;
    }
}

void GCMessageTalkPopUp::addList(const TalkListData& row) {
    if (GCTalkLayer* talk = GCTalkLayer::create(row, 1046, nullptr)) scrollView->addItem(talk);
}

void GCMessageTalkPopUp::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirm);
    const int last = scrollView->getLastIndex() - 1;
    auto* row = dynamic_cast<GCTalkLayer*>(scrollView->getItemIndex(last > 0 ? last : 0));
    if (!row) return;
    GCPacketUtil::getInstance()->requestMessageTalkList(this, partnerData.id, row->getListData().msg_no);
}

void GCMessageTalkPopUp::clickSendMessage(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    GCEditBoxLayer::createEditBox(this, "", 0);
}

void GCMessageTalkPopUp::clickButton(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    if (blockButton && blockButton->getTag() == 1)
        GCPacketUtil::getInstance()->requestMessageUnBlock(this, partnerData.id);
    else
        GCPacketUtil::getInstance()->requestMessageBlock(this, partnerData.id);
}

void GCMessageTalkPopUp::refreshButton(bool blocked) {
    if (!blockButton) return;
    GCCommonUtil::setControlButtonLabelName(blockButton, text(blocked ? 95 : 94));
    blockButton->setTag(blocked ? 1 : 0);
}

void GCMessageTalkPopUp::clickClose(engine::Ref*, EventType) {
    if (exitCallback) exitCallback();
    close();
}

void GCMessageTalkPopUp::complete(int, const std::string& typed) {
    if (!checkTypedTextLength(typed)) return;
    GCPacketUtil::getInstance()->requestSendMessage(this, partnerData.id, typed);
}

void GCMessageTalkPopUp::cancel(int) {}
