// The shop-management window's area tab: one sub-tab per area of the shop on screen and, for the
// chosen one, the figures of the live area (size, objects, purity, or popularity and stands), read
// the first time its table is shown.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Layer.h"
#include "game/ui/manage/ManageInfoTabRow.h"

namespace engine {
class Label;
}  // namespace engine

class ManageInfoSubTabLayerArea : public engine::Layer {
public:
    static constexpr float kFirstRowY = 612;
    static constexpr float kRowGap = 111;

    static ManageInfoSubTabLayerArea* create(int areaNo);
    virtual bool init(int areaNo);
    using engine::Layer::init;
    void onEnter() override;

    int getAreaNo() const { return _areaNo; }
    bool isBuilt() const { return _isBuilt; }
    // The rows' name and value labels, in row order.
    const std::vector<std::pair<engine::Label*, engine::Label*>>& getRows() const { return _rows; }

private:
    void build();
    void addRow(const std::string& nameKey, const std::string& value);

    int _areaNo = 0;
    bool _isBuilt = false;
    std::vector<std::pair<engine::Label*, engine::Label*>> _rows;
};

class ManageInfoTabLayerArea : public engine::Layer {
public:
    static ManageInfoTabLayerArea* create();
    bool init() override;
    void menuTabCallback(engine::Ref* sender);

    const ManageInfoTabRow& getTabs() const { return _tabs; }

private:
    ManageInfoTabRow _tabs;
};
