// The edition the platform services follow: the game manager's locale type, which tests may
// override to run the other editions' paths (the build itself fixes the type).
#pragma once

class PlatformEdition {
public:
    static int localeType();
    // 0 clears the override.
    static void overrideLocaleType(int localeType);
};
