// A window that cannot be shown is refused, saying why: a video driver that shows nothing (SDL's
// off-screen driver, which it falls back to where there is no display, and its dummy driver) is no
// display; a driver that does not exist gives the video system's own words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/TestDriver.h"
#include "host/Window.h"

namespace {

// An environment variable set (or unset) for the test's length, then put back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (_before)
            setenv(_name.c_str(), _before->c_str(), 1);
        else
            unsetenv(_name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _before;
};

struct DisplayCase {
    const char* name;
    const char* driver;  // SDL_VIDEODRIVER, nullptr for none
    const char* why;     // the refusal's reason
};

TEST(WindowDisplayTest, AWindowThatCannotBeShownIsRefusedSayingWhy) {
    engine::TestDriver::reset();
    const std::vector<DisplayCase> cases = {
        {"no display: SDL falls back to its off-screen driver", nullptr, "no display"},
        {"the off-screen driver", "offscreen", "no display"},
        {"the dummy driver", "dummy", "no display"},
        {"a driver that does not exist", "no_such_driver", "no_such_driver not available"},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
            driver("SDL_VIDEODRIVER", c.driver);
        host::Window window;
        std::string why;
        EXPECT_FALSE(window.open("test", &why));
        EXPECT_FALSE(window.isOpen());
        EXPECT_FALSE(window.pollEvents());
        EXPECT_FALSE(window.lostDisplay()) << "refused, not lost";
        EXPECT_EQ(why, host::Window::isSupported() ? c.why : "this build has no window support");
    }
    engine::TestDriver::reset();
}

}  // namespace
