// The goods information popup: a read-only sheet of one product's figures, for an object (type 7:
// what it produces, what its cooking costs, what it adds to the shop) or a staff costume (type 12:
// what it improves). Every figure is an icon letter of "bmfonticon_b43.fnt" and a value.
#pragma once

#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "game/ui/popup/PopupLayer.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class ListView;
}
}  // namespace engine

// The product cell: picture and name on "popup_listitem_table.png".
class GoodsInfoItem : public engine::MenuItemSprite {
public:
    static GoodsInfoItem* create(const std::string& name, engine::Sprite* picture,
                                 const engine::ccMenuCallback& callback);
    virtual bool init(const std::string& name, engine::Sprite* picture,
                      const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;
};

class GoodsInfoLayer : public PopupLayer {
public:
    static constexpr int kTypeObject = 7;
    static constexpr int kTypeCostume = 12;

    static GoodsInfoLayer* create(int type, int no);
    virtual bool init(int type, int no);
    using PopupLayer::init;

    void setListItems(const std::vector<engine::MenuItem*>& items);
    void setListItemWithInfo(engine::MenuItem* item, engine::Node* info);
    void setBottomInfos1(const std::vector<engine::Node*>& nodes);
    void setBottomInfos2(const std::vector<engine::Node*>& nodes);
    void setBottomInfos3(const std::vector<engine::Node*>& nodes);
    void setBottomInfos4(const std::vector<engine::Node*>& nodes);
    engine::Node* createInfoNode(const std::vector<engine::Node*>& left,
                                 const std::vector<engine::Node*>& right, engine::MenuItemToggle* toggle);
    // A 192 x 52 pair of an icon and a value; either may be null.
    engine::Node* createInfoNodeUnit(engine::Node* icon, engine::Node* label);

    // A figure: "letter value" in the icon font.
    static engine::Label* figure(const std::string& letter, const std::string& value);

    engine::ui::ListView* getListView() const { return _listView; }
    engine::Node* getCell() const { return _cell; }
    engine::Node* getInfoNode() const { return _info; }
    engine::MenuItemToggle* getAlbaToggle() const { return _albaToggle; }
    const std::vector<engine::Node*>& getBottom(int column) const { return _bottom[column - 1]; }

private:
    void buildObject(int no);
    void buildCostume(int no);
    void setBottomInfos(int column, const std::vector<engine::Node*>& nodes);
    engine::MenuItemToggle* createAlbaToggle(int gold, int xp, int seconds);
    // A point relative to the table's lower-left corner.
    engine::Vec2 at(float x, float y) const;

    engine::ui::ListView* _listView = nullptr;
    engine::Node* _cell = nullptr;
    engine::Node* _info = nullptr;
    engine::MenuItemToggle* _albaToggle = nullptr;
    std::vector<engine::Node*> _bottom[4];
};
