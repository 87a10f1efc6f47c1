/*
 * Fills a popup with one quest run and the members who delivered for it. The create with arguments
 * builds the window and then sends the request; the other one only builds the window. setImage
 * makes the list, so it has to run before setJsonData, which empties and refills that list from a
 * reply. The run's quest is looked up before the member rows are made, because addDeliveNode
 * measures both of its gauges against the stored quest.
 */
#include "franchise/FranChiseDeliveHistory.h"

#include <algorithm>

#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseHistoryParts.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

using franchisehistory::addLabel;

// The goal gauge: its frame centred at `at`, the bar filled from the left to `percent` (0 to 100).
void addGauge(engine::Node* parent, const char* bar, int percent, const Vec2& at) {
    engine::Sprite* frame =
        engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "gauge_frn_goal2_bg.png"));
    // The bar is a child of the frame, so without the frame picture no gauge is drawn at all.
    if (!frame) return;
    frame->setPosition(at);
    parent->addChild(frame, 1);
    engine::Sprite* fill = engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, bar));
    // A missing bar picture is replaced by an empty sprite: the timer still gets something to
    // draw, and the frame shows without a fill.
    engine::ProgressTimer* gauge = engine::ProgressTimer::create(fill ? fill : engine::Sprite::create());
    gauge->setType(engine::ProgressTimer::Type::BAR);
    // Midpoint x 0 pins the fill to the left edge, and the change rate of 1 by 0 lets only its
    // width follow the percentage while the height stays full.
    gauge->setMidpoint(Vec2(0, 0.5f));
    gauge->setBarChangeRate(Vec2(1, 0));
    // percentOf can go past 100: 15 deliveries against a goal of 10 give 150, which is drawn as a
    // full bar.
    gauge->setPercentage(static_cast<float>(std::clamp(percent, 0, 100)));
    const Size f = frame->getContentSize();
    gauge->setPosition(Vec2(f.width / 2, f.height / 2));
    frame->addChild(gauge);
}

}  // namespace

FranChiseDeliveHistory* FranChiseDeliveHistory::create(const std::string& mainNo,
                                                       const std::string& startTime) {
    auto* popup = new FranChiseDeliveHistory();
    // Until autorelease the popup belongs to this function alone, so a failed start has to delete
    // it here. On success the caller must add it to a parent or retain it to keep it alive.
    if (!popup->start()) {
        delete popup;
        return nullptr;
    }
    popup->requestDeliveHistory(mainNo, startTime);
    popup->autorelease();
    return popup;
}

FranChiseDeliveHistory* FranChiseDeliveHistory::create() {
    auto* popup = new FranChiseDeliveHistory();
    if (!popup->start()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool FranChiseDeliveHistory::start() {
    // The texts can stay empty because setImage ignores all three of them.
    return init("", "", "", Callback(), Callback());
}

// Replaces the message layout with the history window, titled by text 232 with text 263 as the
// second line.
void FranChiseDeliveHistory::setImage(const std::string&, const std::string&, const std::string&) {
    list = franchisehistory::buildWindow(this, this, cccontrol_selector(GCPopUp::clickClose), 232, 263,
                                         &background);
}

void FranChiseDeliveHistory::requestDeliveHistory(const std::string& mainNo, const std::string& startTime) {
    GCPacketUtil::getInstance()->requestFranChiseDeliveHistory(this, mainNo, startTime);
}

engine::Node* FranChiseDeliveHistory::addShopListNode(const Json::Value& run) {
    // The empty callback makes buildRunRow return the plain row instead of a tappable one.
    return franchisehistory::buildRunRow(run, {});
}

engine::Node* FranChiseDeliveHistory::addDeliveNode(const Json::Value& member) {
    const std::string userId = replyval::textOf(member, "user_id");
    const int count = replyval::intOf(member, "count");
    const int point = replyval::intOf(member, "point");

    const Size size(franchisehistory::kRowWidth, franchisehistory::kRowHeight);
    engine::Scale9Sprite* image =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(17, "blank_article_sub.png"));
    // Without its picture the row is a bare node of the same size, so the positions below and the
    // list's layout still hold.
    engine::Node* row = image ? static_cast<engine::Node*>(image) : engine::Node::create();
    row->setContentSize(size);
    row->setIgnoreAnchorPointForPosition(false);
    row->setAnchorPoint(Vec2(0.5f, 0.5f));
    const float midY = size.height / 2;

    if (GCPictureButtonLayer* photo =
            GCPictureButtonLayer::create(userId, GCPictureButtonLayer::TapCallback())) {
        photo->fitSize(Size(127, 127));
        photo->setIgnoreAnchorPointForPosition(false);
        photo->setAnchorPoint(Vec2(0.5f, 0.5f));
        photo->setPosition(Vec2(81, midY));
        row->addChild(photo);
        photo->requestGetPicture(true);
    }
    addLabel(row, replyval::textOf(member, "nickname"), 125, Vec2(0, 0.5f), Vec2(151, midY));

    const std::string deliveries = GCTextDb::getInstance()->getGameCenterText(527);
    addLabel(row, fmtStr("%s : %d", deliveries.c_str(), count), 126, Vec2(0, 0.5f), Vec2(510, midY + 23));
    // Reads the goal from the stored quest; a goal of 0 makes percentOf return 0, so the bar is
    // empty.
    addGauge(row, "gauge_frn_goal2_green.png", franchisehistory::percentOf(count, quest.goldCount),
             Vec2(670, midY - 32));

    if (engine::Sprite* icon =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(18, "icon_ui_point.png"))) {
        icon->setPosition(Vec2(847, midY + 23));
        row->addChild(icon, 1);
    }
    addLabel(row, fmtStr("%d", point), 126, Vec2(0, 0.5f), Vec2(911, midY + 23));
    addGauge(row, "gauge_frn_goal2_yellow.png", franchisehistory::percentOf(point, quest.point),
             Vec2(1007, midY - 32));
    return row;
}

void FranChiseDeliveHistory::setJsonData(const Json::Value& reply) {
    // Emptied before the reply is checked, so a reply without runs leaves an empty list and not
    // the rows of an earlier one.
    list->removeAllItem();
    const Json::Value& runs = jsonval::member(reply, "main_list");
    if (!runs.isArray() || runs.empty()) return;
    // Only the first run is shown, even if the array holds more.
    const Json::Value& run = runs[0u];
    // A run whose quest is missing from the data keeps no goals of an earlier reply.
    quest = FranChiseQuest();
    GCFranChiseDb::getInstance()->getFranChiseQuest(quest, replyval::intOf(run, "main_no"));
    GCScrollView::Batch batch(list);
    list->addItem(addShopListNode(run));
    const Json::Value& members = jsonval::member(reply, "sub_list");
    // A missing or malformed "sub_list" leaves the summary row standing alone.
    if (members.isArray())
        for (const Json::Value& member : members) list->addItem(addDeliveNode(member));
    list->scrollTop();
}
