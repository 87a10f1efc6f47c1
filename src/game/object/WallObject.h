// The wall pieces the store lays along its walls: touchable armature nodes, no fixed objects. The
// four kinds differ only in their row of the wall piece table.
#pragma once

#include <string>

#include "game/object/TouchObject.h"
#include "game/object/WallPanelTable.h"

class ArmatureEx;

class WallObject : public TouchObject {
public:
    ~WallObject() override;

    virtual void setFlippedX(bool flipped);
    // Registers the file with the armature pool and shows the armature's set-up pose.
    virtual bool initWithArmature(const std::string& filePath, const std::string& armatureName);
    void setOpacity(uint8_t opacity) override;
    // Hidden pieces never catch a touch; otherwise the piece's drawn pixel under the touch decides.
    bool containsTouch(engine::Touch* touch) override;

    // The kind's armature file in the tile-map folder (the downloaded copy when there is one).
    static std::string pieceFile(wallpiece::Kind kind);

    ArmatureEx* getArmature() const { return _armature; }
    const std::string& getArmatureFilePath() const { return _armatureFilePath; }

protected:
    // initWithArmature with the kind's file (tile-map folder) and armature name.
    bool initWithPiece(wallpiece::Kind kind);
    // The same with the kind's file looked up already (`pieceFile`).
    bool initWithPiece(wallpiece::Kind kind, const std::string& filePath);

private:
    ArmatureEx* _armature = nullptr;
    std::string _armatureFilePath;
};

// One kind of piece: its row of the table is all it adds.
template <class Self, wallpiece::Kind K>
class WallPiece : public WallObject {
public:
    static Self* create() { return create(pieceFile(K)); }
    // With the kind's file from `pieceFile`: a wall set-up looks it up once for all its pieces.
    static Self* create(const std::string& filePath) {
        Self* piece = new Self();
        if (!piece->initWithPiece(K, filePath)) {
            delete piece;
            return nullptr;
        }
        piece->autorelease();
        return piece;
    }
    using TouchObject::init;
    bool init() override { return initWithPiece(K); }
};

class InnerWallObject final : public WallPiece<InnerWallObject, wallpiece::Kind::InnerEdge> {};
class OuterWallObject final : public WallPiece<OuterWallObject, wallpiece::Kind::OuterEdge> {};
class InnerWallGrid final : public WallPiece<InnerWallGrid, wallpiece::Kind::InnerGrid> {};
class OuterWallGrid final : public WallPiece<OuterWallGrid, wallpiece::Kind::OuterGrid> {};
