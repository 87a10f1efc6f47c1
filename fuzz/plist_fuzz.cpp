// Property lists (text dictionaries, sprite sheets, particle files) as the engine reads them.
#include "FuzzSupport.h"
#include "engine/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::setUp();
    const std::string xml = fuzzsupport::text(data, size);
    engine::ValueMap dict = engine::parsePlistDict(xml);
    engine::ValueVector list = engine::parsePlistArray(xml);
    // Every value read back as each kind, as the readers of these files do.
    for (const auto& [key, value] : dict) {
        (void)value.asInt();
        (void)value.asFloat();
        (void)value.asString();
        (void)value.asBool();
    }
    for (const auto& value : list) (void)value.asString();
    fuzzsupport::tidy();
    return 0;
}
