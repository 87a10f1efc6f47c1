// The settings window's notification tab, one class per edition over one page: night mode, the
// Ridiv message permission (Ridiv edition), the Japanese description and the push switches. Every
// tap stores its flag at once; the page only remembers whether a flag was changed.
#pragma once

#include <json/json.h>

#include "engine/Layer.h"
#include "game/ui/option/OptionKit.h"

namespace engine {
class Menu;
class MenuItemToggle;
namespace extension {
class ScrollView;
}
}  // namespace engine

// What a notification tab of one edition has.
struct NoticeEdition {
    float panelHeight, panelBottom;
    bool ridivRow;        // the Ridiv message permission after night mode
    bool description;     // the night-mode description row before the push rows
    bool favouriteBuddy;  // the favourite-buddy push row last
};

class OptionNoticePage : public engine::Layer {
public:
    virtual bool getIsModified() const { return isModified; }

    using engine::Layer::init;
    bool init(const engine::Size& size, const NoticeEdition& edition);
    void menuSingleItemCallback(engine::Ref* sender);
    void menuGroupItemCallback(engine::Ref* sender);

    engine::Menu* getSingleMenu() const { return singleMenu; }
    engine::Menu* getGroupMenu() const { return groupMenu; }
    engine::extension::ScrollView* getScrollView() const { return scrollView; }
    engine::MenuItemToggle* singleSwitch(int tag) const;
    engine::MenuItemToggle* groupSwitch(int tag) const;

protected:
    // A single row past night mode was tapped; its switch already shows the new state.
    virtual void otherSingleTapped(int, engine::MenuItemToggle*) {}

    engine::Menu* singleMenu = nullptr;
    engine::Menu* groupMenu = nullptr;
    engine::extension::ScrollView* scrollView = nullptr;
    bool isModified = false;
    bool hasFavouriteBuddy = false;
};

// The Ridiv edition's tab, with the message permission asked through Ridiv's own dialog.
class OptionNoticeLayer : public OptionNoticePage {
public:
    static OptionNoticeLayer* create(const engine::Size& size);
    void showMessageBlockDialog();
    void completeMessageBlock(const Json::Value& data);

protected:
    void otherSingleTapped(int tag, engine::MenuItemToggle* toggle) override;

private:
    optionkit::Lifeline lifeline;
};

class OptionNoticeLayerGl : public OptionNoticePage {
public:
    static OptionNoticeLayerGl* create(const engine::Size& size);
};

class OptionNoticeLayerJp : public OptionNoticePage {
public:
    static OptionNoticeLayerJp* create(const engine::Size& size);
};

class OptionNoticeLayerKrFree : public OptionNoticePage {
public:
    static OptionNoticeLayerKrFree* create(const engine::Size& size);
};
