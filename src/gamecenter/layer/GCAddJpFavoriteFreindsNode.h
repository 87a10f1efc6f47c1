// A row of the favourites popup: the follower popup's row under the name the favourites use.
#pragma once

#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"

using GCAddJpFavoriteFreindsNode = GCAddFreindsNode;
