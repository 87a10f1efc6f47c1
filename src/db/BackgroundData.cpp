/*
 * Fills a background record from its column values and derives the two animation names from its
 * image paths.
 */
#include "db/BackgroundData.h"

#include "engine/Log.h"

// The animation names are worked out from the parameters, not from the stored paths. Calling
// getAnimName() before the object is complete works because it reads no member.
BackgroundData::BackgroundData(int no, const std::string& name, int areaNo, bool isDefault, bool isKeepEnable,
                               bool isSellEnable, int sellCostGold, int limitDays,
                               const std::string& topImage, const std::string& bottomImage, int imageScale,
                               const std::string& icon, int invenCategory1, int invenCategory2, int sortLevel)
    : _no(no),
      _name(name),
      _areaNo(areaNo),
      _isDefault(isDefault),
      _isKeepEnable(isKeepEnable),
      _isSellEnable(isSellEnable),
      _sellCostGold(sellCostGold),
      _limitDays(limitDays),
      _topImage(topImage),
      _bottomImage(bottomImage),
      _imageScale(imageScale),
      _icon(icon),
      _invenCategory1(invenCategory1),
      _invenCategory2(invenCategory2),
      _sortLevel(sortLevel),
      _topAnimName(getAnimName(topImage)),
      _bottomAnimName(getAnimName(bottomImage)) {}

// Keeps what lies between the last slash and the last dot: "bg/farm.01.png" gives "farm.01".
// Without a slash or a dot that cut is skipped, and an empty path gives an empty name.
std::string BackgroundData::getAnimName(const std::string& path) const {
    size_t slash = path.rfind('/');
    std::string suffix = slash == std::string::npos ? path : path.substr(slash + 1);
    engine::log("suffix = %s", suffix.c_str());
    size_t dot = suffix.rfind('.');
    std::string name = dot == std::string::npos ? suffix : suffix.substr(0, dot);
    engine::log("suffix2 = %s", name.c_str());
    return name;
}
