// The emblem maker: a large preview of a franchise emblem and one chooser per part kind; every
// arrow tap redraws the preview and completing hands the three part numbers to the opener.
#pragma once

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class FranChiseMark;
class FranChiseSubMarkLayer;

class FranChiseMarkMakePopUp : public GCPopUp {
public:
    using Completed = std::function<void(int bottom, int middle, int top)>;

    static FranChiseMarkMakePopUp* create(const Completed& completed);
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    void setFranchise(int bottom, int middle, int top);
    void changeImage(int kind, int number);
    void clickComplete(engine::Ref* sender, EventType event);

    FranChiseMark* getPreview() const { return preview; }
    // The chooser of a part kind: 1 top, 2 middle, 3 bottom.
    FranChiseSubMarkLayer* getChooser(int kind) const;

private:
    FranChiseMarkMakePopUp() = default;

    Completed completedCallback;
    FranChiseMark* preview = nullptr;
    FranChiseSubMarkLayer* middleChooser = nullptr;
    FranChiseSubMarkLayer* topChooser = nullptr;
    FranChiseSubMarkLayer* bottomChooser = nullptr;
};
