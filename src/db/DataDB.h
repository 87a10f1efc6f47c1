#pragma once

#include <string>

#include "common/RewardInfo.h"

class ObjectData {
public:
    int getPropertyNo() const { return 0; }
};

class ObjectPropertyData {
public:
    int getType() const { return 0; }
    std::string getName() const { return std::string(); }
};

class IngredientData {
public:
    std::string getName() const { return std::string(); }
};

class ItemData {
public:
    std::string getName() const { return std::string(); }
};

class BackgroundData {
public:
    std::string getName() const { return std::string(); }
};

class CostumeData {
public:
    std::string getName() const { return std::string(); }
};

class ProductData {
public:
    RewardInfo getReward() const { return RewardInfo(); }
};

class DataDB {
public:
    static DataDB* getInstance() {
        static DataDB instance;
        return &instance;
    }
    ObjectData* getObjectData(int) { return nullptr; }
    ObjectPropertyData* getObjectPropertyData(int) { return nullptr; }
    IngredientData* getIngredientData(int) { return nullptr; }
    ItemData* getItemData(int) { return nullptr; }
    BackgroundData* getBackgroundData(int) { return nullptr; }
    CostumeData* getCostumeData(int) { return nullptr; }
    ProductData* getProductData(int) { return nullptr; }
    std::string getRakutenSdkActionToken(const std::string&) { return std::string(); }
};
