// Full-screen server pages with a bottom bar: the system notice of the start-up (end the game or
// go on) and the daily notices, one page each with a "not again today" box kept until 4 o'clock.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCModalLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GCWebView;

class GCSystemWebViewLayer : public GCModalLayer {
public:
    using EventType = engine::extension::Control::EventType;
    // `owner` (not retained) is the login layer or the packet builder.
    static GCSystemWebViewLayer* create(engine::Node* owner, const std::string& address, int closeSwitch,
                                        int goGameSwitch);
    void setUrl(const std::string& address) { url = address; }
    void close(engine::Ref* sender, EventType event);
    void goGame(engine::Ref* sender, EventType event);

    GCWebView* getWebView() const { return webView; }
    engine::Node* getCloseButton() const { return closeButton; }
    engine::Node* getGoGameButton() const { return goGameButton; }
    engine::Node* getBar() const { return bar; }

private:
    void setImage(int closeSwitch, int goGameSwitch);

    std::string url;
    GCWebView* webView = nullptr;
    engine::Node* ownerNode = nullptr;
    engine::Node* closeButton = nullptr;
    engine::Node* goGameButton = nullptr;
    engine::Node* bar = nullptr;
};

class GCNoticeWebViewLayer : public GCModalLayer {
public:
    using EventType = engine::extension::Control::EventType;

    ~GCNoticeWebViewLayer() override;
    static GCNoticeWebViewLayer* create(const std::function<void()>& closeCallback, bool forceShow);
    // The OK button and the paging step.
    void next(engine::Ref* sender, EventType event);
    void checkShowToday();
    void clickCheckBox(engine::Ref* sender);
    void close();
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;

    // The stored day of the last reset and a notice's "show" flag.
    static std::string todayText();
    static std::string flagKey(int notifyNo);

    GCWebView* getWebView() const { return webView; }
    engine::Label* getPageLabel() const { return pageLabel; }
    engine::Sprite* getCheckMark() const { return checkMark; }
    engine::Node* getCheckBox() const { return checkBox; }
    int getPageIndex() const { return pageIndex; }

private:
    void setImage();
    void leaveKeyBackStack();

    int closeCallbackCount = 0;
    std::function<void()> closeCallback;
    GCWebView* webView = nullptr;
    int pageIndex = 0;
    engine::Label* pageLabel = nullptr;
    engine::Sprite* checkMark = nullptr;
    bool forceShow = false;
    engine::Node* checkBox = nullptr;
    bool onKeyBackStack = false;
    bool closing = false;
};
