// The framework's pickers: a titled frame with one button per option; a tap hands the option's
// value (the button's tag) to the callback and closes. The close button and the back key close
// without a choice (the back key with the confirm sound, the OK path of the frame).
#pragma once

#include <functional>
#include <vector>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCScrollView;

// One framed picker's look: frame height, title text, list height, options top to bottom.
struct GCPickerTable {
    struct Option {
        int text;
        int value;
        float y;
    };
    float frameHeight;
    int title;
    float listHeight;
    std::vector<Option> options;
};

class GCPickerBase : public GCPopUp {
public:
    using SelectCallback = std::function<void(int)>;
    using GCPopUp::setImage;

    void clickSelect(engine::Ref* sender, EventType event);
    void clickClose(engine::Ref* sender, EventType event) override;

protected:
    // Allocates, runs the dim layer's init, keeps the callback, builds the look; null when init fails.
    template <class Picker>
    static Picker* make(const SelectCallback& callback) {
        Picker* picker = new Picker();
        if (!picker->init()) {
            delete picker;
            return nullptr;
        }
        picker->selectCallback = callback;
        picker->setImage();
        picker->autorelease();
        return picker;
    }
    // Confirm sound, the value to the callback, close.
    void choose(int value);
    SelectCallback selectCallback;
};

// The four framed pickers, each over its table.
template <class Derived>
class GCFramedPicker : public GCPickerBase {
public:
    static Derived* create(const SelectCallback& callback) { return make<Derived>(callback); }
    using GCPickerBase::setImage;
    void setImage() { buildFramed(Derived::table()); }

private:
    void buildFramed(const GCPickerTable& table);
};

class GCFriendsManagerSortPopUp : public GCFramedPicker<GCFriendsManagerSortPopUp> {
public:
    static const GCPickerTable& table();
};
class GCRankingPeriod : public GCFramedPicker<GCRankingPeriod> {
public:
    static const GCPickerTable& table();
};
class GCRankingTarget : public GCFramedPicker<GCRankingTarget> {
public:
    static const GCPickerTable& table();
};
class GCBoardFillter : public GCFramedPicker<GCBoardFillter> {
public:
    static const GCPickerTable& table();
};

// The recommendation type of the friends manager, in a scrolled list of the edition's types.
class GCRecommendButtonListPopUp : public GCPickerBase {
public:
    static GCRecommendButtonListPopUp* create(const SelectCallback& callback);
    using GCPickerBase::setImage;
    void setImage();
    void clickSelect(engine::Ref* sender);
    static std::string getRecommendTypeString(int type);
    GCScrollView* getScrollView() const { return scrollView; }

private:
    GCScrollView* scrollView = nullptr;
};

// Builds the framed look; defined once for the four pickers.
void gcBuildFramedPicker(GCPickerBase* picker, engine::Node*& background, const GCPickerTable& table,
                         engine::extension::Control::Handler select,
                         engine::extension::Control::Handler close);

template <class Derived>
void GCFramedPicker<Derived>::buildFramed(const GCPickerTable& table) {
    gcBuildFramedPicker(this, background, table, cccontrol_selector(GCPickerBase::clickSelect),
                        cccontrol_selector(GCPickerBase::clickClose));
}
