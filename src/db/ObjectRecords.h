// Records of the buyable objects: the catalogue row, installation costs, touch rewards, harvests.
#pragma once

#include <string>

#include "common/CostInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_object: a buyable object; its property row holds the shared values.
class ObjectData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Int, dbcol::Int>;
    ObjectData(int no, int propertyNo, const std::string& icon, const std::string& image,
               const std::string& sound, int buyParticleNo, int buySoundNo)
        : _no(no),
          _propertyNo(propertyNo),
          _icon(icon),
          _image(image),
          _sound(ResourcePath::soundName(sound)),
          _buyParticleNo(buyParticleNo),
          _buySoundNo(buySoundNo) {}

    virtual int getNo() const { return _no; }
    virtual int getPropertyNo() const { return _propertyNo; }
    virtual int getBuyParticleNo() const { return _buyParticleNo; }
    virtual int getBuySoundNo() const { return _buySoundNo; }
    const std::string& getIconFullPath() { return _icon.full(); }
    const std::string& getImageFullPath() { return _image.full(); }
    const std::string& getSoundFullPath() { return _sound.full(); }
    void setIconFullPath(const std::string& path) { _icon.set(path); }
    void setImageFullPath(const std::string& path) { _image.set(path); }

private:
    int _no;
    int _propertyNo;
    ResourcePath _icon;
    ResourcePath _image;
    ResourcePath _sound;
    int _buyParticleNo;
    int _buySoundNo;
};

// t_object_install_requirement: the costs of completing an installation, by property number.
class ObjectInstallRequireData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Cost, dbcol::Cost, dbcol::Cost>;
    ObjectInstallRequireData(int propertyNo, const CostInfo& cost1, const CostInfo& cost2,
                             const CostInfo& cost3)
        : _propertyNo(propertyNo), _cost1(cost1), _cost2(cost2), _cost3(cost3) {}

    virtual int getPropertyNo() const { return _propertyNo; }
    virtual const CostInfo& getCostInfo1() const { return _cost1; }
    virtual const CostInfo& getCostInfo2() const { return _cost2; }
    virtual const CostInfo& getCostInfo3() const { return _cost3; }

private:
    int _propertyNo;
    CostInfo _cost1;
    CostInfo _cost2;
    CostInfo _cost3;
};

// t_object_touch_reward: the touch reward of an object of function type 3, by property number.
class ObjectTouchRewardData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text>;
    ObjectTouchRewardData(int propertyNo, int delayTimeSec, const std::string& icon)
        : _propertyNo(propertyNo), _delayTimeSec(delayTimeSec), _icon(icon) {}

    virtual int getPropertyNo() const { return _propertyNo; }
    virtual int getDelayTimeSec() const { return _delayTimeSec; }
    const std::string& getIconFullPath() { return _icon.full(); }

private:
    int _propertyNo;
    int _delayTimeSec;
    ResourcePath _icon;
};

// t_object_ingredient: the harvest of a material field, by property number.
class ObjectIngredientData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    ObjectIngredientData(int propertyNo, int ingredientNo, int maxOutput, int helpBonusOutput,
                         int unitProduceTime, int unitXp)
        : _propertyNo(propertyNo),
          _ingredientNo(ingredientNo),
          _maxOutput(maxOutput),
          _helpBonusOutput(helpBonusOutput),
          _unitProduceTime(unitProduceTime),
          _unitXp(unitXp) {}

    virtual int getPropertyNo() const { return _propertyNo; }
    virtual int getIngredientNo() const { return _ingredientNo; }
    virtual int getMaxOutput() const { return _maxOutput; }
    virtual int getHelpBonusOutput() const { return _helpBonusOutput; }
    virtual int getUnitProduceTime() const { return _unitProduceTime; }
    virtual int getUnitXp() const { return _unitXp; }

private:
    int _propertyNo;
    int _ingredientNo;
    int _maxOutput;
    int _helpBonusOutput;
    int _unitProduceTime;
    int _unitXp;
};
