/*
 * Fills the placement keys of a request body from the object being placed, bought or moved. Each
 * writer returns null, or the reason for refusal before it has touched the body. The lists are
 * built locally and stored at the end, so "install" and "remove" are arrays even with one entry or
 * none.
 */
#include "network/requests/PlacementRequests.h"

namespace request {

namespace {

// "remove": empty, or the piece entry of the piece that find gives in the object's area.
const char* writeReplaced(Json::Value& body, FixedObject* object, FixedObject* (*find)(Area*, FixedObject*)) {
    const char* why = nullptr;
    Area* area = areaOf(object, &why);
    if (!area) return why;
    Json::Value list(Json::arrayValue);
    // Finding no piece is normal and leaves "remove" an empty array; only a missing object or area
    // refuses.
    if (FixedObject* replaced = find(area, object)) list.append(pieceEntry(replaced));
    body[key::remove] = list;
    return nullptr;
}

}  // namespace

const char* writeProductNo(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    body[key::product] = object->getProductNo();
    return nullptr;
}

const char* writeObjectNo(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    body[key::obj_no] = object->getNo();
    return nullptr;
}

const char* writeInstalled(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    Json::Value list(Json::arrayValue);
    list.append(pieceEntry(object));
    body[key::install] = list;
    return nullptr;
}

const char* writeReplacedDoor(Json::Value& body, FixedObject* door) {
    return writeReplaced(body, door,
                         [](Area* area, FixedObject* o) { return area->findAnotherObjectByType(o); });
}

const char* writeReplacedUnder(Json::Value& body, FixedObject* piece) {
    return writeReplaced(body, piece, [](Area* area, FixedObject* o) { return area->findUnderObject(o); });
}

// The chosen object supplies type and number for the whole batch, the places only position and
// direction. Three places with one occupied give three "install" entries and one "remove" entry,
// so the two lists cannot be paired by index.
const char* writeBatchPlaces(Json::Value& body, FixedObject* chosen) {
    const char* why = nullptr;
    Area* area = areaOf(chosen, &why);
    if (!area) return why;
    Json::Value install(Json::arrayValue);
    Json::Value remove(Json::arrayValue);
    for (const BatchInfo& place : area->findBatchInfoList(chosen)) {
        const engine::Vec2 tile(static_cast<float>(place.x), static_cast<float>(place.y));
        const engine::Vec2 net = area->convertToNetPoint(chosen->getFixedType(), tile);
        install.append(batchEntry(net.x, net.y, place.direction, chosen->getNo()));
        // The lookup takes the place's own coordinates, not the converted net point, which is only
        // for the server.
        if (FixedObject* standing =
                area->findUnderObject(chosen->getType(), place.x, place.y, place.direction))
            remove.append(pieceEntry(standing));
    }
    body[key::install] = install;
    body[key::remove] = remove;
    return nullptr;
}

// Old and new tiles both come from the net coordinates, so the server compares them in one frame.
const char* writeEditMove(Json::Value& body, FixedObject* object) {
    if (!object) return "the object is null";
    body[key::old_x] = tileNo(object->getPrevTileCoordNet().x);
    body[key::old_y] = tileNo(object->getPrevTileCoordNet().y);
    body[key::old_dir] = object->getPrevDirection();
    body[key::new_x] = tileNo(object->getTileCoordNet().x);
    body[key::new_y] = tileNo(object->getTileCoordNet().y);
    body[key::new_dir] = object->getDirection();
    return nullptr;
}

}  // namespace request
