/*
 * Runs the fever overlay from its start to its fade-out. Creation builds two private particle
 * systems, swaps the music for the fever loop and starts two alarms; each step then bursts streaks
 * and owner light, but only after a game tick has set is_particle_create. Once alarm 0 has run
 * out, the steps fade the darkening instead and finally destroy the instance. Teardown gives back
 * the sounds and particle resources, and can be reached by event, destruction or room end.
 */
#include "game/effects/fever.h"

#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/sound.h"
#include "game/effects/effect_common.h"
#include "game/effects/particle_types.h"
#include "game/effects/ripple.h"
#include "game/effects/screen_flash.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kOverlayDepth = 11;
constexpr Real kSystemDepth = 10;
// A starting value for the countdown, which the buff code then keeps at the buff's remaining time.
constexpr int kFeverFrames = 600;
constexpr Real kDarkness = 0.75;
// Taken from image_alpha per step, so a fade from 1 lasts about 20 steps.
constexpr Real kFadePerFrame = 0.05;
constexpr int kOpeningBurst = 120;
// The streak region runs from this far inside the screen's left edge to as
// far beyond its right edge.
constexpr Real kStreakMargin = 200;
constexpr int kStartSound = 11;
constexpr int kLoopSound = 12;
constexpr int kEndSound = 13;
constexpr int kPlayOnce = 1;
constexpr int kPlayLooped = 2;
constexpr int kStop = 0;

// Blue sits in the high byte: 16744448 is 0xFF8000, which is blue 255, green 128, red 0.
constexpr eng::Colour kAzure = 16744448;
constexpr eng::Colour kBlue = 16711680;
constexpr eng::Colour kRose = 8388863;

// Stretching the flare by 3 along and 0.1 across makes it 30 times as long as it is high.
// Direction 180 sends it left.
constexpr PartLook kStreak = {.image = {eng::PartShape::flare},
                              .size = {0.5, 2, 0, 0},
                              .xscale = 3,
                              .yscale = 0.1,
                              .colours = 3,
                              .colour = {eng::kWhite, kAzure, kBlue},
                              .alphas = 3,
                              .alpha = {0, 1, 0},
                              .speed = {15, 50, 0, 0},
                              .direction = {180, 180, 0, 0},
                              .additive = true,
                              .life_min = 10,
                              .life_max = 25};
// Built from kStreak, so a change to the streak's colours, speed or life reaches the dots too;
// only size and scale differ.
constexpr PartLook kStreakDot = [] {
    PartLook l = kStreak;
    l.size = {0.5, 1, 0, 2};
    l.xscale = 1;
    l.yscale = 1;
    return l;
}();
constexpr PartLook kOwnerBurst = {.image = {eng::PartShape::flare},
                                  .size = {1, 4, -0.05, 0},
                                  .xscale = 0.2,
                                  .yscale = 1,
                                  .colours = 3,
                                  .colour = {kRose, kAzure, kBlue},
                                  .alphas = 3,
                                  .alpha = {0, 1, 0},
                                  .speed = {10, 10, -0.2, 0},
                                  .direction = {0, 359, 0, 0},
                                  .orientation = {0, 60, 0, 0, true},
                                  .additive = true,
                                  .life_min = 15,
                                  .life_max = 60};
// The owner bursts after the opening one live shorter.
constexpr int kOwnerLifeMin = 15;
constexpr int kOwnerLifeMax = 25;

}  // namespace

sys_fever_obj::sys_fever_obj() {
    depth = kOverlayDepth;
}

void sys_fever_obj::on_create() {
    alarm[0] = kFeverFrames;
    eng::Particles& p = eng::rt().particles;
    Sname_a = p.system_create();
    Sname_b = p.system_create();
    particle1 = p.type_create();
    particle2 = p.type_create();
    fever_start_particle = p.type_create();
    part_type_apply(p, particle1, kStreak);
    part_type_apply(p, particle2, kStreakDot);
    part_type_apply(p, fever_start_particle, kOwnerBurst);
    emitter_a = p.emitter_create(Sname_a);
    emitter_b = p.emitter_create(Sname_b);
    // The region is a single point at the system's origin. Placement comes from moving Sname_b
    // onto the owner, which carries the particles already alive along with it.
    p.emitter_region(emitter_b, 0, 0, 0, 0, eng::PartRegion::rectangle,
                     eng::PartDistribution::linear);
    p.emitter_burst(emitter_b, fever_start_particle, kOpeningBurst);
    // Must follow the opening burst: those 120 particles have drawn their lives from 15 to 60 by
    // now, and the shorter range applies to later ones only.
    p.type_life(fever_start_particle, kOwnerLifeMin, kOwnerLifeMax);

    p.system_depth(Sname_a, kSystemDepth);
    p.system_depth(Sname_b, kSystemDepth);
    const eng::View& v = eng::rt().rooms.view();
    // Bounds are relative to the system, which on_step places at the view's corner. With a port
    // 1280 wide the streaks start between 200 and 1480, partly beyond the right edge, and rush in
    // from there.
    p.emitter_region(emitter_a, kStreakMargin, v.port_w + kStreakMargin, 0, v.port_h,
                     eng::PartRegion::rectangle, eng::PartDistribution::linear);

    re_effect_flash(0, eng::kWhite, 1, 2);
    eng::Audio& audio = eng::rt().audio;
    const eng::SoundHandle music = g2().music_id;
    if (!audio.is_paused(music)) audio.pause(music);
    re_sound_control(this, kStartSound, 0, kPlayOnce);
    re_sound_control(this, kLoopSound, 0, kPlayLooped);

    // Without this the engine would also advance both systems by itself, on top of the step the
    // frame clock gives them per game tick.
    p.system_automatic_update(Sname_a, false);
    p.system_automatic_update(Sname_b, false);
    is_particle_create = 0;
    // The ripple needs creater_id, which this handler doesn't set, so it is left to the alarm.
    alarm[1] = 1;
}

