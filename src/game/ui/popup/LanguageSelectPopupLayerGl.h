// The game's language: one row per language of t_language in show order. Another language than the
// current one asks first (row 7016); Yes tells the game server, and its acceptance stores the code,
// marks every downloaded data file outdated and goes back to login, which downloads them again.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/ui/ListView.h"
#include "game/ui/popup/PopupLayer.h"

class GlOptionLanguageCodeHandler;

class LanguageSelectPopupLayerGl : public PopupLayer {
public:
    static constexpr int kRowConfirm = 7016;

    static LanguageSelectPopupLayerGl* create();

    using PopupLayer::init;
    bool init() override;

    // The row's button for a language number: "popup_textbtn" with the language's name.
    engine::MenuItem* createListItem(int languageNo, const engine::ccMenuCallback& callback);
    void selectedItemEvent(engine::Ref* sender, engine::ui::ListView::EventType type);
    void listItemCallback(engine::Ref* sender);
    void languageChangeCheck();
    void languageChangeCheckYes(engine::Ref* sender);
    void sendDataLanguageChange(const std::string& code);
    void onRecvDataLanguageChange(GlOptionLanguageCodeHandler* request);

    engine::ui::ListView* getListView() const { return _listView; }
    const std::string& getChosenCode() const { return _chosenCode; }

private:
    engine::ui::ListView* _listView = nullptr;
    std::string _chosenCode;
};
