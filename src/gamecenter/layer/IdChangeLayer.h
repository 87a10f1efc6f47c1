// The Japanese edition's ID login: the account's ID and password take the account over on this
// device; on success the login chain goes on as after a sign-up, without a welcome.
#pragma once

#include <string>

#include "gamecenter/layer/NickNameLayer.h"

class IdChangeLayer : public GCAccountFrame {
public:
    static IdChangeLayer* create(const Step& next = Step(), const Step& cancel = Step());

    void setImage();
    void clickVisibleId(engine::Ref* sender);
    void clickVisiblePw(engine::Ref* sender);
    void subMit(engine::Ref* sender, EventType event);
    void complete(int tag, const std::string& text) override;
    // The ID login succeeded; the router has stored the account.
    virtual void successNetwork();
    using GCAccountFrame::cancel;

    LabelScale9Sprite* getIdField() const { return idField; }
    LabelScale9Sprite* getPwField() const { return pwField; }
    engine::Node* getSubmitButton() const { return submitButton; }

private:
    LabelScale9Sprite* idField = nullptr;
    LabelScale9Sprite* pwField = nullptr;
    engine::Node* submitButton = nullptr;
    std::string password;
};
