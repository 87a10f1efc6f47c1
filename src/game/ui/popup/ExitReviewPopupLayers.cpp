/*
 * Two row-driven boxes that can send the player to a web page: one asks before quitting, the other
 * asks for a review. The exit box always tries to build, whereas the review box first checks a
 * stored flag and the level and lets init fail when it has no reason to appear. Their buttons are
 * lambdas onto the popup's own callbacks, and pressing the review button writes the flag that init
 * reads next time.
 */
#include <cstdlib>
#include <string>

#include "base/util/OutsideUrl.h"
#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "engine/UserDefault.h"
#include "game/ui/popup/ExitPopupLayerMoreGame.h"
#include "game/ui/popup/ReviewLeadPopupLayer.h"
#include "game/ui/popup/RowChoicePopup.h"

using namespace engine;
using popupkit::fromMid;

namespace {
constexpr int kTargetLevels = 5;
constexpr float kExitMessageFromTop = 304;
}  // namespace

// ---- exit with more games ----

ExitPopupLayerMoreGame* ExitPopupLayerMoreGame::create(const std::string& moreGamesUrl) {
    return createWithInit<ExitPopupLayerMoreGame>(moreGamesUrl);
}

bool ExitPopupLayerMoreGame::init(const std::string& moreGamesUrl) {
    _moreGamesUrl = moreGamesUrl;
    if (!rowchoice::build(
            this, kRow, rowchoice::messageFromTop(kExitMessageFromTop),
            {{"popup_btn_no.png", fromMid(-200, 293), [this](Ref* s) { noCallback(s); }},
             {"popup_btn_yes.png", fromMid(200, 293), [this](Ref* s) { yesCallback(s); }},
             {"popup_btn_moregame.png", fromMid(0, 117), [this](Ref* s) { moreGameCallback(s); }}}))
        return false;
    _popupNo = kRow;
    return true;
}

void ExitPopupLayerMoreGame::yesCallback(Ref* sender) {
    rowchoice::buttonSound();
    exitGame(sender);
}

void ExitPopupLayerMoreGame::noCallback(Ref*) {
    rowchoice::buttonSound();
    closeWithAnim();
}

void ExitPopupLayerMoreGame::moreGameCallback(Ref*) {
    rowchoice::buttonSound();
    outsideurl::open(_moreGamesUrl);
}

// ---- review lead ----

const char* const ReviewLeadPopupLayer::kClickedKey = "krfree_gm_reivew_clicked";

ReviewLeadPopupLayer* ReviewLeadPopupLayer::create(int level) {
    return createWithInit<ReviewLeadPopupLayer>(level);
}

bool ReviewLeadPopupLayer::init(int level) {
    // Once okCallback has stored this flag, no level brings the invitation back. The later button
    // does not store it, so another target level asks again.
    if (UserDefault::getInstance()->getBoolForKey(kClickedKey, false)) return false;
    bool target = false;
    // Compares the level with five downloaded texts. If the second one holds "20", level 20
    // matches at i = 2 and the short-circuit skips the remaining lookups. Text that is not a
    // number reads as 0 and so cannot match a positive level.
    for (int i = 1; i <= kTargetLevels; ++i)
        target = target ||
                 std::atoi(DownDic::getInstance()->get(fmtStr("krfree_review_targetlevel_%d", i))) == level;
    if (!target) return false;
    if (!rowchoice::build(this, kRow, rowchoice::messageAtMiddle(),
                          {{"popup_btn_later.png", fromMid(-200, 86), [this](Ref* s) { cancelCallback(s); }},
                           {"popup_btn_reivew.png", fromMid(200, 86), [this](Ref* s) { okCallback(s); }}}))
        return false;
    _popupNo = kRow;
    return true;
}

void ReviewLeadPopupLayer::okCallback(Ref*) {
    rowchoice::buttonSound();
    // Stored and flushed before the browser opens, because the game may then go to the background
    // and be ended there before an unsaved setting is written.
    UserDefault::getInstance()->setBoolForKey(kClickedKey, true);
    UserDefault::getInstance()->flush();
    outsideurl::open(DownDic::getInstance()->get("krfree_review_url_aos"));
    closeWithAnim();
}

void ReviewLeadPopupLayer::cancelCallback(Ref*) {
    rowchoice::buttonSound();
    closeWithAnim();
}
