#include "common/DownDic.h"

#include "base/util/DownFileUtils.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {
const char* const kFile = "code_fix/text/text.plist";

// The dictionary at `path`; `parsed` false when it does not read or parse. A downloaded copy past the
// bound is moved aside as damaged.
engine::ValueMap readDictionary(const std::string& path, bool& parsed) {
    std::string text;
    parsed = false;
    if (!engine::FileUtils::getInstance()->readStoredFile(path, DownDic::kMaxFileBytes, text, "DownDic"))
        return engine::ValueMap();
    return engine::parsePlistDict(text, &parsed);
}
}  // namespace

DownDic::~DownDic() = default;

bool DownDic::init() {
    dictionary.clear();
    DownFileUtils* tree = DownFileUtils::getInstance();
    const std::string path = tree->getTextPath("text.plist");
    bool parsed = false;
    engine::ValueMap map = readDictionary(path, parsed);
    // A downloaded copy that does not parse (a cut transfer) would leave every text empty.
    const std::string packaged = tree->getPackagedPath(kFile);
    if (!parsed && path != packaged) {
        engine::log("DownDic: %s does not parse; using %s", path.c_str(), packaged.c_str());
        map = readDictionary(packaged, parsed);
    }
    for (auto& kv : map) {
        auto type = kv.second.getType();
        // Only scalar values are texts; nested dictionaries and arrays read as missing.
        if (type == engine::Value::Type::MAP || type == engine::Value::Type::VECTOR ||
            type == engine::Value::Type::NONE)
            continue;
        dictionary.emplace(kv.first, kv.second.asString());
    }
    return true;
}

const char* DownDic::get(const std::string& key) const {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? "" : it->second.c_str();
}
