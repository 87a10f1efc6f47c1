// Server pages inside the game: GCWebView holds the native page of one address; GCListWebView is
// the modal window with a title, a close button, a page area, arrows and a page counter over a
// list of addresses, and the seven windows below fix its title and where the addresses come from.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCModalLayer.h"

namespace engine {
class Label;
namespace ui {
class WebView;
}
}  // namespace engine

class GCWebView : public engine::Layer {
public:
    static GCWebView* create(const std::string& url, const engine::Size& size);
    void setImage(const engine::Size& size);
    void setUrl(const std::string& address) { url = address; }
    const std::string& getUrl() const { return url; }
    // Loads the stored address; one that is not http, https or "about:blank" is refused (logged
    // by its scheme) and the page stays as it was.
    void loadUrl();
    void setVisible(bool visible) override;
    engine::ui::WebView* getNativeView() const { return nativeView; }
    static bool isLoadableUrl(const std::string& address);

private:
    std::string url;
    engine::ui::WebView* nativeView = nullptr;
};

class GCListWebView : public GCModalLayer {
public:
    using EventType = engine::extension::Control::EventType;

    ~GCListWebView() override;
    using GCModalLayer::init;
    virtual bool init(const std::string& windowTitle, const std::vector<std::string>& addresses);
    virtual void setImage();
    virtual void next(engine::Ref* sender, EventType event);
    virtual void prev(engine::Ref* sender, EventType event);
    virtual void clickClose(engine::Ref* sender, EventType event);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    void onExit() override;

    GCWebView* getWebView() const { return webView; }
    int getPageIndex() const { return pageIndex; }
    engine::Label* getPageLabel() const { return pageLabel; }
    engine::Node* getBackground() const { return background; }
    engine::Node* getLeftArrow() const { return leftArrow; }
    engine::Node* getRightArrow() const { return rightArrow; }
    const std::string& getTitle() const { return title; }

protected:
    // Arrows and counter shown whatever the number of pages.
    bool alwaysPaged = false;

private:
    void showPage();
    void leaveKeyBackStack();

    GCWebView* webView = nullptr;
    int pageIndex = 0;
    engine::Label* pageLabel = nullptr;
    std::string title;
    std::vector<std::string> urls;
    engine::Node* background = nullptr;
    engine::Node* leftArrow = nullptr;
    engine::Node* rightArrow = nullptr;
    bool onKeyBackStack = false;
};

// A list web view titled with downloaded text `TitleText` (0: no title).
template <class Window, int TitleText>
class GCTitledWebView : public GCListWebView {
public:
    static Window* create(const std::vector<std::string>& addresses);
    static Window* create(const std::string& address) { return create(std::vector<std::string>{address}); }
};

// The event notices of the notice request ("noti_list").
class GCEventNoticeWebViewLayer : public GCTitledWebView<GCEventNoticeWebViewLayer, 626> {};
// The question-and-answer page ("jpqna_url").
class GCQnaWebViewLayer : public GCTitledWebView<GCQnaWebViewLayer, 627> {};
// An event mission's story.
class GCEventMissionStoryViewLayer : public GCTitledWebView<GCEventMissionStoryViewLayer, 298> {};
// The bonus event of the main screen's bar, untitled.
class GCBonusEventDescViewLayer : public GCTitledWebView<GCBonusEventDescViewLayer, 0> {};
// The friends manager's help ("jpfriendsmanage_help_url").
class GCJpFriendsManageHelpViewLayer : public GCTitledWebView<GCJpFriendsManageHelpViewLayer, 628> {};
// An event window's banner page.
class GCJpEventDescViewLayer : public GCTitledWebView<GCJpEventDescViewLayer, 600> {};
// The rank tabs' reward information.
class GCJpEventRewardInfoViewLayer : public GCTitledWebView<GCJpEventRewardInfoViewLayer, 639> {};

// The friend ranking's reward pages ("notify"): the list window titled with text 151, its arrows
// and counter always shown. Made from an empty list it builds nothing and leaves the scene as soon
// as it is added.
class GCRankingRewardViewLayer : public GCListWebView {
public:
    static GCRankingRewardViewLayer* create(const std::vector<std::string>& addresses);
    void onEnter() override;

private:
    bool empty = false;
};
