/*
 * Supplies the small steps that move moments are assembled from: facing-aware values, speeds,
 * input tests, motion hand-overs, buffs, trails, dust and camera. Most steps write straight to the
 * actor, so their order within a moment counts; a turn, for example, has to come before a slide
 * that reads the facing. The weapon trail is shared between moments by its id in j_temp, and
 * i_temp holds the id of the move's other effect. Random values come from the shared game
 * generator.
 */
#include "game/moves/move_vocabulary.h"

#include "engine/core/rng.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_motion.h"
#include "game/actors/actor_skills.h"
#include "game/actors/buff.h"
#include "game/actors/controller.h"
#include "game/actors/pet.h"
#include "game/assets/sprites_actors.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/data/motion_table.h"
#include "game/effects/dust_puff.h"
#include "game/effects/effect_particle.h"
#include "game/effects/slash_streak.h"
#include "game/effects/slash_trail.h"
#include "game/stage/camera.h"

namespace vm {

namespace {

constexpr Real kAirborne = 3;
constexpr Real kLandingStand = 3.5;
constexpr Real kSkidding = 2.5;
constexpr Real kActing = 5;
constexpr Real kSettling = 0.5;
constexpr int kDustParticle = 0;
constexpr int kWeaponElement = 12;

// The span is measured toward `toward`: +x for 1, -x for -1.
void dust_at_edge(sys_entity& e, bool left_edge, Real side, Real toward, const DustSettings& d,
                  EdgeSpan span) {
    const Real edge = left_edge ? e.bbox_left() : e.bbox_right();
    auto& rng = eng::game_rng();
    // For a leftward span the bounds are negated and swapped so that the lower one still comes
    // first. The span -25..50 becomes -50..25, which at the right edge again means 25 px outside
    // to 50 px inside.
    const Real offset =
        toward > 0 ? rng.random_range(span.from, span.to) : rng.random_range(-span.to, -span.from);
    dust_puff(e, edge + offset, side, d);
}

}  // namespace

Real facing(const sys_entity& e) {
    // A direction of 0 counts as facing right, so the result is never 0 and can be used as a
    // factor.
    return e.e_direction < 0 ? -1 : 1;
}

Real at_facing(const sys_entity& e, const Mirror& v) {
    return facing(e) > 0 ? v.right : v.left;
}

Real at_facing(const sys_entity& e, const Sided& v) {
    return facing(e) > 0 ? v.right : v.left;
}

void turn_by_held(sys_entity& e) {
    // Left is tested first, so it wins when both directions are held.
    if (e.key_input_left >= 1)
        e.e_direction = -1;
    else if (e.key_input_right >= 1)
        e.e_direction = 1;
}

void show_sprite(sys_entity& e, int motion) {
    const int sprite = e.e_sprite.row(motion).sprite;
    if (sprite == kSpriteBlank)
        e.sprite_index = kBlankSprite;
    else if (sprite != kSpriteKeep)
        e.sprite_index = sprite;
}

void show(sys_entity& e, int motion, int k) {
    show_sprite(e, motion);
    frame(e, k);
}

void frame(sys_entity& e, int k) {
    e.image_index = k;
}

void slide(sys_entity& e, Real v) {
    // Replaces the current speed rather than adding to it: slide(e, 16) facing left gives sspeed
    // -16.
    e.sspeed = v * facing(e);
}

void slide_by(sys_entity& e, Real factor) {
    e.sspeed *= factor;
}

void hop(sys_entity& e, Real v) {
    e.wspeed = -v;
}

void speed_phase(sys_entity& e, int motion) {
    e.timeline_speed_orig = e.e_sprite.row(motion).speed;
}

void jump_to(sys_entity& e, Real time) {
    e.timeline_position = time;
}

bool attack_press(const sys_entity& e, Press p) {
    return e.key_input_attack_pressed >= 1 || (p == Press::or_auto && e.key_input_attack_auto >= 1);
}

bool recent_direction(const sys_entity& e) {
    const global2& g = g2();
    return e.temp_double_key == g.key_left || e.temp_double_key == g.key_right;
}

bool learned(const sys_entity& e, int skill) {
    // Mode 0 answers whether the skill is learned, while skill_level asks with mode 1. Level 0 is
    // also a valid learned level, so a level cannot stand in for this test.
    return re_entity_learn_skill_check(e, skill, 0) == 1;
}

Real attack_speed_bonus(const sys_entity& e) {
    // The result is a difference, not a ratio: a base of 1 and a current value of 1.25 give 0.25,
    // and a value below the base gives a negative bonus.
    return e.e_status_3[4] - e.e_status_3_orig[4];
}

void combo_to(sys_entity& e, int motion) {
    re_e_motion(e, motion, e.e_status_3[4], 1, 1);
    // Written after the motion has started, so the actor ends in the acting stand whatever
    // starting the motion does to e_stand.
    e.e_stand = kActing;
}

bool combo_window(sys_entity& e, Press p, int motion) {
    // Without the press nothing on the actor changes, so the running move simply goes on.
    if (!attack_press(e, p)) return false;
    combo_to(e, motion);
    return true;
}

bool wait_for_ground(sys_entity& e, Real wait_time, Real ground_time) {
    // Read once, so that the jump target and the returned answer agree.
    const bool on_ground = grounded(e);
    jump_to(e, on_ground ? ground_time : wait_time);
    return on_ground;
}

void settle(sys_entity& e) {
    e.e_stand = kSettling;
    re_timeline_reset(e);
}

void to_landing(sys_entity& e) {
    e.e_stand = kLandingStand;
    re_e_motion(e, motion::kLanding, 1, 0, 0);
}

void to_skid(sys_entity& e) {
    e.e_stand = kSkidding;
    re_e_motion(e, motion::kSkid, 1, 1, 0);
}

void clear_run(sys_entity& e) {
    e.temp_double_key = 0;
    e.ratio_sspeed = 1;
}

void take_off(sys_entity& e) {
    constexpr Real kShortHop = 0.78;
    constexpr Real kFullJumpSlide = 0.5;
    constexpr Real kPuffReach = 10;
    // The short hop is written back to temp_max_jump before hop reads it: 20 becomes 15.6, for a
    // wspeed of -15.6. The horizontal speed is cut only in the other branch, with the key held.
    if (e.key_input_jump < 1)
        e.temp_max_jump *= kShortHop;
    else
        slide_by(e, kFullJumpSlide);
    e.e_stand = kAirborne;
    hop(e, e.temp_max_jump);
    feet_puff(e, 5, kPuffReach);
}

void skid_step(sys_entity& e) {
    // One particle with a chance of 1 in 2.
    if (e.visible) origin_puff(e, -2);
    if (e.sspeed == 0) e.e_stand = kSettling;
}

void back_step_off(sys_entity& e) {
    constexpr Real kStepSpeed = 16;
    constexpr Real kHop = 6;
    constexpr Real kBlur = 60;
    drop_move_effects(e);
    // The turn must precede the slide, which takes its sign from the facing; otherwise the dash
    // would go backward from the old direction.
    turn_by_held(e);
    const Real move_speed_bonus = e.e_status_3[5] - e.e_status_3_orig[5];
    // With a move-speed bonus of 0.25 the dash is 16 x 1.25 = 20, stored as -20 facing right and
    // 20 facing left.
    slide(e, -kStepSpeed * (1 + move_speed_bonus));
    hop(e, kHop);
    re_controll_key_atkreset(e);
    e.motion_blur = 1;
    e.e_blen = kBlur;
}

void back_step_land(sys_entity& e) {
    re_controll_key_atkreset(e);
    re_timeline_reset(e);
    re_e_motion(e, motion::kLanding, 1, 0, 1);
    e.e_stand = kLandingStand;
}

void wisp_shot(sys_entity& e) {
    re_tl_wisp_shot(e);
}

void super_armor(sys_entity& e, Armor a, Real time, int overwrite) {
    constexpr Real kHalfArmorDamage = 0.4;
    // Full armor passes -1 where half passes level 1 and the damage factor 0.4. Armor::none
    // matches neither branch, so no buff call is made.
    if (a == Armor::full)
        re_entity_buff(e.id(), kBuffSuperArmor, overwrite, time, -1, -1, -1, -1);
    else if (a == Armor::half)
        re_entity_buff(e.id(), kBuffSuperArmor, overwrite, time, 1, kHalfArmorDamage, -1, -1);
}

void end_super_armor(sys_entity& e) {
    // Ends the armor by writing the same buff with time 0. Overwrite has to be 1 here, since with
    // 0 a running row would stay as it is.
    re_entity_buff(e.id(), kBuffSuperArmor, 1, 0, -1, -1, -1, -1);
}

bool grounded(const sys_entity& e) {
    return e.is_ground >= 1;
}

Real sprite_xoffset(const sys_entity& e) {
    const eng::SpriteInfo* s = eng::rt().assets.sprite(e.sprite_index);
    return s != nullptr ? static_cast<Real>(s->xorigin) : 0;
}

eff_trail_slash* weapon_trail(sys_entity& e, const TrailSettings& t) {
    // The fixed pace stays at 1. With a base attack speed of 1.5 and a current one of 1.75,
    // attack_speed gives 1.75 and attack_bonus gives 1.25.
    Real pace = 1;
    if (t.pace == TrailPace::attack_speed) pace = e.e_status_3[4];
    if (t.pace == TrailPace::attack_bonus) pace = 1 + attack_speed_bonus(e);
    const int colour =
        t.colour.set ? t.colour.value : static_cast<int>(e.e_status_item[0][kWeaponElement]);
    const Real f = facing(e);
    eff_trail_slash* trail =
        re_effect_slash_call(e, colour, e.x + t.dx * f, e.y + t.dy, t.tilt_x, t.tilt_y, t.angle,
                             t.xscale, t.yscale, t.speed * pace, t.sweep, t.direction * f, e.id());
    // When no trail was made, j_temp keeps its previous id, so kept_trail may still answer with an
    // earlier trail. Callers have to expect nullptr.
    if (trail == nullptr) return nullptr;
    e.j_temp = trail->id();
    // The overrides come after the call because they replace what the chosen colour put on the
    // trail.
    if (t.middle_layer.set) trail->slash_index_1 = t.middle_layer.value;
    if (t.top_layer.set) trail->slash_index_2 = t.top_layer.value;
    if (t.bright.set) trail->image_blend_0 = t.bright.value;
    if (t.dark.set) trail->image_blend_1 = t.dark.value;
    return trail;
}

eff_trail_slash* kept_trail(const sys_entity& e) {
    return eng::rt().world.get<eff_trail_slash>(e.j_temp);
}

slash_upper_effect_obj& streak(sys_entity& e, const StreakSettings& s) {
    const Real pace = e.e_status_3[4];
    const Real dx = s.dx * facing(e);
    auto& k = *eng::rt().world.create<slash_upper_effect_obj>(e.x + dx, e.y + s.dy);
    k.creater_id = e.id();
    k.follow_check = e.id();
    k.image_yscale = s.yscale;
    k.image_xscale = s.xscale;
    k.image_xscale_speed = s.xscale_speed * pace;
    k.image_yscale_speed = s.yscale_speed * pace;
    k.image_alpha_speed = s.alpha_speed * pace;
    // The offset is stored already mirrored, matching the position the streak was created at, so
    // it must not be multiplied by the facing again.
    k.x_offset = dx;
    k.y_offset = s.dy;
    k.shot_dir = at_facing(e, s.dir);
    k.move_speed = s.acceleration * pace;
    k.ele_id = static_cast<int>(e.e_status_item[0][kWeaponElement]);
    // Fired last, once the fields above, including the element, are filled in.
    k.event_user(0);
    return k;
}

void ground_puff(const sys_entity& e, int count, Real x1, Real x2) {
    const Real feet = e.bbox_bottom();
    // The feet height is passed as both vertical bounds, so the burst region is a flat line along
    // the ground.
    re_effect_particle(kDustParticle, 0, count, x1, x2, feet, feet, kRegionEllipse, kSpreadGaussian,
                       0, -1, 0, 0);
}

void feet_puff(const sys_entity& e, int count, Real reach) {
    ground_puff(e, count, e.bbox_left() - reach, e.bbox_right() + reach);
}

void stamp_puff(const sys_entity& e, int count) {
    const Real ox = sprite_xoffset(e);
    if (facing(e) > 0)
        ground_puff(e, count, e.x - 45, e.x + ox + 25);
    else
        ground_puff(e, count, e.x + 45, e.x + ox - 25);
}

void origin_puff(const sys_entity& e, int count) {
    const Real ox = sprite_xoffset(e);
    ground_puff(e, count, e.x - (ox - 10), e.x + ox + 10);
}

void dust_puff(sys_entity& e, Real x, Real side, const DustSettings& d) {
    // Drawn in the order the request takes them.
    auto& rng = eng::game_rng();
    // These draws come from the shared game generator, so adding, removing or reordering one
    // shifts the random values that later callers get.
    const Real yscale = rng.random_range(d.yscale_min, d.yscale_max);
    const Real reach = rng.random_range(40, 60);
    const Real alpha = rng.random_range(d.alpha_min, d.alpha_max);
    const Real height = rng.random_range(d.curve_min, d.curve_max);
    const Real depth = rng.choose({-1.0, 1.0});
    re_effect_dust_call(e, 0, x, e.bbox_bottom(), 0, 0, d.xscale, yscale, d.speed, reach, alpha,
                        height, std::nullopt, side, depth, -1);
}

void dust_behind(sys_entity& e, const DustSettings& d, EdgeSpan span) {
    // The back edge is the left one when facing right. The drift goes against the facing while the
    // span is still measured along it, so a negative offset lies outside the box.
    dust_at_edge(e, facing(e) > 0, -facing(e), facing(e), d, span);
}

void dust_ahead(sys_entity& e, const DustSettings& d, EdgeSpan span) {
    dust_at_edge(e, facing(e) < 0, facing(e), facing(e), d, span);
}

void dust_both_edges(sys_entity& e, const DustSettings& d, EdgeSpan outward, int per_edge) {
    // Passing 1 and -1 instead of the facing measures the span outward on both sides: {0, 20}
    // lands 0 to 20 px right of the right edge and 0 to 20 px left of the left edge.
    for (int k = 0; k < per_edge; ++k) dust_at_edge(e, false, 1, 1, d, outward);
    for (int k = 0; k < per_edge; ++k) dust_at_edge(e, true, -1, -1, d, outward);
}

void drop_trail(sys_entity& e) {
    // The id stays in j_temp after the destroy, so later readers should go through kept_trail
    // rather than take a set id as proof of a live trail.
    if (e.j_temp != eng::kNoone) eng::rt().world.destroy(e.j_temp);
}

void drop_effect(sys_entity& e) {
    if (e.i_temp != eng::kNoone) eng::rt().world.destroy(e.i_temp);
}

void drop_move_effects(sys_entity& e) {
    drop_effect(e);
    drop_trail(e);
}

void sound_at_pitch(const sys_entity& e, int code, Real lo, Real hi) {
    const eng::SoundHandle h = re_sound_control(&e, code, 1, 1);
    // The pitch belongs to one playing sound, so it is set after the start and needs a real
    // handle. Without one, no random value is drawn.
    if (h > eng::kNoSoundHandle) eng::rt().audio.set_pitch(h, eng::game_rng().random_range(lo, hi));
}

int skill_level(const sys_entity& e, int skill) {
    return re_entity_learn_skill_check(e, skill, 1);
}

bool skill_key_held(const sys_entity& e) {
    return e.key_input_skill_use_1 >= 1 || e.key_input_skill_use_2 >= 1 ||
           e.key_input_skill_use_3 >= 1 || e.key_input_skill_use_4 >= 1 ||
           e.key_input_skill_use_5 >= 1 || e.key_input_skill_use_6 >= 1;
}

void half_super_armor(sys_entity& e, Real time, Real damage, Real mark) {
    constexpr Real kHalf = 1;
    // Overwrite is 0, so armor that is already running keeps its own time and damage factor.
    re_entity_buff(e.id(), kBuffSuperArmor, 0, time, kHalf, damage, mark, -1);
}

void zoom_camera(const sys_entity& e, const ZoomSettings& z) {
    if (e.id() != g2().interface_id) return;
    re_camera_zoom(e.id(), z.hold, z.factor, z.in, z.out, 1, 1);
}

void aim_particles(int type, Real from, Real to, Real gravity, Real gravity_direction) {
    const global2& g = g2();
    // Types outside the table are ignored, and so is an entry below 0, before the particle system
    // is asked to change anything.
    if (type < 0 || static_cast<std::size_t>(type) >= g.part_particle.size()) return;
    const int part = g.part_particle[static_cast<std::size_t>(type)];
    if (part < 0) return;
    eng::rt().particles.type_direction(part, from, to, 0, 0);
    // A gravity of 0 means leave alone, not switch off: the shared type keeps the pull it was last
    // given.
    if (gravity != 0) eng::rt().particles.type_gravity(part, gravity, gravity_direction);
}

void particle_burst(int type, int count, Real x, Real y) {
    re_effect_particle(type, 0, count, x, x, y, y, kRegionEllipse, kSpreadGaussian);
}

Real ahead_of_box(const sys_entity& e, Real from, Real to) {
    const Real reach = eng::game_rng().random_range(from, to);
    // With from 10 and to 30, an actor facing left with its box edge at 200 gets a point between
    // 170 and 190.
    return facing(e) > 0 ? e.bbox_right() + reach : e.bbox_left() - reach;
}

slash_upper_effect_obj& standing_streak(sys_entity& e, Real x, Real y, const StandingStreak& s) {
    auto& k = *eng::rt().world.create<slash_upper_effect_obj>(x, y);
    k.creater_id = e.id();
    // The scale multiplies the size the new object starts with, whereas streak replaces that size
    // outright.
    k.image_xscale *= s.scale;
    k.image_yscale *= s.scale;
    if (s.xscale_speed.set) k.image_xscale_speed = s.xscale_speed.value;
    if (s.yscale_speed.set) k.image_yscale_speed = s.yscale_speed.value;
    if (s.alpha_speed.set) k.image_alpha_speed = s.alpha_speed.value;
    // The direction is a plain angle and is not mirrored here, so the caller passes the one that
    // fits the facing.
    if (s.dir.set) k.shot_dir = s.dir.value;
    if (s.acceleration.set) k.move_speed = s.acceleration.value;
    // Both colours are written unconditionally; leaving them out of the settings gives colour 0,
    // not the object's default.
    k.image_blend_1 = s.blend_1;
    k.image_blend_2 = s.blend_2;
    return k;
}

}  // namespace vm
