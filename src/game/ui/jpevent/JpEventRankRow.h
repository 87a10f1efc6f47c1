// The rank rows of the event windows: the rank mark and text, the player's photo (a franchise's
// emblem), nickname and level, and the event points; the player's own standing on a plate and with a
// mark of its own. One body for every kind; a kind says its picture, its unit word and, for the
// group, the mode-and-group label.
#pragma once

#include <string>

#include "engine/2d/Sprite.h"
#include "game/ui/jpevent/JpEventTabLayer.h"

namespace engine {
class Label;
}  // namespace engine

namespace jpevent {

struct RankEntry {
    int rank = 0;
    std::string userId;
    std::string nickname;
    int level = 0;
    int point = 0;
    bool mine = false;
};

// The body shared by the rank row classes.
class RankRow : public engine::Sprite {
public:
    // The photo's tap: the sender's name is the user id; the player's own id opens nothing, any
    // other id that user's mini-profile over the running scene.
    void photoCalback(engine::Ref* sender);

    // Null when the row has none.
    engine::Sprite* getRankMark() const { return _rankMark; }
    engine::Label* getRankLabel() const { return _rankLabel; }
    engine::Label* getLevelLabel() const { return _levelLabel; }
    engine::Label* getPointLabel() const { return _pointLabel; }
    engine::Label* getGroupLabel() const { return _groupLabel; }
    engine::Node* getPhoto() const { return _photo; }

protected:
    // `groupLabel` empty: none. `picture` null: the player's photo. False only when the sprite fails.
    bool initRank(const RankEntry& entry, bool unitByQuestFlag, const std::string& groupLabel,
                  engine::Node* picture = nullptr);

private:
    engine::Sprite* _rankMark = nullptr;
    engine::Label* _rankLabel = nullptr;
    engine::Label* _levelLabel = nullptr;
    engine::Label* _pointLabel = nullptr;
    engine::Label* _groupLabel = nullptr;
    engine::Node* _photo = nullptr;
};

// A row of one player, counted in points or by the quest flag's unit.
template <class Self, bool UnitByQuestFlag>
class PlayerRankRowOf : public RankRow {
public:
    static Self* create(int rank, const std::string& userId, const std::string& nickname, int level,
                        int point, bool mine) {
        return createNode<Self>(rank, userId, nickname, level, point, mine);
    }
    bool init(int rank, const std::string& userId, const std::string& nickname, int level, int point,
              bool mine) {
        return initRank(RankEntry{rank, userId, nickname, level, point, mine}, UnitByQuestFlag,
                        std::string());
    }
    using engine::Sprite::init;
};

}  // namespace jpevent

class JpEventTabLayerDinnerRankListNode final
    : public jpevent::PlayerRankRowOf<JpEventTabLayerDinnerRankListNode, false> {};
class JpEventTabLayerQuestRankListNode final
    : public jpevent::PlayerRankRowOf<JpEventTabLayerQuestRankListNode, true> {};
class JpEventTabLayerThemaRankListNode final
    : public jpevent::PlayerRankRowOf<JpEventTabLayerThemaRankListNode, true> {};

// The group's total rank: the player's mode name and group number beside the points.
class JpEventTabLayerGroupRankListNode final : public jpevent::RankRow {
public:
    static JpEventTabLayerGroupRankListNode* create(int rank, const std::string& userId,
                                                    const std::string& nickname, int level, int point,
                                                    const std::string& modeName, int group, bool mine) {
        return jpevent::createNode<JpEventTabLayerGroupRankListNode>(rank, userId, nickname, level, point,
                                                                     modeName, group, mine);
    }
    bool init(int rank, const std::string& userId, const std::string& nickname, int level, int point,
              const std::string& modeName, int group, bool mine);
    using engine::Sprite::init;
};

// A franchise: its emblem in place of the photo, a button to its profile when the id is known.
class JpEventTabLayerFranchiseRankListNode final : public jpevent::RankRow {
public:
    static JpEventTabLayerFranchiseRankListNode* create(int rank, const std::string& franchiseId,
                                                        const std::string& name, int base, int center,
                                                        int border, int level, int point, bool mine) {
        return jpevent::createNode<JpEventTabLayerFranchiseRankListNode>(rank, franchiseId, name, base,
                                                                         center, border, level, point, mine);
    }
    bool init(int rank, const std::string& franchiseId, const std::string& name, int base, int center,
              int border, int level, int point, bool mine);
    using engine::Sprite::init;
};
