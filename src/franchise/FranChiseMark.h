// A franchise emblem drawn from three part numbers of the franchise data file (bottom at the back,
// then top, then middle in front), the same emblem as a button that opens its franchise's profile,
// and the chooser of one part kind between two arrows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "gamecenter/franchise/GCFranChiseRecords.h"

class FranChiseMark : public engine::LayerColor {
public:
    static FranChiseMark* create(const engine::Size& size, int bottom, int middle, int top);
    using engine::LayerColor::init;
    bool init(const engine::Size& size, int bottom, int middle, int top);

    void setImage(const engine::Size& size, int bottom, int middle, int top);
    void refreshImage(const engine::Size& size, int bottom, int middle, int top);
    void refreshImage(int bottom, int middle, int top);
    int getBottomNo() const { return _bottomNo; }
    int getMidNo() const { return _midNo; }
    int getTopNo() const { return _topNo; }
    // The picture node of a part type: 3 bottom, 2 middle, 1 top.
    engine::Sprite* getPicture(int type) const { return type == 3 ? _bottom : type == 2 ? _middle : _top; }

    // The picture file of a part row: the writable "files/" copy when present, else the packaged one.
    static std::string resolvePath(const std::string& path);
    // Gives the node the picture of the file; false (node unchanged) when it does not load.
    static bool loadPicture(engine::Sprite* node, const std::string& file);
    // Stretches a picture node to the size; a node without an image keeps scale 1.
    static void stretch(engine::Node* node, const engine::Size& size);

private:
    int _bottomNo = 1;
    int _midNo = 1;
    int _topNo = 1;
    engine::Sprite* _bottom = nullptr;
    engine::Sprite* _middle = nullptr;
    engine::Sprite* _top = nullptr;
};

class FranChiseMarkButton : public engine::LayerColor {
public:
    using Callback = std::function<void()>;
    static FranChiseMarkButton* create(const engine::Size& size, int bottom, int middle, int top,
                                       const Callback& callback);
    using engine::LayerColor::init;
    bool init(const engine::Size& size, int bottom, int middle, int top, const Callback& callback);

    void setFranChiseId(const std::string& id) { _franchiseId = id; }
    void setImage(const engine::Size& size, int bottom, int middle, int top);
    void click(engine::Ref* sender);
    FranChiseMark* getMark() const { return _mark; }

private:
    Callback _callback;
    std::string _franchiseId;
    FranChiseMark* _mark = nullptr;
};

class FranChiseSubMarkLayer : public engine::LayerColor {
public:
    using Callback = std::function<void(int kind, int number)>;
    static FranChiseSubMarkLayer* create(int kind, int number, const Callback& callback);
    using engine::LayerColor::init;
    bool init(int kind, int number, const Callback& callback);

    void setImage();
    void setNumber(int n);
    void refreshImage();
    void refreshCount();
    std::string getFilePath() const;
    void clickLeft(engine::Ref* sender, engine::extension::Control::EventType event);
    void clickRight(engine::Ref* sender, engine::extension::Control::EventType event);

    int getNumber() const { return _number; }
    int getKind() const { return _kind; }
    engine::Label* getTitleLabel() const { return _title; }
    engine::Label* getCountLabel() const { return _count; }
    engine::Sprite* getPicture() const { return _picture; }

private:
    // One step of an arrow: within 1 to the list's count, redraws and calls back.
    void step(int delta);

    int _kind = 0;
    int _number = 1;
    std::vector<FranChiseMarkDBData> _list;
    Callback _callback;
    engine::Label* _title = nullptr;
    engine::Label* _count = nullptr;
    engine::Sprite* _frame = nullptr;
    engine::Sprite* _picture = nullptr;
};
