// Pieces shared by the part-timer popups: sheet pictures with a placeholder, the costume bonus table of
// the request and accept popups, the other player's record of the accept popup and the result notices,
// and the request callback that keeps a popup alive until its reply.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/UserInfo.h"
#include "engine/2d/MenuItem.h"
#include "engine/Types.h"
#include "engine/text/TextLayout.h"
#include "game/ui/popup/PopupKit.h"
#include "network/RequestHandler.h"

namespace engine {
class Label;
class Layer;
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class CostumeData;

namespace albapopup {

// A sheet frame, or a placeholder box of that size while the sheet lacks it.
engine::Sprite* frameSprite(const std::string& frame, const engine::Size& placeholder);
engine::Scale9Sprite* table9(const std::string& frame, const engine::Size& size);
// Adds a popup to the running scene; false (nothing added) for null.
bool addToRunningScene(engine::Node* popup);
// The player a part-timer record names: user type 1 and relation 2 unless the buddy list knows them.
UserInfo otherPlayer(const std::string& id, const std::string& nickname, int level);

// The costume's part-timer and cooking bonuses: a 257 x 168 table of three rows (name, icon, "+n%"),
// anchored at its lower-left corner; shown only for a costume of type 2 with a rate above 0.
class BonusTable {
public:
    static constexpr int kRows = 3;
    // Builds the table on the parent at `at` for the costume (hidden for null).
    void build(engine::Node* parent, const engine::Vec2& at, CostumeData* costume);
    // The values and visibility of another costume.
    void show(CostumeData* costume);
    static bool shows(CostumeData* costume);

    engine::Node* getPanel() const { return _panel; }
    engine::Label* getValue(int row) const { return row >= 0 && row < kRows ? _values[row] : nullptr; }

private:
    engine::Node* _panel = nullptr;
    engine::Label* _values[kRows] = {};
};

// The time-reduction mark of the area's shown rate ("-n%" inside), placed on the popup.
engine::Node* placeTimeReduceMark(engine::Node* popup, const engine::Rect& table, const engine::Vec2& at,
                                  int rate);

// A TTF label of the part-timer popups' font.
engine::Label* ttfLabel(const std::string& text, float size, const engine::Color3B& color);

// A request callback that keeps the popup alive until its reply has been handled.
template <class Popup>
RequestHandler::Callback replyTo(Popup* popup, void (Popup::*onReply)(RequestHandler*)) {
    popup->retain();
    std::shared_ptr<Popup> keep(popup, [](Popup* p) { p->release(); });
    return [keep, onReply](RequestHandler* h) { (keep.get()->*onReply)(h); };
}

}  // namespace albapopup
