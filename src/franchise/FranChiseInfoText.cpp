/*
 * Turns info reply fields into text or numbers and fills the labels that show them. Reads go
 * through one tolerant lookup, so an absent or oddly typed field becomes the caller's fallback.
 */
#include "franchise/FranChiseInfoText.h"

#include <cstdlib>

#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

namespace franchiseinfo {

std::string str(const Json::Value& reply, const char* key, const char* fallback) {
    if (!reply.isObject() || !reply.isMember(key)) return fallback;
    const Json::Value& v = reply[key];
    // Numbers and numeric strings read alike: 7 and "7" both give "7", while null, booleans,
    // arrays and 1.5 give the fallback.
    if (v.isString()) return v.asString();
    if (v.isIntegral()) return std::to_string(v.asInt64());
    return fallback;
}

engine::Label* makeColumn(engine::TextHAlignment align) {
    engine::Label* l = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 38, engine::Size(319, 313), align,
                                                    engine::TextVAlignment::TOP);
    GCCommonUtil::setLabelFontDefinition(l, LabelTypeManager::getInstance()->preset(14));
    // Set after the preset, so that 38 holds whatever size the preset carries.
    GCCommonUtil::setFontSize(l, 38);
    return l;
}

// The fallback covers a missing or unusable field only; a string without leading digits, such as
// "abc", gives 0.
int number(const Json::Value& reply, const char* key, const char* fallback) {
    return std::atoi(str(reply, key, fallback).c_str());
}

void writeStatistics(engine::Label* captions, engine::Label* values, int level, int exp, int license,
                     const std::string& tag, int nowSize, int maxSize, int joinLevel, int joinWay) {
    captions->setString(fmtChecked(GCTextDb::getInstance()->getGameCenterText(193), fmtStr("%d", level)));
    // Rows are matched to captions by line order alone.
    values->setString(fmtStr("%d XP", exp) + "\n" + fmtStr("%d", license) + "\n" +
                      fmtStr("%d/%d", nowSize, maxSize) + "\n" + fmtStr("Lv %d", joinLevel) + "\n" +
                      GCCommonUtil::getFranchiseCondtion(joinWay) + "\n" + tag);
}

std::string fitMention(engine::Label* label, const std::string& mention, int lineLimit, float width) {
    // Must precede the line count below, which depends on the wrapping width.
    label->setWidth(width);
    if (!edition::is(edition::Global)) {
        const std::string cut = GCCommonUtil::ellipsis(mention.c_str(), 60);
        label->setString(cut);
        return cut;
    }
    std::string cut = GCCommonUtil::ellipsis(mention.c_str(), 135);
    label->setString(cut);
    // Stops at limit 2 even if the text is still too tall.
    for (int n = 134; n > 1 && label->getStringNumLines() > lineLimit; --n) {
        cut = GCCommonUtil::ellipsis(mention.c_str(), n);
        label->setString(cut);
    }
    return cut;
}

}  // namespace franchiseinfo
