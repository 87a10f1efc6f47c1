// Observer interfaces of the signed-in player, one per watched value (the list is
// PlayerValues.def). Observers are never deleted through these interfaces (their destructors are
// protected).
#pragma once

#include <cstdint>
#include <string>

#define PLAYER_VALUE(Name, Params, Values)              \
    class IPlayer##Name##Observer {                     \
    public:                                             \
        virtual void onPlayer##Name##Update Params = 0; \
                                                        \
    protected:                                          \
        ~IPlayer##Name##Observer() = default;           \
    };
#define PLAYER_AREA_VALUE(Name, Params, Getter) PLAYER_VALUE(Name, Params, ())
#include "game/user/PlayerValues.def"
