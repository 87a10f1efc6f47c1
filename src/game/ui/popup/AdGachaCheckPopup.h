// The confirmation before the advertisement gacha: a title, three lines of explanation, the advertisement
// button (the callback, then the window goes) and the information button (the page of the dictionary's
// "jp_adgacha_info_url"; the window stays). Its own table on a touch-swallowing layer, without close
// button or animations; the back key removes it at once.
#pragma once

#include "base/ui/TouchBlockLayer.h"
#include "engine/2d/MenuItem.h"

class AdGachaCheckPopup : public TouchBlockLayer {
public:
    static const engine::Size kTable;

    static AdGachaCheckPopup* create(const engine::ccMenuCallback& callback);

    using TouchBlockLayer::init;
    bool init(const engine::ccMenuCallback& callback);
    // Sound 32, the callback with the sender (when set), then close().
    void menuOkCallback(engine::Ref* sender);
    // Opens the information page; no sound, the window stays.
    void menuInfoCallback(engine::Ref* sender);
    // Removes the window at once, without the callback.
    void close();

    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    const engine::Rect& getTableRect() const { return _tableRect; }

private:
    engine::ccMenuCallback _callback;
    engine::Rect _tableRect;
};
