/*
 * Builds the common frame of full-screen windows from a table row and manages the sprite sheets
 * they draw from. The rows and the Kind values expand from the same .def list, which is what lets
 * a kind index its row. build adds the pieces to the host and returns pointers to them, addBarRow
 * lays out the resource bars, and close ends the window. Frames are looked up by name in the
 * sprite-frame cache, so a window's sheets have to be loaded before build runs.
 */
#include "game/ui/FullScreenFrame.h"

#include <map>

#include "base/ui/TouchBlockLayer.h"
#include "base/util/DownFileUtils.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/ui/main/PlayerStatusBars.h"
#include "platform/AdManager.h"

using namespace engine;
using namespace engine::extension;

namespace fullscreen {

namespace {
constexpr float kBarsX = 235;
constexpr float kBarsGap = 40;
constexpr float kEdge = 8;

// Gives null when the frame is unknown, leaving the host unchanged. The anchor is the bottom-left
// corner, so the rectangle's origin can serve as the position directly.
Scale9Sprite* addPanel(Node* host, const char* frame, const Rect& rect) {
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName(frame);
    if (!panel) return nullptr;
    panel->setContentSize(rect.size);
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(rect.origin);
    host->addChild(panel);
    return panel;
}
}  // namespace

const std::vector<FrameRow>& rows() {
    static const std::vector<FrameRow> kRows = {
#define FULLSCREEN_FRAME(kind, sheet, header, panel, inner, backdrop, npc, npcZ, title, low3, bars, ad) \
    {#kind, sheet, header, panel, inner, backdrop, npc, npcZ, title, low3, bars, ad},
#include "game/ui/FullScreenFrames.def"
#undef FULLSCREEN_FRAME
    };
    return kRows;
}

const FrameRow& row(Kind kind) {
    // The checked at() throws std::out_of_range for a value beyond the table instead of reading
    // past its end.
    return rows().at(static_cast<size_t>(kind));
}

bool initBlack(TouchBlockLayer* window) {
    return window && window->initWithColor(Color4B(0, 0, 0, 255));
}

// The pieces that share a z-order draw in the order they are added, so panels must come before the
// backdrop, figure and title that lie on them.
FrameParts build(Node* host, const FrameRow& row, const ccMenuCallback& onClose) {
    FrameParts parts;
    const Size win = Director::getInstance()->getVisibleSize();
    if (row.header) {
        if ((parts.header = Sprite::createWithSpriteFrameName(row.header))) {
            parts.header->setAnchorPoint(Vec2(0.5f, 1));
            parts.header->setPosition(Vec2(win.width / 2, win.height));
            FitNodeByWidth(parts.header, win.width);
            host->addChild(parts.header);
        }
        // Depends on the row naming a header, not on the header picture loading: with the picture
        // missing the window still gets its close button, while a row without a header gets none.
        if ((parts.close = SpriteMenuItem("btn_close", onClose))) {
            parts.close->setName("btn_close");
            parts.close->setAnchorPoint(Vec2(1, 1));
            parts.close->setPosition(Vec2(win.width - kEdge, win.height - kEdge));
            parts.closeMenu = Menu::createWithItem(parts.close);
            parts.closeMenu->setPosition(Vec2::ZERO);
            host->addChild(parts.closeMenu);
        }
    }
    // Besides sizing the panel, this height is the base line for the figure and title: with 600
    // the figure stands at y 497 and the title at 716, or at 616 in its low place.
    const float h = row.panelHeight;
    if (h > 0) parts.panel = addPanel(host, "share_listtable9.png", Rect(0, 0, win.width, h));
    if (row.inner.height > 0) {
        // The width follows the window: 1280 less a widthLess of 40 gives 1240. The rectangle is
        // reported even if the panel picture is missing.
        parts.innerRect = Rect(row.inner.x, row.inner.y, win.width - row.inner.widthLess, row.inner.height);
        parts.inner = addPanel(host, "share_listtableinner9.png", parts.innerRect);
    }
    if (row.backdrop) {
        if ((parts.backdrop = Sprite::create(DownFileUtils::getInstance()->getUiPath(row.backdrop)))) {
            // Centred on the inner rectangle, so this step must follow the one that fills it; in a
            // row without an inner panel the centre is (0, 0).
            const Rect& r = parts.innerRect;
            parts.backdrop->setPosition(Vec2(r.getMidX(), r.getMidY()));
            host->addChild(parts.backdrop);
        }
    }
    if (row.npc && (parts.npc = Sprite::createWithSpriteFrameName(row.npc))) {
        parts.npc->setAnchorPoint(Vec2::ZERO);
        parts.npc->setPosition(Vec2(18, h - 103));
        host->addChild(parts.npc, row.npcZ);
    }
    if (row.title && (parts.title = Sprite::createWithSpriteFrameName(row.title))) {
        if (row.titleLowIn3 && edition::is(edition::Global)) {
            parts.title->setAnchorPoint(Vec2::ZERO);
            parts.title->setPosition(Vec2(202, h + 16));
        } else {
            parts.title->setAnchorPoint(Vec2(0, 0.5f));
            parts.title->setPosition(Vec2(202, h + 116));
        }
        parts.title->setName("window_title");
        host->addChild(parts.title);
    }
    return parts;
}

Scale9Sprite* addInner(Node* host, const Rect& rect) {
    return addPanel(host, "share_listtableinner9.png", rect);
}

std::vector<Node*> addBars(Node* host, const FrameRow& row) {
    return addBarRow(host, row.bars);
}

// Wallet yields the heart, gold and ruby bars; All puts the level and XP bars in front of them;
// None yields an empty list.
std::vector<Node*> addBarRow(Node* host, Bars kinds) {
    std::vector<Node*> bars;
    if (kinds == Bars::All) bars = {PlayerLevelBar::create(), PlayerXpBar::create()};
    if (kinds != Bars::None)
        for (Node* bar :
             {static_cast<Node*>(PlayerHeartBar::create()), static_cast<Node*>(PlayerGoldBar::create()),
              static_cast<Node*>(PlayerRubyBar::create())})
            bars.push_back(bar);
    const Size win = Director::getInstance()->getVisibleSize();
    std::vector<Node*> added;
    float x = kBarsX;
    for (Node* bar : bars) {
        // A bar that could not be created is skipped before x advances, so it leaves no gap. With
        // a first bar 200 wide, the second starts at 235 + 200 + 40 = 475.
        if (!bar) continue;
        bar->setAnchorPoint(Vec2(0, 1));
        bar->setPosition(Vec2(x, win.height - kEdge));
        host->addChild(bar);
        added.push_back(bar);
        x += bar->getContentSize().width + kBarsGap;
    }
    return added;
}

void close(Node* window, const FrameRow& row) {
    // A negative interstitial number means the row has no ad.
    if (row.interstitial >= 0 && edition::is(edition::KoreaFree))
        AdManager::getInstance()->showInterstitialAd(
            static_cast<AdManager::InterstitialAdType>(row.interstitial));
    // Comes last because removal can drop the final reference and destroy the window, after which
    // it must not be touched.
    if (window) window->removeFromParent();
}

Sheets::Sheets(const char* base, bool withLang) {
    // A null base leaves the path list empty, so the destructor has nothing to remove.
    if (!base) return;
    const std::string name = std::string("ui_image/") + base;
    // The resolved paths are kept so that the destructor removes the same files that were added
    // here, without looking them up again.
    _paths.push_back(DownFileUtils::getInstance()->getUiPath(name + ".plist"));
    if (withLang) _paths.push_back(DownFileUtils::getInstance()->getUiPath(name + "_lang.plist"));
    for (const std::string& path : _paths)
        if (!SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path))
            log("[fullscreen] no sheet %s", path.c_str());
}

Sheets::~Sheets() {
    for (const std::string& path : _paths) SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(path);
}

SharedSheets::SharedSheets(const std::string& base)
    : _sheet(popupkit::SharedFile::Kind::SpriteSheet, "ui_image/" + base + ".plist"),
      _lang(popupkit::SharedFile::Kind::SpriteSheet, "ui_image/" + base + "_lang.plist") {}

SharedSheets& SharedSheets::of(const std::string& base) {
    static std::map<std::string, SharedSheets> all;
    auto it = all.find(base);
    // Entries are never erased, and a std::map does not move its elements on insertion, so the
    // returned reference stays valid while other bases are added.
    if (it == all.end()) it = all.emplace(base, SharedSheets(base)).first;
    return it->second;
}

// Both files are held and released together, so their counts stay equal; each hold needs one
// matching release.
void SharedSheets::hold() {
    _sheet.hold();
    _lang.hold();
}

void SharedSheets::release() {
    _lang.release();
    _sheet.release();
}

}  // namespace fullscreen
