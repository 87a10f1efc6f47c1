// Armature files (JSON): loaded through the data cache from a file, then every armature built and
// each of its movements played for a few frames.
#include <algorithm>

#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"

// Puts the input through two readers: a direct parse, which supplies the armature names, and the
// data manager, which reads the same bytes from a file so that armatures can be created by those
// names. Nothing is checked afterwards, so an input fails only by crashing or hanging.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::setUp() + "fuzz.ExportJson";
    engine::FileUtils::getInstance()->writeBytesToFile(data, size, path);
    auto* manager = engine::ArmatureDataManager::getInstance();
    auto file = engine::parseArmatureJson(fuzzsupport::text(data, size), "", path);
    if (file && manager->addArmatureFileInfo(path)) {
        for (const auto& armatureData : file->armatures) {
            if (!armatureData) continue;
            engine::Armature* armature = engine::Armature::create(armatureData->name);
            if (!armature) continue;
            engine::ArmatureAnimation* animation = armature->getAnimation();
            // Missing animation data counts as zero movements, and the cap bounds the work per
            // armature: ten movements play indices 0 to 3, sixteen updates in all.
            const int movements = std::min(
                animation->getAnimationData() ? animation->getAnimationData()->getMovementCount() : 0, 4);
            for (int i = 0; i < movements; ++i) {
                animation->playWithIndex(i);
                for (int frame = 0; frame < 4; ++frame) armature->update(1.0f / 60);
            }
        }
    }
    // Every input reuses this path, so its entry is dropped even when loading failed.
    manager->removeArmatureFileInfo(path);
    fuzzsupport::tidy();
    return 0;
}
