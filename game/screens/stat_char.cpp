/*
 * Paints a character's standing figure with its shadow, weapon layers, armour aura and pet, and
 * owns the three particle systems behind the glows. Building creates the systems first and only
 * then raises user events 8, 7 and 6. The item fields are turned into sprites, speeds and colours
 * ahead of time, and drawing works from those, advancing the animation counters itself, so motion
 * is paced by draw calls. Runes run apart from drawing, on alarm 0, which re-arms itself. Both
 * destruction and room end raise user event 5.
 */
#include "game/screens/stat_char.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/actors/armour_aura.h"
#include "game/actors/pet.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/effects/sprite_draw.h"
#include "game/effects/trail_rune.h"
#include "game/widgets/popup.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kSize = 160;
constexpr eng::Real kCentre = kSize / 2;
// The figure stands with its feet on its shadow, 86 px below the centre.
constexpr eng::Real kFeetDrop = 86;
constexpr eng::Real kShadowRight = 3;
constexpr eng::Real kShadowScale = 1.7;
constexpr eng::Real kShadowAlpha = 0.75;
constexpr eng::Real kPetLeft = 75;
constexpr eng::Real kPetRise = 35;
constexpr eng::Real kPetBob = 10;
// Radians per draw: a full bob takes 2 * pi / 0.025, about 251 draws.
constexpr eng::Real kPetBobSpeed = 0.025;
constexpr eng::Real kPhasePerFrame = 2;
constexpr eng::Real kRuneRise = 10;
constexpr eng::Real kRuneDepth = -5;
constexpr int kFirstRune = 2;
constexpr eng::Real kHues = 255;

constexpr std::array<std::string_view, 3> kStandPose = {"pc_0_0_spr", "spr_pc_1_0", "spr_pc_2_0"};

int sprite_named(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

bool any_popup() {
    return eng::rt().world.exists_type<o_ui_popup>();
}

// The battle particle type of an id, -1 for none.
int battle_part(int id) {
    const auto& table = g2().part_particle;
    if (id < 0 || static_cast<std::size_t>(id) >= table.size()) return -1;
    return table[static_cast<std::size_t>(id)];
}

}  // namespace

m_stat_char::m_stat_char() {
    image_speed = 0;
}

void m_stat_char::build() {
    __width = kSize;
    __height = kSize;
    character = 0;
    // The glow routines burst over this instance's box: it stands where the
    // figure's feet are, below the systems' origin at the centre.
    x = 0;
    // A particle born at this instance's (0, 86) shows at (80, 166), because the systems sit at
    // (80, 80); 166 is also the feet line used in draw().
    y = kFeetDrop;
    eng::Particles& p = eng::rt().particles;
    for (auto [system, emitter] :
         {std::pair{&part_system_0, &part_emitter_0}, std::pair{&part_system_1, &part_emitter_1},
          std::pair{&part_system_a, &part_emitter_a}}) {
        *system = p.system_create();
        // With automatic drawing on, the engine would paint the particles by itself, outside the
        // order that draw() keeps.
        p.system_automatic_draw(*system, false);
        p.system_position(*system, kCentre, kCentre);
        *emitter = p.emitter_create(*system);
    }
    event_user(8);
    event_user(7);
    event_user(6);
}

void m_stat_char::clear_items() {
    item_p = 0;
    item_w_grade = 0;
    item_w_ele = 0;
    item_a_grade = 0;
}

