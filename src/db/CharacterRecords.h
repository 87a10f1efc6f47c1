// Records of the characters, their reactions, costumes, staff upgrades and stock portraits.
#pragma once

#include <string>

#include "common/CostInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_character: a walking character and its armature.
class CharacterData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Text>;
    // The parameters follow the order of Columns, because dbcol::build applies the row's values by
    // position. _name is a copy, so it outlives the temporary tuple that the values arrive in.
    CharacterData(int no, const std::string& name, int type, const std::string& image)
        : _no(no), _name(name), _type(type), _image(image) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    // Not const, so it needs a non-const record, unlike the plain getters above.
    const std::string& getImageFullPath() { return _image.full(); }
    void setImageFullPath(const std::string& path) { _image.set(path); }

private:
    int _no;
    std::string _name;
    int _type;
    ResourcePath _image;
};

// t_character_reaction: words (and a sound) a character says in a state.
class CharacterReactionData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text>;
    // The first four columns are all integers: no, charNo, state, delayTimeSec. Exchanging two of
    // them here or in the table still compiles and merely fills the wrong fields, so keep both
    // orders in step. The sound text goes through ResourcePath::soundName before it becomes a
    // path, whereas the image texts of the other records are handed over as read.
    CharacterReactionData(int no, int charNo, int state, int delayTimeSec, const std::string& word,
                          const std::string& sound)
        : _no(no),
          _charNo(charNo),
          _state(state),
          _delayTimeSec(delayTimeSec),
          _word(word),
          _sound(ResourcePath::soundName(sound)) {}

    virtual int getNo() const { return _no; }
    virtual int getCharNo() const { return _charNo; }
    virtual int getState() const { return _state; }
    virtual int getDelayTimeSec() const { return _delayTimeSec; }
    virtual const std::string& getWord() const { return _word; }
    // This record has no setter for the sound, so the path stays the one derived in the
    // constructor.
    const std::string& getSoundFullPath() { return _sound.full(); }

private:
    int _no;
    int _charNo;
    int _state;
    int _delayTimeSec;
    std::string _word;
    ResourcePath _sound;
};

// t_costume: a part-timer costume.
class CostumeData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Flag, dbcol::Flag, dbcol::Flag, dbcol::Int, dbcol::Int,
                       dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Int, dbcol::Int>;
    // Fourteen readers, one table column apiece, in parameter order. Counted from 0, the icon is
    // column 10 and the image column 11; both are text, so the compiler does not notice if they
    // are swapped.
    CostumeData(int no, const std::string& name, bool isDefault, bool isKeepEnable, bool isSellEnable,
                int sellCostGold, int limitDays, int albaXpRate, int albaGoldRate, int foodHarvestXpRate,
                const std::string& icon, const std::string& image, int sortLevel, int type)
        : _no(no),
          _name(name),
          _isDefault(isDefault),
          _isKeepEnable(isKeepEnable),
          _isSellEnable(isSellEnable),
          _sellCostGold(sellCostGold),
          _limitDays(limitDays),
          _albaXpRate(albaXpRate),
          _albaGoldRate(albaGoldRate),
          _foodHarvestXpRate(foodHarvestXpRate),
          _icon(icon),
          _image(image),
          _sortLevel(sortLevel),
          _type(type) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    // The three flags come from dbcol::Flag, which tests for greater than 0: a cell of 1 or 2
    // gives true, while 0, -1 and NULL give false.
    virtual bool getIsDefault() const { return _isDefault; }
    virtual bool getIsKeepEnable() const { return _isKeepEnable; }
    virtual bool getIsSellEnable() const { return _isSellEnable; }
    virtual int getSellCostGold() const { return _sellCostGold; }
    virtual int getLimitDays() const { return _limitDays; }
    virtual int getAlbaXpRate() const { return _albaXpRate; }
    virtual int getAlbaGoldRate() const { return _albaGoldRate; }
    virtual int getFoodHarvestXpRate() const { return _foodHarvestXpRate; }
    virtual int getSortLevel() const { return _sortLevel; }
    virtual int getType() const { return _type; }
    const std::string& getIconFullPath() { return _icon.full(); }
    const std::string& getImageFullPath() { return _image.full(); }
    // Changes the icon alone; the image has its own setter and the two paths are independent.
    void setIconFullPath(const std::string& path) { _icon.set(path); }
    void setImageFullPath(const std::string& path) { _image.set(path); }

private:
    int _no;
    std::string _name;
    bool _isDefault;
    bool _isKeepEnable;
    bool _isSellEnable;
    int _sellCostGold;
    int _limitDays;
    int _albaXpRate;
    int _albaGoldRate;
    int _foodHarvestXpRate;
    ResourcePath _icon;
    ResourcePath _image;
    int _sortLevel;
    int _type;
};

// t_staff_upgrade: one upgrade step of a staff object.
class StaffUpgradeData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Cost, dbcol::Cost, dbcol::Int>;
    // Seven parameters stand for eleven table columns, since a Cost reader takes three. Counted
    // from 0, no to desc are columns 0 to 3, cost1 is built from 4 to 6, cost2 from 7 to 9, and
    // nextObjectNo is column 10. A column added before the costs shifts everything after it.
    StaffUpgradeData(int no, int upgradeGroup, int level, const std::string& desc, const CostInfo& cost1,
                     const CostInfo& cost2, int nextObjectNo)
        : _no(no),
          _upgradeGroup(upgradeGroup),
          _level(level),
          _desc(desc),
          _cost1(cost1),
          _cost2(cost2),
          _nextObjectNo(nextObjectNo) {}

    virtual int getNo() const { return _no; }
    virtual int getUpgradeGroup() const { return _upgradeGroup; }
    virtual int getLevel() const { return _level; }
    virtual const std::string& getDesc() const { return _desc; }
    // Refers to the member inside this record, so the reference is valid no longer than the
    // record; copy the CostInfo to keep it.
    virtual const CostInfo& getCostInfo1() const { return _cost1; }
    virtual const CostInfo& getCostInfo2() const { return _cost2; }
    virtual int getNextObjectNo() const { return _nextObjectNo; }

private:
    int _no;
    int _upgradeGroup;
    int _level;
    std::string _desc;
    // Both costs are held by value, so the record does not depend on the objects passed to the
    // constructor.
    CostInfo _cost1;
    CostInfo _cost2;
    int _nextObjectNo;
};

// t_user_character_picture (shown rows only): a stock portrait for players without a photo.
class UserCharacterPictureData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Flag>;
    // The flag is the third column and is stored as read: the constructor does not reject a row
    // whose flag is false, so leaving out hidden rows is up to the query or the caller.
    UserCharacterPictureData(int no, const std::string& image, bool isShow)
        : _no(no), _image(image), _isShow(isShow) {}

    virtual int getNo() const { return _no; }
    virtual bool getIsShow() const { return _isShow; }
    // The path is set by the constructor alone, as this record offers no setter for it.
    const std::string& getImageFullPath() { return _image.full(); }

private:
    int _no;
    ResourcePath _image;
    bool _isShow;
};
