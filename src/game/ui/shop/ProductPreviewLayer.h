// Stand-in: the product previews of the shops, with only what the product selection window calls:
// each create records its call (the product, the object number or area, and whether a buy callback
// came) and gives null until the previews are built.
#pragma once

#include <functional>
#include <string>

#include "base/util/SeamLog.h"
#include "engine/Layer.h"
#include "game/area/Area.h"

class ProductPreviewLayer : public engine::Layer {
public:
    using Callback = std::function<void(engine::Ref*)>;

protected:
    static std::string buyText(const Callback& callback) { return callback ? "buy" : "nobuy"; }
};

class ProductPreviewLayerObject : public ProductPreviewLayer {
public:
    static ProductPreviewLayerObject* create(int productNo, int objectNo, const Callback& callback) {
        SeamLog::record("ProductPreviewLayerObject::create(" + std::to_string(productNo) + "," +
                        std::to_string(objectNo) + "," + buyText(callback) + ")");
        return nullptr;
    }
};

class ProductPreviewLayerEmployee : public ProductPreviewLayer {
public:
    static ProductPreviewLayerEmployee* create(int productNo, const Callback& callback) {
        SeamLog::record("ProductPreviewLayerEmployee::create(" + std::to_string(productNo) + "," +
                        buyText(callback) + ")");
        return nullptr;
    }
};

class ProductPreviewLayerBackground : public ProductPreviewLayer {
public:
    static ProductPreviewLayerBackground* create(int productNo, Area* area, const Callback& callback) {
        SeamLog::record("ProductPreviewLayerBackground::create(" + std::to_string(productNo) + "," +
                        (area ? "area " + std::to_string(area->getNo()) : std::string("null")) + "," +
                        buyText(callback) + ")");
        return nullptr;
    }
};
