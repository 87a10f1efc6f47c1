// One buddy card of the buddy panel: picture, nickname, level, relation cover, state icons (help,
// part-timer, mini-game), rank mark and new mark, tappable with the card as the sender. The six
// orders sort cards by their records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class BuddyInfo;
class UserPhoto;

class BuddyMenuItem : public engine::MenuItemSprite {
public:
    // Tags (and z-orders) of the children the setters replace.
    enum Tag {
        kTagCover = 101,
        kTagLevel = 102,
        kTagRank = 103,
        kTagHelp = 104,
        kTagAlba = 105,
        kTagMini = 106,
        kTagNew = 107,
    };

    // Null without a record or when building fails. The record stays its owner's.
    static BuddyMenuItem* create(BuddyInfo* info, const engine::ccMenuCallback& callback);
    // The grid cell size of the buddy list.
    static engine::Size GetSize() { return engine::Size(259, 332); }

    // The picture is requested on the first entry only.
    void onEnter() override;
    virtual BuddyInfo* getBuddyInfo() const { return _info; }

    bool init(BuddyInfo* info, const engine::ccMenuCallback& callback);
    using engine::MenuItemSprite::init;

    const std::string& getId() const { return _id; }
    int getUserType() const { return _userType; }
    int getRelationType() const { return _relationType; }
    int getLevel() const { return _level; }
    int getRank() const { return _rank; }
    bool isNew() const { return _new; }
    const std::string& getNickName() const { return _nickName; }

    void setNickName(const std::string& name);
    void setUserType(int type);
    void setRelationType(int relation);
    void setLevel(int level);
    void setHelp(bool help);
    void setAlba(bool alba);
    // While set, the part-timer icon stays hidden.
    void setAlbaLimit(bool limit);
    void setMini(bool mini);
    // 0 removes the mark.
    void setRank(int rank);
    void setNew(bool isNew);
    // Applies a changed record; the picture, the id and the record pointer stay.
    void updateBuddyInfo(BuddyInfo* info);

    UserPhoto* getPhoto() const { return _photo; }
    engine::Sprite* getCover() const { return _cover; }
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getLevelLabel() const { return _levelLabel; }

    static void SortClosenessHigh(std::vector<BuddyMenuItem*>& items);
    static void SortClosenessLow(std::vector<BuddyMenuItem*>& items);
    static void SortLoginHigh(std::vector<BuddyMenuItem*>& items);
    static void SortLoginLow(std::vector<BuddyMenuItem*>& items);
    static void SortLevelHigh(std::vector<BuddyMenuItem*>& items);
    static void SortLevelLow(std::vector<BuddyMenuItem*>& items);

private:
    void applyInfo(BuddyInfo* info);
    void setCoverFrame(const char* frame);
    // Replaces the state icon of a tag: removed, then added middle-top at (x, h + 21) when shown.
    void placeIcon(int tag, const char* frame, const engine::Vec2& anchor, float x, bool shown);

    std::string _id;
    std::string _nickName;
    int _userType = 0;
    int _relationType = 0;
    int _level = 0;
    bool _help = false;
    bool _alba = false;
    bool _albaLimit = false;
    bool _mini = false;
    bool _new = false;
    int _rank = 0;
    UserPhoto* _photo = nullptr;
    engine::Sprite* _cover = nullptr;
    engine::Label* _nameLabel = nullptr;
    engine::Label* _levelLabel = nullptr;
    bool _photoRequested = false;
    // The record's picture time as last applied (a next-buddy record may be gone by the first entry).
    int64_t _pictureTime = 0;
    BuddyInfo* _info = nullptr;
};

// Strict orders of two cards by their records: true when the first comes before the second.
bool compareClosenessHigh(BuddyMenuItem* a, BuddyMenuItem* b);
bool compareClosenessLow(BuddyMenuItem* a, BuddyMenuItem* b);
bool compareLoginHigh(BuddyMenuItem* a, BuddyMenuItem* b);
bool compareLoginLow(BuddyMenuItem* a, BuddyMenuItem* b);
bool compareLevelHigh(BuddyMenuItem* a, BuddyMenuItem* b);
bool compareLevelLow(BuddyMenuItem* a, BuddyMenuItem* b);
