// t_background: an area background (two armatures and an icon) with its inventory values.
#pragma once

#include <string>

#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// Holds one background row as a record that is built by position. dbcol::build hands the values
// read through Columns straight to the constructor, because the class declares no fromColumns.
// Columns and the constructor parameters must therefore change together: int and bool convert into
// each other, so swapping areaNo and isDefault would still compile. The two armature images and
// the icon can get a new path later through their setters, while the other fields keep the values
// they were built with.
class BackgroundData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Flag, dbcol::Flag, dbcol::Flag,
                                   dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Int, dbcol::Text,
                                   dbcol::Int, dbcol::Int, dbcol::Int>;
    // Also works out the two armature names, once.
    BackgroundData(int no, const std::string& name, int areaNo, bool isDefault, bool isKeepEnable,
                   bool isSellEnable, int sellCostGold, int limitDays, const std::string& topImage,
                   const std::string& bottomImage, int imageScale, const std::string& icon,
                   int invenCategory1, int invenCategory2, int sortLevel);

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getAreaNo() const { return _areaNo; }
    virtual bool getIsDefault() const { return _isDefault; }
    virtual bool getIsKeepEnable() const { return _isKeepEnable; }
    virtual bool getIsSellEnable() const { return _isSellEnable; }
    virtual int getSellCostGold() const { return _sellCostGold; }
    virtual int getLimitDays() const { return _limitDays; }
    virtual int getImageScale() const { return _imageScale; }
    virtual int getInvenCategory1() const { return _invenCategory1; }
    virtual int getInvenCategory2() const { return _invenCategory2; }
    virtual int getSortLevel() const { return _sortLevel; }
    virtual const std::string& getTopAnimName() const { return _topAnimName; }
    virtual const std::string& getBottomAnimName() const { return _bottomAnimName; }

    // Not const, like the two getters below: code holding a const BackgroundData can read the
    // armature names but not these paths.
    const std::string& getTopImageFullPath() { return _topImage.full(); }
    const std::string& getBottomImageFullPath() { return _bottomImage.full(); }
    const std::string& getIconFullPath() { return _icon.full(); }
    // Replaces the path alone. _topAnimName keeps the name worked out at construction, and the
    // bottom pair behaves the same way.
    void setTopImageFullPath(const std::string& path) { _topImage.set(path); }
    void setBottomImageFullPath(const std::string& path) { _bottomImage.set(path); }
    void setIconFullPath(const std::string& path) { _icon.set(path); }

    // The armature name of a file path: the file name without folder and extension.
    std::string getAnimName(const std::string& path) const;

private:
    int _no;
    std::string _name;
    int _areaNo;
    bool _isDefault;
    bool _isKeepEnable;
    bool _isSellEnable;
    int _sellCostGold;
    int _limitDays;
    ResourcePath _topImage;
    ResourcePath _bottomImage;
    int _imageScale;
    ResourcePath _icon;
    int _invenCategory1;
    int _invenCategory2;
    int _sortLevel;
    // Declared after the ResourcePath members, so both names are initialized after them, whatever
    // order an initializer list is written in.
    std::string _topAnimName;
    std::string _bottomAnimName;
};
