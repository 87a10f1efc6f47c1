// The founding form's minimum-level picker: "no minimum" and the edition's levels, in a list.
#pragma once

#include "franchise/FranChiseSignPicker.h"

class FranChiseSignConditionPopUp : public FranChiseSignPicker {
public:
    static FranChiseSignConditionPopUp* create(const Selected& selected);
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    // The downloaded text that holds the level of option 1 to 10; empty for other numbers.
    static std::string getLevelText(int option);
    // Options of the edition, "no minimum" included.
    static int optionCount(int localeType);
    void clickSelect(engine::Ref* sender);

private:
    friend class FranChiseSignPicker;
    FranChiseSignConditionPopUp() = default;
};
