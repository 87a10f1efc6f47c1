// The framework's modal message box and the base of its popups: a message, one or two captioned
// buttons, and a callback for each; it answers the back key while it is the top of the stack.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCModalLayer.h"

class GCFontDefinition;
class LabelSprite;
class RewardData;
namespace engine {
class Label;
}

// The framework's one-operation close interface.
class GCCloseDelegate {
public:
    virtual void close() = 0;
};

class GCPopUp : public GCModalLayer, public GCCloseDelegate {
public:
    using Callback = std::function<void()>;
    using EventType = engine::extension::Control::EventType;

    // Two buttons captioned with client texts 3 and 4.
    static GCPopUp* create(const std::string& message, const Callback& ok, const Callback& close);
    // One button captioned with client text 3.
    static GCPopUp* create(const std::string& message, const Callback& ok);
    static GCPopUp* createWithButtonMsg(const std::string& message, const std::string& caption1,
                                        const std::string& caption2, const Callback& ok,
                                        const Callback& close);
    static GCPopUp* createWithButtonMsg(const std::string& message, const std::string& caption1,
                                        const Callback& ok);

    ~GCPopUp() override;

    bool init(const std::string& message, const std::string& caption1, const std::string& caption2,
              const Callback& ok, const Callback& close);
    bool init(const std::string& message, const std::string& caption1, const Callback& ok);
    // The dim layer and the back-key registration only.
    bool init() override;

    void close() override;
    virtual void clickClose(engine::Ref* sender, EventType event);
    virtual void clickOk(engine::Ref* sender, EventType event);
    virtual void setImage(const std::string& message, const std::string& caption1,
                          const std::string& caption2);

    void setBaseImage(const std::string& message, GCFontDefinition* definition, const std::string& titleImage,
                      const std::string& caption1, const std::string& caption2);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    // Leaving the scene while still on the back-key stack takes the popup off it.
    void onExit() override;

    void setBackKeyCancel(bool on) { backKeyCancel = on; }
    // Off the back-key stack now; a later close leaves the stack alone.
    void removeKeyBackManager();

    engine::Node* createRewardPan(const std::vector<RewardData>& rewards);
    void createRewardLayer(engine::Node* strip, const engine::Vec2& position, int type, int quantity,
                           int number);

    engine::Node* getBackground() const { return background; }

    // The big window frame: "bg_tab_popup_big.png" over 1314 x 1030 (the frame takes the picture's
    // width), centred in `owner` and added to it; with a close handler, the close button at
    // (W - 30, H - 40) calling it on `target`. Each window places its own title.
    static engine::Node* makeBigFrame(engine::Node* owner, engine::Ref* target,
                                      engine::extension::Control::Handler close);
    // The close button of a framed window, at (W - 30, H - 40) of `frame`, calling `close` on
    // `target`; null when its picture is missing.
    static engine::Node* addFrameCloseButton(engine::Node* frame, engine::Ref* target,
                                             engine::extension::Control::Handler close);

protected:
    GCPopUp() = default;
    // The big frame as this popup's `background`, with or without the close button (clickClose).
    engine::Node* setBigFrame(bool withCloseButton);
    void leaveKeyBackStack();

    bool backKeyCancel = false;
    int okClickCount = 0;
    int closeClickCount = 0;
    float messageHeight = 0;
    engine::Node* background = nullptr;
    engine::Label* messageLabel = nullptr;
    LabelSprite* messageLabelSprite = nullptr;
    bool keyBackRemoved = false;
    Callback okCallback;
    Callback closeCallback;

private:
    bool onKeyBackStack = false;
    template <class Init>
    static GCPopUp* make(Init init);
};
