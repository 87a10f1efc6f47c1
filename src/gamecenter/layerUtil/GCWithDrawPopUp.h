// The withdrawal question: OK asks once more, then signs out of the platform and asks the server to
// delete the account; a successful reply resets the account.
#pragma once

#include "gamecenter/layerUtil/GCAccountPopUp.h"

class GCWithDrawPopUp : public GCAccountPopUp {
public:
    static GCWithDrawPopUp* create();

    void clickOk(engine::Ref* sender, EventType event) override;
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    void clickWithDrawOk();
    // Sends the withdrawal request.
    void setJsonLogoutData(const Json::Value& data);
    // The server's successful withdrawal reply.
    void setJsonWithDrawData(const Json::Value& data);

private:
    friend class GCAccountPopUp;
    GCWithDrawPopUp() = default;
};
