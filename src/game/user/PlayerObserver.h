// Observer interfaces of the signed-in player, one per watched value. Observers are never deleted
// through these interfaces (their destructors are protected).
#pragma once

#include <cstdint>
#include <string>

class IPlayerTypeObserver {
public:
    virtual void onPlayerTypeUpdate(int type) = 0;

protected:
    ~IPlayerTypeObserver() = default;
};

class IPlayerNickNameObserver {
public:
    virtual void onPlayerNickNameUpdate(const std::string& nickName) = 0;

protected:
    ~IPlayerNickNameObserver() = default;
};

class IPlayerLevelObserver {
public:
    virtual void onPlayerLevelUpdate(int level) = 0;

protected:
    ~IPlayerLevelObserver() = default;
};

class IPlayerXpObserver {
public:
    virtual void onPlayerXpUpdate(int64_t xp) = 0;

protected:
    ~IPlayerXpObserver() = default;
};

class IPlayerGoldObserver {
public:
    virtual void onPlayerGoldUpdate(int gold) = 0;

protected:
    ~IPlayerGoldObserver() = default;
};

class IPlayerRubyObserver {
public:
    virtual void onPlayerRubyUpdate(int ruby) = 0;

protected:
    ~IPlayerRubyObserver() = default;
};

class IPlayerAreaLevelObserver {
public:
    virtual void onPlayerAreaLevelUpdate(int index, int level) = 0;

protected:
    ~IPlayerAreaLevelObserver() = default;
};

class IPlayerAreaBackgroundObserver {
public:
    virtual void onPlayerAreaBackgroundUpdate(int index, int backgroundNo) = 0;

protected:
    ~IPlayerAreaBackgroundObserver() = default;
};

class IPlayerPollutionObserver {
public:
    virtual void onPlayerPollutionUpdate(int pollution) = 0;

protected:
    ~IPlayerPollutionObserver() = default;
};

class IPlayerPurifyObserver {
public:
    virtual void onPlayerPurifyUpdate(int purify) = 0;

protected:
    ~IPlayerPurifyObserver() = default;
};

class IPlayerMaterialStorageObserver {
public:
    virtual void onPlayerMaterialStorageUpdate(int volume) = 0;

protected:
    ~IPlayerMaterialStorageObserver() = default;
};

class IPlayerBatchHarvestObserver {
public:
    virtual void onPlayerBatchHarvestUpdate(int count) = 0;

protected:
    ~IPlayerBatchHarvestObserver() = default;
};

class IPlayerPopularObserver {
public:
    virtual void onPlayerPopularUpdate(int popular, int maxPopular) = 0;

protected:
    ~IPlayerPopularObserver() = default;
};

class IPlayerCustomerIntervalObserver {
public:
    virtual void onPlayerCustomerIntervalUpdate(int interval) = 0;

protected:
    ~IPlayerCustomerIntervalObserver() = default;
};

class IPlayerAlbaObserver {
public:
    virtual void onPlayerAlbaUpdate(int alba, int maxAlba) = 0;

protected:
    ~IPlayerAlbaObserver() = default;
};

class IPlayerMessageObserver {
public:
    virtual void onPlayerMessageUpdate(int count) = 0;

protected:
    ~IPlayerMessageObserver() = default;
};

class IPlayerFollowerObserver {
public:
    virtual void onPlayerFollowerUpdate(int count) = 0;

protected:
    ~IPlayerFollowerObserver() = default;
};

class IPlayerPhotoObserver {
public:
    virtual void onPlayerPhotoUpdate() = 0;

protected:
    ~IPlayerPhotoObserver() = default;
};

class IPlayerFranchiseObserver {
public:
    virtual void onPlayerFranchiseUpdate(const std::string& franchiseId) = 0;

protected:
    ~IPlayerFranchiseObserver() = default;
};
