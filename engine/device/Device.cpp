/*
 * Answers language, density, URL and message box requests, asking the Application or the GL view
 * first and falling back to local values when there is none. The language is written to both the
 * local copy and the application, so the answer stays the same if the application goes away.
 */
#include "engine/device/Device.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

namespace {
std::string g_language = "ko";
}

// The application object, when there is one, holds the language and opens URLs; these answer the
// same without one.
std::string Device::getLanguageCode() {
    Application* app = Application::getInstance();
    return app ? app->getCurrentLanguageCode() : g_language;
}

void Device::setLanguageCode(const std::string& code) {
    g_language = code;
    if (Application* app = Application::getInstance()) app->setCurrentLanguageCode(code);
}

// Without a GL view the density is 160.
int Device::getDPI() {
    GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->getDPI() : 160;
}

bool Device::openURL(const std::string& url) {
    if (Application* app = Application::getInstance()) return app->openURL(url);
    Journal::instance().record("url", url);
    log("openURL: %s", url.c_str());
    return true;
}

// The title comes first in the journal although it is the second argument; null counts as empty,
// so a null message titled "Hi" gives "Hi|".
void Device::messageBox(const char* message, const char* title) {
    std::string m = message ? message : "";
    std::string t = title ? title : "";
    Journal::instance().record("msgbox", t + "|" + m);
    log("message box: %s: %s", t.c_str(), m.c_str());
}

void Device::reset() {
    g_language = "ko";
    if (Application* app = Application::getInstance()) app->setCurrentLanguageCode("ko");
}

}  // namespace engine
