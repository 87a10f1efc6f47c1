// The product previews the product selection window opens: a full-screen dimmed layer with a title, a
// close button and, when a buy callback is given, a buy button. Objects and staff costumes show their
// armature, one movement per tap; a background shows a copy of the current area wearing it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ui/TouchBlockLayer.h"

namespace engine {
class Label;
class MenuItem;
}  // namespace engine
class Area;
class ArmatureEx;
class FixedObject;

class ProductPreviewLayer : public TouchBlockLayer {
public:
    using Callback = std::function<void(engine::Ref*)>;
    static constexpr float kButtonY = 60;
    static constexpr float kButtonGap = 40;
    static constexpr float kTitleFromTop = 60;
    static constexpr int kTitleStyle = 33;

    // The backdrop, the title and the buttons; false only when the layer cannot be set up.
    virtual bool init(int productNo, const Callback& callback);
    using TouchBlockLayer::init;

    // The next view, wrapping after the last.
    virtual void nextView();
    // Calls the buy callback with the button, then the preview goes.
    virtual void menuBuyCallback(engine::Ref* sender);
    virtual void menuCloseCallback(engine::Ref* sender);

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    int getViewIndex() const { return _viewIndex; }
    int getViewCount() const { return _viewCount; }
    engine::Label* getTitleLabel() const { return _titleLabel; }
    engine::MenuItem* getBuyItem() const { return _buyItem; }
    engine::MenuItem* getCloseItem() const { return _closeItem; }

protected:
    int _viewIndex = 0;
    int _viewCount = 1;
    Callback _callback;
    engine::Label* _titleLabel = nullptr;
    engine::MenuItem* _buyItem = nullptr;
    engine::MenuItem* _closeItem = nullptr;
};

// The two armature previews: the armature of an export file, scaled 2 at the centre, stepping through
// its own movements; a movement whose name is not among the kind's names shows that name in red. The
// file is held in the armature data pool while the preview lives.
class ProductPreviewLayerArmature : public ProductPreviewLayer {
public:
    ~ProductPreviewLayerArmature() override;

    void nextView() override;

    ArmatureEx* getArmature() const { return _armature; }
    const std::string& getArmatureFilePath() const { return _armatureFilePath; }
    const std::vector<std::string>& getMovementNames() const { return _movementNames; }

protected:
    // Registers the file, makes and shows the armature; a file without that armature shows none and
    // keeps one view.
    void showArmature(const std::string& path, const std::vector<std::string>& names);

    ArmatureEx* _armature = nullptr;
    std::string _armatureFilePath;
    std::vector<std::string> _movementNames;
};

class ProductPreviewLayerObject : public ProductPreviewLayerArmature {
public:
    static const std::vector<std::string>& movementNames();
    static ProductPreviewLayerObject* create(int productNo, int objectNo, const Callback& callback);
    virtual bool init(int productNo, int objectNo, const Callback& callback);
    using ProductPreviewLayerArmature::init;
};

class ProductPreviewLayerEmployee : public ProductPreviewLayerArmature {
public:
    static const std::vector<std::string>& movementNames();
    static ProductPreviewLayerEmployee* create(int productNo, const Callback& callback);
    bool init(int productNo, const Callback& callback) override;
};

class ProductPreviewLayerBackground : public ProductPreviewLayer {
public:
    static ProductPreviewLayerBackground* create(int productNo, Area* area, const Callback& callback);
    virtual bool init(int productNo, Area* area, const Callback& callback);
    using ProductPreviewLayer::init;

    // A new object of the class for that kind, or null when no class serves it.
    static FixedObject* createObject(int objectNo);

    // The copy of the area, null when it could not be built.
    Area* getPreviewArea() const { return _previewArea; }

private:
    Area* _previewArea = nullptr;
};
