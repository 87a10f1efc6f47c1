// The player's own profile editor, one body for both editions: picture, nickname plate, greeting
// box and, outside the Japanese edition, the gender, birth-year and location fields with their
// choosers. What the Japanese editor does differently is one row of Edition.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class GCPictureLayer;
class ProfileData;
namespace engine {
class Label;
}

template <class Editor>
Editor* makeProfileEditor(const std::function<void()>& done, bool editMode);

class GCProfileEditBody : public GCModalLayer, public GCEditBoxLayerDelegate, public GCCloseDelegate {
public:
    using EventType = engine::extension::Control::EventType;
    using Button = engine::extension::ControlButton;

    struct Edition {
        bool fields;      // gender, birth year and location with their choosers
        bool nickInEdit;  // the nickname plate can be tapped in edit mode
        bool askPicture;  // the picture option is asked before the album opens
        int nickTag;      // text-entry tags: nickname, greeting, location
        int mentionTag;
        int locationTag;
        const char* box;  // the greeting box's pictures
        const char* boxTouch;
        float boxDrop;  // how much lower the greeting box sits
    };

    ~GCProfileEditBody() override;
    bool init() override;
    void setImage();
    void createPictureWithNamePan(engine::Node* panel);
    void setCompleteButton(engine::Node* panel);
    void setLabelImage(engine::Node* panel);
    void makeSexPopUp();
    void makeBirthYearPopUp();
    void createEditImage(engine::Node* node, float dx, float dy);
    static std::string getSexString(int value);

    // The reply router's members.
    virtual void refreshData(ProfileData& profile);
    virtual void successNetwork();
    virtual void setPictureUpdate(bool updated) { pictureUpdated = updated; }
    virtual void requestPicture();

    void clickProfileImage(engine::Ref* sender, EventType event);
    void clickComment(engine::Ref* sender, EventType event);
    void clickViisibleNickName(engine::Ref* sender, EventType event);
    void clickVisibleSexList(engine::Ref* sender, EventType event);
    void clickVisibleBirthDayList(engine::Ref* sender, EventType event);
    void clickViisbleLocation(engine::Ref* sender, EventType event);
    void clickBirthYear(engine::Ref* sender, EventType event);
    void clickSex(engine::Ref* sender, EventType event);
    void subMit(engine::Ref* sender, EventType event);
    void clickCancel(engine::Ref* sender, EventType event);
    void setPhotoImage(char* bytes, int length);
    void failPhotoImage();

    void complete(int tag, const std::string& text) override;
    void cancel(int) override {}
    void close() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;
    // An editor taken out of the scene without close() leaves the back-key stack too.
    void onExit() override;

protected:
    friend struct GCProfileEditProbe;  // the tests read the form
    template <class Editor>
    friend Editor* makeProfileEditor(const std::function<void()>&, bool);
    explicit GCProfileEditBody(const Edition& edition) : edition(edition) {}
    // The nickname check of the submit: the text of the refusal, or 0.
    virtual int nicknameRefusal(const std::string& nickname) const;
    virtual void sendSave(const std::string& nickname);
    virtual void sendSignUp(const std::string& nickname);
    void fillPicture(const std::string& userId);
    void leaveKeyBackStack();

    const Edition& edition;
    bool editMode = false;
    bool pictureUpdated = false;
    std::function<void()> doneCallback;
    GCPictureLayer* pictureLayer = nullptr;
    GCModalLayer* genderPopup = nullptr;
    GCModalLayer* birthYearPopup = nullptr;
    Button* nickNameButton = nullptr;
    Button* genderButton = nullptr;
    Button* birthYearButton = nullptr;
    Button* locationButton = nullptr;
    engine::Label* mentionLabel = nullptr;
    std::string photoData;
    bool onKeyBackStack = false;
};

// Makes one edition's editor: null when the layer cannot be made.
template <class Editor>
Editor* makeProfileEditor(const std::function<void()>& done, bool editMode) {
    Editor* editor = new Editor();
    if (!editor->init()) {
        delete editor;
        return nullptr;
    }
    editor->editMode = editMode;
    editor->doneCallback = done;
    editor->setImage();
    editor->autorelease();
    return editor;
}
