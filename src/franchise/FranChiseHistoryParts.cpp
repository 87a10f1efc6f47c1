/*
 * Builds the window and the run row that the history popups are composed of. buildWindow stacks
 * the frame, tab, panel and list inside one another and returns the list, which the popup then
 * fills with rows from buildRunRow. Labels are placed first and plates are fitted to them
 * afterwards, since addPlate reads the label's size, anchor, position and order. A missing picture
 * is skipped or replaced by a bare node, so the layout does not depend on it.
 */
#include "franchise/FranChiseHistoryParts.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Ref.h"
#include "engine/text/Label.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace franchisehistory {

namespace {

// The three sizes nest: the list fits in the panel with 2 to spare at each side and 6 above and
// below, and the panel fits in the frame below the tab. Change them together.
const Size kFrame(1315, 1025);
const Size kPanel(1241, 849);
const Size kList(1237, 837);
constexpr float kTab = 129;

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

using franchisepopup::stretchable;

void addSprite(engine::Node* parent, int category, const char* file, const Vec2& anchor, const Vec2& at,
               float scale = 1) {
    engine::Sprite* s = engine::Sprite::create(GCCommonUtil::gcImageFilePath(category, file));
    if (!s) return;
    s->setAnchorPoint(anchor);
    s->setPosition(at);
    s->setScale(scale);
    parent->addChild(s, 1);
}

// A plate behind a label (its size plus a margin), for a preset that would not read on what lies
// beneath it. `roundEnds`: the plate's ends are round and reach past the text, and the plate is no
// lower than its picture, so those ends stay whole instead of points; it keeps near the side the
// label is anchored to (the time's right edge is 23 from the row's) and takes the rest of its margin
// on the other.
void addPlate(engine::Node* parent, engine::Label* label, int category, const char* file,
              bool roundEnds = false) {
    engine::Scale9Sprite* plate = engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(category, file));
    if (!plate) return;
    const Size s = label->getContentSize();
    const Vec2 a = label->getAnchorPoint();
    float left = 18, right = 18, height = s.height + 6;
    if (roundEnds) {
        constexpr float kNear = 17, kFar = 40;
        // The margins always add up to 57. A right-anchored label gets 40 on the left and 17 on
        // the right, a left-anchored one the reverse, and a centred one 28.5 on both sides.
        left = a.x > 0.5f ? kFar : (a.x < 0.5f ? kNear : (kNear + kFar) / 2);
        right = kNear + kFar - left;
        height = std::max(s.height + 14, plate->getOriginalSize().height);
    }
    plate->setContentSize(Size(s.width + left + right, height));
    // Moves from the label's anchor point to the plate's centre. A label 200 wide anchored right
    // at x 1166 covers 966 to 1166; the offset is -100 - 11.5, so the plate's centre is 1054.5 and
    // it covers 926 to 1183.
    plate->setPosition(label->getPosition() +
                       Vec2((0.5f - a.x) * s.width + (right - left) / 2, (0.5f - a.y) * s.height));
    // One order below the label, which addLabel puts at 1, so the plate lies under the text
    // whatever the order of adding.
    parent->addChild(plate, label->getLocalZOrder() - 1);
}

}  // namespace

engine::Label* addLabel(engine::Node* parent, const std::string& s, int preset, const Vec2& anchor,
                        const Vec2& at) {
    engine::Label* label = engine::Label::createWithTTF(s, "fonts/GodoB.ttf", 36);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

int percentOf(int value, int divisor) {
    if (divisor == 0) return 0;
    // Widened before multiplying, since a value of 21,474,837 or more times 100 no longer fits an
    // int. The division drops the fraction: 1 of 3 gives 33.
    const int64_t p = static_cast<int64_t>(value) * 100 / divisor;
    // The quotient can still be too large for an int, as with 2,000,000,000 against 1, so it is
    // held at the limits instead of wrapping.
    return static_cast<int>(p > INT_MAX ? INT_MAX : (p < INT_MIN ? INT_MIN : p));
}

GCScrollView* buildWindow(engine::Node* popup, engine::Ref* target, engine::extension::Control::Handler close,
                          int title, int subTitle, engine::Node** background) {
    engine::Node* frame = franchisepopup::addBackground(popup, kFrame);
    *background = frame;

    engine::Node* tab = stretchable("bg_tab_popup_big.png", Size(kFrame.width, kTab));
    // 1025 - 129 = 896, which puts the centre of a single title line at 960.5.
    const float tabBottom = kFrame.height - kTab;
    tab->setPosition(Vec2(kFrame.width / 2, tabBottom + kTab / 2));
    frame->addChild(tab);
    engine::Label* titleLabel =
        addLabel(frame, text(title), 3, Vec2(0.5f, 0.5f), Vec2(kFrame.width / 2, tabBottom + kTab / 2));
    if (subTitle) {
        // The second line 38 above the bar's bottom, on a light plate (its preset is dark like the
        // bar); the title above it, a little smaller so that both fit in the bar.
        titleLabel->setScale(0.85f);
        // With two lines the title moves up to 985 and the second line stands at 934, so they are
        // 51 apart.
        titleLabel->setPositionY(tabBottom + kTab - 40);
        engine::Label* second =
            addLabel(frame, text(subTitle), 88, Vec2(0.5f, 0.5f), Vec2(kFrame.width / 2, tabBottom + 38));
        addPlate(frame, second, 17, "bg_innertable_light.png");
    }

    engine::Node* panel = stretchable("bg_user9.png", kPanel);
    // The panel then covers 30.5 to 879.5, ending just below the tab's bottom at 896.
    panel->setPosition(Vec2(kFrame.width / 2, 455));
    frame->addChild(panel);
    addSprite(panel, 17, "history.png", Vec2(0.5f, 0.5f), Vec2(kPanel.width / 2, kPanel.height / 2));

    GCScrollView* list = GCScrollView::create(kList, 20, false);
    list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    list->setBounceable(true);
    // A scroll view is otherwise placed by its bottom-left corner; with this off, the position
    // below means its centre.
    list->setIgnoreAnchorPointForPosition(false);
    list->setAnchorPoint(Vec2(0.5f, 0.5f));
    list->setPosition(Vec2(kPanel.width / 2, kPanel.height / 2));
    // The picture in the panel has order 1 as well, so the list must be added after it to be drawn
    // on top.
    panel->addChild(list, 1);

    engine::extension::ControlButton* exit = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(17, "btn_exit_normal.png"), "",
        LabelTypeManager::getInstance()->preset(1), target, close);
    if (exit) {
        exit->setPosition(Vec2(kFrame.width - 30, kFrame.height - 40));
        // Order 2 keeps the button above the title label, which has order 1.
        frame->addChild(exit, 2);
    }
    return list;
}

