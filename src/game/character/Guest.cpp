/*
 * Runs a shop guest through walks and timed states. Timed states go through holdState and walks
 * through move, and both finish in tellDelegate, which hands over only the guest, so the receiver
 * must read what ended from the guest itself. Entering a state also brings up its word or balloon.
 * Food numbers must be added before the served state is entered, because its balloon is built from
 * them at that moment.
 */
#include "game/character/Guest.h"

#include <iterator>

#include "base/util/DownFileUtils.h"
#include "base/util/NodeHelper.h"
#include "db/DataDB.h"
#include "engine/2d/Sprite.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/area/GuestDelegate.h"

using namespace engine;

namespace {

constexpr float kIcon = 78, kMargin = 16, kGap = 8;

// The word shown on entering each state (without sound) and on a touch (with sound); 0 none.
struct StateWords {
    int entry, touch;
};
// Indexed by state, so row order matters. Rows 8 and 10 need an entry word of 0, or setState would
// never reach their balloons.
const StateWords kWords[] = {{0, 301},   {0, 301}, {303, 303}, {306, 306}, {305, 305}, {307, 307},
                             {302, 302}, {0, 0},   {0, 0},     {304, 304}, {0, 0}};

const StateWords& wordsOf(int state) {
    static const StateWords none{0, 0};
    return state >= 0 && state < static_cast<int>(std::size(kWords)) ? kWords[state] : none;
}

// A fitted icon of the file at (x, y), anchor bottom-left; a missing file is logged and skipped.
void addIcon(Node* parent, const std::string& path, float x, float y) {
    Sprite* icon = path.empty() ? nullptr : Sprite::create(path);
    GAME_ASSERT(icon, "guest balloon icon missing");
    if (!icon) return;
    FitNodeRelative(icon, Size(kIcon, kIcon));
    icon->setAnchorPoint(Vec2(0, 0));
    icon->setPosition(Vec2(x, y));
    parent->addChild(icon);
}

}  // namespace

Size GuestOrderBalloon::sizeFor(int n) {
    // Each icon brings one gap and the last gap is taken back: two icons give 86 * 2 - 8 + 32 =
    // 196 wide and 78 + 32 = 110 high.
    return Size((kIcon + kGap) * n - kGap + 2 * kMargin, kIcon + 2 * kMargin);
}

GuestOrderBalloon* GuestOrderBalloon::create(const std::vector<int>& foodNos) {
    return createWithInit<GuestOrderBalloon>(foodNos);
}

bool GuestOrderBalloon::init(const std::vector<int>& foodNos) {
    if (!Scale9SpriteBalloon::init(1, sizeFor(static_cast<int>(foodNos.size())), kTailBottom, 0.5f))
        return false;
    float x = kMargin;
    for (int no : foodNos) {
        FoodData* food = DataDB::getInstance()->getFoodData(no);
        addIcon(this, food ? food->getIconFullPath() : std::string(), x, kMargin);
        // Advances even when an icon was skipped, so the later icons keep the places sizeFor
        // reserved: 16, 102, 188.
        x += kIcon + kGap;
    }
    return true;
}

GuestTipBalloon* GuestTipBalloon::create() {
    return createWithInit<GuestTipBalloon>();
}

bool GuestTipBalloon::init() {
    if (!Scale9SpriteBalloon::init(1, Size(110, 110), kTailBottom, 0.5f)) return false;
    addIcon(this, DownFileUtils::getInstance()->getUiPath("ui_icon/icon_ui_gold.png"), kMargin, kMargin);
    return true;
}

Guest* Guest::create(GuestDelegate* delegate, int characterNo) {
    return createWithInit<Guest>(delegate, characterNo);
}

bool Guest::init(GuestDelegate* d, int characterNo) {
    if (!Character::init(characterNo)) return false;
    delegate = d;
    return true;
}

void Guest::refreshAnim() {
    // The flag is passed inverted: the last argument permits mirroring.
    applyLook(CharacterLook::Guest, state, !isAnimFlipIgnored);
}

void Guest::touchReaction() {
    if (int event = wordsOf(state).touch) reaction(event, true);
}

void Guest::setState(int s) {
    Character::setState(s);
    if (int event = wordsOf(s).entry) {
        reaction(event, false);
    } else if (s == 8) {
        GAME_ASSERT(!foodNoList.empty(), "a served guest without food");
        startBalloon(GuestOrderBalloon::create(foodNoList));
    } else if (s == 10) {
        startBalloon(GuestTipBalloon::create());
    }
}

void Guest::move(const std::vector<Vec2>& p) {
    if (p.empty()) {
        GAME_ASSERT(false, "a guest sent on an empty path");
        return;
    }
    // The state is not set here, so the caller picks which kind of walk this is. tileCoord follows
    // the walk through the first callback.
    walkPath(
        p, true, 1, [this](const Vec2& tile) { tileCoord = tile; }, [this] { tellDelegate(); });
}

void Guest::order() {
    holdState(6, kOrderSeconds);
}
void Guest::orderGood() {
    holdState(8, kOrderSeconds);
}
void Guest::orderBad() {
    holdState(7, kOrderSeconds);
}
void Guest::eat() {
    holdState(9, kEatSeconds);
}
void Guest::eatTip() {
    holdState(10, kTipSeconds);
}

void Guest::holdState(int s, float seconds) {
    // Entered before the timer starts, so the animation and balloon are up while the wait runs.
    setState(s);
    scheduleOnce([this](float) { tellDelegate(); }, seconds, "stateStep");
}

void Guest::tellDelegate() {
    // A guest created with a null delegate still runs its states, but nobody is told.
    if (delegate) delegate->guestStateEnded(this);
}
