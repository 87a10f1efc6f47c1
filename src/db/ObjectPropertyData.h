// t_object_property: the values shared by every object of one design.
#pragma once

#include <string>

#include "db/DataColumns.h"

class ObjectPropertyData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Flag,
                       dbcol::Flag, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Flag, dbcol::Int,
                       dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Flag, dbcol::Flag,
                       dbcol::Flag, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Int,
                       dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int,
                       dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Flag, dbcol::Int, dbcol::Int,
                       dbcol::Int, dbcol::Int, dbcol::Int, dbcol::Int>;
    ObjectPropertyData(int no, const std::string& name, int type, int imageNum, int width, int height,
                       bool isKeepEnable, bool isSellEnable, int sellCostGold, int purify, int popularity,
                       int limitDays, bool isInstallRequired, int functionType, int abilityType,
                       int abilityValue, int fixedType, int directionNum, int directionImageNum,
                       bool isStandbyAnim, bool isTouchAnim, bool isCollision, int invenCategory1,
                       int invenCategory2, const std::string& infoDesc, const std::string& infoNum1,
                       const std::string& infoNum2, int balloonOffsetX, int balloonOffsetY, int ingredientNo,
                       int ingredientOutput, int ingredientProduceTimePerUnit,
                       int ingredientProduceRewardXpPerUnit, int helpBonusOutput, int foodNo, int foodOutput,
                       int foodProduceTime, int foodProduceRewardXp, int foodEmployeeAniType,
                       bool isAlbaEnable, int albaProduceTime, int albaRewardGold, int albaRewardXp,
                       int sortLevel, int groupNo, int areaNo)
        : _no(no),
          _name(name),
          _type(type),
          _imageNum(imageNum),
          _width(width),
          _height(height),
          _isKeepEnable(isKeepEnable),
          _isSellEnable(isSellEnable),
          _sellCostGold(sellCostGold),
          _purify(purify),
          _popularity(popularity),
          _limitDays(limitDays),
          _isInstallRequired(isInstallRequired),
          _functionType(functionType),
          _abilityType(abilityType),
          _abilityValue(abilityValue),
          _fixedType(fixedType),
          _directionNum(directionNum),
          _directionImageNum(directionImageNum),
          _isStandbyAnim(isStandbyAnim),
          _isTouchAnim(isTouchAnim),
          _isCollision(isCollision),
          _invenCategory1(invenCategory1),
          _invenCategory2(invenCategory2),
          _infoDesc(infoDesc),
          _infoNum1(infoNum1),
          _infoNum2(infoNum2),
          _balloonOffsetX(balloonOffsetX),
          _balloonOffsetY(balloonOffsetY),
          _ingredientNo(ingredientNo),
          _ingredientOutput(ingredientOutput),
          _ingredientProduceTimePerUnit(ingredientProduceTimePerUnit),
          _ingredientProduceRewardXpPerUnit(ingredientProduceRewardXpPerUnit),
          _helpBonusOutput(helpBonusOutput),
          _foodNo(foodNo),
          _foodOutput(foodOutput),
          _foodProduceTime(foodProduceTime),
          _foodProduceRewardXp(foodProduceRewardXp),
          _foodEmployeeAniType(foodEmployeeAniType),
          _isAlbaEnable(isAlbaEnable),
          _albaProduceTime(albaProduceTime),
          _albaRewardGold(albaRewardGold),
          _albaRewardXp(albaRewardXp),
          _sortLevel(sortLevel),
          _groupNo(groupNo),
          _areaNo(areaNo) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual int getImageNum() const { return _imageNum; }
    virtual int getWidth() const { return _width; }
    virtual int getHeight() const { return _height; }
    virtual bool getIsKeepEnable() const { return _isKeepEnable; }
    virtual bool getIsSellEnable() const { return _isSellEnable; }
    virtual int getSellCostGold() const { return _sellCostGold; }
    virtual int getPurify() const { return _purify; }
    virtual int getPopularity() const { return _popularity; }
    virtual int getLimitDays() const { return _limitDays; }
    virtual bool getIsInstallRequired() const { return _isInstallRequired; }
    virtual int getFunctionType() const { return _functionType; }
    virtual int getAbilityType() const { return _abilityType; }
    virtual int getAbilityValue() const { return _abilityValue; }
    virtual int getFixedType() const { return _fixedType; }
    virtual int getDirectionNum() const { return _directionNum; }
    virtual int getDirectionImageNum() const { return _directionImageNum; }
    virtual bool getIsStandbyAnim() const { return _isStandbyAnim; }
    virtual bool getIsTouchAnim() const { return _isTouchAnim; }
    virtual bool getIsCollision() const { return _isCollision; }
    virtual int getInvenCategory1() const { return _invenCategory1; }
    virtual int getInvenCategory2() const { return _invenCategory2; }
    virtual const std::string& getInfoDesc() const { return _infoDesc; }
    virtual const std::string& getInfoNum1() const { return _infoNum1; }
    virtual const std::string& getInfoNum2() const { return _infoNum2; }
    virtual int getBalloonOffsetX() const { return _balloonOffsetX; }
    virtual int getBalloonOffsetY() const { return _balloonOffsetY; }
    virtual int getIngredientNo() const { return _ingredientNo; }
    virtual int getIngredientOutput() const { return _ingredientOutput; }
    virtual int getIngredientProduceTimePerUnit() const { return _ingredientProduceTimePerUnit; }
    virtual int getIngredientProduceRewardXpPerUnit() const { return _ingredientProduceRewardXpPerUnit; }
    virtual int getHelpBonusOutput() const { return _helpBonusOutput; }
    virtual int getFoodNo() const { return _foodNo; }
    virtual int getFoodOutput() const { return _foodOutput; }
    virtual int getFoodProduceTime() const { return _foodProduceTime; }
    virtual int getFoodProduceRewardXp() const { return _foodProduceRewardXp; }
    virtual int getFoodEmployeeAniType() const { return _foodEmployeeAniType; }
    virtual bool getIsAlbaEnable() const { return _isAlbaEnable; }
    virtual int getAlbaProduceTime() const { return _albaProduceTime; }
    virtual int getAlbaRewardGold() const { return _albaRewardGold; }
    virtual int getAlbaRewardXp() const { return _albaRewardXp; }
    virtual int getSortLevel() const { return _sortLevel; }
    virtual int getGroupNo() const { return _groupNo; }
    virtual int getAreaNo() const { return _areaNo; }

    // The fixed type lies on the outer side of the area (9 to 12).
    bool isOuter() const;
    // Floor tiles, wall tiles and the door may overlap other objects.
    bool isOverlapEnable() const;
    // Floor tiles 74 and 78 and the two wall tiles offer a batch placement.
    bool isBatchEnable() const;
    // The food production time in whole hours, the closeness a part-timer request gains.
    int getAlbaClosenessAccept() const;
    int getAlbaClosenessReject() const;

