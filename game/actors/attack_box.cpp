/*
 * Turns a mask placed on the stage into hits. arm() takes the fields the maker has written, fixes
 * the mask and loads the life counter; after that each tick() places the box, gathers the actors
 * under it, passes those that clear the limit, the hit list and the filters to resolve_hit, and
 * counts the life down to expire(). The owner is held by id, so it may vanish while the box lives.
 * Of the hooks at the end, only the hit hook acts.
 */
#include "game/actors/attack_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/hit.h"
#include "game/actors/projectile.h"
#include "game/assets/sprites_actors.h"
#include "game/core/global2.h"

namespace vm {

namespace {

constexpr eng::Real kMaskScaleUnit = 0.1;
constexpr int kRoundShape = 1;
constexpr eng::Real kTimelineJumpPosition = 80;
constexpr eng::Real kBounceSpeed = 6;
constexpr eng::Real kDrawAlpha = 0.5;

// Forced values: a negative reaction is given whatever the target already
// has, and the box remembers that for the rest of its life.
void force(eng::Real& value, int& forced) {
    // The test is at -1, so -10 becomes 10 with the flag set, while -0.5 stays as it is. The flag
    // is not cleared here, so re-arming with a positive value keeps an earlier force.
    if (value <= -1) {
        forced = 1;
        value = std::abs(value);
    }
}

bool team_passes(int filter, const sys_entity& owner, int owner_team, const sys_entity& c) {
    const bool is_owner = c.id() == owner.id();
    switch (filter) {
        case kTeamOthers:
            return c.t_id != owner_team;
        case kTeamAllies:
            return c.t_id == owner_team && !is_owner;
        case kTeamOwner:
            return is_owner;
        case kTeamAllButOwner:
            return !is_owner;
        case kTeamEveryone:
            return true;
        // An unlisted filter matches nobody. That includes d_type_team's default of 0, so a box
        // whose maker sets no team filter hits no one.
        default:
            return false;
    }
}

}  // namespace

sys_deter::sys_deter() {
    visible = false;
}

bool sys_deter::has_hit(eng::InstId actor) const {
    return std::find(check_id.begin(), check_id.end(), actor) != check_id.end();
}

void sys_deter::on_draw(eng::Gfx& g) {
    g.draw_sprite_ext(mask_index, 0, x, y, image_xscale, image_yscale, image_angle, eng::kWhite,
                      kDrawAlpha);
}

void sys_deter::scale_mask() {
    image_xscale = d_trans_x_scale * kMaskScaleUnit;
    image_yscale = d_trans_y_scale * kMaskScaleUnit;
    image_angle = d_trans_angle;
}

void sys_deter::force_reactions() {
    force(d_target_stiff, local_over_t_stiff);
    force(d_creater_stiff, local_over_c_stiff);
}

void sys_deter::follow() {
    const eng::Instance* f = eng::rt().world.get(d_coord_follow);
    if (f == nullptr) return;
    // Assigned, not added, so a followed box does not drift however often this runs. When the
    // followed instance is gone, the box stays where it was.
    x = f->x + d_coord_xoffset;
    y = f->y + d_coord_yoffset;
}

void sys_deter::arm() {
    x += d_coord_xoffset;
    y += d_coord_yoffset;
    mask_index = d_trans_shape == kRoundShape ? kAttackMaskRoundSprite : kAttackMaskSprite;
    scale_mask();
    force_reactions();
    force(d_target_motion, local_over_t_motion);
    effect_count = d_time;
    re_deter_event_create_call(d_event_create);
}

// The hit list, target_count and effect_count are not reset: actors already hit stay excluded and
// the life runs on from where it was.
void sys_deter::rearm() {
    scale_mask();
    force_reactions();
    local_first_hit = 0;
    // A box that follows nothing moves by its offsets once more.
    x += d_coord_xoffset;
    y += d_coord_yoffset;
    follow();
}

bool sys_deter::passes_filters(const sys_entity& owner, const sys_entity& c) const {
    if (!team_passes(d_type_team, owner, d_tid_creater, c)) return false;
    // An actor at exactly the owner's x passes whichever side is ignored.
    if (d_target_x_ignore > 0 && c.x > owner.x) return false;
    if (d_target_x_ignore < 0 && c.x < owner.x) return false;
    return true;
}

void sys_deter::tick() {
    eng::World& w = eng::rt().world;
    follow();

    std::vector<eng::Instance*> found;
    eng::rt().collision.instance_place_list(*this, x, y, eng::type_of<sys_entity>(), found);
    std::vector<eng::InstId> candidates;
    candidates.reserve(found.size());
    for (const eng::Instance* f : found) candidates.push_back(f->id());

    for (const eng::InstId id : candidates) {
        // An earlier hit may have removed a later candidate.
        auto* c = w.get<sys_entity>(id);
        if (c == nullptr) continue;
        if (c->e_invincible >= 1) continue;
        // Looked up again for each candidate, because a hit may have removed the owner. This
        // ending bypasses expire(), and with it the destroy hook and the spending of the enchant.
        auto* owner = w.get<sys_entity>(d_id_creater);
        if (owner == nullptr) {
            instance_destroy();
            return;
        }
        if (target_count >= d_target_max || has_hit(id)) continue;
        if (!passes_filters(*owner, *c)) continue;
        resolve_hit(*this, *owner, *c);
        // The hurt motion of a box's own owner ends the box with the move.
        if (!alive()) return;
    }

    // The life counts only while d_stiff is negative. From effect_count 1 the ticks leave 0, then
    // -1, and the third expires the box after its own search for hits, provided nothing else
    // writes the count.
    if (d_stiff < 0) {
        if (effect_count < 0) {
            expire();
            return;
        }
        effect_count -= 1;
    }
    // A d_stiff of 3 goes to 2, 1 and then -1, holding the life for three ticks; hits are still
    // resolved meanwhile.
    if (d_stiff >= 0) {
        d_stiff -= 1;
        if (d_stiff <= 0) d_stiff = -1;
    }
    if (d_event_step != 0) re_deter_event_step_call(d_event_step);
}

void sys_deter::expire() {
    re_deter_event_destroy_call(d_event_destroy);
    // The player's weapon enchant lasts for one box that hits something;
    // a fourth target ends it during that hit instead.
    auto* owner = eng::rt().world.get<sys_entity>(d_id_creater);
    if (owner != nullptr && owner->id() == g2().player_id && target_count >= 1 &&
        target_count <= 3 && owner->e_buff[kBuffWeaponEnchant][0] >= 1)
        owner->e_buff[kBuffWeaponEnchant][0] = 0;
    instance_destroy();
}

void re_deter_event_hit_call(sys_deter& box, int code, sys_entity& attacker, sys_entity& target) {
    switch (code) {
        case kHitCodeJumpTimeline:
            if (attacker.timeline_index >= 0) attacker.timeline_position = kTimelineJumpPosition;
            break;
        case kHitCodeBounce:
            if (attacker.e_direction == 1) {
                attacker.sspeed = -kBounceSpeed;
                attacker.e_direction = -1;
            } else {
                attacker.sspeed = kBounceSpeed;
                attacker.e_direction = 1;
            }
            break;
        case kHitCodeCountOnCarrier:
        case kHitCodeTargetOnCarrier: {
            auto* carrier = eng::rt().world.get<sys_projectile_parent_obj>(box.d_id_caster);
            if (carrier == nullptr) break;
            // One field serves both codes: a count for the first, where target_count 0 gives 1,
            // and the target's id for the second.
            carrier->is_hit = code == kHitCodeCountOnCarrier ? box.target_count + 1 : target.id();
            break;
        }
        default:
            break;
    }
}

// No maker sets a code for these hooks.
void re_deter_event_create_call(int /*code*/) {}
void re_deter_event_step_call(int /*code*/) {}
void re_deter_event_destroy_call(int /*code*/) {}

}  // namespace vm
