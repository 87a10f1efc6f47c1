// The common ground of the framework's big list popups: the "more" item that ends a paged list, and
// the shortest text a player may send.
#pragma once

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCScrollMenu;
class GCScrollView;

class GCBigPopUp : public GCPopUp {
public:
    // 1 character in the Japanese edition, else 2; a shorter text shows text 33 and is refused.
    static bool checkTypedTextLength(const std::string& text);

    // The "more" button (text 89) centred in a 1730 x 158 menu, retained for the caller to keep.
    static GCScrollMenu* makeMoreItem(const std::function<void(engine::Ref*)>& callback);
    // A vertical bouncing list of the view size, item gap 20, centred at `at` in `parent`.
    static GCScrollView* makeList(engine::Node* parent, const engine::Size& view, const engine::Vec2& at);

protected:
    GCBigPopUp() = default;
};
