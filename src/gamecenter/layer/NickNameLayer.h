// The nickname popup of a new player (every edition but the Japanese one): the name field, the
// submit that signs up, and the welcome. It also sets up the account popup frame that the
// Japanese ID, sign-up and password popups share.
#pragma once

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class LabelSprite;
namespace engine {
class Scale9Sprite;
}

// The account popups' frame: the dim full-window layer on the back-key stack, the framed window
// with its tab bar, title, close button and character.
class GCAccountFrame : public GCModalLayer, public GCEditBoxLayerDelegate, public GCCloseDelegate {
public:
    using Step = std::function<void()>;
    using EventType = engine::extension::Control::EventType;

    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;
    void cancel(int tag) override;
    void close() override;
    // Runs the next step (when set), then closes.
    void next();
    // Runs the cancel step (when set), then closes.
    void cancel();
    void clickClose(engine::Ref* sender, EventType event);

    engine::Scale9Sprite* getFrame() const { return frame; }

protected:
    // The transparent full-window layer, on the back-key stack.
    bool initFrameLayer();
    // The frame with the title of this downloaded text.
    void setFrameImage(int titleText);
    void setSteps(const Step& next, const Step& cancel) {
        nextStep = next;
        cancelStep = cancel;
    }

    engine::Scale9Sprite* frame = nullptr;

private:
    Step nextStep;
    Step cancelStep;
    bool closed = false;
    bool offStack = false;
};

class NickNameLayer : public GCAccountFrame {
public:
    static NickNameLayer* create(const Step& next = Step(), const Step& cancel = Step());

    bool init() override;
    void setImage();
    void clickViisibleNickName(engine::Ref* sender);
    void subMit(engine::Ref* sender, EventType event);
    // The sign-up succeeded.
    virtual void successNetwork();
    void welcome();
    void complete(int tag, const std::string& text) override;
    using GCAccountFrame::cancel;

    LabelSprite* getNameField() const { return nameField; }
    engine::Node* getSubmitButton() const { return submitButton; }

private:
    LabelSprite* nameField = nullptr;
    engine::Node* hintLabel = nullptr;
    engine::Node* submitButton = nullptr;
};
