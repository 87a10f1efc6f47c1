// Device and platform facts the game asks the engine for, answered by the stand-in. Opening a URL
// and the native message box only journal ("url", "msgbox") and return at once.
#pragma once

#include <string>

namespace engine {

enum class Platform { ANDROID, IOS, LINUX };

class Device {
public:
    // ISO 639-1 code of the device language ("ko" unless set).
    static std::string getLanguageCode();
    static void setLanguageCode(const std::string& code);

    static Platform getTargetPlatform() { return Platform::ANDROID; }
    static const char* getPlatformName() { return "android"; }

    // Screen density of the GL view.
    static int getDPI();

    // Journalled as the URL itself (channel "url"). Returns true.
    static bool openURL(const std::string& url);
    // Journalled as "<title>|<message>" (channel "msgbox"); returns at once.
    static void messageBox(const char* message, const char* title);

    // Driver use: language back to "ko".
    static void reset();
};

}  // namespace engine
