// The application base: the host calls launch, background and foreground on the one instance.
#pragma once

#include <string>

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(float interval);

    // Driven by the host program or the test driver.
    bool launch();
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _background; }

    // Runs frames in real time, paced at the animation interval, until the director ends or
    // `maxFrames` (> 0) have run. Returns the number of frames run.
    long runRealTime(long maxFrames);
    // Runs `frames` frames of the animation interval on the virtual clock.
    void runVirtual(long frames);

    std::string getCurrentLanguageCode() const { return _language; }
    void setCurrentLanguageCode(const std::string& code) { _language = code; }
    std::string getTargetPlatformName() const { return "android"; }
    std::string getVersion() const { return _version; }
    void setVersion(const std::string& v) { _version = v; }
    // Journalled on channel "url".
    bool openURL(const std::string& url);

private:
    bool _background = false;
    std::string _language = "ko";
    std::string _version = "1.0.0";
};

}  // namespace engine
