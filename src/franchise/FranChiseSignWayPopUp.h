// The founding form's join-way picker: options 0, 1 and 2 from top to bottom.
#pragma once

#include "franchise/FranChiseSignPicker.h"

class FranChiseSignWayPopUp : public FranChiseSignPicker {
public:
    static FranChiseSignWayPopUp* create(const Selected& selected);
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    void click(engine::Ref* sender, EventType event);

private:
    friend class FranChiseSignPicker;
    FranChiseSignWayPopUp() = default;
};
