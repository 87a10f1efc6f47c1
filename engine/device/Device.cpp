#include "engine/device/Device.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::string g_language = "ko";
}

std::string Device::getLanguageCode() {
    return g_language;
}
void Device::setLanguageCode(const std::string& code) {
    g_language = code;
}

int Device::getDPI() {
    GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->getDPI() : 160;
}

bool Device::openURL(const std::string& url) {
    Journal::instance().record("url", url);
    log("open url: %s", url.c_str());
    return true;
}

void Device::messageBox(const char* message, const char* title) {
    std::string m = message ? message : "";
    std::string t = title ? title : "";
    Journal::instance().record("msgbox", t + "|" + m);
    log("message box: %s: %s", t.c_str(), m.c_str());
}

void Device::reset() {
    g_language = "ko";
}

}  // namespace engine
