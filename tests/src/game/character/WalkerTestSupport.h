// Shared set-up of the balloon and character tests: the balloon frames as solid pictures, food and
// character rows with their reactions, small test armatures written into the download folder, and a
// store area on a running scene.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Types.h"
#include "src/game/area/AreaTestSupport.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace walkertest {

// Characters: 0 seller (type 1), 11001 part-timer (type 2), 11002 part-timer (type 1), 101 guest,
// 201 store passer-by, 301 farm passer-by, 900 a guest whose armature file is missing. Reactions:
// each event of a character has one row whose word is "w<event>" and, unless said, a sound.
// Foods 1 to 4 of types 1 to 4, food 5 of type 7.
extern const char* const kSql;

// Every frame the balloons use, each a solid picture of its own size.
void addBalloonFrames();
// "files/gm/<relative>" of the download folder: a 64 x 64 opaque picture.
void writePicture(const std::string& relative);
// An armature file "character_anim/<name>.ExportJson" (armature `name`, one 40 x 60 body with its
// feet at the origin) with the movements, beside its own sprite sheet.
void writeArmature(const std::string& name, const std::vector<std::string>& movements);
// Writes the pictures and armatures of kSql's rows.
void writeContent();

// Reaction words in the order shown, read from the balloons; the sound files that played.
std::vector<std::string> playedSounds();

// A store area on a running scene, with the rows, frames and armatures above.
class WalkerTest : public areatest::StoreTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The text of the head balloon of a character, or "" without one.
    static std::string balloonText(engine::Node* balloon);
    engine::Scene* scene = nullptr;
};

}  // namespace walkertest
