// Stand-in: filled by the object-kinds work
#include "game/object/FixedObjectBottomTile.h"
