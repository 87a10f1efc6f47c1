/*
 * Turns part numbers into pictures and shows them as a whole emblem, as a button or as a chooser.
 * FranChiseMark looks up each part's record in GCFranChiseDb, loads its file and stretches it to
 * the emblem's size. FranChiseMarkButton uses such a mark as the face of a menu item, and
 * FranChiseSubMarkLayer borrows the mark's static helpers for its single picture. In each class
 * init calls setImage to create the nodes, and the refresh methods rely on those nodes being
 * there.
 */
#include "franchise/FranChiseMark.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/FileManager.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
const engine::Color4B kClear(0, 0, 0, 0);
// The emblem maker stacks three choosers in a table of 587 by 623, which gives each row about 207
// in height. A chooser taller than that would overlap its neighbours.
const Size kChooserSize(558, 190);
}  // namespace

// ---- FranChiseMark ----

FranChiseMark* FranChiseMark::create(const Size& size, int bottom, int middle, int top) {
    return engine::createWithInit<FranChiseMark>(size, bottom, middle, top);
}

bool FranChiseMark::init(const Size& size, int bottom, int middle, int top) {
    if (!engine::LayerColor::initWithColor(kClear, size.width, size.height)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setImage(size, bottom, middle, top);
    return true;
}

// Creates the three sprites without pictures and lets refreshImage fill them. Later changes of
// part or size go through refreshImage, which reuses the sprites.
void FranChiseMark::setImage(const Size& size, int bottom, int middle, int top) {
    setContentSize(size);
    const Vec2 centre(size.width / 2, size.height / 2);
    // Back to front: bottom, top, middle.
    engine::Sprite** nodes[] = {&_bottom, &_top, &_middle};
    for (int order = 1; order <= 3; ++order) {
        engine::Sprite* node = engine::Sprite::create();
        node->setPosition(centre);
        addChild(node, order);
        *nodes[order - 1] = node;
    }
    refreshImage(size, bottom, middle, top);
}

void FranChiseMark::refreshImage(int bottom, int middle, int top) {
    refreshImage(getContentSize(), bottom, middle, top);
}

void FranChiseMark::refreshImage(const Size& size, int bottom, int middle, int top) {
    // The numbers are stored before any lookup, so the getters report what was asked for, whether
    // or not a picture was found.
    _bottomNo = bottom;
    _midNo = middle;
    _topNo = top;
    const struct {
        int type;
        int number;
        engine::Sprite* node;
    } parts[] = {{3, bottom, _bottom}, {2, middle, _middle}, {1, top, _top}};
    for (const auto& part : parts) {
        FranChiseMarkDBData record(0, 0, "");
        GCFranChiseDb::getInstance()->getFranChiseMark(record, part.type, part.number);
        // The record starts with an empty path, so a path that is still empty means the lookup
        // supplied no file. The sprite then keeps its former picture, but is still stretched below
        // in case the size changed.
        if (!record.path.empty()) loadPicture(part.node, resolvePath(record.path));
    }
    for (const auto& part : parts) stretch(part.node, size);
}

// A row path "a.png" is first tried as "files/a.png" under the writable path, so a downloaded
// picture wins over the packaged "download/files/a.png". The packaged path is returned unchecked;
// if that file is missing, it shows as a failed load in loadPicture.
std::string FranChiseMark::resolvePath(const std::string& path) {
    const std::string downloaded = FileManager::getInstance()->getWritablePath() + "files/" + path;
    if (engine::FileUtils::getInstance()->isFileExist(downloaded)) return downloaded;
    return "download/files/" + path;
}

bool FranChiseMark::loadPicture(engine::Sprite* node, const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    node->setTexture(texture);
    // Sets the rectangle to the whole new texture, so that the node's content size, which stretch
    // reads, follows the picture now shown.
    node->setTextureRect(engine::Rect(Vec2(), texture->getContentSize()));
    return true;
}

void FranChiseMark::stretch(engine::Node* node, const Size& size) {
    const Size own = node->getContentSize();
    // A sprite without a picture has no size to scale from, so it is left alone.
    if (own.width <= 0 || own.height <= 0) return;
    GCCommonUtil::fitNode(node, size);
}

// ---- FranChiseMarkButton ----

FranChiseMarkButton* FranChiseMarkButton::create(const Size& size, int bottom, int middle, int top,
                                                 const Callback& callback) {
    return engine::createWithInit<FranChiseMarkButton>(size, bottom, middle, top, callback);
}

bool FranChiseMarkButton::init(const Size& size, int bottom, int middle, int top, const Callback& callback) {
    if (!engine::LayerColor::initWithColor(kClear, size.width, size.height)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    setImage(size, bottom, middle, top);
    return _mark != nullptr;
}

void FranChiseMarkButton::setImage(const Size& size, int bottom, int middle, int top) {
    _mark = FranChiseMark::create(size, bottom, middle, top);
    if (!_mark) return;
    // The mark itself is the item's normal image, so it is shown through the item and needs no
    // addChild here. The menu below gets the same size as the layer, with the item centred in it.
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(_mark, nullptr, [this](engine::Ref* sender) { click(sender); });
    item->setName("franchise_mark");
    item->setPosition(Vec2(size.width / 2, size.height / 2));
    engine::Vector<engine::MenuItem*> items;
    items.pushBack(item);
    GCScrollMenu* menu = GCScrollMenu::createWithArray(items);
    menu->setPosition(Vec2());
    menu->setContentSize(size);
    addChild(menu);
}

void FranChiseMarkButton::click(engine::Ref*) {
    engine::log("FranChiseMarkButton Click");
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    // The id is read at the moment of the tap, so setFranChiseId may be called after create. The
    // callback is not run here but passed on to the profile.
    FranChiseProfileInfo* profile = FranChiseProfileInfo::create(_franchiseId, _callback);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (profile && scene) scene->addChild(profile);
}

// ---- FranChiseSubMarkLayer ----

FranChiseSubMarkLayer* FranChiseSubMarkLayer::create(int kind, int number, const Callback& callback) {
    return engine::createWithInit<FranChiseSubMarkLayer>(kind, number, callback);
}

bool FranChiseSubMarkLayer::init(int kind, int number, const Callback& callback) {
    if (!engine::LayerColor::initWithColor(kClear, kChooserSize.width, kChooserSize.height)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Kind and number must be set before setImage, which picks the title, the list and the first
    // picture from them.
    _kind = kind;
    _number = number;
    setImage();
    _callback = callback;
    return true;
}

void FranChiseSubMarkLayer::setImage() {
    setContentSize(kChooserSize);
    const int titleText = _kind == 1 ? 215 : _kind == 2 ? 214 : _kind == 3 ? 216 : 0;
    const std::string title =
        titleText ? GCTextDb::getInstance()->getGameCenterText(titleText) : std::string();
    // Fetched once; the count, the file search and the arrow limits all work on this copy.
    _list = GCFranChiseDb::getInstance()->getFranChiseMarkList(_kind);

    // Dark presets: the chooser stands on the maker's light table.
    _title = engine::Label::createWithTTF(title, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(_title, LabelTypeManager::getInstance()->preset(14));
    _title->setAnchorPoint(Vec2(0, 0.5f));
    _title->setPosition(Vec2(10, 140));
    addChild(_title);
    _count = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 40);
    GCCommonUtil::setLabelFontDefinition(_count, LabelTypeManager::getInstance()->preset(114));
    _count->setAnchorPoint(Vec2(0, 0.5f));
    _count->setPosition(Vec2(10, 60));
    addChild(_count);
    refreshCount();

    const Vec2 frameAt(400, kChooserSize.height / 2);
    _frame = engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "blank_franchise_sign.png"));
    if (!_frame) _frame = engine::Sprite::create();
    _frame->setPosition(frameAt);
    addChild(_frame, 1);
    _picture = engine::Sprite::create();
    _picture->setPosition(frameAt);
    addChild(_picture, 2);
    refreshImage();

    // The arrows stand 40 beyond the frame's edges. A frame 160 wide puts them at x 280 and 520.
    const float frameHalf = _frame->getContentSize().width / 2;
    const struct {
        const char* file;
        engine::extension::Control::Handler handler;
        float x;
    } arrows[] = {
        {"arrow_left.png", cccontrol_selector(FranChiseSubMarkLayer::clickLeft), frameAt.x - frameHalf - 40},
        {"arrow_right.png", cccontrol_selector(FranChiseSubMarkLayer::clickRight),
         frameAt.x + frameHalf + 40},
    };
    for (const auto& arrow : arrows) {
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, arrow.file), "", LabelTypeManager::getInstance()->preset(1),
            this, arrow.handler);
        if (!button) continue;
        button->setPosition(Vec2(arrow.x, frameAt.y));
        addChild(button, 3);
    }
}

