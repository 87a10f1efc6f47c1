// Stand-in: filled by the object-kinds work
#include "game/object/FixedObjectTable.h"
