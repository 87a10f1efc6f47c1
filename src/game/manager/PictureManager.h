// Downloads profile pictures by URL into the picture cache (or the texture cache only), tells its
// observers when a picture's texture is ready or pictures are switched on or off, and remembers per
// user the character picture shown while pictures are off.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

namespace engine {
class HttpClient;
class HttpResponse;
class Texture2D;
}  // namespace engine

class IPictureObserver {
public:
    virtual void onPictureUpdateTexture(const std::string& key, engine::Texture2D* texture,
                                        long updateTime) = 0;
    virtual void onPictureUpdateVisible(bool visible) = 0;

protected:
    ~IPictureObserver() = default;
};

class PictureManager : public engine::Ref, public engine::Singleton<PictureManager> {
    friend class engine::Singleton<PictureManager>;

public:
    // The decoded bytes the pictures' textures keep while nothing shows them (the texture cache's
    // budget of textures added under keys). The screens that show the most pictures at once are the
    // lists of 20 rows a page (rankings, friends, inbox, board), which keep a page added under the
    // last with their own row: 41 pictures, beside the buddy grid's 3 rows of up to 9 cards in
    // sight while it scrolls (27). The layers show a picture at most 247 units wide; 512 x 512
    // pixels (1 MiB decoded) gives that on a screen of twice the density: 41 MiB, with room 64 MiB,
    // which also keeps the newest picture at the decoder's largest side until it is shown.
    static constexpr size_t kTextureBudgetBytes = size_t(64) << 20;

    // Sets the texture cache's budget of textures added under keys to kTextureBudgetBytes.
    virtual bool init();

    // Nothing while pictures are switched off; every call sends its own request, tagged
    // "key:updateTime".
    void requestGetImage(const std::string& key, const std::string& url, long updateTime);
    void requestGetImageWithoutDB(const std::string& key, const std::string& url, long updateTime);
    void responseGetPicture(engine::HttpClient* client, engine::HttpResponse* response);
    void responseGetPictureWithoutDB(engine::HttpClient* client, engine::HttpResponse* response);

    // Lists a key once.
    void addTextureKey(const std::string& key);
    void removeAllTexture();
    const std::vector<std::string>& getTextureKeys() const { return _textureKeys; }
    // Picked once per user and kept for the life of the manager.
    const std::string& getCharacterImageFilePath(const std::string& userId);

    void attach(IPictureObserver* observer);
    // Removes the first equal entry.
    void detach(IPictureObserver* observer);
    void notifyUpdateTexture(const std::string& key, engine::Texture2D* texture, long updateTime);
    void notifyUpdateVisible(bool visible);

    // The tag of a request and its reading back; the key is everything before the last ":", so a
    // key holding ":" survives. False when the tag has no ":".
    static std::string makeTag(const std::string& key, long updateTime);
    static bool splitTag(const std::string& tag, std::string& key, long& updateTime);

private:
    PictureManager() = default;
    bool readReply(engine::HttpResponse* response, std::string& body, std::string& key, long& updateTime);

    ObserverList<IPictureObserver> _observers;
    std::vector<std::string> _textureKeys;
    std::map<std::string, std::string> _characterImages;
};
