#pragma once

#include <vector>

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

class sys_entity;

// Team filters (d_type_team), tested against a candidate's team and identity.
inline constexpr int kTeamOthers = -4;  // another team than the owner's
inline constexpr int kTeamAllies = -5;  // the owner's team, the owner excepted
inline constexpr int kTeamOwner = -2;   // the owner alone
inline constexpr int kTeamAllButOwner = -3;
inline constexpr int kTeamEveryone = -1;

// Hit codes (d_event_hit).
inline constexpr int kHitCodeJumpTimeline = 1;
inline constexpr int kHitCodeBounce = 2;
inline constexpr int kHitCodeCountOnCarrier = 3;
inline constexpr int kHitCodeTargetOnCarrier = 4;

// The attack box: an invisible rectangular or round mask that belongs to one
// actor, its owner, and resolves a hit (hit.h) on each actor under it that
// passes its filters, never the same actor twice and never more actors than
// its target limit over its whole life. Its maker writes the d_ fields that
// differ from the defaults below and arms it (user event 0) at once; the
// frame clock then runs its tick (user event 4) once per game tick, after
// every actor, layer, aura and projectile.
class sys_deter final : public eng::Instance {
  public:
    sys_deter();

    // --- owner, team and carrier ---
    eng::InstId d_id_creater = eng::kNoone;
    int d_tid_creater = 0;
    // The projectile that carries it: the push reference of priority 5 and
    // the receiver of hit codes 3 and 4.
    eng::InstId d_id_caster = eng::kNoone;

    // --- placement and mask ---
    // Every tick starts by placing the box at this instance plus the offsets.
    eng::InstId d_coord_follow = eng::kNoone;
    eng::Real d_coord_xoffset = 0;
    eng::Real d_coord_yoffset = 0;
    // Mask size in tenths of the mask sprite.
    eng::Real d_trans_x_scale = 16;
    eng::Real d_trans_y_scale = 16;
    // 1 round, anything else a rectangle; fixed at arming.
    int d_trans_shape = 0;
    // Degrees, counter-clockwise.
    eng::Real d_trans_angle = 0;

    // --- life, limit and filters ---
    eng::Real d_time = 1;
    int d_target_max = 0;
    int d_type_team = 0;
    // Above 0 skips actors right of the owner, below 0 those left of it.
    eng::Real d_target_x_ignore = 0;

    // --- damage, element and status ---
    eng::Real d_target_damage = 0;
    // 0 the defence formula with critical hits; -1 and 1 plain; 2 plain with
    // a spread of a tenth either way.
    int d_caster_stat = 0;
    int d_type_element = 0;
    int d_type_buff = 0;

    // --- reactions; a negative hit-stop or hurt base given at arming is
    // forced, and stays forced for the box's life ---
    eng::Real d_target_stiff = 0;
    eng::Real d_creater_stiff = 0;
    eng::Real d_target_motion = 0;
    // Push reference: 0-2 the box, 3-4 the owner, 5 the carrier.
    int d_type_priority = 0;
    eng::Real d_target_x_knock = 0;
    eng::Real d_target_x_knock_air = 0;
    eng::Real d_target_x_knock_fix = 0;
    eng::Real d_target_x_knock_dir = 0;
    eng::Real d_target_y_knock = 0;
    eng::Real d_target_y_knock_air = 0;

    // --- feedback ---
    // -1 none (the element's spark and sound go with it).
    int d_type_effect = 0;
    int d_type_sound = 0;
    eng::Real d_hud_shake_x = 0;
    eng::Real d_hud_shake_y = 0;
    // Number style: 0 none, 1 normal, 2 heal, 5 skill or element.
    int d_hud_number = 1;
    int d_event_hit = 0;
    int d_event_create = 0;
    int d_event_destroy = 0;
    int d_event_step = 0;
    // 2 weapon skill, 3 magic skill; nothing in combat reads it.
    int d_type_category = 0;

    // --- the box's own state ---
    int target_count = 0;
    // The actors hit so far, in hit order.
    std::vector<eng::InstId> check_id;
    // Life left in game ticks; carriers and moves may write it.
    eng::Real effect_count = 0;
    // Ticks the life stands still after the owner took hit-stop; -1 none.
    eng::Real d_stiff = -1;
    int local_first_hit = 0;
    int local_over_t_stiff = 0;
    int local_over_c_stiff = 0;
    int local_over_t_motion = 0;

    bool has_hit(eng::InstId actor) const;

    // The three numbered operations: 0 arm, 1 re-arm, 4 game tick.
    void arm();
    void rearm();
    void tick();
    static void events(eng::EventTable<sys_deter>& e) {
        e.user(0, &sys_deter::arm);
        e.user(1, &sys_deter::rearm);
        e.user(4, &sys_deter::tick);
    }

  protected:
    // Only a developer tool shows boxes: the mask at half alpha.
    void on_draw(eng::Gfx& g) override;

  private:
    void scale_mask();
    void force_reactions();
    void follow();
    // Whether the candidate passes the team filter, then the side filter.
    bool passes_filters(const sys_entity& owner, const sys_entity& candidate) const;
    void expire();
};

// The hooks a box runs: the hit code (every hit, after the reactions), and
// the codes of arming, of each tick and of expiry, which no maker sets.
void re_deter_event_hit_call(sys_deter& box, int code, sys_entity& attacker, sys_entity& target);
void re_deter_event_create_call(int code);
void re_deter_event_step_call(int code);
void re_deter_event_destroy_call(int code);

}  // namespace vm
