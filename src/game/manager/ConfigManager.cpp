/*
 * Gives typed access to the game's settings, reading and writing the UserDefault store directly
 * instead of keeping copies. Each setter stores its value at once and then asks for a flush. While
 * a WriteBatch object lives, those flushes are put off and merged into one when the outermost
 * batch ends. init picks the fallback language from the edition, so it must run before
 * getLanguageCode is relied on.
 */
#include "game/manager/ConfigManager.h"

#include <cstdio>
#include <ctime>

#include "base/util/Edition.h"
#include "engine/UserDefault.h"

using engine::UserDefault;

namespace {

// The default applies only when the key is absent, so a stored false holds even for settings that
// default to true.
bool readBool(const char* key, bool defaultValue) {
    return UserDefault::getInstance()->getBoolForKey(key, defaultValue);
}

}  // namespace

// Batches may nest; the depth counts how many are alive.
ConfigManager::WriteBatch::WriteBatch() {
    ++ConfigManager::getInstance()->_batchDepth;
}

ConfigManager::WriteBatch::~WriteBatch() {
    ConfigManager* config = ConfigManager::getInstance();
    // Counting down from 0 would unbalance the depth for later batches.
    if (config->_batchDepth == 0) return;  // the manager was made anew meanwhile
    // With two nested batches the inner one takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and flushes, provided something was written.
    if (--config->_batchDepth > 0 || !config->_batchWritten) return;
    // Cleared so that a later batch without writes does not flush.
    config->_batchWritten = false;
    UserDefault::getInstance()->flush();
}

void ConfigManager::flushUnlessBatched() {
    if (_batchDepth > 0) {
        // Remembers that a flush is owed, which the outermost WriteBatch pays when it ends.
        _batchWritten = true;
        return;
    }
    UserDefault::getInstance()->flush();
}

void ConfigManager::writeBool(const char* key, bool on) {
    // The value is in the store before the flush is considered, so a getter called inside a batch
    // already sees it.
    UserDefault::getInstance()->setBoolForKey(key, on);
    flushUnlessBatched();
}

bool ConfigManager::init() {
    // The chosen default stays in memory and is not saved, so it follows the edition until
    // setLanguageCode stores a code.
    switch (edition::current()) {
        case edition::Korea:
        case edition::KoreaFree:
            _defaultLanguageCode = "ko";
            break;
        case edition::Japan:
            _defaultLanguageCode = "ja";
            break;
        default:
            _defaultLanguageCode = "en";
            break;
    }
    return true;
}

bool ConfigManager::isSoundBGM() {
    return readBool("gm_conf_sound_bgm", true);
}
void ConfigManager::setSoundBGM(bool on) {
    writeBool("gm_conf_sound_bgm", on);
}

bool ConfigManager::isSoundEffect() {
    return readBool("gm_conf_sound_effect", true);
}
void ConfigManager::setSoundEffect(bool on) {
    writeBool("gm_conf_sound_effect", on);
}

// Off until switched on. isNightTime does not look at this switch, so a caller that needs both
// conditions must test both.
bool ConfigManager::isNightMode() {
    return readBool("gm_conf_nightmode", false);
}
void ConfigManager::setNightMode(bool on) {
    writeBool("gm_conf_nightmode", on);
}

// This and the other push switches below count as on until a false is stored.
bool ConfigManager::isPushMaterialComplete() {
    return readBool("gm_conf_push_material_complete", true);
}
void ConfigManager::setPushMaterialComplete(bool on) {
    writeBool("gm_conf_push_material_complete", on);
}

bool ConfigManager::isPushFoodComplete() {
    return readBool("gm_conf_push_food_complete", true);
}
void ConfigManager::setPushFoodComplete(bool on) {
    writeBool("gm_conf_push_food_complete", on);
}

bool ConfigManager::isPushHelp() {
    return readBool("gm_conf_push_help", true);
}
void ConfigManager::setPushHelp(bool on) {
    writeBool("gm_conf_push_help", on);
}

bool ConfigManager::isPushAlbaRequest() {
    return readBool("gm_conf_push_alba_request", true);
}
void ConfigManager::setPushAlbaRequest(bool on) {
    writeBool("gm_conf_push_alba_request", on);
}

bool ConfigManager::isPushAlbaComplete() {
    return readBool("gm_conf_push_alba_complete", true);
}
void ConfigManager::setPushAlbaComplete(bool on) {
    writeBool("gm_conf_push_alba_complete", on);
}