void m_stat_char::pet_look() {
    // Everything returns to neutral before the lookup, so an item without a look keeps nothing of
    // the previous pet. A sprite of -1 makes draw_pet() skip that layer or glow.
    sprite_index_0 = sprite_index_1 = sprite_index_2 = -1;
    image_speed_0 = image_speed_1 = image_speed_2 = 0;
    image_index_0 = image_index_1 = image_index_2 = 0;
    sprite_effect = -1;
    effect_blend = eng::kWhite;
    effect_xscale = effect_yscale = 1;
    image_xscale_0 = image_yscale_0 = image_alpha_0 = 1;
    pet_glow_behind = pet_rainbow = 0;
    const std::optional<PetItemLook> look = pet_item_look(item_p);
    if (!look) return;
    sprite_index_0 = look->layer[0];
    sprite_index_1 = look->layer[1];
    sprite_index_2 = look->layer[2];
    image_speed_0 = look->speed[0];
    image_speed_1 = look->speed[1];
    image_speed_2 = look->speed[2];
    sprite_effect = look->glow;
    effect_blend = look->glow_blend;
    effect_xscale = effect_yscale = look->glow_scale;
    image_xscale_0 = image_yscale_0 = look->scale;
    image_alpha_0 = look->alpha;
    pet_glow_behind = look->glow_behind ? 1 : 0;
    pet_rainbow = look->rainbow ? 1 : 0;
}

void m_stat_char::armour_aura() {
    if (item_a_grade == 0) return;
    const ArmourAuraLevel a = armour_aura_level(item_a_grade);
    grade_speed = a.speed;
    grade_delay = a.delay;
    grade_blend = a.blend;
    grade_alpha = a.alpha;
    grade_part_id = a.part;
    grade_part_power = a.part_power;
    // A countdown already under way is left alone, so repeated calls neither delay the next rune
    // nor start a second chain.
    if (alarm[0] <= 0) alarm[0] = kFirstRune;
}

void m_stat_char::rune() {
    if (!any_popup()) {
        auto* r = eng::rt().world.create<eff_trail_rune>(__dx, __dy - kRuneRise);
        r->draw_gui = 1;
        r->image_depth = kRuneDepth;
        r->angle_check = 1;
        r->image_blend_m = grade_blend;
        r->effect_speed = grade_speed;
        r->image_alpha_ratio = grade_alpha;
    }
    // Re-armed even when a popup held the rune back; otherwise the chain would end at the first
    // popup. The cast drops any fraction of the delay.
    alarm[0] = static_cast<int>(grade_delay);
}

// --- drawing -------------------------------------------------------------------------

void m_stat_char::draw() {
    eng::World& world = eng::rt().world;
    // The runes shine in front of the widgets: none may stand over a popup.
    if (any_popup()) world.destroy_type(eng::type_of<eff_trail_rune>());
    eng::Gfx& g = zui_gfx();
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    // The pet comes first, so the shadow and the figure cover it where they overlap.
    if (item_p != 0) draw_pet(g, kCentre, kCentre);

    mask_index = -1;
    const eng::Real feet = kCentre + kFeetDrop;
    g.draw_sprite_ext(sprite_named("shadow_spr"), 0, kCentre + kShadowRight, feet, kShadowScale,
                      kShadowScale, 0, eng::kWhite, kShadowAlpha);
    // The range check guards the array index; any other character gets -1 and no figure is drawn.
    const int pose = character >= 0 && character <= 2
                         ? sprite_named(kStandPose[static_cast<std::size_t>(character)])
                         : -1;
    const auto& layers = g2().equip_spr_w;
    // Character 0 has layer 0 behind the body and layer 1 in front, character 1 only the front
    // one. For others row 0 is merely a valid reference: both draws below are skipped.
    const bool armed = character == 0 || character == 1;
    const auto& mine = layers[static_cast<std::size_t>(armed ? character : 0)];
    if (character == 0) draw_weapon(g, mine[0], part_system_0, part_emitter_0, kCentre, feet);
    if (pose >= 0) g.draw_sprite_ext(pose, 0, kCentre, feet, 1, 1, 0, eng::kWhite, 1);
    if (armed) draw_weapon(g, mine[1], part_system_1, part_emitter_1, kCentre, feet);
    // Advanced after both weapon layers, so they share one phase within a draw.
    grade_phase += kPhasePerFrame;

    if (grade_part_id != -1) {
        eng::Particles& p = eng::rt().particles;
        // The aura box: the character mask where the figure stands.
        mask_index = sprite_named("mask_pc_spr");
        // The box follows from mask_index, hence the mask is set just before and cleared right
        // after. The emitter region is renewed on each draw that has an aura.
        const eng::BBox box = bbox();
        mask_index = -1;
        p.emitter_region(part_emitter_a, box.left, box.right, box.top, box.bottom,
                         eng::PartRegion::ellipse, eng::PartDistribution::gaussian);
        // grade_part_id is an index into the battle table, not a particle type; an id outside the
        // table gives -1 and no burst, though particles already alive are still drawn.
        const int type = battle_part(grade_part_id);
        if (type >= 0) p.emitter_burst(part_emitter_a, type, static_cast<int>(grade_part_power));
        if (p.system_exists(part_system_a)) g.draw_particles(part_system_a);
    }
}

