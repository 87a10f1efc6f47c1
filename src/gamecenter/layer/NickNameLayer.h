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
class LabelScale9Sprite;
namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

// The account popups' frame: the dim full-window layer on the back-key stack, the framed window
// with its tab bar, title, close button and character.
class GCAccountFrame : public GCModalLayer, public GCEditBoxLayerDelegate, public GCCloseDelegate {
public:
    using Step = std::function<void()>;
    using EventType = engine::extension::Control::EventType;

    // The frame's size: tall enough that the title at (657, 1023), 70 points with its outline,
    // stands inside it, and short enough that the frame, centred, keeps the title and the close
    // button on a screen 1080 high.
    static constexpr float kFrameWidth = 1315;
    static constexpr float kFrameHeight = 1071;

    // One made but never shown still leaves the back-key stack when it goes.
    ~GCAccountFrame() override;
    // The transparent full-window layer, on the back-key stack; reports "join_try".
    bool init() override;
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

    // The Japanese popups' pencil mark on a field, a quarter of its size in from the lower right.
    static void createEditImage(engine::Node* field, float right, float bottom);
    // A label of a preset in the frame's font, centred in its box.
    static engine::Label* makeLabel(const std::string& text, int preset,
                                    const engine::Size& box = engine::Size::ZERO);
    // One mask per character of a password.
    static std::string maskOf(const std::string& password);
    // A password of 6 to 8 characters, each a single byte.
    static bool isPasswordAllowed(const std::string& password);

protected:
    // Creates a popup of class T with its steps and builds its screen.
    template <class T>
    static T* make(const Step& next, const Step& cancel) {
        T* popup = engine::createWithInit<T>();
        if (!popup) return nullptr;
        popup->setSteps(next, cancel);
        popup->setImage();
        return popup;
    }
    // A sign-up succeeded: "login_create" is cleared; the next step at once in the global edition,
    // after the welcome elsewhere.
    void signedUp();
    // A popup of this text over the running scene whose OK runs the next step; this popup stays
    // under it until then.
    void nextAfter(int text);
    // The frame with the title of this downloaded text.
    void setFrameImage(int titleText);
    // The Japanese popups' speech balloon with a downloaded text.
    void setBalloon(int text);
    // A "btn_basic_normal.png" button with a downloaded caption.
    engine::Node* addButton(int text, float x, float y, engine::extension::Control::Handler handler);
    // A caption anchored at its middle right.
    void addCaption(int text, float x, float y);
    // A text field anchored at its middle left, with the pencil mark.
    LabelScale9Sprite* addField(const engine::Size& size, float x, float y,
                                const std::function<void(engine::Ref*)>& tap);
    void setSteps(const Step& next, const Step& cancel) {
        nextStep = next;
        cancelStep = cancel;
    }

    engine::Scale9Sprite* frame = nullptr;

private:
    Step nextStep;
    Step cancelStep;
    bool closed = false;
    bool offStack = true;  // until init() puts it on
};

class NickNameLayer : public GCAccountFrame {
public:
    static NickNameLayer* create(const Step& next = Step(), const Step& cancel = Step());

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