void sys_fever_obj::on_step() {
    // The same alarm serves as the state: above 0 the fever runs, at or below 0 it is fading. The
    // early return means no new particles during the fade.
    if (alarm[0] <= 0) {
        image_alpha -= kFadePerFrame;
        if (image_alpha < 0) instance_destroy();
        return;
    }
    if (is_particle_create != 1) return;
    is_particle_create = 0;
    eng::Runtime& r = eng::rt();
    eng::Particles& p = r.particles;
    const eng::View& v = r.rooms.view();
    p.system_position(Sname_a, v.x, v.y);
    p.emitter_burst(emitter_a, particle1, 2);
    p.emitter_burst(emitter_a, particle2, 1);
    // If the owner is gone, the system stays at its last position and the bursts go on there.
    if (const eng::Instance* owner = r.world.get(creater_id))
        p.system_position(Sname_b, owner->x, owner->y);
    p.emitter_burst(emitter_b, fever_start_particle, 1 + static_cast<int>(effect_rng().irandom(2)));
}

void sys_fever_obj::on_draw(eng::Gfx& g) {
    const eng::View& v = eng::rt().rooms.view();
    // Colour and opacity are drawing state that outlives this call, so both are saved here and put
    // back at the end; otherwise later drawing would inherit the black.
    const eng::Colour colour = g.colour();
    const Real alpha = g.alpha();
    g.set_colour(eng::kBlack);
    // The fade scales the darkness: at image_alpha 0.5 the rectangle is drawn at 0.375.
    g.set_alpha(kDarkness * image_alpha);
    g.draw_rectangle(v.x, v.y, v.x + v.w, v.y + v.h, false);
    g.set_colour(colour);
    g.set_alpha(alpha);
}

// Ends the sound of the fever but not the overlay: the instance stays for the fade, and the music
// remains paused until teardown.
void sys_fever_obj::fever_over() {
    re_sound_control(this, kLoopSound, 0, kStop);
    re_sound_control(this, kEndSound, 0, kPlayOnce);
}

void sys_fever_obj::ripple() {
    re_effect_ripple_call(creater_id, 0, x, y, 6, 6, 25, 25, 20, creater_id);
}

// May run more than once for one overlay, for example by the user event and again on destruction.
// Setting the handles to -1 makes the second pass skip the freeing, and the music is resumed only
// if still paused.
void sys_fever_obj::teardown() {
    if (!eng::has_rt()) return;
    eng::Runtime& r = eng::rt();
    re_sound_control(this, kLoopSound, 0, kStop);
    const eng::SoundHandle music = g2().music_id;
    if (r.audio.is_paused(music)) r.audio.resume(music);
    eng::Particles& p = r.particles;
    for (int* t : {&particle1, &particle2, &fever_start_particle}) {
        if (*t >= 0) p.type_destroy(*t);
        *t = -1;
    }
    for (int* e : {&emitter_a, &emitter_b}) {
        if (*e >= 0) p.emitter_destroy(*e);
        *e = -1;
    }
    for (int* s : {&Sname_a, &Sname_b}) {
        if (*s >= 0) p.system_destroy(*s);
        *s = -1;
    }
}

void sys_fever_obj::on_destroy() {
    // When the overlay is removed before alarm 0 fires, this is the one end sound heard.
    re_sound_control(this, kEndSound, 0, kPlayOnce);
    teardown();
}

void sys_fever_obj::on_room_end() {
    // Leaving the room tears down without an end sound. During a texture flush the handles must
    // survive, since the overlay goes on using them afterwards.
    if (!texture_clean_running()) teardown();
}

}  // namespace vm