void m_stat_char::draw_weapon(eng::Gfx& g, int layer, int part_system, int emitter, eng::Real at_x,
                              eng::Real at_y) {
    // No layer, no glow: it returns before the mask is touched.
    if (layer < 0) return;
    // The glow's particles fill this very layer's box.
    mask_index = layer;
    re_draw_grade_sprite(g, *this, layer, 0, at_x, at_y, 1, 1, 0, eng::kWhite, 1, part_system,
                         emitter, item_w_grade, item_w_ele, grade_phase);
}

void m_stat_char::draw_pet(eng::Gfx& g, eng::Real cx, eng::Real cy) {
    const eng::Real px = cx - kPetLeft;
    // With the centre at 80 the pet hovers around y = 45, between 35 and 55.
    const eng::Real py = cy - kPetRise + kPetBob * std::sin(shadow_cycle);
    // The random part makes the glow flicker: a base of 0.8 varies up to 1.0, a base of 0.4 up to
    // 0.6.
    const auto glow = [&](eng::Real alpha, eng::Colour colour) {
        if (sprite_effect < 0) return;
        g.set_blend(eng::BlendMode::add);
        g.draw_sprite_ext(sprite_effect, 0, px, py, effect_xscale, effect_yscale, 0, colour,
                          alpha + g.rng().random(0.2));
        // Without this reset the pet layers and the figure drawn next would be blended additively
        // too.
        g.set_blend(eng::BlendMode::normal);
    };
    const auto layer = [&](int sprite, eng::Real frame) {
        if (sprite < 0) return;
        g.draw_sprite_ext(sprite, frame, px, py, image_xscale_0, image_yscale_0, 0, eng::kWhite,
                          image_alpha_0);
    };
    // A glow behind goes with layer 0 alone; the other branch stacks all three layers and puts the
    // glow on top.
    if (pet_glow_behind == 1) {
        glow(0.8, effect_blend);
        layer(sprite_index_0, image_index_0);
    } else {
        layer(sprite_index_0, image_index_0);
        layer(sprite_index_1, image_index_1);
        layer(sprite_index_2, image_index_2);
        // The rainbow hue is layer 0's frame counter wrapped at 255, so 260 gives hue 5, and the
        // colour changes as fast as image_speed_0.
        glow(0.4, pet_rainbow == 1 ? hue_colour(std::fmod(image_index_0, kHues)) : effect_blend);
    }
    shadow_cycle += kPetBobSpeed;
    image_index_0 += image_speed_0;
    image_index_1 += image_speed_1;
    image_index_2 += image_speed_2;
}

// --- the end -------------------------------------------------------------------------

void m_stat_char::free_particles() {
    // Teardown may come after the runtime is gone, and then there is nothing left to destroy
    // through.
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    for (int* system : {&part_system_0, &part_system_1, &part_system_a})
        if (*system >= 0) p.system_destroy(*system);
    // Back to -1, so a second call finds nothing to destroy. Emitters are only forgotten here,
    // since they go with their system.
    part_system_0 = part_system_1 = part_system_a = -1;
    part_emitter_0 = part_emitter_1 = part_emitter_a = -1;
}

void m_stat_char::on_destroy() {
    event_user(5);
}

void m_stat_char::on_room_end() {
    // While texture_clean_running() holds, the room end leaves the systems alone; destruction
    // raises the event unconditionally.
    if (!texture_clean_running()) event_user(5);
}

}  // namespace vm
