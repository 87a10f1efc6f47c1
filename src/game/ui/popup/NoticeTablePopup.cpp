/*
 * Builds a notice popup in three steps whose order matters. buildFrame initialises the popup and
 * dresses its title table, addBody then measures the table rectangle and fills it, and addRow
 * writes captions and figures into the list table that addBody returns. The Placement constants
 * hold the layout, each resolved against the rectangle passed with it: the title table for the
 * ornament and title picture, the popup's table for the rest.
 */
#include "game/ui/popup/NoticeTablePopup.h"

#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/ui/popup/AlbaPopupParts.h"
#include "game/ui/popup/PopupKit.h"
#include "game/ui/popup/PopupLayer.h"

using namespace engine;
using popupkit::Placement;
namespace anchor = popupkit::anchor;

namespace noticetable {

namespace {

const Size kSize(1000, 766);
const Size kTitleTable(1000, 129);
const Size kList(930, 173);
// Centred at 520, a picture this tall covers y 421 to 619, which leaves the text line at 385 clear
// between it and the list table, whose top is at 185 + 173 = 358.
constexpr float kPictureHeight = 198;
constexpr int kTextStyle = 21;
constexpr int kRowStyle = 41;

const Placement kOrnament{"title_ornament", 0, anchor::kMidBottom, {Vec2(0.5f, 0), Vec2(0, -19)}};
// fromTopMid counts downwards, so -21 puts the picture's top edge 21 above the title table's top.
const Placement kTitlePicture{"title_picture", 0, anchor::kMidTop, popupkit::fromTopMid(0, -21)};
const Placement kPicture{"picture", 0, anchor::kCentre, popupkit::fromMid(0, 520)};
const Placement kText{"text", kTextStyle, anchor::kCentre, popupkit::fromMid(0, 385)};
const Placement kListTable{"list_table", 0, anchor::kBottomLeft, popupkit::fromMid(-465, 185)};
const Placement kOk{"popup_btn_ok", 0, anchor::kMidBottom, popupkit::fromMid(0, 26)};

}  // namespace

Rect listRect(const Rect& table) {
    // With a table at (0, 0) and 1000 wide, x runs from 500 - 465 = 35 to 965, an equal margin of
    // 35 on both sides.
    return Rect(kListTable.spot.in(table), kList);
}

bool buildFrame(PopupLayer* popup, const std::string& titlePicture) {
    if (!popup) return false;
    if (!popup->init(kSize, albapopup::table9("popupetc_titletable9.png", kTitleTable), "", false))
        return false;
    const Rect title = popup->getTitleTableRect();
    popupkit::placeFrame(popup, title, kOrnament, "popup_titletable_flower_1000.png", Size(1000, 60));
    popupkit::placeFrame(popup, title, kTitlePicture, titlePicture, Size(420, 110));
    return true;
}

Node* addBody(PopupLayer* popup, const std::string& picture, const std::string& text,
              const ccMenuCallback& ok) {
    // Needs a popup that buildFrame has accepted; unlike there, null is not checked here.
    const Rect t = popup->getTableRect();
    FitNodeByHeight(popupkit::placeFile(popup, t, kPicture, picture, Size(kPictureHeight, kPictureHeight)),
                    kPictureHeight);
    popupkit::placeLabel(popup, t, kText, text);
    Node* list = popupkit::place(popup, t, kListTable, albapopup::table9("popup_listtable9.png", kList));
    MenuItemSprite* button = popupart::frameButton("popup_btn_ok.png", ok);
    // The null popup makes place only name and position the button: its parent is the menu, and a
    // node can have just one. The menu sits at zero so that the button's popup coordinates still
    // hold inside it.
    popupkit::place(nullptr, t, kOk, button);
    Menu* menu = Menu::create(button, nullptr);
    menu->setPosition(Vec2::ZERO);
    popup->addChild(menu);
    return list;
}

void addRow(Node* list, const char* name, const char* captionKey, const std::string& value, float captionX,
            float valueX, float y, ValueFont font) {
    if (!list) return;
    const Rect local(Vec2::ZERO, list->getContentSize());
    // Placement keeps bare char pointers, so both strings must outlive the place calls below. A
    // row named "cost" yields the nodes "cost_caption" and "cost_value".
    const std::string caption = std::string(name) + "_caption";
    const std::string valueName = std::string(name) + "_value";
    popupkit::placeLabel(list, local,
                         {caption.c_str(), kRowStyle, anchor::kMidLeft, popupkit::fromOrigin(captionX, y)},
                         DownDic::getInstance()->get(captionKey));
    const Placement at{valueName.c_str(), kRowStyle, anchor::kMidRight, popupkit::fromOrigin(valueX, y)};
    if (font == ValueFont::IconFont)
        popupkit::place(list, local, at, popupkit::iconFontLabel(value));
    else
        popupkit::placeLabel(list, local, at, value);
}

}  // namespace noticetable
