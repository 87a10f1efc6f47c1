// The cell of the product selection window: a 296 x 358 card with the product's name, an icon and,
// when the window allows a preview, a small preview button inside its right edge. It carries the
// product number it was made for; the window tags object cells with their object number.
#pragma once

#include <functional>
#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Types.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ProductSelectItem : public engine::MenuItemSprite {
public:
    using Callback = std::function<void(engine::Ref*)>;

    static constexpr int kNameStyle = 22;
    static constexpr const char* kTableFrame = "popup_listitem_table.png";
    static constexpr const char* kPreviewFrame = "shop_itemprivew.png";

    // The size of the background picture, whatever picture is loaded.
    static engine::Size GetSize() { return engine::Size(296, 358); }
    // The icon becomes the cell's child (scaled by the caller); an empty preview callback gives no
    // preview button.
    static ProductSelectItem* create(int no, const std::string& name, engine::Sprite* icon,
                                     const Callback& callback, const Callback& previewCallback);

    using engine::MenuItemSprite::init;
    virtual bool init(int no, const std::string& name, engine::Sprite* icon, const Callback& callback,
                      const Callback& previewCallback);
    virtual int getNo() const { return _no; }

    // The preview button: the stored preview callback with the cell as sender.
    void menuPreviewCallback(engine::Ref* sender);

    bool isLock() const { return _lock; }
    void setLock(bool lock) { _lock = lock; }
    bool isSoldOut() const { return _soldOut; }
    void setSoldOut(bool soldOut) { _soldOut = soldOut; }
    bool isExpandComplete() const { return _expandComplete; }
    void setExpandComplete(bool complete) { _expandComplete = complete; }

    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Sprite* getIcon() const { return _icon; }
    // Null without a preview callback.
    engine::MenuItem* getPreviewButton() const { return _previewButton; }

private:
    int _no = 0;
    bool _lock = false;
    bool _soldOut = false;
    bool _expandComplete = false;
    Callback _previewCallback;
    engine::Label* _nameLabel = nullptr;
    engine::Sprite* _icon = nullptr;
    engine::MenuItem* _previewButton = nullptr;
};