bool ConfigManager::isPushGift() {
    return readBool("gm_conf_push_gift", true);
}
void ConfigManager::setPushGift(bool on) {
    writeBool("gm_conf_push_gift", on);
}

bool ConfigManager::isPushMessage() {
    return readBool("gm_conf_push_message", true);
}
void ConfigManager::setPushMessage(bool on) {
    writeBool("gm_conf_push_message", on);
}

bool ConfigManager::isPushGuestBook() {
    return readBool("gm_conf_push_guestbook", true);
}
void ConfigManager::setPushGuestBook(bool on) {
    writeBool("gm_conf_push_guestbook", on);
}

bool ConfigManager::isPushFollower() {
    return readBool("gm_conf_push_follower", true);
}
void ConfigManager::setPushFollower(bool on) {
    writeBool("gm_conf_push_follower", on);
}

bool ConfigManager::isPushEvent() {
    return readBool("gm_conf_push_event", true);
}
void ConfigManager::setPushEvent(bool on) {
    writeBool("gm_conf_push_event", on);
}

bool ConfigManager::isPushFranchise() {
    return readBool("gm_conf_push_franchise", true);
}
void ConfigManager::setPushFranchise(bool on) {
    writeBool("gm_conf_push_franchise", on);
}

bool ConfigManager::isPushJpFavoriteBuddy() {
    return readBool("gm_conf_push_jp_favoritebuddy", true);
}
void ConfigManager::setPushJpFavoriteBuddy(bool on) {
    writeBool("gm_conf_push_jp_favoritebuddy", on);
}

bool ConfigManager::isPictureVisible() {
    return readBool("gm_conf_picture_visible", true);
}
void ConfigManager::setPictureVisible(bool on) {
    writeBool("gm_conf_picture_visible", on);
}

// Counts as connected when nothing is stored, unlike the Facebook switch below, which starts off.
bool ConfigManager::isGameCenterConnect() {
    return readBool("gm_conf_gamecenter_connect", true);
}
void ConfigManager::setGameCenterConnect(bool on) {
    writeBool("gm_conf_gamecenter_connect", on);
}

bool ConfigManager::isFacebookConnect() {
    return readBool("gm_conf_facebook_connect", false);
}
void ConfigManager::setFacebookConnect(bool on) {
    writeBool("gm_conf_facebook_connect", on);
}

// An empty settings store reports the intro as not yet played.
bool ConfigManager::isIntroPlayed() {
    return readBool("gm_conf_intro_played", false);
}
void ConfigManager::setIntroPlayed(bool on) {
    writeBool("gm_conf_intro_played", on);
}

std::string ConfigManager::getLanguageCode() {
    // A stored code takes precedence over the edition's default.
    return UserDefault::getInstance()->getStringForKey("gm_conf_lang_code", _defaultLanguageCode);
}

void ConfigManager::setLanguageCode(const std::string& code) {
    // The code is stored as given, without a check against known languages. It bypasses writeBool,
    // which handles only flags, so the flush is requested separately.
    UserDefault::getInstance()->setStringForKey("gm_conf_lang_code", code);
    flushUnlessBatched();
}

bool ConfigManager::isNotSeeAgain(int n) {
    // The prefix takes 20 characters and a 32-bit int at most 11, so 48 bytes hold the key and its
    // terminator. For n = 3 the key is gm_conf_notseeagain_3.
    char key[48];
    snprintf(key, sizeof(key), "gm_conf_notseeagain_%d", n);
    return readBool(key, false);
}

void ConfigManager::setNotSeeAgain(int n, bool on) {
    char key[48];
    // The format must match the one in isNotSeeAgain, or the saved choice would not be found
    // again.
    snprintf(key, sizeof(key), "gm_conf_notseeagain_%d", n);
    writeBool(key, on);
}

// Takes Unix seconds and judges the hour in the device's local time zone, so the same moment can
// be night on one device and day on another.
bool ConfigManager::isNightTime(long time) {
    time_t t = static_cast<time_t>(time);
    struct tm local {};
    // The _r form fills the local struct instead of a shared static buffer, so other time calls
    // cannot overwrite the result.
    localtime_r(&t, &local);
    const int hour = local.tm_hour;
    const int start = UserDefault::getInstance()->getIntegerForKey("gm_conf_nightmode_shour", 0);
    const int end = UserDefault::getInstance()->getIntegerForKey("gm_conf_nightmode_ehour", 7);
    // The start hour is included and the end hour is not: with the defaults 0 and 7, 06:59 is
    // night and 07:00 is not. Minutes play no part.
    return start <= hour && hour < end;
}
