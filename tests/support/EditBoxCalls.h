// A text field's delegate that writes down what it hears, in order: "began", "changed:TEXT",
// "ended", "return".
#pragma once

#include <string>
#include <vector>

#include "engine/ui/EditBox.h"

class EditBoxCalls : public engine::ui::EditBoxDelegate {
public:
    std::vector<std::string> calls;
    void editBoxEditingDidBegin(engine::ui::EditBox*) override { calls.push_back("began"); }
    void editBoxTextChanged(engine::ui::EditBox*, const std::string& t) override {
        calls.push_back("changed:" + t);
    }
    void editBoxEditingDidEnd(engine::ui::EditBox*) override { calls.push_back("ended"); }
    void editBoxReturn(engine::ui::EditBox*) override { calls.push_back("return"); }
};
