/*
 * Stores a price and turns it into an icon letter or JSON, with copying and assignment both going
 * through one setter.
 */
#include "common/CostInfo.h"

#include "base/util/StringUtil.h"

const CostInfo CostInfo::ZERO;

CostInfo::CostInfo(const CostInfo& o) {
    setCostInfo(o.type, o.no, o.count);
}

CostInfo& CostInfo::operator=(const CostInfo& o) {
    setCostInfo(o.type, o.no, o.count);
    return *this;
}

void CostInfo::setCostInfo(int type_, int no_, int count_) {
    type = type_;
    no = no_;
    count = count_;
}

// Kinds without a letter, 8 and 10 among them, give an empty string, not null, so the result can
// be used as text unchecked.
const char* CostInfo::getBMFontIconString() const {
    switch (type) {
        case 2:
            return "G";
        case 4:
            return "E";
        case 13:
            return "P";
        default:
            return "";
    }
}

Json::Value CostInfo::craeteJson() const {
    Json::Value v(Json::objectValue);
    v["type"] = fmtStr("%d", type);
    v["no"] = fmtStr("%d", no);
    v["count"] = fmtStr("%d", count);
    return v;
}
