// The log-in bonus cards shown after the app login: the comeback gift and the daily attendance
// card. Both read the bonus records of GCInfo; with nothing to show a card runs its callback at
// once and removes itself.
#pragma once

#include "gamecenter/layerUtil/GCPopUp.h"

// The frame both cards share: 1314 x 1030 without title, the OK button at (W/2, 96) and the line.
class GCBonusPopUp : public GCPopUp {
protected:
    void setBonusFrame();
    void addOkButton(const std::string& caption);
    // Runs the callback, leaves the back-key stack and removes itself once added.
    void showNothing();
};

class GCCombackBonusPopUp : public GCBonusPopUp {
public:
    static GCCombackBonusPopUp* create(const Callback& ok);
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
};

class GCDailyBonusPopUp : public GCBonusPopUp {
public:
    static GCDailyBonusPopUp* create(const Callback& ok);
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    // Builds the card from the daily record, then clears the record: the bonus shows once.
    void onEnter() override;
    void createDailyPan();
    void createWeeklyPan();
    void clickWeekHelp(engine::Ref* sender, EventType event);
    void clickDailyHelp(engine::Ref* sender, EventType event);
};
