// The logout question: OK signs out of Ridiv when that is the platform, then resets the account.
#pragma once

#include "gamecenter/layerUtil/GCAccountPopUp.h"

class GCLogOutPopUp : public GCAccountPopUp {
public:
    static GCLogOutPopUp* create();

    void clickOk(engine::Ref* sender, EventType event) override;
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    void clickLogOutOk();
    void setJsonLogoutData(const Json::Value& data);

private:
    friend class GCAccountPopUp;
    GCLogOutPopUp() = default;
};
