/*
 * Shows either the edition's boards as plates or the posts of one chosen board, both in the same
 * scroll view. A pressed plate puts its number into _boardType, and requestBoardList then clears
 * the list, swaps the title for the top bar and asks for the first page with this layer as
 * receiver. The reply arrives in setJsonData, which appends rows and, after a full page, the
 * paging item that asks for the posts after the last row. The filter lives in the filter button's
 * tag, and _resetScroll tells a first page from a later one. clickBack returns to the plates.
 */
#include "gamecenter/layer/BoardLayer.h"

#include <string>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/text/Label.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCSocialTabParts.h"
#include "gamecenter/layerUtil/GCBoardCommentPopUp.h"
#include "gamecenter/layerUtil/GCListLayer.h"
#include "gamecenter/layerUtil/GCPickerPopUp.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"

using engine::Size;
using engine::Vec2;
using namespace gcsocialtab;

namespace {

constexpr const char* kNegativeSound = "gamecenter/sound/fx_ui_button_05_negative.ogg";

// The boards of the edition: numbers, the offset from a number to its name text, rows of plates.
struct Boards {
    // last is inclusive, and rows must hold all boards at two per row, since the loop in
    // createBoardButtonList stops at whichever limit comes first. A board's name is text number
    // board + nameOffset: board 1 gives 154, the Japanese board 11 gives 629.
    int first, last, nameOffset, rows;
};
Boards boardsOfEdition() {
    return edition::is(edition::Japan) ? Boards{11, 17, 618, 4} : Boards{1, 5, 153, 3};
}

// Boards 4 and 5 only list; the Japanese boards all take posts.
bool takesPosts(int board) {
    return edition::is(edition::Japan) || (board != 4 && board != 5);
}

// The pressed button sits somewhere inside its row, so this climbs the parents until it meets the
// row. It returns null when the sender is no node or has no row above it, and the callers then do
// nothing.
GCListLayer* rowOf(engine::Ref* sender) {
    for (auto* node = dynamic_cast<engine::Node*>(sender); node; node = node->getParent())
        if (auto* row = dynamic_cast<GCListLayer*>(node)) return row;
    return nullptr;
}

// Popups go on the running scene instead of this layer. A null node, or no running scene, means
// nothing is shown.
void addToScene(engine::Node* node) {
    if (!node) return;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(node);
}

}  // namespace

BoardLayer* BoardLayer::create() {
    return engine::createWithInit<BoardLayer>();
}

// setImage builds the children here because the other methods use _scrollView, _topBar and the
// labels without testing them for null.
bool BoardLayer::init() {
    if (!LayerColor::init()) return false;
    setImage();
    setIgnoreAnchorPointForPosition(false);
    return true;
}

// Gives up the layer's own hold on the paging item, which spends part of its life outside the
// list. The pointer is still null if init failed before setImage.
BoardLayer::~BoardLayer() {
    if (_addListButton) _addListButton->release();
}

void BoardLayer::setBoardVisible(bool visible) {
    setVisible(visible);
    _scrollView->setVisible(visible);
}

// Every width grows by extraWidth over a base of 1920, so the parts stay centred on wider screens.
// The last three calls depend on what was built above them: the name label for resetTitle, the
// list for createBoardButtonList.
void BoardLayer::setImage() {
    const float e = extraWidth();
    setContentSize(Size(1920 + e, 918));
    const float middle = getContentSize().width / 2;
    addInnerFrame(this, Size(1790 + e, 732), Vec2(middle, 415), "bg_board.png");
    _scrollView = addList(this, Size(1790 + e, 734), 30, Vec2(middle, 406));

    _titleLabel = makeLabel(text(160), 42, engine::TextHAlignment::CENTER);
    _titleLabel->setPosition(Vec2(middle, 833));
    addChild(_titleLabel);

    // The bar carries everything that belongs to an opened board. It stays hidden until
    // requestBoardList shows it, and clickBack hides it again.
    _topBar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), 1669 + e, 120);
    _topBar->setIgnoreAnchorPointForPosition(false);
    _topBar->setPosition(Vec2(e / 2 + 1028, 833));
    _topBar->setVisible(false);
    addChild(_topBar);
    const float y = _topBar->getContentSize().height / 2 + 10;
    addButton(_topBar, "btn_back.png", 124, 8, this, cccontrol_selector(BoardLayer::clickBack),
              Vec2(e + 1382, y));
    _writeButton = addButton(_topBar, "btn_rect_small_normal.png", 91, 8, this,
                             cccontrol_selector(BoardLayer::clickWrite), Vec2(e + 1036, y));
    _filterButton = addChooser(_topBar, 162, edition::is(edition::Japan) ? 636 : 165, this,
                               cccontrol_selector(BoardLayer::clickFillter), Vec2(e + 690, y), 0);
    _boardNameLabel = makeLabel("", 55, engine::TextHAlignment::LEFT);
    _boardNameLabel->setAnchorPoint(Vec2(0, 0.5f));
    _boardNameLabel->setPosition(Vec2(45, _topBar->getContentSize().height - 42));
    _topBar->addChild(_boardNameLabel);

    // _boardType is still 0 here, so the label gets a provisional text that stays hidden with the
    // bar until clickBoard sets the real one.
    resetTitle();
    createAddListButton();
    createBoardButtonList();
}

