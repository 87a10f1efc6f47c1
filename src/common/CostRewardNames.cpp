// Names of prices and rewards: currencies from the text dictionary, everything else from the name of
// its static data record. A number without a record (the registry logs the miss) has the empty name.
#include "common/CostInfo.h"
#include "common/DownDic.h"
#include "common/RewardInfo.h"
#include "db/DataDB.h"

namespace {

// Works for any record type whose getName() converts to a string. The null test comes first
// because a lookup may find no record, and the name is returned as a copy.
template <typename Record>
std::string nameOf(const Record* record) {
    return record ? std::string(record->getName()) : std::string();
}

// Copies the text out of the dictionary, so the result does not hang on the dictionary's own
// storage. An unknown key gives an empty string.
std::string word(const char* key) {
    return DownDic::getInstance()->get(key);
}

}  // namespace

std::string CostInfo::getName() const {
    switch (type) {
        case 2:
            return word("name_gold");
        case 4:
            return word("name_ruby");
        case 8:
            return nameOf(DataDB::getInstance()->getIngredientData(no));
        case 10:
            return nameOf(DataDB::getInstance()->getItemData(no));
        // Two lookups: the number finds the in-app record, and that record's product number finds
        // the product, which holds the name. A miss at the first step is caught here, one at the
        // second in nameOf().
        case 13: {
            DataDB* db = DataDB::getInstance();
            InappData* inapp = db->getInappData(no);
            return inapp ? nameOf(db->getProductData(inapp->getProductNo())) : std::string();
        }
        // Kind 9999 ends here too: it has an icon but no name.
        default:
            return std::string();
    }
}

std::string RewardInfo::getName() const {
    switch (type) {
        case 1:
            return word("name_xp");
        case 2:
        case 3:
            return word("name_gold");
        case 4:
        case 5:
            return word("name_ruby");
        // An object has its name in its property record, so several objects may share one name.
        case 7: {
            DataDB* db = DataDB::getInstance();
            ObjectData* object = db->getObjectData(no);
            return object ? nameOf(db->getObjectPropertyData(object->getPropertyNo())) : std::string();
        }
        case 8:
            return nameOf(DataDB::getInstance()->getIngredientData(no));
        case 10:
            return nameOf(DataDB::getInstance()->getItemData(no));
        case 11:
            return nameOf(DataDB::getInstance()->getBackgroundData(no));
        case 12:
            return nameOf(DataDB::getInstance()->getCostumeData(no));
        case 14:
            return nameOf(DataDB::getInstance()->getGiftboxData(no));
        default:
            return std::string();
    }
}
