/*
 * Puts the shared frame of a management window together: top picture, close button, list panel,
 * title figure and title. build places everything from the window size and the frame's panel
 * height, and returns the close button. addInnerPanel adds a further panel over a given rectangle.
 * Sheets shares a sheet and its language companion between windows through counted holds, and they
 * must be held before build looks up frames from them.
 */
#include "game/ui/ManagementFrame.h"

#include <map>

#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"

using namespace engine;

namespace mgmtframe {

namespace {
constexpr int kCloseZOrder = 9999;

// Falls back to a placeholder when the frame is not in the cache, and gives null only if that
// fails too. The result has no parent yet; the caller adds it.
Scale9Sprite* nineSlice(const char* frame, const Rect& rect) {
    Scale9Sprite* s = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!s) s = Scale9Sprite::createOrPlaceholder(frame);
    if (!s) return nullptr;
    s->setContentSize(rect.size);
    s->setAnchorPoint(Vec2::ZERO);
    s->setPosition(rect.origin);
    return s;
}
}  // namespace

// Missing pictures are skipped one by one and the rest is still built. The result is null when the
// close button could not be made, so callers must check it before use.
MenuItem* build(Node* window, const Frame& frame, const ccMenuCallback& onClose) {
    const Size win = Director::getInstance()->getWinSize();
    if (Sprite* top = Sprite::createWithSpriteFrameName(frame.top)) {
        FitNodeByWidth(top, win.width);
        top->setAnchorPoint(Vec2(0.5f, 1));
        top->setPosition(Vec2(win.width / 2, win.height));
        window->addChild(top);
    }
    MenuItem* close = SpriteMenuItem("btn_close", onClose);
    if (close) {
        close->setName("btn_close");
        close->setAnchorPoint(Vec2(1, 1));
        close->setPosition(Vec2(win.width - 8, win.height - 8));
        Menu* menu = Menu::createWithItem(close);
        menu->setPosition(Vec2::ZERO);
        // The menu is added before the panel and title, so it needs the high z-order to stay above
        // them and the window's later content.
        window->addChild(menu, kCloseZOrder);
    }
    if (Scale9Sprite* panel = nineSlice("share_listtable9.png", Rect(0, 0, win.width, frame.panelHeight)))
        window->addChild(panel);
    if (Sprite* npc = Sprite::createWithSpriteFrameName("share_title_npc.png")) {
        npc->setAnchorPoint(Vec2(0, 0));
        // Figure and title hang on the panel's top edge: a panelHeight of 600 puts the figure at y
        // 497 and the title at 616 by its bottom-left corner, or at 716 by its left middle.
        npc->setPosition(Vec2(18, frame.panelHeight - 103));
        window->addChild(npc);
    }
    if (Sprite* title = Sprite::createWithSpriteFrameName(frame.title)) {
        title->setName("window_title");
        if (frame.titleAtBottomLeft) {
            title->setAnchorPoint(Vec2(0, 0));
            title->setPosition(Vec2(202, frame.panelHeight + 16));
        } else {
            title->setAnchorPoint(Vec2(0, 0.5f));
            title->setPosition(Vec2(202, frame.panelHeight + 116));
        }
        window->addChild(title);
    }
    return close;
}

Node* addInnerPanel(Node* window, const Rect& rect) {
    Scale9Sprite* inner = nineSlice("share_listtableinner9.png", rect);
    if (inner) window->addChild(inner);
    return inner;
}

Sheets::Sheets(const std::string& base)
    : _sheet(popupkit::SharedFile::Kind::SpriteSheet, "ui_image/" + base + ".plist"),
      _lang(popupkit::SharedFile::Kind::SpriteSheet, "ui_image/" + base + "_lang.plist") {}

Sheets& Sheets::of(const std::string& base) {
    // Holds one entry per base until the process ends, so windows asking for the same base share
    // one pair of counts, and references handed out earlier stay valid.
    static std::map<std::string, Sheets> all;
    auto it = all.find(base);
    if (it == all.end()) it = all.emplace(base, Sheets(base)).first;
    return it->second;
}

void Sheets::hold() {
    _sheet.hold();
    _lang.hold();
}

// Undoes one hold, in reverse order; a window must release as often as it held.
void Sheets::release() {
    _lang.release();
    _sheet.release();
}

}  // namespace mgmtframe
