#pragma once

// The effect objects that actors, pick-ups and the stage make directly or
// through their requests, one header each.
#include "game/effects/afterimage.h"
#include "game/effects/boss_marker.h"
#include "game/effects/death_effects.h"
#include "game/effects/light_ray.h"
#include "game/effects/spawn_flash.h"
