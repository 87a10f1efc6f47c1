// Host scripts (the desktop program's --host-script): the script reader over a fresh scripted host,
// then a few frames so the answers it schedules reach the game's native entries.
#include "FuzzSupport.h"
#include "host/ScriptedHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    host::ScriptedHost::reset();
    std::string error;
    if (host::ScriptedHost::loadScriptText(fuzzsupport::text(data, size), &error)) {
        engine::TestDriver::step(3);
    } else if (error.empty()) {
        __builtin_trap();  // a refused script always says why
    }
    host::ScriptedHost::reset();
    fuzzsupport::tidy();
    return 0;
}
