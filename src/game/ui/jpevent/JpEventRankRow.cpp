/*
 * Builds one ranking row as a sprite: a plate that sets the row's size, then the mark, texts and
 * picture placed against that size. The init of each row kind packs its arguments into a RankEntry
 * and hands over to initRank, which does the layout for all of them; the franchise kind also
 * passes in its own emblem. The parts become children of the row, and the pointers kept for the
 * getters may be null.
 */
#include "game/ui/jpevent/JpEventRankRow.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/ui/UserPhoto.h"
#include "base/util/DownFileUtils.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "franchise/FranChiseMark.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"

using namespace engine;

namespace {

constexpr int kNameStyle = 11;
constexpr int kPointStyle = 57;
constexpr int kGroupStyle = 61;
constexpr float kPhotoSize = 90;

// The anchor decides which point of the label lies at `at`: Vec2(1, 0.5f) pins the right edge, so
// a longer number grows to the left. Callers check for null.
Label* styled(int style, const std::string& text, const Vec2& anchor, const Vec2& at) {
    Label* label = LabelFactory::create(style, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

}  // namespace

namespace jpevent {

bool RankRow::initRank(const RankEntry& e, bool unitByQuestFlag, const std::string& groupLabel,
                       Node* picture) {
    if (!Sprite::init()) return false;
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    if (Scale9Sprite* plate = Scale9Sprite::createWithSpriteFrameName(
            e.mine ? "jpevent_listtable_rank_player.png" : "jpevent_listtable_rank.png")) {
        const Size natural = plate->getContentSize();
        // The width alone takes the extra: a plate 1000 wide with an extra of 120 makes a row 1120
        // wide. The row takes over this size, so w and h must be read afterwards.
        plate->setContentSize(Size(natural.width + extra, natural.height));
        setContentSize(plate->getContentSize());
        plate->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
        addChild(plate);
    }
    const float w = getContentSize().width;
    const float h = getContentSize().height;

    std::string mark;
    // The own row gets its mark whatever the rank; others get one for ranks 1 to 5, so rank 3 asks
    // for jpevent_rankmark_3.png and rank 6 leaves _rankMark null.
    if (e.mine) {
        mark = "jpevent_rankmark_player.png";
    } else if (e.rank >= 1 && e.rank <= 5) {
        mark = fmtStr("jpevent_rankmark_%d.png", e.rank);
    }
    if (!mark.empty()) _rankMark = Sprite::createWithSpriteFrameName(mark);
    if (_rankMark) {
        _rankMark->setName(mark);
        _rankMark->setPosition(Vec2(46, h - 31));
        addChild(_rankMark);
    }
    if (e.rank > 0) {
        _rankLabel = styled(kNameStyle, rankStr(e.rank), Vec2(1, 0.5f), Vec2(217, h / 2));
        if (_rankLabel) addChild(_rankLabel);
    }
    _photo = picture
                 ? picture
                 : UserPhoto::create(
                       e.userId, Size(kPhotoSize, kPhotoSize), [this](Ref* s) { photoCalback(s); }, false);
    if (_photo) {
        _photo->setPosition(Vec2(289, h / 2));
        addChild(_photo);
    }
    if (Label* name = styled(kNameStyle, e.nickname, Vec2(0, 0.5f), Vec2(356, h / 2 + 22))) addChild(name);
    _levelLabel = Label::createWithBMFont(DownFileUtils::getInstance()->getFontPath("bmfonticon_b43.fnt"),
                                          fmtChecked("%s%s", "L", commifyStr(e.level)), TextHAlignment::LEFT);
    if (_levelLabel) {
        _levelLabel->setAnchorPoint(Vec2(0, 0.5f));
        _levelLabel->setPosition(Vec2(356, h / 2 - 22));
        addChild(_levelLabel);
    }
    if (!groupLabel.empty()) {
        _groupLabel = styled(kGroupStyle, groupLabel, Vec2(1, 0.5f), Vec2(w - 405, h / 2 - 22));
        if (_groupLabel) addChild(_groupLabel);
    }
    // Measured from the right edge like the group label, so both move out with a widened plate
    // while the parts on the left keep their x.
    _pointLabel = styled(kPointStyle, fmtChecked("%s%s", commifyStr(e.point), pointUnit(unitByQuestFlag)),
                         Vec2(1, 0.5f), Vec2(w - 78, h / 2));
    if (_pointLabel) addChild(_pointLabel);
    return true;
}

void RankRow::photoCalback(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    const std::string& userId = item->getName();
    if (userId == PlayerUser::getInstance()->getID()) return;
    addToRunningScene(GameCenterAdaptor::createMiniProfile(userId, nullptr));
}

}  // namespace jpevent

bool JpEventTabLayerGroupRankListNode::init(int rank, const std::string& userId, const std::string& nickname,
                                            int level, int point, const std::string& modeName, int group,
                                            bool mine) {
    // The number follows the mode name directly: "A" and group 3 give "A3", and an empty name
    // gives "3", so the group label is not empty here.
    return initRank(jpevent::RankEntry{rank, userId, nickname, level, point, mine}, false,
                    fmtChecked("%s%d", modeName, group));
}

bool JpEventTabLayerFranchiseRankListNode::init(int rank, const std::string& franchiseId,
                                                const std::string& name, int base, int center, int border,
                                                int level, int point, bool mine) {
    const Size size(kPhotoSize, kPhotoSize);
    Node* emblem = nullptr;
    if (franchiseId.empty()) {
        emblem = FranChiseMark::create(size, base, center, border);
    } else if (FranChiseMarkButton* button =
                   FranChiseMarkButton::create(size, base, center, border, nullptr)) {
        button->setFranChiseId(franchiseId);
        emblem = button;
    }
    // An emblem that could not be made leaves the place empty rather than showing a photo.
    if (!emblem) emblem = Node::create();
    // The franchise id travels in the userId field, which initRank reads only to create a photo;
    // the emblem is never null here, so no photo is asked for under that id.
    return initRank(jpevent::RankEntry{rank, franchiseId, name, level, point, mine}, false, std::string(),
                    emblem);
}
