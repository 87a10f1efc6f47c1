#include "common/DownDic.h"

#include "base/util/DownFileUtils.h"
#include "engine/FileUtils.h"

DownDic::~DownDic() = default;

bool DownDic::init() {
    dictionary.clear();
    std::string path = DownFileUtils::getInstance()->getTextPath("text.plist");
    engine::ValueMap map = engine::FileUtils::getInstance()->getValueMapFromFile(path);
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
