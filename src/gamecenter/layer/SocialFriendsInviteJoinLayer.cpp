/*
 * Shows a one-time screen where the player may enter a nickname to join the friend invitation, or
 * skip it. The name is typed in an edit box that reports back through complete, and clickSubMit
 * checks it before sending the request. A successful reply, the skip button and the close button
 * all end in next(), which records the screen as played, runs the caller's next step and closes. A
 * refused name keeps the screen open for another try.
 */
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

}  // namespace

// False until next() has run once on this device. Skipping or closing the screen sets the flag
// just as joining does.
bool SocialFriendsInviteJoinLayer::IsPlayed() {
    return engine::UserDefault::getInstance()->getBoolForKey(kPlayedKey, false);
}

// `next` is captured by reference, so the setup step has to run before create() returns; _next
// then keeps a copy of its own.
SocialFriendsInviteJoinLayer* SocialFriendsInviteJoinLayer::create(const std::function<void()>& next) {
    return make<SocialFriendsInviteJoinLayer>([&next](SocialFriendsInviteJoinLayer* screen) {
        screen->_next = next;
        screen->setImage();
    });
}

// Building the content is left to the setup step in create(), which stores _next first.
bool SocialFriendsInviteJoinLayer::init() {
    if (!engine::LayerColor::init()) return false;
    joinKeyBackStack();
    return true;
}

void SocialFriendsInviteJoinLayer::setImage() {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    // The account windows' frame, so the title stands inside it.
    engine::Node* frame = addFrame(Size(GCAccountFrame::kFrameWidth, GCAccountFrame::kFrameHeight));
    const Size f = frame->getContentSize();
    addTopStrip(frame, GCCommonUtil::gcImageFilePath(0, "bg_tab_popup_regular.png"), Size(f.width, 125));
    engine::Label* title = engine::Label::createWithTTF(text(718), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, styles->preset(3));
    title->setPosition(Vec2(657, 1023));
    frame->addChild(title);

    if (engine::Sprite* character =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(20, "newprofile_cha.png"))) {
        character->setPosition(Vec2(257, 449));
        frame->addChild(character);
    }
    addCloseButton(frame, GCCommonUtil::gcImageFilePath(17, "btn_exit_normal.png"),
                   Vec2(f.width - 30, f.height - 40),
                   cccontrol_selector(SocialFriendsInviteJoinLayer::clickClose));
    // Serves as both the button that opens the edit box and the place where the typed name is
    // kept. It can be null when it could not be made, so its other users check it or fall back to
    // an empty name.
    _nameField = GCCommonUtil::makeEmptyButtonWithLabelSprite(
        GCCommonUtil::gcImageFilePath(20, "newprofile_name.png"), "", styles->preset(93),
        [this](engine::Ref* sender) { clickViisibleNickName(sender); });
    if (_nameField) {
        _nameField->setPosition(Vec2(729, 231));
        frame->addChild(_nameField);
    }

    // The balloon has no handler and acts as a plain picture. The speech label is its child, so
    // without the balloon there is no label and _speechLabel is not set here.
    engine::MenuItemImage* balloon = GCCommonUtil::makeMenuItemImage(
        GCCommonUtil::gcImageFilePath(20, "newprofile_scrpy_normal.png"),
        GCCommonUtil::gcImageFilePath(20, "newprofile_scrpy_touch.png"), nullptr);
    if (balloon) {
        balloon->setPosition(Vec2(845, 590));
        engine::Menu* menu = engine::Menu::create();
        menu->setPosition(Vec2(0, 0));
        menu->addChild(balloon);
        frame->addChild(menu);
        const Size b = balloon->getContentSize();
        _speechLabel =
            engine::Label::createWithTTF(text(719), "fonts/GodoB.ttf", 48, Size(700, 329),
                                         engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        GCCommonUtil::setLabelFontDefinition(_speechLabel, styles->preset(91));
        _speechLabel->setPosition(Vec2(b.width / 2 + 26, b.height / 2));
        balloon->addChild(_speechLabel);
    }

    // The text number decides both caption and handler: 20 gives the submit button, 720 the skip
    // button below it.
    const std::pair<int, Vec2> buttons[] = {{20, Vec2(1145, 240)}, {720, Vec2(1145, 98)}};
    for (const auto& b : buttons) {
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png"), text(b.first), styles->preset(1), this,
            b.first == 20 ? cccontrol_selector(SocialFriendsInviteJoinLayer::clickSubMit)
                          : cccontrol_selector(SocialFriendsInviteJoinLayer::clickSkip));
        if (!button) continue;
        button->setPosition(b.second);
        frame->addChild(button);
    }
    engine::Label* note =
        engine::Label::createWithTTF(text(270), "fonts/GodoB.ttf", 48, Size(525, 0),
                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(note, styles->preset(92));
    note->setPosition(Vec2(729, 97));
    frame->addChild(note);
}

