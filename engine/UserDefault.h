// Key-value settings store, kept as JSON in the writable folder and written atomically.
#pragma once

#include <json/json.h>

#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    // A stored number out of the int range saturates.
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);
    bool hasKey(const char* key);

    // Writes the store to its file (temporary file, then rename); keys and text are kept byte for
    // byte, valid UTF-8 or not. False when the write failed or the file could not be read (logged
    // once until a write succeeds).
    bool flush();
    // The file writes flush has made since the last reset (for tests and drivers).
    unsigned long getWriteCount() const { return _writeCount; }

    // The file in the writable folder ("UserDefault.json"). A file that does not parse keeps the
    // settings that read whole before the damage and is moved aside to the first free name of
    // ".corrupt", ".corrupt.2" ... ".corrupt.9", never over an earlier one; so is one past
    // kMaxFileBytes, keeping none. A file that cannot be read (no permission, an I/O error, not a
    // regular file) is not damaged: it stays, the store starts empty in memory, and flush writes
    // nothing over it until a reset.
    std::string getFilePath() const;
    // What the game keeps here is short texts and numbers under about a hundred keys (a few KB
    // after a play); 1 MiB holds hundreds of times that.
    static constexpr size_t kMaxFileBytes = 1024 * 1024;
    // Forgets everything in memory; the next access reloads from the file (driver use).
    void reset();
    // Forgets everything and removes the file (driver use).
    void clearAll();

private:
    void load();
    bool _loaded = false;
    bool _fileUnread = false;
    bool _flushFailing = false;
    unsigned long _writeCount = 0;
    Json::Value _values{Json::objectValue};
};

}  // namespace engine
