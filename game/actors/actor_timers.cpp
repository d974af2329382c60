#include <cstddef>

#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_tick.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

namespace {

constexpr int kSoundCodeReady = 6;
constexpr Real kButtonFlash = 10;
constexpr Real kInvincibleAfterHurt = 30;
constexpr Real kInvincibleInTheAir = 30;
constexpr Real kFlashFade = 0.2;

// A timer that is 0 or more drops by 1 and is off (-1) once it reaches 0;
// answers whether it ran out in this tick.
bool count_down(Real& timer) {
    if (timer < 0) return false;
    timer -= 1;
    if (timer > 0) return false;
    timer = -1;
    return true;
}

// The cooldown counts down to -1 (ready); the HUD is told in the tick it
// passes 0.
void cooldown(Real& time, Real* flash, sys_interface* hud) {
    if (time < 0) return;
    if (time == 0 && hud != nullptr) {
        re_sound_control(hud, kSoundCodeReady, 0, 1);
        *flash = kButtonFlash;
    }
    time -= 1;
}

void hurt_ends(sys_entity& e) {
    if (e.is_ground == 1) {
        if (e.is_player == 1) {
            e.e_invincible = kInvincibleAfterHurt;
            e.temp_double_key = 0;
            e.ratio_sspeed = 1;
        }
        if (e.e_ai[0][0] > 0 && e.e_ai_db_atk_b_reset == 1) e.e_ai_atk_b_time = 0;
        e.hit_b_damage_stock = 0;
        e.e_stand = 0.5;
        re_timeline_reset(e);
    } else {
        // Held until the first tick on the ground.
        e.e_motion_delay = 1;
    }
    e.e_blen = 0;
    e.e_bdir = 0;
    e.e_angle = 0;
    e.e_angle_power = 0;
    e.e_skill_limit = 0;
    e.e_attack_limit = 0;
    e.e_mc_jump = 0;
    e.e_mc_skill = 0;
    re_controll_key_atkreset(e);
}

}  // namespace

void entity_cooldowns(sys_entity& self) {
    sys_interface* hud = nullptr;
    if (self.id() == g2().interface_id)
        hud = eng::rt().world.get<sys_interface>(g2().sys_interface_id);
    for (std::size_t i = 0; i < self.e_skill_time.size(); ++i)
        cooldown(self.e_skill_time[i], hud != nullptr ? &hud->skill_effect[i] : nullptr, hud);
    cooldown(self.e_sp_time, hud != nullptr ? &hud->sp_effect : nullptr, hud);
}

void entity_countdowns(sys_entity& self) {
    count_down(self.e_stiff);
    if (count_down(self.e_motion_delay)) hurt_ends(self);
    if (self.e_hit_flash >= 0) {
        self.log_element_value += kFlashFade;
        if (count_down(self.e_hit_flash)) self.log_element_value = 0;
    }
    count_down(self.e_light_flash);
    if (count_down(self.e_invincible)) {
        // Invincibility never runs out in mid-jump.
        if (self.is_ground == 0 && self.wspeed != 0) self.e_invincible = kInvincibleInTheAir;
        self.image_alpha = 1;
    }
    count_down(self.e_shake);
}

}  // namespace vm
