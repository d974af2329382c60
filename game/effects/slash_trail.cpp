#include "game/effects/slash_trail.h"

#include <array>

#include "engine/runtime/runtime.h"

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
constexpr SlashColours kPlainSlash = {16767117, 16730202, true, true, true};

}  // namespace

eff_trail_slash::eff_trail_slash() {
    image_xscale = -1;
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
    if (!eng::has_rt()) return nullptr;
    eng::World& world = eng::rt().world;
    auto* t = world.create<eff_trail_slash>(x, y);
    t->creater_id = creator.id();
    t->image_depth = creator.depth;
    t->slash_x = tilt_x;
    t->slash_y = tilt_y;
    t->image_angle_val = start_angle;
    t->image_xscale = -xscale;
    t->image_yscale = yscale;
    t->effect_speed = phase_speed;
    t->effect_per = sweep;
    t->angle_check = direction;
    if (const eng::Instance* f = world.get(follow)) {
        t->follow_check = follow;
        t->x_offset = x - f->x;
        t->y_offset = y - f->y;
    }
    const SlashColours c = slash_colours(slash_colour_id);
    t->image_blend_0 = c.bright;
    t->image_blend_1 = c.dark;
    t->blend_double_2 = c.top_doubled ? 1 : 0;
    if (!c.under_layer) t->slash_index_0 = -1;
    if (!c.top_layer) t->slash_index_2 = -1;
    return t;
}

}  // namespace vm
