// The Japanese edition's password popup: the signed-in account's ID and a new password, sent with
// the session. It has a next step only: closing it runs nothing.
#pragma once

#include <functional>
#include <string>

#include "gamecenter/layer/NickNameLayer.h"

class PasswordEditLayer : public GCAccountFrame {
public:
    static PasswordEditLayer* create(const std::function<void()>& next);

    void setImage();
    void clickVisiblePw(engine::Ref* sender);
    void subMit(engine::Ref* sender, EventType event);
    void complete(int tag, const std::string& text) override;
    // The password was set.
    virtual void successNetwork();
    using GCAccountFrame::cancel;

    engine::Label* getIdLabel() const { return idLabel; }
    LabelScale9Sprite* getPwField() const { return pwField; }
    engine::Node* getSubmitButton() const { return submitButton; }
    engine::Node* getCancelButton() const { return cancelButton; }

private:
    engine::Label* idLabel = nullptr;
    LabelScale9Sprite* pwField = nullptr;
    engine::Node* submitButton = nullptr;
    engine::Node* cancelButton = nullptr;
    std::string password;
};
