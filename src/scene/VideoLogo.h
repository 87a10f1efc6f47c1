// The platform's splash video over a solid colour; the Ridiv edition's one opens the logo sequence
// when it has played. A process-wide flag says a video logo is playing, so that a return from the
// background restarts it.
#pragma once

#include <functional>
#include <string>

#include "engine/Layer.h"
#include "engine/ui/VideoPlayer.h"

class VideoLogo : public engine::LayerColor {
public:
    using Finish = std::function<void()>;

    static engine::Scene* createScene();
    // The Ridiv edition's video logo in locale type 1, null in the others.
    static VideoLogo* create();
    static bool IsPlaying();

    using engine::LayerColor::init;
    // The colour shows where the screen is taller than the video; size is the video's own (only its
    // aspect ratio counts); finish runs when the video has played to its end.
    virtual bool init(const engine::Color4B& colour, const std::string& file, const engine::Size& size,
                      const Finish& finish);
    // Only completed ends the video.
    void videoEventCallback(engine::Ref* sender, engine::ui::VideoPlayer::EventType type);
    // Clears the playing flag, then runs the finish callback.
    void next();

    // Test use: the flag as the process holds it.
    static void setPlaying(bool playing);

protected:
    Finish _finish;
};

class RidivVideoLogo : public VideoLogo {
public:
    static RidivVideoLogo* create();
    using VideoLogo::init;
    // The video with sound when the effect sound is on, the silent one when it is off.
    bool init() override;
    // Opens the logo sequence.
    void next();
};
