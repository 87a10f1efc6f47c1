// The framework's text-entry popup: a dimmed frame with a text box, OK and cancel. The engine's
// edit box inside is invisible and only receives the typing; the popup shows the text in its own
// wrapped label with a character counter, and reports OK or cancel to its listener by tag. Its
// password form shows masks instead of the text.
#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Label;
}

// The listener of the text-entry popup.
class GCEditBoxLayerDelegate {
public:
    // The player confirmed a text of at least one character.
    virtual void complete(int tag, const std::string& text) = 0;
    virtual void cancel(int tag) = 0;
};

class GCEditBoxLayer : public engine::Layer, public engine::ui::EditBoxDelegate {
public:
    using EventType = engine::extension::Control::EventType;

    // Both open the popup on the running scene; a maximum length of 0 or less keeps the default
    // (100 characters, 150 in the global edition).
    static void createEditBox(GCEditBoxLayerDelegate* delegate, const std::string& text, int tag);
    static void createEditBoxWithMaxLength(GCEditBoxLayerDelegate* delegate, int maxLength,
                                           const std::string& text, int tag);
    // The password form: the engine's box takes a password and the label shows one mask per
    // character; the text itself is kept apart and handed only to the listener.
    static void createPasswordEditBox(GCEditBoxLayerDelegate* delegate, const std::string& text, int tag);
    static GCEditBoxLayer* create(int maxLength);
    static constexpr const char* kMask = "\u25CF";
    ~GCEditBoxLayer() override;

    void setImage(int maxLength);
    void setDelegate(GCEditBoxLayerDelegate* listener) { delegate = listener; }
    // Long runs without a blank are cut by blanks every 43 characters; the counter is not touched.
    void setString(const char* text);
    std::string getString() const;
    void refreshLengthLabel();

    void complete(engine::Ref* sender, EventType event);
    void cancel(engine::Ref* sender, EventType event);
    void close();

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void setPasswordForm();
    bool isPasswordForm() const { return passwordForm; }
    // What the player sees in the box.
    std::string getShownString() const;
    int getMaxLength() const { return maxLength; }
    engine::Label* getLengthLabel() const { return lengthLabel; }
    engine::ui::EditBox* getEditBox() const { return editBox; }

private:
    GCEditBoxLayer();

    engine::Label* textLabel = nullptr;
    engine::Label* lengthLabel = nullptr;
    GCEditBoxLayerDelegate* delegate = nullptr;
    bool hasText = false;
    bool passwordForm = false;
    std::string secret;
    int maxLength = 100;
    engine::ui::EditBox* editBox = nullptr;
    bool onKeyBackStack = false;
};
