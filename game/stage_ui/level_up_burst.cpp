/*
 * Plays a one-shot particle fountain and releases it again. Creation builds two systems with an
 * emitter each, then turns every row of a constant table into a particle type and bursts it at
 * once; after that a step only moves the systems to the followed actor and counts the time down.
 * The handles are members with -1 for none, which lets destroy, room end and the user event share
 * one release routine in any order. Automatic update is off, so the particles advance through the
 * game tick entry made in stage_ui_register.
 */
#include "game/stage_ui/level_up_burst.h"

#include <cstddef>

#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/sound.h"

namespace vm {

namespace {

// Depth falls towards the viewer, so the negative value is the one in front.
constexpr eng::Real kFrontDepth = -15;
constexpr eng::Real kBackDepth = 15;
constexpr eng::Real kShake = 20;
constexpr int kLevelUpSound = 9;
// Red sits in the low byte, then green, then blue: 33023 is 128 * 256 + 255, so red 255 and green
// 128, an orange.
constexpr eng::Colour kAzure = 16744448;
constexpr eng::Colour kOrange = 33023;
constexpr eng::Colour kRed = 255;

// Size, speed and orientation all take these four numbers; equal min and max fix the starting
// value.
struct Range {
    eng::Real min, max, incr, wiggle;
};

// One particle type of the fountain, as the slot particle[slot] holds it.
struct BurstType {
    // From 0 to 6 and different in each row: a repeated slot would overwrite a handle, and that
    // type could no longer be freed.
    int slot;
    bool front;
    int count;
    eng::PartShape shape;
    Range size;
    eng::Real xscale, yscale;
    eng::Colour c1, c2, c3;
    eng::Real a1, a2, a3;
    bool moves;
    // Used only when moves is set, so the rows that stay in place leave it empty.
    Range speed;
    Range orientation;
    bool relative;
    int life_min, life_max;
    bool additive;
};

// The back system's shadow and two streaks turning either way, then the
// front's glow balls, fast and slow sparks and the light band, in the order
// they burst.
constexpr BurstType kTypes[] = {
    {0,
     false,
     2,
     eng::PartShape::sphere,
     {7, 7, -0.05, 0},
     2.5,
     1.5,
     eng::kBlack,
     eng::kBlack,
     eng::kBlack,
     0,
     1,
     0,
     false,
     {},
     {0, 0, 0, 0},
     false,
     60,
     90,
     false},
    {5, false, 5,  eng::PartShape::flare, {3, 6, -0.1, 0}, 12,  0.3, kAzure, kOrange, kAzure, 0, 1,
     0, false, {}, {0, 359, 2, 0},        false,           120, 300, true},
    {6, false, 5,  eng::PartShape::flare, {3, 6, -0.1, 0}, 12,  0.3, kAzure, kOrange, kAzure, 0, 1,
     0, false, {}, {0, 359, -2, 0},       false,           120, 300, true},
    {4,
     true,
     2,
     eng::PartShape::sphere,
     {2, 3, -0.05, 0},
     1.5,
     1.5,
     eng::kWhite,
     kAzure,
     kRed,
     1,
     1,
     0,
     false,
     {},
     {0, 359, 1, 5},
     true,
     40,
     60,
     true},
    {1, true, 35,   eng::PartShape::flare, {5, 10, -0.2, 2}, 0.5,  0.1, kAzure, kOrange, kAzure, 1,
     1, 0,    true, {6, 6, -0.1, 0},       {90, 90, 0, 0},   true, 30,  60,     true},
    {2, true, 50,   eng::PartShape::flare, {3, 6, -0.1, 0.5}, 1,    0.1, kAzure, kOrange, kAzure, 0,
     1, 0,    true, {3, 10, -0.05, 0},     {0, 0, 0, 0},      true, 60,  120,    true},
    {3,
     true,
     1,
     eng::PartShape::flare,
     {1, 1, -0.02, 0},
     1,
     20,
     eng::kWhite,
     kAzure,
     kRed,
     1,
     1,
     0,
     false,
     {},
     {90, 90, 0, 0},
     false,
     60,
     60,
     true},
};

}  // namespace

void eff_lvup::on_create() {
    g2().shakescreen_y = kShake;
    re_sound_control(this, kLevelUpSound, 0, 1);
    eng::Particles& p = eng::rt().particles;
    Sname = p.system_create();
    Sname2 = p.system_create();
    p.system_depth(Sname, kFrontDepth);
    p.system_depth(Sname2, kBackDepth);
    emitter1 = p.emitter_create(Sname);
    emitter2 = p.emitter_create(Sname2);
    for (const int system : {Sname, Sname2}) {
        p.system_position(system, x, y);
        // Left on, the engine's own update would come on top of the game tick's step and would
        // also run while the game is frozen.
        p.system_automatic_update(system, false);
    }
    // A single point at each system's origin.
    for (const int emitter : {emitter1, emitter2})
        p.emitter_region(emitter, 0, 0, 0, 0, eng::PartRegion::rectangle,
                         eng::PartDistribution::linear);
    // The burst closes each pass because the type must be fully set up before particles are born
    // from it. One run of the loop emits 100 particles, 12 behind and 88 in front.
    for (const BurstType& b : kTypes) {
        const int t = p.type_create();
        particle[static_cast<std::size_t>(b.slot)] = t;
        p.type_shape(t, b.shape);
        p.type_size(t, b.size.min, b.size.max, b.size.incr, b.size.wiggle);
        p.type_scale(t, b.xscale, b.yscale);
        p.type_colour3(t, b.c1, b.c2, b.c3);
        p.type_alpha3(t, b.a1, b.a2, b.a3);
        if (b.moves) {
            p.type_speed(t, b.speed.min, b.speed.max, b.speed.incr, b.speed.wiggle);
            p.type_direction(t, 0, 359, 0, 0);
        }
        p.type_orientation(t, b.orientation.min, b.orientation.max, b.orientation.incr,
                           b.orientation.wiggle, b.relative);
        p.type_blend(t, b.additive);
        p.type_life(t, b.life_min, b.life_max);
        p.emitter_burst(b.front ? emitter1 : emitter2, t, b.count);
    }
}

void eff_lvup::on_step() {
    eng::Particles& p = eng::rt().particles;
    // With no target, or one that is gone, the systems stay where they were last put.
    if (const eng::Instance* target = eng::rt().world.get(target_id)) {
        p.system_position(Sname, target->x, target->y);
        p.system_position(Sname2, target->x, target->y);
    }
    // At a delta of 1 this ends after 120 steps. The streaks may live up to 300, so the release on
    // destroy cuts them short.
    time -= delta_current;
    if (time <= 0) instance_destroy();
}

// Frees types, then emitters, then the systems the emitters belong to. Each handle returns to -1,
// so a later call, such as destroy after room end, finds nothing left to free.
void eff_lvup::free_particles() {
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    for (int& t : particle) {
        if (t >= 0) p.type_destroy(t);
        t = -1;
    }
    for (int* e : {&emitter1, &emitter2}) {
        if (*e >= 0) p.emitter_destroy(*e);
        *e = -1;
    }
    for (int* s : {&Sname, &Sname2}) {
        if (*s >= 0) p.system_destroy(*s);
        *s = -1;
    }
}

void eff_lvup::on_destroy() {
    free_particles();
}

void eff_lvup::on_room_end() {
    // A texture flush keeps the room and comes back to it, burst and all.
    if (!texture_clean_running()) free_particles();
}

}  // namespace vm
