// Time, franchise and ellipsis captions from the downloaded texts.
#include "base/util/StringUtil.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

namespace {

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Unit text of each field position of an elapsed time, largest unit first.
const int kElapsedUnitText[] = {72, 81, 73, 69, 70, 71};
const int kZeroText = 71;

struct RemainUnit {
    int seconds;
    int longText;
    int shortText;
};
// Largest first; a span under a minute takes texts 243 and 511.
const RemainUnit kRemainUnits[] = {
    {31557600, 248, 516}, {2629800, 247, 515}, {86400, 246, 514}, {3600, 245, 513}, {60, 244, 512},
};
const int kSecondsLongText = 243;
const int kSecondsShortText = 511;

// counts[i] is the whole count of kRemainUnits[i] left after the larger units; the last entry is
// the seconds. Remainders keep the sign of the span.
void breakDown(int seconds, int (&counts)[6]) {
    int rest = seconds;
    for (int i = 0; i < 5; ++i) {
        counts[i] = rest / kRemainUnits[i].seconds;
        rest %= kRemainUnits[i].seconds;
    }
    counts[5] = rest;
}

}  // namespace

void GCCommonUtil::splitTimeData(const std::string& elapsed, std::string& caption) {
    const std::vector<std::string> fields = splits(elapsed, ":");
    const size_t n = fields.size();
    for (size_t i = 0; i < n; ++i) {
        if (fields[i] == "00") {
            if (i + 1 == n) caption = fmtChecked(caption, fmtChecked(text(kZeroText), "00"));
            continue;
        }
        if (i < 6) caption = fmtChecked(caption, fmtChecked(text(kElapsedUnitText[i]), fields[i]));
        return;
    }
}

void GCCommonUtil::splitRemainTimeData(int seconds, std::string& caption) {
    int counts[6];
    breakDown(seconds, counts);
    for (int i = 0; i < 5; ++i) {
        if (counts[i] <= 0) continue;
        caption = i == 0 ? fmtChecked(text(kRemainUnits[i].longText), counts[i])
                         : fmtChecked(text(kRemainUnits[i].longText), counts[i], counts[i + 1]);
        return;
    }
    caption = fmtChecked(text(kSecondsLongText), counts[5]);
}

void GCCommonUtil::splitRemainTimeDataShort(int seconds, std::string& caption) {
    int counts[6];
    breakDown(seconds, counts);
    for (int i = 0; i < 5; ++i) {
        if (counts[i] <= 0) continue;
        caption = fmtChecked(text(kRemainUnits[i].shortText), counts[i]);
        return;
    }
    caption = fmtChecked(text(kSecondsShortText), counts[5]);
}

std::string GCCommonUtil::getFranchiseCondtion(int joinWay) {
    if (joinWay < 0 || joinWay > 2) return std::string();
    return text(186 + joinWay);
}

std::string GCCommonUtil::getFranchiseMember(int memberType) {
    if (memberType < 0 || memberType > 3) return std::string();
    return text(194 + memberType);
}

std::string GCCommonUtil::ellipsis(const char* source, int count) {
    return cutWith(source, count, text(192));
}
