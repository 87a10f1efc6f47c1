// The logo sequence that opens every launch: the edition's logo pictures fade in one after another,
// 1.5 s each, then the scene stores "gm_logo_played" and goes to login.
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class Logo : public engine::Layer {
public:
    static engine::Scene* createScene();
    // The edition's logo layer by the locale type; null for a type without one.
    static Logo* create();
    // The stored "gm_logo_played".
    static bool IsPlayed();

    ~Logo() override;
    // Builds the layer from the pictures in showing order; the first starts on the next tick. False
    // only when the layer itself cannot be made.
    virtual bool initWithList(const std::vector<std::string>& files);
    // Shows the next picture, or ends the sequence.
    void next();

    size_t getNextIndex() const { return _index; }
    const std::vector<std::string>& getFiles() const { return _files; }
    const std::vector<engine::Sprite*>& getSprites() const { return _sprites; }

protected:
    size_t _index = 0;
    std::vector<std::string> _files;
    std::vector<engine::Sprite*> _sprites;
};

// The edition variants; each hands its own list to initWithList.
#define LOGO_EDITION(Class)     \
    class Class : public Logo { \
    public:                     \
        static Class* create(); \
        bool init() override;   \
    };
LOGO_EDITION(RidivLogo)
LOGO_EDITION(JpLogo)
LOGO_EDITION(GlLogo)
LOGO_EDITION(KrFreeLogo)
#undef LOGO_EDITION
