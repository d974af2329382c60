#pragma once

#include <array>
#include <span>

#include "engine/core/types.h"
#include "engine/particles/particles.h"

namespace vm {

// Battle particle type ids that something outside the recipes changes or
// names by number.
inline constexpr int kPartStreak = 14;      // re-aimed by the streak hits
inline constexpr int kPartDeathFlash = 26;  // a death's flash
inline constexpr int kPartEmblem = 74;      // recoloured by the pet actions
inline constexpr int kPartCritLine = 91;    // both re-aimed by the critical slashes
inline constexpr int kPartCritStreak = 92;
inline constexpr int kPartShockRing = 101;  // set by facing (super armour)
inline constexpr int kPartJetFlare = 102;   // set by facing (thorns, fire shield)
inline constexpr int kPartJetSparks = 103;
inline constexpr int kBattlePartIds = 125;  // ids 0-124

// A look's image: a built-in shape, or a sprite by number (first frame, or a
// random frame per particle).
struct PartImage {
    eng::PartShape shape = eng::PartShape::pixel;
    int sprite = -1;
    bool random_frame = false;
};
// Minimum and maximum start value, change per step, wiggle.
struct PartRange {
    eng::Real min = 0, max = 0, incr = 0, wiggle = 0;
};
struct PartOrientation {
    eng::Real min = 0, max = 0, incr = 0, wiggle = 0;
    bool relative = false;
};

// One particle type as its columns: a column a type leaves alone keeps the
// platform's default (white, opaque, size 1, at rest, no gravity, upright,
// normal blending).
struct PartLook {
    PartImage image{};
    PartRange size{1, 1, 0, 0};
    eng::Real xscale = 1, yscale = 1;
    int colours = 1;  // 1, 2 or 3 stops over the life
    std::array<eng::Colour, 3> colour{eng::kWhite, eng::kWhite, eng::kWhite};
    int alphas = 1;
    std::array<eng::Real, 3> alpha{1, 1, 1};
    PartRange speed{};
    PartRange direction{};
    eng::Real gravity = 0, gravity_direction = 270;
    PartOrientation orientation{};
    bool additive = false;
    int life_min = 100, life_max = 100;
};

// A row of the battle table: the id, the builder that makes it (0-4) and its look.
struct BattlePartRow {
    int id;
    int builder;
    PartLook look;
};

// The 98 battle particle types, builder by builder, ids ascending in each.
std::span<const BattlePartRow> battle_particle_rows();
// The map ambience types by entry (0, 1, 2, 6, 7).
struct MapPartRow {
    int entry;
    PartLook look;
};
std::span<const MapPartRow> map_particle_rows();

// Writes every column of the look into the type.
void part_type_apply(eng::Particles& p, int pt, const PartLook& look);

// The five builders of the battle table (global2.part_particle), run in
// order at start-up: each makes the types of its rows.
void re_effect_local_0();
void re_effect_local_1();
void re_effect_local_2();
void re_effect_local_3();
void re_effect_local_4();

}  // namespace vm
