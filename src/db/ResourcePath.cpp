/*
 * Resolves a resource name once; an empty name stays empty.
 */
#include "db/ResourcePath.h"

#include "base/util/DownFileUtils.h"

const std::string& ResourcePath::full() {
    if (_full.empty() && !_name.empty()) _full = DownFileUtils::getInstance()->getFullPath(_name);
    return _full;
}
