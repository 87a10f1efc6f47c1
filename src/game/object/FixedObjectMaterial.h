// A material field: grows one ingredient in two stages, shows the amount grown, and can be helped
// by a visiting buddy for bonus units.
#pragma once

#include <string>

#include "common/UserInfo.h"
#include "game/manager/HelpManager.h"
#include "game/object/FixedObjectProduction.h"

class ObjectIngredientData;

class FixedObjectMaterial : public FixedObjectProduction, public IHelpObserver {
public:
    static FixedObjectMaterial* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectMaterial>(objectNo, gameType, isFromStorage, endTime);
    }
    FixedObjectMaterial();
    ~FixedObjectMaterial() override;

    using FixedObjectProduction::init;
    bool init(int objectNo, int gameType, bool isFromStorage, long endTime) override;

    // The field from server data; a run with nothing left finishes whatever state it was given.
    virtual void setProduce(int state, long startTime, long endTime, int helpState,
                            const std::string& helpUserId, const std::string& helpNickname, long helpStart,
                            long helpEnd);
    // Harvested: the next run starts.
    virtual void resetProduce(long startTime, long endTime);
    void produceCompleteForced() override;
    int getOutputCount() const override;
    int getTotalOutputCount() const override;
    int getBonusOutputCount() const override;
    int getInstantlyCompleteCostRuby() const override;

    // The amount balloon (own shop): tag 2 once finished, 1 while growing.
    void startProduceBalloon();
    void endProduceBalloon();
    engine::Node* getProduceBalloon() const { return _produceBalloon; }

    void helpRequest(const std::string& userId, const std::string& nickname);
    void startHelp(long helpStart, long helpEnd);
    void updateHelp(int helpState, const std::string& userId, const std::string& nickname, long helpStart,
                    long helpEnd);
    bool isHelpUser() const;
    virtual int getHelpState() const { return _helpState; }
    virtual void setHelpState(int state);
    void onHelpUpdate(bool requestEnabled) override;
    virtual ObjectIngredientData* getIngredientData() const { return _ingredientData; }
    virtual const UserInfo& getHelpUserInfo() const { return _helpUser; }
    virtual const std::string& getHelpUserId() const { return _helpUserId; }
    virtual void setHelpUserId(const std::string& id) { _helpUserId = id; }
    virtual const std::string& getHelpUserNickname() const { return _helpNickname; }
    virtual void setHelpUserNickname(const std::string& n) { _helpNickname = n; }
    virtual int getHelpStartTime() const { return _helpStart; }
    virtual int getHelpEndTime() const { return _helpEnd; }
    virtual int getHelpRemainTime() const { return _helpRemain; }
    engine::Node* getHelpEffect() const { return _helpEffect; }

    void process(long now) override;
    void setState(int state) override;

private:
    // The helping buddy and the help's times from server data (the remain time against the clock).
    void storeHelp(const std::string& userId, const std::string& nickname, long helpStart, long helpEnd);

    ObjectIngredientData* _ingredientData = nullptr;
    engine::Node* _produceBalloon = nullptr;
    int _helpState = 0;
    UserInfo _helpUser;
    std::string _helpUserId, _helpNickname;
    int32_t _helpStart = 0, _helpEnd = 0, _helpRemain = 0;
    engine::Node* _helpEffect = nullptr;
    engine::Node* _helpBalloon = nullptr;
};
