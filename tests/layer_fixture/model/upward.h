// A model header that reaches up into the solver: the layer check must refuse it.
#pragma once

#include "solver/game/zy_game.h"
