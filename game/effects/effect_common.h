#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/rng.h"
#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// What the effect objects share: a phase in degrees that runs at its speed
// times the game clock's delta, opacity, angle and scale taken from it by
// the curves S and C, removal once the phase passes its end, and following
// an instance at the offset measured when the effect was made.

// S(a, p) = |a sin p| and C(a, p) = |a cos p|, p in degrees: S rises from 0
// to a at 90 and falls back to 0 at 180.
eng::Real curve_s(eng::Real a, eng::Real p);
eng::Real curve_c(eng::Real a, eng::Real p);

// Adds speed x delta_current to the phase. Once it is past `end` the effect
// removes itself and the answer is true; the rest of its step still runs.
bool effect_phase(eng::Instance& self, eng::Real& phase, eng::Real speed, eng::Real end = 90);

// Moves the effect to the followed instance plus the offset. False, and no
// move, when that instance is none or gone.
bool effect_follow(eng::Instance& self, eng::InstId followed, eng::Real x_offset,
                   eng::Real y_offset);

// A follow link measured at a request: the instance and the request point's
// offset from it. `id` stays none when the instance does not exist.
struct FollowLink {
    eng::InstId id = eng::kNoone;
    eng::Real x_offset = 0;
    eng::Real y_offset = 0;
};
FollowLink follow_link(eng::InstId followed, eng::Real x, eng::Real y);

// The generator of the effects' own random picks (their creation defaults):
// the particles', so that how many effects the quality preset lets be made
// never moves the game's sequence.
eng::Rng& effect_rng();

// The catalogue number of the sprite of that name; -1 when there is none or
// no runtime (an effect constructed outside a run).
int effect_sprite(const char* name);

// What the effects read of an actor, installed by the actors. Unset, nothing
// is an actor.
struct EffectActorReads {
    // Whether the instance is an actor in hit-stop.
    std::function<bool(const eng::Instance&)> in_hit_stop;
    // An actor's facing, -1 or +1; empty for what is no actor.
    std::function<std::optional<eng::Real>(const eng::Instance&)> facing;
    // Whether an actor is acting (motion state 5).
    std::function<bool(const eng::Instance&)> acting;
    // The stage geometry's blocks and the jump-through platforms, which are
    // no geometry (the death dust lands on both).
    eng::TypeId geometry = eng::kNoType;
    eng::TypeId platform = eng::kNoType;
    // The particle systems of every pet, which the drawing switch turns on
    // and off with the shared ones; empty while there are no pets.
    std::function<std::vector<int>()> pet_particle_systems;
};
EffectActorReads& effect_actor_reads();

// Whether a swing's effect stands still: its creator exists, is an actor and
// is in hit-stop. A projectile's never does.
bool frozen_by_creator(eng::InstId creator);

}  // namespace vm
