// The choice of one buddy of a relation type from a scrolling list: a check toggle per row (at most
// one on), complete reports the checked buddy or nobody, cancel reports nobody; both close. Built
// without the close button, so the back key does nothing while it is on top.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "game/ui/popup/PopupLayer.h"

class BuddyInfo;

namespace engine {
namespace extension {
class ScrollView;
}
}  // namespace engine

// Told the chosen buddy's user id, or "" for nobody; at most once, right before the popup closes.
class BuddySelectDelegate {
public:
    virtual ~BuddySelectDelegate() = default;
    virtual void onBuddySelected(const std::string& userId) = 0;
};

// One row: level, picture, nickname and closeness beside a check toggle named with the buddy's id.
class BuddySelectListItem : public engine::Scale9Sprite {
public:
    static constexpr float kHeight = 148;

    static BuddySelectListItem* create(BuddyInfo* buddy, const engine::ccMenuCallback& callback);
    using engine::Scale9Sprite::init;
    virtual bool init(BuddyInfo* buddy, const engine::ccMenuCallback& callback);

    engine::MenuItemToggle* getToggle() const { return _toggle; }

private:
    engine::MenuItemToggle* _toggle = nullptr;
};

class BuddySelectPopupLayer : public PopupLayer {
public:
    static BuddySelectPopupLayer* create(BuddySelectDelegate* delegate, int relationType);

    using PopupLayer::init;
    virtual bool init(BuddySelectDelegate* delegate, int relationType);

    void listToggleCallback(engine::Ref* sender);
    void menuCancelCallback(engine::Ref* sender);
    void menuCompleteCallback(engine::Ref* sender);
    // Acts like cancel only while the close button shows.
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    // The rows, the first buddy on top.
    const std::vector<BuddySelectListItem*>& getRows() const { return _rows; }
    engine::extension::ScrollView* getScrollView() const { return _scrollView; }
    engine::Node* getListBackground() const { return _listBackground; }
    engine::MenuItem* getCancelButton() const { return _cancelButton; }
    engine::MenuItem* getCompleteButton() const { return _completeButton; }
    engine::MenuItemToggle* getSelectedToggle() const { return _selectedToggle; }

private:
    // Reports once, then closes.
    void finish(const std::string& userId);

    BuddySelectDelegate* _delegate = nullptr;
    engine::MenuItemToggle* _selectedToggle = nullptr;
    std::vector<BuddySelectListItem*> _rows;
    engine::extension::ScrollView* _scrollView = nullptr;
    engine::Node* _listBackground = nullptr;
    engine::MenuItem* _cancelButton = nullptr;
    engine::MenuItem* _completeButton = nullptr;
    bool _reported = false;
};