// The item is made once and reused: setJsonData takes it off the list and puts the same object
// back behind the new rows.
void BoardLayer::createAddListButton() {
    _addListButton = makeMoreItem([this](engine::Ref* sender) { clickAddList(sender); });
}

void BoardLayer::resetTitle() {
    _boardNameLabel->setString(text(_boardType + boardsOfEdition().nameOffset));
}

// Runs at start and again from clickBack, so it clears the list first, which also drops the posts
// of the board just left.
void BoardLayer::createBoardButtonList() {
    _scrollView->removeAllItem();
    const Boards boards = boardsOfEdition();
    const float rowWidth = extraWidth() + 1790;
    const float plate = (rowWidth - 158) / 2;
    int board = boards.first;
    GCScrollView::Batch batch(_scrollView);
    for (int r = 0; r < boards.rows; ++r) {
        engine::LayerColor* row = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), rowWidth, 171);
        row->setIgnoreAnchorPointForPosition(false);
        // Centre of the left plate, cut to a whole number. Without extra width the row is 1790 and
        // a plate 816, so the centres are 895 - 425 = 470 and 470 + 816 + 34 = 1320, with a gap of
        // 34 between the plates.
        float x = static_cast<float>(static_cast<int>(rowWidth / 2 - (plate / 2 + 17)));
        // The second condition leaves the last row half filled when the number of boards is odd:
        // five boards make rows of 2, 2 and 1, the seven Japanese ones 2, 2, 2 and 1.
        for (int column = 0; column < 2 && board <= boards.last; ++column, ++board) {
            createBoardButton(x, row, "icon_note.png", text(board + boards.nameOffset), board);
            x = static_cast<float>(static_cast<int>(x + plate + 34));
        }
        _scrollView->addItem(row);
    }
    _scrollView->scrollTop();
}

void BoardLayer::createBoardButton(float x, engine::Node* row, const std::string& icon,
                                   const std::string& name, int boardType) {
    // The same formula as plate in createBoardButtonList; change both together or the plates no
    // longer fit their centres.
    const Size size((extraWidth() + 1790 - 158) / 2, 171);
    engine::Node* plate = nullptr;
    // Without the frame picture a bare node of the same size takes its place, so the button, icon
    // and name keep their positions.
    if (engine::Scale9Sprite* frame = engine::Scale9Sprite::create(image("name_table.png"))) {
        frame->setContentSize(size);
        plate = frame;
    } else {
        plate = engine::Node::create();
        plate->setContentSize(size);
    }
    plate->setAnchorPoint(Vec2(0.5f, 0.5f));
    plate->setPosition(Vec2(x, row->getContentSize().height / 2));
    plate->setTag(boardType);
    row->addChild(plate);

    engine::MenuItemSprite* button =
        NamedButton(GCCommonUtil::makeEmptyButton(
                        size, [this](engine::Ref* sender) { clickBoard(sender); }, false),
                    "name_table", std::to_string(boardType));
    // clickBoard reads the board number back from its sender's tag.
    button->setTag(boardType);
    button->setPosition(Vec2(size.width / 2, size.height / 2));
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setPosition(Vec2(0, 0));
    menu->addChild(button);
    plate->addChild(menu);

    if (engine::Sprite* table = addSprite(plate, "icon_table.png", Vec2(92, size.height / 2))) {
        addSprite(table, icon, Vec2(table->getContentSize().width / 2, table->getContentSize().height / 2));
        GCCommonUtil::fitNode(table, Size(142, 137));
    }
    engine::Label* label = makeLabel(name, 53, engine::TextHAlignment::LEFT);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(Vec2(198, size.height / 2));
    label->setName("name");
    plate->addChild(label);
    addSprite(plate, "name_table_arrow.png", Vec2(size.width - 10, size.height / 2));
}

// _boardType has to be set before the two calls at the end, because both the title and the request
// read it.
void BoardLayer::clickBoard(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    _boardType = node->getTag();
    resetTitle();
    requestBoardList();
}

