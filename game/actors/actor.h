#pragma once

#include <array>

#include "engine/world/instance.h"
#include "game/actors/buff.h"
#include "game/actors/controller.h"
#include "game/data/entity_record.h"

namespace vm {

// The actor: every player character, ally, monster, npc and box. Its type id
// `e_id` alone decides which rows of the per-type tables it carries; the
// tables, the motion table and the skill lists come from EntityRecord; the
// virtual controller's key_input_ flags, the team, the skill page and the
// cooldowns, which the stage interface drives, from ActorControls. Made only by
// re_entity_create (actor_create.h).
//
// Conventions: timers count game ticks and are -1 when off; a link is an
// instance id or -4; a numeric flag counts as set from 1 up. The per-type
// tables' `solid` and `image_blend` are what the creation copies onto the
// built-ins of the same names, so through an actor those two are named with
// their owner (eng::Instance::solid, EntityTables::solid).
class sys_entity final : public eng::Instance, public EntityRecord, public ActorControls {
  public:
    // --- identity and links ---
    int e_id = 0;
    int is_player = 0;
    // 0 no, 1 boss, 2 boss with boss music.
    int is_boss = 0;
    // HP bar kind: 0 small bar under it, 1 boss bar, 2 top bar.
    int is_hudtype = 0;
    // 0 none, else the actor or timed spawner that summoned it; instance ids
    // are never small, so 0 cannot name one.
    eng::InstId summoner_id = 0;
    eng::InstId pc_pet_id = eng::kNoone;
    // The HP bar the HUD made for it.
    eng::InstId g_id = eng::kNoone;
    // The attack box of the running move; every motion change destroys it.
    std::array<eng::InstId, 1> deter_id{eng::kNoone};
    // The running move's effect instance and weapon trail.
    eng::InstId i_temp = eng::kNoone;
    eng::InstId j_temp = eng::kNoone;
    // The last actor that hit it or gave it a status: the kill's beneficiary.
    eng::InstId log_attacker = eng::kNoone;
    // The hit flash tint's fade from white (0) to red (1).
    Real log_element_value = 0;
    // 1 once seen on screen (the name tooltip was shown).
    int view_info = 0;
    int is_team = 0;
    eng::Colour team_blend = eng::kWhite;
    eng::Colour enemy_blend = 255;
    int killcam_create = 0;

    // --- motion state (e_stand: 0 standing, 0.5 settling, 1 walking,
    // 2 running, 2.5 skidding, 3 airborne, 3.5 jump start or landing, 4 hurt,
    // 5 acting) ---
    Real e_stand = 0;
    // e_stand before the last motion change made with the remember flag.
    Real e_stand_previous = -1;
    // 1 right, -1 left; drawn at random at creation.
    Real e_direction = 1;
    // Rates at normal game speed; the live rates are these times the frame's
    // game-clock delta. 0 means none.
    Real timeline_speed_orig = 0;
    Real image_speed_orig = 0;
    int motion_blur = 0;
    Real e_blen = 0;
    Real e_bdir = 0;
    Real e_angle = 0;
    Real e_angle_power = 0;
    // The motion a move asked to follow it; -1 none. A timeline reset clears it.
    int next_e_motion = -1;

    // --- physics (pixels per tick, + right and down) ---
    Real sspeed = 0;
    Real sspeed_fix = 0;
    Real wspeed = 0;
    Real e_gravity = 0;
    // 1 walking, 2 running: multiplies the maximum horizontal speed.
    Real ratio_sspeed = 1;
    int is_ground = 0;
    eng::InstId local_passsolid = eng::kNoone;
    Real vertical_limit = 0;
    Real temp_max_jump = 0;

    // --- combat timers and counters ---
    // Hit-stop ticks; -1 idle. A new actor settles for one tick at 0.
    Real e_stiff = 0;
    Real e_motion_delay = -1;
    Real e_invincible = -1;
    Real e_hit_flash = -1;
    Real e_light_flash = -1;
    Real e_shake = -1;
    Real w_power = 0;
    Real w_val = 0;
    Real hit_b_damage_stock = 0;
    Real hit_b_recover_stock = 0;
    Real hit_b_recover_time = 0;
    Real debuff_stock = 0;
    Real debuff_recover_time = 0;
    Real item_delay_0 = 0;
    Real item_delay_1 = 0;

