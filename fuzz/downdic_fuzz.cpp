// The text dictionary: the input is the downloaded "text.plist" over a small packaged one. A copy
// that parses as a dictionary gives exactly its scalar entries; one that does not gives way to the
// packaged copy, named once in the log.
#include "FuzzSupport.h"
#include "base/util/DownFileUtils.h"
#include "common/DownDic.h"
#include "engine/FileUtils.h"
#include "engine/Value.h"

namespace {

const char* const kPackaged =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
    "<key>title</key><string>packaged</string>\n<key>count</key><integer>7</integer>\n"
    "</dict></plist>\n";

// The packaged tree under the writable folder, found through the search path; returns the path
// the downloaded copy is written to.
const std::string& setUpTree() {
    static const std::string downloaded = [] {
        const std::string root = fuzzsupport::setUp();
        auto* fu = engine::FileUtils::getInstance();
        fu->createDirectory(root + "pkg/download/files/gm/code_fix/text");
        fu->writeStringToFile(kPackaged, root + "pkg/download/files/gm/code_fix/text/text.plist");
        fu->setSearchPaths({root + "pkg/"});
        fu->createDirectory(root + "files/gm/code_fix/text");
        DownFileUtils::destroyInstance();
        return root + "files/gm/code_fix/text/text.plist";
    }();
    return downloaded;
}

int logsNaming(const std::string& needle) {
    int n = 0;
    for (const std::string& line : engine::Journal::instance().lines("log"))
        n += line.find(needle) != std::string::npos;
    return n;
}

bool isText(const engine::Value& v) {
    const auto type = v.getType();
    return type != engine::Value::Type::MAP && type != engine::Value::Type::VECTOR &&
           type != engine::Value::Type::NONE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = setUpTree();
    const std::string text = fuzzsupport::text(data, size);
    if (!engine::FileUtils::getInstance()->writeStringToFile(text, path)) __builtin_trap();
    engine::Journal::instance().clear();
    DownDic::destroyInstance();
    const DownDic* dic = DownDic::getInstance();

    bool parsed = false;
    const engine::ValueMap map = engine::parsePlistDict(text, &parsed);
    if (parsed) {
        if (logsNaming("does not parse")) __builtin_trap();
        for (const auto& [key, value] : map)
            if (dic->get(key) != (isText(value) ? value.asString() : std::string())) __builtin_trap();
        if (!map.count("title") && *dic->get("title")) __builtin_trap();
    } else {
        if (logsNaming("DownDic: " + path + " does not parse") != 1) __builtin_trap();
        if (dic->get("title") != std::string("packaged") || dic->get("count") != std::string("7"))
            __builtin_trap();
    }
    DownDic::destroyInstance();
    fuzzsupport::tidy();
    return 0;
}