// Starts the board from its first page: the last argument 0 means no post precedes it. The filter
// tag is left alone, so a chosen filter carries over to the next board.
void BoardLayer::requestBoardList() {
    _resetScroll = true;
    _scrollView->removeAllItem();
    _topBar->setVisible(true);
    const bool posts = takesPosts(_boardType);
    if (_writeButton) _writeButton->setVisible(posts);
    if (_filterButton) _filterButton->setVisible(posts);
    _titleLabel->setVisible(false);
    GCPacketUtil::getInstance()->requestBoardList(this, _boardType,
                                                  _filterButton ? _filterButton->getTag() : 0, 0);
}

void BoardLayer::setJsonData(const Json::Value& reply) {
    // The paging item comes off first so that it ends up behind the new rows instead of between
    // two pages.
    unlist(_scrollView, _addListButton);
    // A reply that is no object, or has no "msg_list" array, counts as a page without posts.
    const Json::Value& posts = reply.isObject() ? reply["msg_list"] : Json::Value::nullSingleton();
    const Json::ArrayIndex n = posts.isArray() ? posts.size() : 0;
    GCScrollView::Batch batch(_scrollView);
    for (Json::ArrayIndex i = 0; i < n; ++i) {
        BoardData data;
        data.setJsonData(posts[i]);
        GCListLayer* row = GCListLayer::create(
            data, "", "", nullptr, [this](engine::Ref* r) { clickDelete(r); },
            [this](engine::Ref* r) { clickBoardList(r); });
        if (row) _scrollView->addItem(row);
    }
    // Twenty posts or more suggest that another page follows; with 19 the list ends here.
    if (n > 19 && _addListButton) _scrollView->addItem(_addListButton);
    // Only the first reply after requestBoardList scrolls to the top; a page fetched by
    // clickAddList skips this.
    if (_resetScroll) {
        _scrollView->scrollTop();
        _resetScroll = false;
    }
}

void BoardLayer::clickAddList(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // The paging item is the last entry, so the one before it is the last post, and its idx_no
    // tells the server where to go on. If that entry is no post row, the default record's idx_no
    // is sent.
    int index = _scrollView->getLastIndex() - 1;
    if (index <= 0) index = 0;
    GCListLayer* row = dynamic_cast<GCListLayer*>(_scrollView->getItemIndex(index));
    const BoardData last = row ? row->getBoardData() : BoardData();
    GCPacketUtil::getInstance()->requestBoardList(this, _boardType,
                                                  _filterButton ? _filterButton->getTag() : 0, last.idx_no);
}

// The tag must change before the request, which reads the filter from it.
void BoardLayer::requestFillter(int filter) {
    resetFillter(filter);
    requestBoardList();
}

void BoardLayer::resetFillter(int filter) {
    if (!_filterButton) return;
    _filterButton->setTag(filter);
    static const int captions[] = {162, 163, 164};
    // Filters 0 to 2 have the captions 162 to 164. Any other value is still stored in the tag, but
    // the old caption stays.
    if (filter >= 0 && filter <= 2)
        GCCommonUtil::setControlButtonLabelName(_filterButton, text(captions[filter]));
}

void BoardLayer::clickFillter(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    addToScene(GCBoardFillter::create([this](int filter) { requestFillter(filter); }));
}

void BoardLayer::clickWrite(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCEditBoxLayer::createEditBox(this, "", 0);
}

// Receives the text typed in the box that clickWrite opened. The minimum length is taken with
// utf8Count, not the byte size: 1 for Japan, 2 elsewhere. A shorter text brings up a popup and
// nothing is sent.
void BoardLayer::complete(int, const std::string& typed) {
    const int least = edition::is(edition::Japan) ? 1 : 2;
    if (textfmt::utf8Count(typed.c_str()) < least) {
        addToScene(GCPopUp::create(text(33), nullptr));
        return;
    }
    GCPacketUtil::getInstance()->requestBoardWrite(this, _boardType, 0, 0, typed);
}

void BoardLayer::cancel(int) {}

void BoardLayer::clickDelete(engine::Ref* sender) {
    GCListLayer* row = rowOf(sender);
    if (!row) return;
    GameAdaptor::playEffectSound(kNegativeSound);
    const BoardData post = row->getBoardData();
    GCPacketUtil::getInstance()->requestBoardDelete(this, _boardType, 0, post.idx_no);
}

void BoardLayer::clickBoardList(engine::Ref* sender) {
    GCListLayer* row = rowOf(sender);
    if (!row) return;
    GameAdaptor::playEffectSound(kConfirmSound);
    const BoardData post = row->getBoardData();
    addToScene(GCBoardCommentPopUp::create(_boardType, _boardNameLabel->getString(), post, nullptr));
}

// Undoes what requestBoardList did to the title and the bar, then rebuilds the plates over the
// posts.
void BoardLayer::clickBack(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    _titleLabel->setVisible(true);
    _topBar->setVisible(false);
    createBoardButtonList();
}