// Opens the edit box with the current name, so the player edits it instead of starting over. The
// nickname length limit is applied here and not checked again in clickSubMit.
void SocialFriendsInviteJoinLayer::clickViisibleNickName(engine::Ref*) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    GCEditBoxLayer::createEditBoxWithMaxLength(this, GCInfo::getInstance()->getNickNameMaxLength(),
                                               _nameField ? _nameField->getString() : "", 0);
}

// Takes the typed text as it is; the checks wait until submit. Results with a tag other than 0 are
// ignored.
void SocialFriendsInviteJoinLayer::complete(int tag, const std::string& typed) {
    if (tag == 0 && _nameField) _nameField->setString(typed.c_str());
}

// Dismissing the edit box keeps the earlier name and stays on the screen, unlike cancel() without
// an argument, which leaves it.
void SocialFriendsInviteJoinLayer::cancel(int) {}

void SocialFriendsInviteJoinLayer::clickSubMit(engine::Ref*, engine::extension::Control::EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    const std::string name = _nameField ? _nameField->getString() : "";
    // The minimum is counted in characters, not bytes: "é" takes two bytes but counts as one, so
    // it is refused with text 33 outside Japan and passes this check in the Japan edition.
    const int shortest = edition::is(edition::Japan) ? 1 : 2;
    // Holds the text number of the first check that fails; 0 means the name is accepted. The empty
    // name is tested first so that it gets its own message instead of the one for short names.
    int refusal = 0;
    if (name.empty())
        refusal = 721;
    else if (textfmt::utf8Count(name.c_str()) < shortest)
        refusal = 33;
    else if (GCCommonUtil::ccContainPua(name.c_str(), static_cast<int>(name.size())))
        refusal = 34;
    // Returns even when the popup could not be made, so a refused name is not sent.
    if (refusal) {
        if (GCPopUp* popup = GCPopUp::create(text(refusal), nullptr)) addChild(popup);
        return;
    }
    // The screen stays open while the request runs; successNetwork() moves on.
    GCPacketUtil::getInstance()->requestSocialInviteJoin(this, name);
}

void SocialFriendsInviteJoinLayer::clickSkip(engine::Ref*, engine::extension::Control::EventType) {
    next();
}

void SocialFriendsInviteJoinLayer::clickClose(engine::Ref*, engine::extension::Control::EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    cancel();
}

void SocialFriendsInviteJoinLayer::successNetwork() {
    next();
}

// Closing counts as finishing: the flag is set and the next step runs, so the flow that opened
// this screen continues.
void SocialFriendsInviteJoinLayer::cancel() {
    next();
}

// Several paths lead here and can overlap, such as a skip while the join request is still running,
// followed by its reply. _done lets the first one through and stops the rest, so the next step
// runs once.
void SocialFriendsInviteJoinLayer::next() {
    if (_done) return;
    _done = true;
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kPlayedKey, true);
    // Written out before the next step runs, so the flag is already stored whatever that step
    // does.
    settings->flush();
    // Held while the next step runs: it may take the screen's parent down.
    retain();
    // A local copy keeps the function alive while it runs, even if _next is changed meanwhile.
    const std::function<void()> step = _next;
    if (step) step();
    // Closing after the step keeps this screen up until the next one has been started.
    close();
    // May destroy the screen, so no member may be touched after it.
    release();
}