engine::Node* buildRunRow(const Json::Value& run, const std::function<void(engine::Ref*)>& onTap) {
    const int mainNo = replyval::intOf(run, "main_no");
    const int count = replyval::intOf(run, "count");
    const int point = replyval::intOf(run, "point");
    const int64_t seconds = replyval::int64Of(run, "time");
    FranChiseQuest quest;
    GCFranChiseDb::getInstance()->getFranChiseQuest(quest, mainNo);

    const Size size(kRowWidth, kRowHeight);
    engine::Node* back = stretchable("blank_article.png", size);
    const float midY = size.height / 2;

    addLabel(back, quest.name, 122, Vec2(0, 0.5f), Vec2(68, midY));
    const std::string goal = fmtChecked(text(507), count, quest.goldCount);
    addLabel(back, fmtStr("%s (%d%%)", goal.c_str(), percentOf(count, quest.goldCount)), 123, Vec2(0, 0.5f),
             Vec2(391, midY + 39));
    const struct {
        const char* file;
        int needed;
        float x;
    } stars[] = {{"icon_ui_star_bronze.png", quest.bronzeCount, 757},
                 {"icon_ui_star_silver.png", quest.silverCount, 809},
                 {"icon_ui_star_gold.png", quest.goldCount, 861}};
    // Stars add up rather than replace one another: with needs of 5, 10 and 20, a count of 12
    // shows bronze and silver. Each has its own x, so a star left out does not move the others.
    for (const auto& s : stars)
        if (count >= s.needed) addSprite(back, 18, s.file, Vec2(0.5f, 0.5f), Vec2(s.x, midY + 39));
    addSprite(back, 18, "icon_ui_point.png", Vec2(0, 0.5f), Vec2(391, midY - 21), 0.75f);
    addLabel(back, fmtStr("%d", point), 122, Vec2(0, 0.5f), Vec2(477, midY - 21));

    std::string span;
    // Held within int range before the cast, so an oversized time shows as the largest one instead
    // of turning negative.
    GCCommonUtil::splitRemainTimeData(
        static_cast<int>(seconds > INT_MAX ? INT_MAX : (seconds < INT_MIN ? INT_MIN : seconds)), span);
    // The time's preset is white: it stands on a dark plate, not on the light row.
    engine::Label* time =
        addLabel(back, fmtChecked(text(88), span), 124, Vec2(1, 0.5f), Vec2(size.width - 23, midY + 10));
    // Needs the finished label: the plate takes its width from the formatted time.
    addPlate(back, time, 18, "basebar_table.png", true);

    // The plain row ends here; the rest wraps the same background in a button.
    if (!onTap) return back;
    // The button draws its picture from its own bottom-left corner, so this anchor makes the two
    // areas coincide.
    back->setAnchorPoint(Vec2(0, 0));
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(back, nullptr, onTap);
    item->setName("history_" + replyval::textOf(run, "main_no"));
    // Both parts are kept as text exactly as the reply gave them, so a handler can split them at
    // the "/" and ask for that run again.
    item->setUserObject(engine::RefString::create(replyval::textOf(run, "main_no") + "/" +
                                                  replyval::textOf(run, "start_time")));
    item->setPosition(Vec2(size.width / 2, midY));
    GCScrollMenu* row = GCScrollMenu::create();
    // The menu takes the size of the row, so the list can lay it out like a plain one, and the
    // item sits at its centre.
    row->setContentSize(size);
    row->setIgnoreAnchorPointForPosition(false);
    row->setAnchorPoint(Vec2(0.5f, 0.5f));
    row->setPosition(Vec2::ZERO);
    row->addChild(item);
    return row;
}

}  // namespace franchisehistory
