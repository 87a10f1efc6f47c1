/*
 * Small builders that create a node, style it, place it and usually attach it to the given parent.
 * The text, picture and preset lookups at the top feed the larger ones, so addChooser is an
 * addButton with a heading, and addButton resolves its caption, picture and style by number.
 * Builders that depend on a picture hand back null, or do nothing, when it cannot be made, and
 * leave the parent unchanged. makeMoreItem differs: it attaches nothing and gives the caller a
 * reference to release.
 */
#include "gamecenter/layer/GCSocialTabParts.h"

#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace gcsocialtab {

// A namespace-scope const is private to its source file by default; the extern declaration in the
// header is what lets other files link to this one.
const char* const kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";

std::string image(const std::string& file) {
    return GCCommonUtil::gcImageFilePath(13, file);
}

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

GCFontDefinition* preset(int no) {
    return LabelTypeManager::getInstance()->preset(no);
}

float extraWidth() {
    return GCInfo::getInstance()->getAdditionalWidth();
}

// The label is returned without a parent; the caller positions and adds it. The preset is applied
// after creation.
engine::Label* makeLabel(const std::string& caption, int style, engine::TextHAlignment align) {
    engine::Label* label = engine::Label::createWithTTF(caption, "fonts/GodoB.ttf", 48, Size::ZERO, align);
    GCCommonUtil::setLabelFontDefinition(label, preset(style));
    return label;
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(image(file));
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

void addInnerFrame(engine::Node* parent, const Size& size, const Vec2& at, const std::string& picture) {
    engine::Scale9Sprite* inner = engine::Scale9Sprite::create(image("bg_innertable.png"));
    // Without the frame the picture is skipped too, since it would have been the frame's child.
    if (!inner) return;
    inner->setContentSize(size);
    inner->setPosition(at);
    parent->addChild(inner);
    // Coordinates are the frame's own, so `at` plays no part here: a frame of 1790 x 742 gets its
    // picture at (895, 371).
    addSprite(inner, picture, Vec2(size.width / 2, size.height / 2));
}

GCScrollView* addList(engine::Node* parent, const Size& size, float spacing, const Vec2& at) {
    GCScrollView* list = GCScrollView::create(size, spacing, false);
    list->setBounceable(true);
    list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    // Must be switched off for the anchor below to count; otherwise `at` would mark the list's
    // lower left corner instead of its centre.
    list->setIgnoreAnchorPointForPosition(false);
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->setPosition(at);
    parent->addChild(list);
    return list;
}

Button* addButton(engine::Node* parent, const std::string& file, int caption, int style, engine::Ref* target,
                  engine::extension::Control::Handler handler, const Vec2& at) {
    Button* button = GCCommonUtil::makeControlButtonLabelSprite(image(file), text(caption), preset(style),
                                                                target, handler);
    if (!button) return nullptr;
    button->setPosition(at);
    parent->addChild(button);
    return button;
}

// The button's tag is the only place the chosen value is kept here, so whoever changes the choice
// has to update the tag along with the caption.
Button* addChooser(engine::Node* parent, int caption, int heading, engine::Ref* target,
                   engine::extension::Control::Handler handler, const Vec2& at, int value) {
    Button* button = addButton(parent, "btn_select.png", caption, 8, target, handler, at);
    // Everything below works on the button, so a chooser that cannot be made ends here, without a
    // heading.
    if (!button) return nullptr;
    const float middle = button->getContentSize().height / 2;
    // Anchored at its left edge, the caption grows to the right from x 100 and a longer one does
    // not run back into the heading.
    GCCommonUtil::setControlButtonLabelAnchorPosition(button, Vec2(0, 0.5f));
    GCCommonUtil::setControlButtonLabelPosition(button, Vec2(100, middle));
    button->setTag(value);
    engine::Label* label = makeLabel(text(heading), 50, engine::TextHAlignment::LEFT);
    label->setPosition(Vec2(45, middle));
    button->addChild(label);
    return button;
}

GCScrollMenu* makeMoreItem(const std::function<void(engine::Ref*)>& callback) {
    // The width follows the additional width: with 0 the menu is 1730 wide and the button sits at
    // x 865, with 200 it is 1930 wide and the button at 965.
    const float e = extraWidth();
    engine::MenuItemSprite* item = GCCommonUtil::makeMenuItemLabelSprite(
        image("btn_rect_small_normal.png"), image("btn_rect_small_touch.png"), text(89), preset(8), callback);
    GCScrollMenu* more = GCScrollMenu::create();
    more->setContentSize(Size(1730 + e, 158));
    more->setIgnoreAnchorPointForPosition(false);
    more->setTag(0);
    // If the button's pictures are missing, the caller still gets a menu of full size, only empty,
    // and so needs no null check for that case.
    if (item) {
        item->setPosition(Vec2((1730 + e) / 2, 79));
        more->addChild(item);
    }
    // This extra reference keeps the menu alive while it is in no list, so it can be taken out and
    // put back. The caller must release it once when done.
    more->retain();
    return more;
}

// Membership is checked first, so the call is harmless for an item that is null or was never
// added. `list` itself must not be null.
void unlist(GCScrollView* list, engine::Node* item) {
    if (!item) return;
    for (engine::Node* listed : list->getItems())
        if (listed == item) {
            // Removing changes the collection the loop walks over, so the function has to return
            // straight away instead of continuing.
            list->removeItem(item);
            return;
        }
}

}  // namespace gcsocialtab
