// Object placement requests: the rows of PlacementRequests.def.
#pragma once

#include "game/area/Area.h"
#include "game/object/FixedObject.h"
#include "network/RequestTemplate.h"

REQUEST_KEY(remove)
REQUEST_KEY(install)
REQUEST_KEY(fixed_type)
REQUEST_KEY(old_x)
REQUEST_KEY(old_y)
REQUEST_KEY(old_dir)
REQUEST_KEY(new_x)
REQUEST_KEY(new_y)
REQUEST_KEY(new_dir)

namespace request {

// "product" alone.
const char* writeProductNo(Json::Value& body, FixedObject* object);
// "obj_no" alone.
const char* writeObjectNo(Json::Value& body, FixedObject* object);
// "install": the piece entry of the new piece.
const char* writeInstalled(Json::Value& body, FixedObject* object);
// "remove": empty, or the piece entry of the door already in the area.
const char* writeReplacedDoor(Json::Value& body, FixedObject* door);
// "remove": empty, or the piece entry of the piece under a tile or an edited object.
const char* writeReplacedUnder(Json::Value& body, FixedObject* piece);
// "install" and "remove" of a batch install of the chosen tile: per batch place, in list order, a
// batch entry at the place in the server's frame, and the piece entry of the piece standing there.
const char* writeBatchPlaces(Json::Value& body, FixedObject* chosen);
// "old_x", "old_y", "old_dir" as the edit began and "new_x", "new_y", "new_dir" now.
const char* writeEditMove(Json::Value& body, FixedObject* object);

template <size_t I>
using ProductNo = FromObject<I, &writeProductNo>;
template <size_t I>
using ObjectNo = FromObject<I, &writeObjectNo>;
template <size_t I>
using Installed = FromObject<I, &writeInstalled>;
template <size_t I>
using ReplacedDoor = FromObject<I, &writeReplacedDoor>;
template <size_t I>
using ReplacedUnder = FromObject<I, &writeReplacedUnder>;
template <size_t I>
using BatchPlaces = FromObject<I, &writeBatchPlaces>;
template <size_t I>
using EditMove = FromObject<I, &writeEditMove>;

}  // namespace request

// The edit takes its callback between the edited object and the next object.
#define REQUEST_CREATE_NEXT_AFTER_CALLBACK(Class)                                                            \
    static Class* create(FixedObject* object, const RequestHandler::Callback& callback, FixedObject* next) { \
        return Row::create(object, next, callback);                                                          \
    }

#define REQUEST_ROWS_FILE "network/requests/PlacementRequests.def"
#define REQUEST_ROWS_TABLE kPlacementRequestRows
#include "network/requests/ExpandRows.h"
