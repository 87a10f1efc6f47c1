// The board tab of the social hubs: the edition's boards as plates, then the chosen board's posts
// in pages, with writing, deleting one's own post, the list filter and each post's comments.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class GCScrollMenu;
class GCScrollView;
namespace engine {
class Label;
}

class BoardLayer : public engine::LayerColor, public GCEditBoxLayerDelegate {
public:
    using EventType = engine::extension::Control::EventType;

    static BoardLayer* create();
    ~BoardLayer() override;

    // The hub shows the tab; showing it sends nothing.
    void setBoardVisible(bool visible);
    void setImage();
    void createBoardButtonList();
    void createBoardButton(float x, engine::Node* row, const std::string& icon, const std::string& name,
                           int boardType);
    void createAddListButton();
    void resetTitle();

    // The reply router's members (virtual so that the router's tests can record them).
    virtual void requestBoardList();
    virtual void setJsonData(const Json::Value& reply);

    void requestFillter(int filter);
    void resetFillter(int filter);

    void clickBoard(engine::Ref* sender);
    void clickBoardList(engine::Ref* sender);
    void clickAddList(engine::Ref* sender);
    void clickDelete(engine::Ref* sender);
    void clickBack(engine::Ref* sender, EventType event);
    void clickWrite(engine::Ref* sender, EventType event);
    void clickFillter(engine::Ref* sender, EventType event);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    GCScrollView* getScrollView() const { return _scrollView; }
    GCScrollMenu* getAddListButton() const { return _addListButton; }
    engine::Label* getTitleLabel() const { return _titleLabel; }
    engine::Label* getBoardNameLabel() const { return _boardNameLabel; }
    engine::LayerColor* getTopBar() const { return _topBar; }
    engine::extension::ControlButton* getWriteButton() const { return _writeButton; }
    engine::extension::ControlButton* getFilterButton() const { return _filterButton; }
    int getBoardType() const { return _boardType; }

protected:
    friend BoardLayer* engine::createWithInit<BoardLayer>();
    BoardLayer() = default;
    // The transparent full-window layer, built and anchored at its own origin.
    bool init() override;

private:
    engine::Label* _titleLabel = nullptr;
    bool _resetScroll = false;
    GCScrollView* _scrollView = nullptr;
    GCScrollMenu* _addListButton = nullptr;
    engine::LayerColor* _topBar = nullptr;
    engine::extension::ControlButton* _writeButton = nullptr;
    engine::extension::ControlButton* _filterButton = nullptr;
    engine::Label* _boardNameLabel = nullptr;
    int _boardType = 0;
};