private:
    int _no;
    std::string _name;
    int _type;
    int _imageNum;
    int _width;
    int _height;
    bool _isKeepEnable;
    bool _isSellEnable;
    int _sellCostGold;
    int _purify;
    int _popularity;
    int _limitDays;
    bool _isInstallRequired;
    int _functionType;
    int _abilityType;
    int _abilityValue;
    int _fixedType;
    int _directionNum;
    int _directionImageNum;
    bool _isStandbyAnim;
    bool _isTouchAnim;
    bool _isCollision;
    int _invenCategory1;
    int _invenCategory2;
    std::string _infoDesc;
    std::string _infoNum1;
    std::string _infoNum2;
    int _balloonOffsetX;
    int _balloonOffsetY;
    int _ingredientNo;
    int _ingredientOutput;
    int _ingredientProduceTimePerUnit;
    int _ingredientProduceRewardXpPerUnit;
    int _helpBonusOutput;
    int _foodNo;
    int _foodOutput;
    int _foodProduceTime;
    int _foodProduceRewardXp;
    int _foodEmployeeAniType;
    bool _isAlbaEnable;
    int _albaProduceTime;
    int _albaRewardGold;
    int _albaRewardXp;
    int _sortLevel;
    int _groupNo;
    int _areaNo;
};
