// The pieces the action popups share: the frame of a popup-table row (title, icon, wrapped message),
// the mute line ("not_see_again" and its check toggle) with its notice and moment of storing, a placer
// that reads a table of elements positioned against the table rectangle, the horizontal card row in a
// scroll menu, and the reply path of a popup's own request.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/2d/MenuItem.h"
#include "engine/Types.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ListView.h"

namespace engine {
class Label;
class Node;
namespace extension {
class ScrollView;
}
}  // namespace engine
class ModalLayer;
class PopupData;
class PopupLayer;
class RequestHandler;

namespace popupkit {

// ---- the frame of a row ----

// Left in edition 2, centred in the others.
engine::TextHAlignment textAlign();
// A label wrapped at the table width less the margin, aligned by edition, vertically centred, its
// anchor at its centre.
engine::Label* wrappedLabel(int style, const std::string& text, const engine::Rect& table, float margin);
// The row of the popup table; null (logged with the caller's place) when the table lacks it.
PopupData* rowOf(int number, const char* where);
// The row's icon at the table's top-right corner, when it names one that loads.
engine::Node* addRowIcon(engine::Node* popup, const engine::Rect& table, const std::string& icon);

// The title and message of a row on a popup frame built by the caller: the title is set and the
// message added as a wrapped label centred at (table mid x, table.y + messageY). The row's icon is
// left out: the frame's close button stands over the corner where it would go.
struct RowFrameStyle {
    int messageStyle = 32;
    float margin = 140;
    float messageY = 383;
};
engine::Label* addRowFrame(PopupLayer* popup, PopupData& row, const RowFrameStyle& style);

// A label in the icon font "bmfonticon_b43.fnt" (its "*", "G", "X" ... draw icons); a plain label without it.
engine::Label* iconFontLabel(const std::string& text);

// ---- the mute line ----

// When a mutable confirmation writes its notice.
enum class MuteStore {
    None,             // never (a plain check box)
    EachToggle,       // at every toggle, ticked or not
    OnConfirm,        // when the player confirms, ticked or not
    OnConfirmTicked,  // when the player confirms, only when ticked
};

// "not_see_again" centred at (table mid x, table.y + y) with the check toggle to its left; the toggle
// records the state and, by its store rule, the notice. Each popup keeps its own line.
class MuteLine {
public:
    static constexpr float kLineY = 242;
    static constexpr float kMessageY = 460;
    static constexpr int kLabelStyle = 41;
    static constexpr float kToggleGap = 16;

    MuteLine(int notice, MuteStore store) : _notice(notice), _store(store) {}

    // Whether the player muted this notice for good; false for notice 0.
    static bool isMuted(int notice);

    // Adds the label and toggle to the popup; `onToggle` is the popup's check callback, which calls
    // toggled(sender).
    engine::MenuItemToggle* add(engine::Node* popup, const engine::Rect& table,
                                const engine::ccMenuCallback& onToggle, float y = kLineY);
    // The toggle's callback: ticked when its selected index is not 0.
    void toggled(engine::Ref* sender);
    // The player confirmed: stores the notice when the rule says so.
    void confirmed();

    bool isChecked() const { return _checked; }
    int getNotice() const { return _notice; }
    engine::MenuItemToggle* getToggle() const { return _toggle; }

private:
    int _notice;
    MuteStore _store;
    bool _checked = false;
    engine::MenuItemToggle* _toggle = nullptr;
};

// ---- placing elements ----

// A point against the table rectangle: table.origin + frac * table.size + offset.
struct Spot {
    engine::Vec2 frac;
    engine::Vec2 offset;
    engine::Vec2 in(const engine::Rect& table) const;
};
// Spots from the table's lower-left corner, its bottom middle and its top middle.
inline Spot fromOrigin(float x, float y) {
    return {engine::Vec2(0, 0), engine::Vec2(x, y)};
}
inline Spot fromMid(float dx, float y) {
    return {engine::Vec2(0.5f, 0), engine::Vec2(dx, y)};
}
inline Spot fromTopMid(float dx, float dyDown) {
    return {engine::Vec2(0.5f, 1), engine::Vec2(dx, -dyDown)};
}

// Anchors by name.
namespace anchor {
inline const engine::Vec2 kCentre(0.5f, 0.5f);
inline const engine::Vec2 kMidLeft(0, 0.5f);
inline const engine::Vec2 kMidRight(1, 0.5f);
inline const engine::Vec2 kMidBottom(0.5f, 0);
inline const engine::Vec2 kMidTop(0.5f, 1);
inline const engine::Vec2 kTopLeft(0, 1);
inline const engine::Vec2 kBottomLeft(0, 0);
}  // namespace anchor

// One element of a popup: its name (the node's name, found by tests), the label style (labels only),
// its anchor and its spot.
struct Placement {
    const char* element;
    int style;
    engine::Vec2 anchorPoint;
    Spot spot;
};

// Names, anchors, positions and adds the node (a null node only logs); returns it.
engine::Node* place(engine::Node* popup, const engine::Rect& table, const Placement& p, engine::Node* node,
                    int zOrder = 0);
// A label of the placement's style: one line, or wrapped at `width` when it is above 0 (aligned by
// edition).
engine::Label* placeLabel(engine::Node* popup, const engine::Rect& table, const Placement& p,
                          const std::string& text, float width = 0);
// A sprite of a sheet frame, a placeholder box of `placeholder` while the frame is missing.
engine::Node* placeFrame(engine::Node* popup, const engine::Rect& table, const Placement& p,
                         const std::string& frame, const engine::Size& placeholder);
// A sprite of a picture file, a placeholder box while the file is missing.
engine::Node* placeFile(engine::Node* popup, const engine::Rect& table, const Placement& p,
                        const std::string& file, const engine::Size& placeholder);

// ---- the card row ----

// A horizontal, bouncing list view over the rectangle, its items centred vertically with the margin
// between them, its selection events to the handler.
engine::ui::ListView* horizontalList(const engine::Rect& list, float margin,
                                     const engine::ui::ListView::ccListViewCallback& onEvent);

// A horizontal scroll view of `view` size whose container holds the cards left to right, `gap` apart,
// centred vertically, in a ScrollMenu (a tap activates a card, a drag scrolls). Starts at its left end.
engine::extension::ScrollView* cardRow(const engine::Size& view,
                                       const engine::Vector<engine::MenuItem*>& cards, float gap);

// ---- resources held while a popup exists ----

// A file in an engine cache that stays loaded exactly while at least one holder lives: every hold
// loads it (loading twice keeps one copy), the last release unloads it.
class SharedFile {
public:
    enum class Kind { Armature, SpriteSheet };
    SharedFile(Kind kind, std::string uiPath) : _kind(kind), _uiPath(std::move(uiPath)) {}

    void hold();
    void release();
    int holders() const { return _holders; }
    // The full path under the UI folder.
    std::string path() const;

private:
    Kind _kind;
    std::string _uiPath;
    int _holders = 0;
};

// ---- the reply path ----

// The reply of a popup's own request: result 0 → true. Any other → netFailPopup of the code and false;
// the popup stays open unless the code is one of `closing`, which close it with the animation.
bool replyAccepted(RequestHandler* handler, ModalLayer* popup, std::initializer_list<int> closing = {});

}  // namespace popupkit
