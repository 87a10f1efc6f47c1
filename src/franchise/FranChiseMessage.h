// The franchise chat: the members' messages newest first, polled every 3 s, one older page through
// the "more" row, an input bar with its send button, and on some rows the button that opens the
// join-request popup for the member who wrote the row.
#pragma once

#include <json/json.h>

#include <memory>
#include <set>
#include <string>

#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCScrollMenu;
class GCScrollView;
namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class FranChiseMessage : public GCPopUp, public GCEditBoxLayerDelegate {
public:
    static constexpr int kPollingTag = 3893;
    static constexpr int kAcceptButtonTag = 20203;
    static constexpr float kPollingDelay = 3.0f;

    static FranChiseMessage* create();
    ~FranChiseMessage() override;

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;

    // One row of "msg_list".
    engine::Node* addMessageListNode(const Json::Value& row);

    void requestMessageList();
    // A reply of the poll channel; `firstPage` when it was asked on an empty list.
    void responseDisplayData(engine::HttpClient* client, engine::HttpResponse* response, bool firstPage);
    void startPolling();
    // The reply of the player's own message.
    virtual void startPollingWithSendMsg();
    void stopPolling();
    void polling();
    // The older page.
    virtual void setJsonData(const Json::Value& reply);

    void clickMessage(engine::Ref* sender, EventType event);
    void clickSendMessage(engine::Ref* sender, EventType event);
    void clickClosePopUp(engine::Ref* sender, EventType event);
    void clickAcceptPopUp(engine::Ref* sender, EventType event);
    void clickAddList(engine::Ref* sender);
    void completeAccepte(int no);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    // Stops polling and drops the replies of every request sent so far before the popup goes.
    void close() override;
    void onExit() override;

    GCScrollView* getMessageList() const { return messageList; }
    GCScrollMenu* getMoreMenu() const { return moreMenu; }
    engine::extension::ControlButton* getInputBar() const { return inputBar; }
    bool getIsFirstLoad() const { return isFirstLoad; }
    bool getIsPollingStopped() const { return isPollingStopped; }

protected:
    FranChiseMessage() = default;
    // The popup built, no request sent.
    bool start();

private:
    // Inserts the rows of "msg_list" not listed yet: at the top in the reply's order, or appended.
    int insertRows(const Json::Value& reply, bool append);
    void forgetEntry();

    GCScrollView* messageList = nullptr;
    GCScrollMenu* moreMenu = nullptr;
    bool isFirstLoad = false;
    bool isAfterSend = false;
    engine::extension::ControlButton* inputBar = nullptr;
    bool isPollingStopped = true;

    // The player's entry since the popup opened; the bar shows the hint until there is one.
    bool hasEntry = false;
    // The older page came: the "more" row is gone for good.
    bool morePageTaken = false;
    // The "no" of every row listed.
    std::set<std::string> listed;
    // Held by the poll handlers and the join-request callback; let go when the popup leaves the
    // scene, so that neither reaches a chat that has gone.
    std::shared_ptr<FranChiseMessage*> alive = std::make_shared<FranChiseMessage*>(this);
    GCEditBoxLayer* entry = nullptr;
};
