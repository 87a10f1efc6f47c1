// Records of the card gacha, the step gacha and the quick-cooking item list.
#pragma once

#include <string>

#include "common/CostInfo.h"
#include "db/DataColumns.h"
#include "db/ResourcePath.h"

// t_jpgacha: a gacha of the gacha shop; the ticket price is item 5007.
class JpGachaData final {
public:
    using Columns =
        dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text,
                       dbcol::Int, dbcol::Cost, dbcol::Int, dbcol::Cost, dbcol::Int, dbcol::TicketCost>;
    JpGachaData(int no, const std::string& name, const std::string& prevIcon, const std::string& runIcon,
                const std::string& prevInfoUrl, const std::string& runInfoUrl, int playCount1,
                const CostInfo& cost1, int playCount2, const CostInfo& cost2, int playCountTicket,
                const CostInfo& costTicket)
        : _no(no),
          _name(name),
          _prevIcon(prevIcon),
          _runIcon(runIcon),
          _prevInfoUrl(prevInfoUrl),
          _runInfoUrl(runInfoUrl),
          _playCount1(playCount1),
          _cost1(cost1),
          _playCount2(playCount2),
          _cost2(cost2),
          _playCountTicket(playCountTicket),
          _costTicket(costTicket) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual const std::string& getPrevInfoUrl() const { return _prevInfoUrl; }
    virtual void setPrevInfoUrl(const std::string& value) { _prevInfoUrl = value; }
    virtual const std::string& getRunInfoUrl() const { return _runInfoUrl; }
    virtual void setRunInfoUrl(const std::string& value) { _runInfoUrl = value; }
    virtual int getPlayCount1() const { return _playCount1; }
    virtual const CostInfo& getCostInfo1() const { return _cost1; }
    virtual int getPlayCount2() const { return _playCount2; }
    virtual const CostInfo& getCostInfo2() const { return _cost2; }
    virtual int getPlayCountTicket() const { return _playCountTicket; }
    virtual const CostInfo& getCostInfoTicket() const { return _costTicket; }
    const std::string& getPrevIconFullPath() { return _prevIcon.full(); }
    const std::string& getRunIconFullPath() { return _runIcon.full(); }

private:
    int _no;
    std::string _name;
    ResourcePath _prevIcon;
    ResourcePath _runIcon;
    std::string _prevInfoUrl;
    std::string _runInfoUrl;
    int _playCount1;
    CostInfo _cost1;
    int _playCount2;
    CostInfo _cost2;
    int _playCountTicket;
    CostInfo _costTicket;
};

// t_jpstepgacha_step: one step of a step gacha.
class JpStepGachaStepData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text,
                                   dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Int,
                                   dbcol::Cost, dbcol::Int, dbcol::Cost, dbcol::Int, dbcol::TicketCost>;
    JpStepGachaStepData(int no, const std::string& name, int type, int nextNo, const std::string& desc,
                        const std::string& bonusName, const std::string& prevIcon, const std::string& runIcon,
                        const std::string& prevInfoUrl, const std::string& runInfoUrl, int playCount1,
                        const CostInfo& cost1, int playCount2, const CostInfo& cost2, int playCountTicket,
                        const CostInfo& costTicket)
        : _no(no),
          _name(name),
          _type(type),
          _nextNo(nextNo),
          _desc(desc),
          _bonusName(bonusName),
          _prevIcon(prevIcon),
          _runIcon(runIcon),
          _prevInfoUrl(prevInfoUrl),
          _runInfoUrl(runInfoUrl),
          _playCount1(playCount1),
          _cost1(cost1),
          _playCount2(playCount2),
          _cost2(cost2),
          _playCountTicket(playCountTicket),
          _costTicket(costTicket) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getType() const { return _type; }
    virtual int getNextNo() const { return _nextNo; }
    virtual const std::string& getDesc() const { return _desc; }
    virtual void setDesc(const std::string& value) { _desc = value; }
    virtual const std::string& getBonusName() const { return _bonusName; }
    virtual void setBonusName(const std::string& value) { _bonusName = value; }
    virtual const std::string& getPrevInfoUrl() const { return _prevInfoUrl; }
    virtual void setPrevInfoUrl(const std::string& value) { _prevInfoUrl = value; }
    virtual const std::string& getRunInfoUrl() const { return _runInfoUrl; }
    virtual void setRunInfoUrl(const std::string& value) { _runInfoUrl = value; }
    virtual int getPlayCount1() const { return _playCount1; }
    virtual const CostInfo& getCostInfo1() const { return _cost1; }
    virtual int getPlayCount2() const { return _playCount2; }
    virtual const CostInfo& getCostInfo2() const { return _cost2; }
    virtual int getPlayCountTicket() const { return _playCountTicket; }
    virtual const CostInfo& getCostInfoTicket() const { return _costTicket; }
    const std::string& getPrevIconFullPath() { return _prevIcon.full(); }
    const std::string& getRunIconFullPath() { return _runIcon.full(); }

private:
    int _no;
    std::string _name;
    int _type;
    int _nextNo;
    std::string _desc;
    std::string _bonusName;
    ResourcePath _prevIcon;
    ResourcePath _runIcon;
    std::string _prevInfoUrl;
    std::string _runInfoUrl;
    int _playCount1;
    CostInfo _cost1;
    int _playCount2;
    CostInfo _cost2;
    int _playCountTicket;
    CostInfo _costTicket;
};

// t_jpcookfast_multi: an entry of the cooking speed-up item list.
class JpCookFastMultiData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int>;
    JpCookFastMultiData(int no, const std::string& name, int itemNo)
        : _no(no), _name(name), _itemNo(itemNo) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual int getItemNo() const { return _itemNo; }

private:
    int _no;
    std::string _name;
    int _itemNo;
};