// Does not run the callback, so an owner can set the chooser without being told of its own change.
// The number is taken as given; the range check is in step.
void FranChiseSubMarkLayer::setNumber(int n) {
    _number = n;
    refreshImage();
    refreshCount();
}

void FranChiseSubMarkLayer::refreshImage() {
    const std::string file = getFilePath();
    if (!file.empty()) FranChiseMark::loadPicture(_picture, file);
    if (_frame) FranChiseMark::stretch(_picture, _frame->getContentSize());
}

void FranChiseSubMarkLayer::refreshCount() {
    _count->setString(GCCommonUtil::fmtStr("%d/%d", _number, static_cast<int>(_list.size())));
}

// Searches by orderNo, so the order of the rows in the list does not matter. An empty result makes
// refreshImage keep the current picture.
std::string FranChiseSubMarkLayer::getFilePath() const {
    for (const FranChiseMarkDBData& mark : _list)
        if (mark.orderNo == _number) return FranChiseMark::resolvePath(mark.path);
    return std::string();
}

void FranChiseSubMarkLayer::clickLeft(engine::Ref*, engine::extension::Control::EventType) {
    step(-1);
}

void FranChiseSubMarkLayer::clickRight(engine::Ref*, engine::extension::Control::EventType) {
    step(1);
}

void FranChiseSubMarkLayer::step(int delta) {
    const int next = _number + delta;
    // Assumes that orderNo runs from 1 to the list's size. With 12 parts, a right tap at 12 gives
    // 13 and ends here without redrawing or calling back; with an empty list both arrows do
    // nothing.
    if (next < 1 || next > static_cast<int>(_list.size())) return;
    _number = next;
    refreshImage();
    refreshCount();
    if (_callback) _callback(_kind, _number);
}
