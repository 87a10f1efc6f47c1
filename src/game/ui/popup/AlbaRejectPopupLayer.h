// The refusal of a part-timer's offer with the message sent along: the message as it will go out
// (at first the dictionary's refusal naming the player), an edit button opening the text-entry
// layer, an explanation, and no and yes. Yes hands the popup to its opener, which reads getObject
// and getMessage; no and the back key only close.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "game/object/FixedObject.h"
#include "game/ui/popup/PopupLayer.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

namespace engine {
class Label;
}

class AlbaRejectPopupLayer : public PopupLayer, public GCEditBoxLayerDelegate {
public:
    static constexpr int kAwardEdited = 2009;
    static constexpr int kSoundOpen = 29;

    // Null when the frame cannot be built.
    static AlbaRejectPopupLayer* create(FixedObject* station, const engine::ccMenuCallback& yesCallback);

    // The text-entry layer's answers: a confirmed text replaces the message, a cancel keeps it.
    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;
    using PopupLayer::init;
    virtual bool init(FixedObject* station, const engine::ccMenuCallback& yesCallback);
    virtual FixedObject* getObject() const { return _station; }
    virtual const std::string& getMessage() const { return _message; }

    void onEnter() override;

    void menuChangeMsgCallback(engine::Ref* sender);
    void menuNoCallback(engine::Ref* sender);
    void menuYesCallback(engine::Ref* sender);

    engine::Label* getMessageLabel() const { return _messageLabel; }
    engine::Label* getExplanationLabel() const { return _explanationLabel; }
    engine::MenuItem* getEditButton() const { return _editButton; }
    engine::MenuItem* getNoButton() const { return _noButton; }
    engine::MenuItem* getYesButton() const { return _yesButton; }

private:
    FixedObject* _station = nullptr;
    std::string _message;
    engine::ccMenuCallback _yesCallback;
    engine::Label* _messageLabel = nullptr;
    engine::Label* _explanationLabel = nullptr;
    engine::MenuItem* _editButton = nullptr;
    engine::MenuItem* _noButton = nullptr;
    engine::MenuItem* _yesButton = nullptr;
};
