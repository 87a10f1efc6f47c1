// The lottery's help page: a full-screen page with a title bar, a close button and a web view of the
// help address; the back key (6) and key 47 close it.
#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCModalLayer.h"

class GCWebView;

class LotteryHelpWebViewLayer : public GCModalLayer {
public:
    using EventType = engine::extension::Control::EventType;

    static LotteryHelpWebViewLayer* create(engine::Node* opener, const std::string& url);
    ~LotteryHelpWebViewLayer() override;
    using GCModalLayer::init;
    bool init(const std::string& url);
    void setUrl(const std::string& url) { _url = url; }
    void setImage();
    void close(engine::Ref* sender, EventType event);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    // Leaving the scene while still on the back-key stack takes the page off it.
    void onExit() override;

    const std::string& getUrl() const { return _url; }
    GCWebView* getWebView() const { return _webView; }

private:
    void leaveKeyBackStack();

    std::string _url;
    GCWebView* _webView = nullptr;
    engine::Node* _opener = nullptr;  // not owned
    bool _onKeyBackStack = false;
};
