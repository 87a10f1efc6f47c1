// Sprite frames by name, loaded from property-list sprite sheets (formats 0 to 3).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/FileStamp.h"
#include "engine/Ref.h"
#include "engine/Value.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The texture is the sheet's own "textureFileName" (beside the sheet), else the sheet's name with
    // ".png". A sheet already loaded is not read again, unless frames of it were removed since (by
    // name, by texture or as unused): those are added back, the frames still there stay as they
    // are. False when the sheet or its texture fails.
    // A sheet whose metadata lists "pages" (picture files beside it) has each frame on the page its
    // "page" names (0 when absent); a page is loaded when a frame of it is first used (its texture
    // asked for), and false comes only from a page file that does not exist.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    bool addSpriteFramesWithDictionary(const ValueMap& dict, Texture2D* texture,
                                       const std::string& sheetKey = "");
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return getSpriteFrameByName(name) != nullptr; }

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Drops the frames nothing else holds.
    void removeUnusedSpriteFrames();
    // Every frame, and the parses of the sheets read.
    void removeSpriteFrames();
    // At the frame end, before the texture cache's trim: the frames of sheet pages that nothing
    // but this cache holds let their page go when nothing else holds that page either, so the
    // trim drops it; the page is loaded again when one of its frames is next used.
    void releaseIdlePages();
    size_t count() const { return _frames.size(); }
    // How many times frames were taken out: a sheet found whole stays whole while this holds.
    uint64_t removals() const { return _removals; }

private:
    friend class SpriteFrame;
    // A frame of a picture file tells when its picture is loaded and when it lets it go: the idle
    // pass looks at those frames only.
    void pictureLoaded(SpriteFrame* frame) { _loadedPictures.insert(frame); }
    void pictureDropped(SpriteFrame* frame) { _loadedPictures.erase(frame); }
    // Every change of the frames by name goes through these two, which count on each frame the
    // names it is held under.
    void put(const std::string& name, SpriteFrame* frame);
    void drop(const std::string& name);
    std::string sheetKey(const std::string& plist) const;
    // The sheet file read, or the parse of it kept from an earlier read while the file is unchanged
    // on disk (size and modification time): a sheet taken out and added again is not read again.
    // The last kParsedKept sheets read are kept.
    std::shared_ptr<const ValueMap> readSheet(const std::string& full);
    // Whether the sheet is listed with every frame it brought still in the cache.
    bool isSheetWhole(const std::string& key) const;
    // The frames on `texture`, or on the page files `pages` when given; with `onlyMissing` the
    // names the cache has already are skipped.
    bool addFrames(const ValueMap& dict, Texture2D* texture, const std::vector<std::string>* pages,
                   const std::string& key, bool onlyMissing = false);
    Map<std::string, SpriteFrame*> _frames;
    std::map<std::string, std::string> _aliases;
    std::map<std::string, std::set<std::string>> _sheetFrames;
    uint64_t _removals = 0;
    std::unordered_set<SpriteFrame*> _loadedPictures;
    static constexpr size_t kParsedKept = 16;
    KeptParses<std::shared_ptr<const ValueMap>> _parsed{kParsedKept};  // the sheets read
};

}  // namespace engine
