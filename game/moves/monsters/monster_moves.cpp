/*
 * Gathers every family of monster moves into one move book and supplies the helpers those moves
 * share. The helpers act on the actor they are given: they pick an aim point, end an ability,
 * count or place summons, and flash a burst. Random choices come from the game's shared generator.
 */
#include "game/moves/monsters/monster_moves.h"

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "engine/world/instance.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/data/motion_table.h"
#include "game/effects/afterimage.h"
#include "game/moves/move_vocabulary.h"
#include "game/stage/entity_dummy.h"

namespace vm {

// Each family of the monsters' moves adds its line here.
void monster_moves(MoveBook& book) {
    monster_melee_attacks(book);
    monster_heavy_strikes(book);
    monster_body_leaps(book);
    monster_ranged_attacks(book);
    monster_swarm_moves(book);
    monster_hurt_poses(book);
    monster_air_start(book);
    monster_specials(book);
    monster_summons(book);
    monster_champion_abilities(book);
}

// Picks a point in a square around the target, so a target at x 100 gives 55 to 145. The result
// replaces whatever e.temp held.
void aim_near(sys_entity& e, const eng::Instance& target) {
    constexpr eng::Real kSpread = 45;
    auto& rng = eng::game_rng();
    const eng::Real x = target.x + rng.random_range(-kSpread, kSpread);
    const eng::Real y = target.y + rng.random_range(-kSpread, kSpread);
    e.temp = {x, y};
}

// An actor that was hurt before the ability goes back to the hurt stand and motion instead of
// settling.
void ability_end(sys_entity& e) {
    constexpr eng::Real kHurt = 4;
    if (e.e_stand_previous == kHurt) {
        e.e_stand = kHurt;
        re_e_motion(e, motion::kHurt, 1, 1, 0);
        return;
    }
    settle(e);
}

// Stops early once cap is reached, so the result means "at least cap" there; a cap of 0 gives 0.
int count_summons(const sys_entity& caster, int cap) {
    int n = 0;
    const eng::World::Walk walk(eng::rt().world, eng::type_of<sys_entity>());
    for (const eng::Instance* i : walk.list()) {
        if (n >= cap) break;
        if (!i->alive() || !i->active()) continue;
        if (static_cast<const sys_entity*>(i)->summoner_id == caster.id()) ++n;
    }
    return n;
}

entity_dummy& summon_point(const sys_entity& caster) {
    const auto x = static_cast<eng::Real>(
        eng::game_rng().irandom_range(caster.bbox_left(), caster.bbox_right()));
    return *eng::rt().world.create<entity_dummy>(x, caster.y);
}

// Two identical additive images are laid over each other for a stronger glow; a null image is
// skipped.
void white_burst(sys_entity& e) {
    constexpr int kPlain = 0;
    constexpr eng::Real kPower = 2;
    constexpr eng::Real kFade = 0.075;
    constexpr int kAdditive = 1;
    for (int k = 0; k < 2; ++k)
        if (auto* image = re_effect_afterimage_call(
                e, e.x, e.y, kPlain, kPower, e.image_xscale * e.e_direction, e.image_yscale, kFade,
                e.e_angle, eng::kWhite, kAdditive, 0, e.id(), 1))
            image->depth = e.depth - 1;
}

}  // namespace vm
