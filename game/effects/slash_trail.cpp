/*
 * Builds, sweeps and draws the layered trail of a weapon swing. The factory function creates the
 * trail, hands the motion to the sweep base class, and then sets depth reference, follow link,
 * colours and hidden layers. From then on each step advances the sweep and picks a depth, the end
 * step follows the target, and drawing stacks the layers in a tilted plane.
 */
#include "game/effects/slash_trail.h"

#include <array>

#include "engine/runtime/runtime.h"
#include "game/effects/effect_common.h"
#include "game/effects/sprite_draw.h"

namespace vm {

namespace {

struct SlashRow {
    int id;
    SlashColours colours;
};

// Ids 1-6 are the elements' colours; 7 and 8 the white variants.
constexpr std::array<SlashRow, 8> kSlashRows = {{
    {1, {5748479, 2302975, true, true, true}},
    {2, {16765069, 16711680, false, true, true}},
    {3, {16766555, 11075328, true, true, true}},
    {4, {3701289, 5929471, true, true, true}},
    {5, {16756448, 16711758, true, true, true}},
    {6, {6028799, 46335, true, true, true}},
    {7, {3701289, 16777215, false, true, false}},
    {8, {16777215, 16777215, false, false, false}},
}};
// Returned for every id without a row above, so an unknown id still gives a visible trail.
constexpr SlashColours kPlainSlash = {16767117, 16730202, true, true, true};

// The lower layers trail the top one by this many degrees.
constexpr eng::Real kLayerLag = 15;

}  // namespace

void eff_trail_slash::on_step() {
    if (frozen_by_creator(creater_id)) return;
    // The sweep advances before the depth is chosen, so both belong to the same frame. The larger
    // depth lies further back: with image_depth 10 the trail sits at 11 behind the body and at 9
    // in front of it.
    sweep_step();
    // The swing passes behind the body and comes round in front; a trail
    // flipped upside down goes the other way round.
    depth = sweep_behind(depth_scale) ? image_depth + 1 : image_depth - 1;
}

void eff_trail_slash::on_end_step() {
    effect_follow(*this, follow_check, x_offset, y_offset);
}

void eff_trail_slash::on_draw(eng::Gfx& g) {
    // angle_check serves as both horizontal scale and angle factor: at -1 the sprite is mirrored
    // and must also turn the other way. With image_angle 40 the top layer is then drawn at -40 and
    // the lower ones at -25.
    const eng::Real a = image_angle * angle_check;
    const eng::Real lagging = (image_angle - kLayerLag) * angle_check;
    g.push_transform();
    // The scale goes into the transform, not the draw calls, so it squashes the sprite after its
    // turn and the sweep follows an ellipse.
    g.set_transform(g.transform() * tilted_about(x, y, image_xscale, image_yscale,
                                                 slash_x * angle_check, slash_y, 0));
    if (slash_index_0 != -1)
        g.draw_sprite_ext(slash_index_0, 0, x, y, angle_check, 1, lagging, image_blend_1,
                          image_alpha * 0.5);
    g.set_blend(eng::BlendMode::add);
    const auto layer = [&](int sprite, int twice, eng::Real angle) {
        if (sprite == -1) return;
        for (int copy = 0; copy < (twice == 1 ? 2 : 1); ++copy)
            g.draw_sprite_ext(sprite, 0, x, y, angle_check, 1, angle, image_blend_0, image_alpha);
    };
    layer(slash_index_1, blend_double_1, lagging);
    layer(slash_index_2, blend_double_2, a);
    g.set_blend(eng::BlendMode::normal);
    g.pop_transform();
}

SlashColours slash_colours(int slash_colour_id) {
    for (const SlashRow& r : kSlashRows)
        if (r.id == slash_colour_id) return r.colours;
    return kPlainSlash;
}

eff_trail_slash* re_effect_slash_call(const eng::Instance& creator, int slash_colour_id,
                                      eng::Real x, eng::Real y, eng::Real tilt_x, eng::Real tilt_y,
                                      eng::Real start_angle, eng::Real xscale, eng::Real yscale,
                                      eng::Real phase_speed, eng::Real sweep, eng::Real direction,
                                      eng::InstId follow) {
    // The only path that returns null, so callers that may run outside a run must check the
    // result.
    if (!eng::has_rt()) return nullptr;
    eng::World& world = eng::rt().world;
    auto* t = world.create<eff_trail_slash>(x, y);
    t->set_sweep(creator, tilt_x, tilt_y, start_angle, xscale, yscale, phase_speed, sweep,
                 direction);
    // Taken once: if the creator changes depth later, the trail keeps switching around the old
    // value.
    t->image_depth = creator.depth;
    const FollowLink link = follow_link(follow, x, y);
    if (link.id != eng::kNoone) {
        t->follow_check = link.id;
        t->x_offset = link.x_offset;
        t->y_offset = link.y_offset;
    }
    const SlashColours c = slash_colours(slash_colour_id);
    t->image_blend_0 = c.bright;
    t->image_blend_1 = c.dark;
    t->blend_double_2 = c.top_doubled ? 1 : 0;
    // Runs after the default sprites are in place; -1 makes drawing skip the layer. Id 8 loses
    // both and keeps only the middle one.
    if (!c.under_layer) t->slash_index_0 = -1;
    if (!c.top_layer) t->slash_index_2 = -1;
    return t;
}

}  // namespace vm
