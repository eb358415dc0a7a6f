// A header of the full solver's pipeline that reaches up into the played game: the layer check
// must refuse it.
#pragma once

#include "solver/game/zy_game.h"
