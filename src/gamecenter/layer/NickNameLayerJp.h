// The Japanese edition's sign-up: a nickname and a birth date picked from three lists (year, month,
// day); an incomplete date is sent as 0.
#pragma once

#include <string>
#include <vector>

#include "gamecenter/layer/NickNameLayer.h"

// A forward declaration is enough here, since the header only stores and returns pointers to it;
// code that calls into a picker list needs the full type.
class GCScrollView;

class NickNameLayerJp : public GCAccountFrame {
public:
    static NickNameLayerJp* create(const Step& next = Step(), const Step& cancel = Step());

    void setImage();
    void makeBirthYearPopUp();
    void makeBirthMonthPopUp();
    void makeBirthDayPopUp();
    void clickVisibleNickName(engine::Ref* sender);
    void clickVisibleBirthYearList(engine::Ref* sender);
    void clickVisibleBirthMonthList(engine::Ref* sender);
    void clickVisibleBirthDayList(engine::Ref* sender);
    void clickBirthYear(engine::Ref* sender);
    void clickBirthMonth(engine::Ref* sender);
    void clickBirthDay(engine::Ref* sender);
    // Static, so a date can be checked without a layer and without reading the stored date parts.
    static bool checkDate(int year, int month, int day);
    void subMit(engine::Ref* sender, EventType event);
    void complete(int tag, const std::string& text) override;
    // The sign-up succeeded.
    virtual void successNetwork();
    void welcome();
    using GCAccountFrame::cancel;

    // The date parts: 0 year, 1 month, 2 day.
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getPlaceholderLabel() const { return placeholderLabel; }
    // `part` indexes `dates` directly with no range check, so it must be 0, 1 or 2; the same holds
    // for the three getters below.
    engine::Label* getDateLabel(int part) const { return dates[part].label; }
    engine::Node* getDateField(int part) const { return dates[part].field; }
    engine::Node* getPicker(int part) const { return dates[part].picker; }
    GCScrollView* getPickerList(int part) const { return dates[part].list; }
    engine::Node* getNameField() const { return nameField; }
    engine::Node* getSubmitButton() const { return submitButton; }

private:
    // Everything about one date part. The pointers start as null, so the getters above can return
    // null until the widgets have been made.
    struct DatePart {
        engine::Node* field = nullptr;
        engine::Label* label = nullptr;
        engine::Node* picker = nullptr;
        GCScrollView* list = nullptr;
        int value = 0;
    };
    // `click` is a member function of this class, which lets one builder serve the three lists:
    // clickBirthYear, clickBirthMonth and clickBirthDay all have the required signature.
    void makePicker(int part, int title, const std::vector<int>& values,
                    void (NickNameLayerJp::*click)(engine::Ref*));
    void showPicker(int part);
    void pick(int part, engine::Ref* sender);

    engine::Node* nameField = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* placeholderLabel = nullptr;
    engine::Node* submitButton = nullptr;
    DatePart dates[3];
};
