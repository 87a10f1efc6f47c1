// Skeletal armature data read from ".ExportJson" files (subset documented in FORMAT.md), and the
// process-wide data cache that armatures are created from.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileStamp.h"
#include "engine/Types.h"

namespace engine {

// A transform relative to the parent: position, scale and skew (radians; equal skews rotate).
struct BaseTransform {
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float skewX = 0, skewY = 0;
    AffineTransform toAffine() const;
};

struct DisplayData {
    std::string displayName;  // a sprite frame name
    int displayType = 0;      // 0 = sprite frame; other kinds are kept but not drawn
    BaseTransform skin;       // the display's offset from its bone
};

struct BoneData : BaseTransform {
    std::string name;
    std::string parentName;  // empty for a root bone
    int zOrder = 0;
    std::vector<DisplayData> displays;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // file order
    const BoneData* getBoneData(const std::string& boneName) const;
    int getBoneIndex(const std::string& boneName) const;
};

struct FrameData : BaseTransform {
    int frameIndex = 0;
    int displayIndex = 0;  // -1 hides the bone's display
    bool hasZOrder = false;
    int zOrder = 0;
    bool tween = true;  // interpolate towards the next key frame
    Color4B color{255, 255, 255, 255};
};

struct MovementBoneData {
    std::string name;
    std::vector<FrameData> frames;  // by frameIndex
};

struct MovementData {
    std::string name;
    int duration = 0;    // frames (60 per second at scale 1)
    bool loop = false;   // the movement's own loop setting
    int durationTo = 0;  // default blend frames into this movement
    float scale = 1;     // playback speed
    std::vector<MovementBoneData> bones;
    const MovementBoneData* getMovementBoneData(const std::string& boneName) const;
};

struct AnimationData {
    std::string name;
    std::vector<MovementData> movements;  // file order
    std::vector<std::string> movementNames;
    const MovementData* getMovement(const std::string& movementName) const;
    int getMovementIndex(const std::string& movementName) const;
    int getMovementCount() const { return static_cast<int>(movements.size()); }
};

struct TextureData {
    std::string name;
    float width = 0, height = 0;
    float pivotX = 0, pivotY = 0;
};

// Everything one file holds.
struct ArmatureFileData {
    std::string path;  // as given to the cache
    std::vector<std::shared_ptr<ArmatureData>> armatures;
    std::vector<std::shared_ptr<AnimationData>> animations;
    std::vector<TextureData> textures;
    std::vector<std::string> sheetPaths;  // sprite sheets (plist), resolved against the file's folder
    float contentScale = 1;
    // The frame cache's removal count when the manager last found the sheets whole.
    uint64_t sheetsWholeAt = UINT64_MAX;
};

// Parses the JSON text; null and a log line when it is not an armature file.
std::unique_ptr<ArmatureFileData> parseArmatureJson(const std::string& text, const std::string& folder,
                                                    const std::string& nameForLog);

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Loads a file (once; later calls for a loaded path do nothing and return true) and the sprite
    // sheets it names. False, with a log line, when the file is missing or unreadable.
    bool addArmatureFileInfo(const std::string& configFilePath);
    // Forgets the file's armatures, animations and its sprite sheets. Armatures already made keep
    // their data. The parse of the last few files forgotten is kept: loading one again while its
    // file is unchanged on disk (same size and modification time) takes it instead of a new read.
    void removeArmatureFileInfo(const std::string& configFilePath);
    bool isArmatureFileLoaded(const std::string& configFilePath) const;
    // Adds again the sprite sheets of the file that holds the armature: a trim of the frame cache
    // may have dropped their frames while the file stayed loaded. Loaded sheets stay as they are.
    void restoreSheetsOf(const std::string& armatureName);

    std::shared_ptr<ArmatureData> getArmatureData(const std::string& name) const;
    std::shared_ptr<AnimationData> getAnimationData(const std::string& name) const;
    const TextureData* getTextureData(const std::string& name) const;
    std::vector<std::string> getLoadedFiles() const;

    // Driver use: forgets everything.
    void reset();

private:
    static constexpr size_t kForgottenKept = 16;

    ArmatureDataManager() = default;
    std::string keyFor(const std::string& path) const;
    void registerFile(std::string key, std::unique_ptr<ArmatureFileData> file);
    void addSheets(ArmatureFileData& file);
    std::map<std::string, std::unique_ptr<ArmatureFileData>> _files;           // by full path
    KeptParses<std::unique_ptr<ArmatureFileData>> _forgotten{kForgottenKept};  // files forgotten
    // An armature's data and the file it came from.
    struct ArmatureEntry {
        std::shared_ptr<ArmatureData> data;
        ArmatureFileData* file = nullptr;
    };
    std::map<std::string, ArmatureEntry> _armatures;
    std::map<std::string, std::shared_ptr<AnimationData>> _animations;
    std::map<std::string, TextureData> _textures;
};

}  // namespace engine
