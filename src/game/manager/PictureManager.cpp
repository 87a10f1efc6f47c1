#include "game/manager/PictureManager.h"

#include <algorithm>
#include <cstdlib>

#include "db/DataDB.h"
#include "engine/2d/Image.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "game/manager/ConfigManager.h"
#include "game/manager/PictureDB.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/util/GCCommonUtil.h"

using namespace engine;

bool PictureManager::init() {
    // Past it the pictures nothing shows go; the picture cache decodes them again when asked, and
    // one that came without it is asked of the server again, as its window does at every opening.
    TextureCache::getInstance()->setKeyedTextureBudget(kTextureBudgetBytes);
    return true;
}

std::string PictureManager::makeTag(const std::string& key, long updateTime) {
    return key + ":" + std::to_string(updateTime);
}

bool PictureManager::splitTag(const std::string& tag, std::string& key, long& updateTime) {
    const size_t colon = tag.rfind(':');
    if (colon == std::string::npos) return false;
    key = tag.substr(0, colon);
    updateTime = atol(tag.c_str() + colon + 1);
    return true;
}

void PictureManager::requestGetImage(const std::string& key, const std::string& url, long updateTime) {
    if (!ConfigManager::getInstance()->isPictureVisible()) return;
    GCPacketUtil::getInstance()->requestGetImageByUrl(
        url, [this](HttpClient* client, HttpResponse* response) { responseGetPicture(client, response); },
        makeTag(key, updateTime));
}

void PictureManager::requestGetImageWithoutDB(const std::string& key, const std::string& url,
                                              long updateTime) {
    if (!ConfigManager::getInstance()->isPictureVisible()) return;
    GCPacketUtil::getInstance()->requestGetImageByUrl(
        url,
        [this](HttpClient* client, HttpResponse* response) { responseGetPictureWithoutDB(client, response); },
        makeTag(key, updateTime));
}

bool PictureManager::readReply(HttpResponse* response, std::string& body, std::string& key,
                               long& updateTime) {
    if (!GCHttpClientHelper::parseGetPhoto(response, body) || body.empty()) return false;
    HttpRequest* request = response->getHttpRequest();
    return request && splitTag(request->getTag(), key, updateTime);
}

void PictureManager::responseGetPicture(HttpClient*, HttpResponse* response) {
    std::string body, key;
    long updateTime = 0;
    if (!readReply(response, body, key, updateTime)) return;
    TextureCache* cache = TextureCache::getInstance();
    // Held so that a new texture cannot take the old one's address.
    Texture2D* before = cache->getTextureForKey(key);
    if (before) before->retain();
    PictureDB* db = PictureDB::getInstance();
    const bool stored = db->setItem(key, reinterpret_cast<const unsigned char*>(body.data()),
                                    static_cast<int>(body.size()), updateTime);
    Texture2D* after = cache->getTextureForKey(key);
    // A picture that decoded but could not be stored is still shown from the texture cache.
    if (stored || (after && after != before)) notifyUpdateTexture(key, db->getItemTexture(key), updateTime);
    if (before) before->release();
}

void PictureManager::responseGetPictureWithoutDB(HttpClient*, HttpResponse* response) {
    std::string body, key;
    long updateTime = 0;
    if (!readReply(response, body, key, updateTime)) return;
    Image* image = new Image();
    if (image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size())) {
        TextureCache* cache = TextureCache::getInstance();
        cache->removeTextureForKey(key);
        cache->addImage(image, key);
        addTextureKey(key);
        notifyUpdateTexture(key, PictureDB::getInstance()->getItemTexture(key), updateTime);
    }
    image->release();
}

void PictureManager::addTextureKey(const std::string& key) {
    if (std::find(_textureKeys.begin(), _textureKeys.end(), key) == _textureKeys.end())
        _textureKeys.push_back(key);
}

void PictureManager::removeAllTexture() {
    TextureCache* cache = TextureCache::getInstance();
    for (const std::string& key : _textureKeys) cache->removeTextureForKey(key);
    _textureKeys.clear();
}

const std::string& PictureManager::getCharacterImageFilePath(const std::string& userId) {
    auto it = _characterImages.find(userId);
    if (it != _characterImages.end()) return it->second;
    std::string path;
    UserCharacterPictureData* picture =
        userId.empty() ? nullptr : DataDB::getInstance()->getUserCharacterPictureDataRand();
    if (picture) {
        path = picture->getImageFullPath();
    } else {
        path = GCCommonUtil::gcImageFilePath(4, "blank_picture_user.png");
    }
    return _characterImages.emplace(userId, path).first->second;
}

void PictureManager::attach(IPictureObserver* observer) {
    _observers.attach(observer);
}

void PictureManager::detach(IPictureObserver* observer) {
    _observers.detachFirst(observer);
}

void PictureManager::notifyUpdateTexture(const std::string& key, Texture2D* texture, long updateTime) {
    _observers.notify([&](IPictureObserver* o) { o->onPictureUpdateTexture(key, texture, updateTime); });
}

void PictureManager::notifyUpdateVisible(bool visible) {
    _observers.notify([visible](IPictureObserver* o) { o->onPictureUpdateVisible(visible); });
}