    // --- move windows and move scratch ---
    int e_mc_jump = 0;
    int e_mc_skill = 0;
    int e_skill_limit = 0;
    int e_attack_limit = 0;
    int two_jump_check = 0;
    std::array<Real, 2> e_skill_cast{};
    Real e_skill_stock = 0;
    Real lith_temp = 0;
    std::array<Real, 2> temp{-1, -1};

    // --- controls besides ActorControls ---
    int temp_double_key = 0;
    Real e_ai_run_time = -1;

    // --- AI state (its settings are in EntityTables) ---
    Real e_ai_stand = 0;
    Real e_ai_time = -1;
    Real e_ai_clock_time = -1;
    eng::InstId enemy_near = eng::kNoone;
    Real distance = 0;
    Real chase_time = -1;
    Real chase_range_x = 0;
    Real chase_range_y = 0;
    Real atk_range_x = 0;
    Real atk_range_y = 0;
    // Whether the AI's last line-of-sight test was blocked.
    int linecheck = 0;
    Real e_ai_range_temp = 0;
    // The creation position.
    Real patrol_x = 0;
    Real patrol_y = 0;
    Real patrol_r_time = -1;

    // --- buffs ---
    BuffTable e_buff = buffs_off();
    Real e_buff_immune_count = 0;
    // Refine levels of the equipped weapon and armour (the player only).
    std::array<int, 2> item_grade{0, 0};

    // --- drawing ---
    Real round_x = 0;
    Real round_y = 0;
    Real previous_x = 0;
    Real previous_y = 0;
    Real shake_x = 0;
    Real shake_y = 0;
    Real e_xscale = 0;
    Real e_yscale = 0;
    Real image_xscale_out = 0;
    Real image_yscale_out = 0;
    Real shadow_width = 1.2;
    int reset_shader = 0;
    int show_deter = 0;

    bool in_hit_stop() const { return e_stiff != -1; }
    bool frozen() const { return e_buff[kBuffFrozen][0] > 0; }
    // The rates block of the logic tick: the timeline (or, without one, the
    // sprite) runs at its base rate times delta, the drawing angle spins, and
    // a frozen actor stands still at timeline speed 0. A timeline that a
    // hit-stop or the freeze stopped goes on once neither holds it, at the
    // speed it had before, whatever its motion's base rate.
    void apply_rates(eng::Real delta);
    // In hit-stop the timeline and the animation stand still.
    void hold_rates();
    // The freeze: the move's speed and the animation rate become 0; the
    // speed the move had before comes back when the freeze ends.
    void freeze_rates();

    // 1 logic tick (game tick), 2 HUD tick, 15 cleanup.
    static void events(eng::EventTable<sys_entity>& e) {
        e.user(1, &sys_entity::logic_tick);
        e.user(2, &sys_entity::hud_tick);
        e.user(15, &sys_entity::cleanup);
    }

  protected:
    // The defaults that depend on the place and the generator, the cleared
    // controller and buffs, and the slot cooldowns.
    void on_create() override;
    // Every end of an actor runs the cleanup once: its destruction, or the
    // end of its room unless a texture-flush bounce keeps the room for the
    // return.
    void on_destroy() override;
    void on_room_end() override;
    // Below the room it is destroyed; off the sides or the top nothing happens.
    void on_outside_room() override;
    // Shadow, ring, tints, body and the pose its weapon layers copy;
    // actor_draw.cpp.
    void on_draw(eng::Gfx& g) override;

  private:
    // One fixed step of the actor; actor_tick.cpp.
    void logic_tick();
    void hud_tick();
    void cleanup();
    bool cleaned_up_ = false;
    void hold_timeline();
    void resume_held_timeline();
    // A hit-stop or the freeze stopped a running timeline.
    bool timeline_held_ = false;
    // The move's speed when the freeze began; -1 none.
    eng::Real speed_before_freeze_ = -1;
};

}  // namespace vm
