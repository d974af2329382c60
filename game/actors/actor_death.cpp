/*
 * Decides when an actor without HP leaves the game and plays out its death. entity_death is the
 * gate: it waits for the HP, hit stop and fever checks, gives a boss its one-time kill scene, and
 * calls die once the actor rests on the ground. boss_kill throws the boss's whole team into the
 * air, so those actors pass the same gate later, as each one lands. die runs the sound, the
 * effects and the drop hook while the actor still exists, then removes its summons and last the
 * actor itself.
 */
#include "game/actors/actor_death.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_hooks.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_tick.h"
#include "game/actors/stage_links.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/entity_flags.h"
#include "game/effects/effect_objects.h"
#include "game/effects/effect_particle.h"
#include "game/effects/screen_flash.h"

namespace vm {

namespace {

constexpr int kDeathSoundCall = 8;
constexpr int kSoundCodeBossKill = 16;
constexpr int kDeathParticle = 26;
constexpr int kLightRays = 20;
constexpr eng::Colour kYellow = 65535;
constexpr eng::Colour kRed = 255;
constexpr eng::Colour kBlack = 0;
constexpr Real kThrowX = 12;
constexpr Real kThrowY = -16;

// The death sprites of the three characters, found by name in the art.
constexpr std::array<std::string_view, 3> kCorpseSprites = {"pc_0_d_spr", "spr_pc_1_d",
                                                            "spr_pc_2_d"};

// With the hook empty there is no zoom and the death goes on without it.
void zoom(eng::InstId actor, Real hold, Real factor, Real in, Real out, int held, int on_screen) {
    if (auto* z = actor_hooks().re_camera_zoom) z(actor, hold, factor, in, out, held, on_screen);
}

// Knocked down with HP 0 and a tick of gravity, so it dies only once the
// physics has put it down again.
void throw_away(sys_entity& a, const sys_entity& boss) {
    // The last attacker may already be gone, and then the throw is measured from the boss instead.
    // An actor left of that point flies left at -12; one at the same x flies right.
    auto& world = eng::rt().world;
    const eng::Instance* attacker = world.get(a.log_attacker);
    const eng::Instance& from = attacker != nullptr ? *attacker : boss;
    if (entity_flag(a, kFlagNoKnockX) < 1) a.sspeed = from.x > a.x ? -kThrowX : kThrowX;
    if (entity_flag(a, kFlagNoKnockY) < 1) a.wspeed = kThrowY;
    a.e_stand = 4;
    re_e_motion(a, motion::kHurt, 1, 1, 0);
    a.e_motion_delay = 5;
    a.e_status_1[1] = 0;
    // Gravity above 0 fails the landing test in entity_death. The boss is in its own team and is
    // thrown too, so it cannot reach die in the call that ran boss_kill.
    a.e_gravity = 1;
    a.e_shake = 0;
    a.e_hit_flash = 0;
    a.e_light_flash = 0;
}

// The first tick of a boss's death: the game slows, no more enemies come and
// the boss's whole team flies apart to die as each one lands.
void boss_kill(sys_entity& boss) {
    eng::Runtime& rt = eng::rt();
    rt.world.create<sys_killcam>(boss.x, boss.y);
    // Marks the scene as played; entity_death tests this, so the later ticks of the fall do not
    // start it again.
    boss.killcam_create = 1;
    if (const eng::TypeId spawn = kSpawnPoint.id(); spawn != eng::kNoType)
        rt.world.destroy_type(spawn);
    if (const eng::TypeId waves = kWaveManager.id(); waves != eng::kNoType)
        rt.world.for_each(waves, [](eng::Instance& w) { w.alarm[0] = 2; });
    const int team = boss.t_id;
    rt.world.for_each<sys_entity>([&](sys_entity& a) {
        if (a.t_id == team) throw_away(a, boss);
    });

    // Reaches 1.5 times in 1 tick, holds for 90 and returns over 60, even when the boss is off
    // screen.
    zoom(boss.id(), 90, 1.5, 1, 60, 1, 0);
    re_sound_control(&boss, kSoundCodeBossKill, 0, 1);
    re_effect_flash(0, eng::kWhite, 1, 1);
    boss.e_shake = 0;
    boss.e_hit_flash = 0;
    boss.e_light_flash = 0;
    g2().shakescreen_y = 30;

    auto& rng = eng::game_rng();
    for (int i = 0; i < kLightRays; ++i) {
        // A larger depth is drawn earlier, so the rays lie behind the boss.
        auto* ray = rt.world.create_depth<eff_light_line>(boss.x, boss.y, boss.depth + 1);
        ray->blend_start = eng::kWhite;
        ray->blend_mid = kYellow;
        ray->blend_end = kRed;
        ray->effect_index = 15;
        ray->xscale_max = rng.random_range(0.6, 0.8);
        ray->yscale_max = rng.random_range(3, 6);
        ray->effect_speed = rng.choose({2.0, 3.0});
    }
}

void die(sys_entity& e) {
    auto& world = eng::rt().world;
    re_sound_call(&e, static_cast<int>(e.e_sound[kDeathSoundCall]));
    re_entity_dead_call(e, e.e_id);
    if (auto* drop = actor_hooks().re_entity_drop) drop(e, e.e_id);
    entity_platform_release(e);
    // The summons are destroyed directly rather than through die, so this loop pays out no drops
    // for them.
    const eng::InstId id = e.id();
    world.for_each<sys_entity>([id](sys_entity& s) {
        if (s.summoner_id != id) return;
        re_effect_afterimage_call(s, s.x, s.y, 0, 2, 1, 1, 0.075, 0, kBlack, 0, -1, eng::kNoone, 0);
        s.instance_destroy();
    });
    e.instance_destroy();
}

void death_dust(sys_entity& e) {
    death_dust_burst(e.x, e.y, e.sspeed);
    const Real xs = e.image_xscale * e.e_direction;
    re_effect_afterimage_call(e, e.x, e.y, 1, 0.075, xs, e.image_yscale, 0.075, e.image_angle,
                              kBlack, 0, 0, eng::kNoone, 0);
    re_effect_afterimage_call(e, e.x, e.y, 3, 0, xs, e.image_yscale, 0.05, e.image_angle, kBlack, 0,
                              0, eng::kNoone, 0);
    re_effect_particle(kDeathParticle, 0, 2, e.x, e.x, e.y, e.y, kRegionEllipse, kSpreadGaussian);
    g2().shakescreen_y = 15;
}

}  // namespace

void entity_death(sys_entity& self) {
    // A fever row other than -1 keeps the actor in play even at HP 0.
    if (self.e_status_1[1] > 0 || self.in_hit_stop() || self.e_buff[kBuffFever][0] != -1) return;
    if (self.is_boss > 0 && self.killcam_create == 0) boss_kill(self);
    // Put down by this tick's physics: on the ground and no gravity pulling.
    if (self.is_ground == 1 && self.e_gravity == 0) die(self);
}

void re_entity_dead_call(sys_entity& actor, int type) {
    if (entity_is_character(type)) {
        if (actor.is_player == 1) {
            zoom(actor.id(), 2, 1, 1, 1, 1, 0);
            auto* corpse = eng::rt().world.create<eff_player_die_obj>(actor.x, actor.bbox_bottom());
            // The type is the index here, so entity_is_character may accept only 0 to 2.
            corpse->sprite_index =
                eng::rt().assets.find_sprite(kCorpseSprites[static_cast<std::size_t>(type)]);
        } else {
            re_effect_afterimage_call(actor, actor.x, actor.y, 0, 2, 1, 1, 0.1, 0, eng::kWhite, 3,
                                      -1, eng::kNoone, 0);
        }
        return;
    }
    // entity_hud_tick clears visible off screen, so a monster dying there shows no dust and shakes
    // nothing.
    if (type == kEntityBox || !actor.visible) return;
    death_dust(actor);
}

}  // namespace vm
