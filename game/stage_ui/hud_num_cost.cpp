/*
 * Floats an amount with its icon upward while it fades, with optional sparks and sound. start
 * works from the cost_ fields and value, so they must be set before it runs. on_step moves num_y
 * and leaves y alone, so the number rises away from the place where the sparks burst. The particle
 * handles belong to the instance, and both its destruction and the room's end give them back
 * through free_sparks.
 */
#include "game/stage_ui/hud_num_cost.h"

#include <string_view>

#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/assets/sprites_frontend.h"
#include "game/core/global2.h"
#include "game/core/sound.h"

namespace vm {

namespace {

constexpr int kCostSound = 20006;
constexpr eng::Colour kAzure = 16744448;
constexpr eng::Colour kSparkRed = 255;
constexpr eng::Colour kSparkGreen = 4259584;

// Type 0 has its own constant and 1 to 3 index the table from 0; other values give -1, which
// on_draw_gui takes as no icon.
int cost_icon(int cost_type) {
    static const eng::SpriteName kOthers[] = {eng::SpriteName{"s_ui_icon_gem"},
                                              eng::SpriteName{"s_ui_icon_sword"},
                                              eng::SpriteName{"s_ui_icon_cost_3"}};
    if (cost_type == 0) return kSpriteGoldIcon;
    if (cost_type < 1 || cost_type > 3) return -1;
    return kOthers[cost_type - 1].in(eng::rt().assets);
}

struct SparkType {
    eng::Real size_min, size_max, size_incr, size_wiggle;
    eng::Real xscale, yscale;
    eng::Colour colour3;
    eng::Real alpha2;
    eng::Real speed_min, speed_max, speed_incr;
    bool turns;
    int life_min, life_max;
    int burst;
};

// make_sparks reads one row for each entry of `particle`, so the table needs at least that many
// rows, in field order.
constexpr SparkType kSparks[] = {
    {0.5, 2, 0.01, 0, 10, 0.5, kSparkRed, 0.6, 1, 1.5, -0.05, true, 15, 30, 2},
    {1, 1, 0, 0.5, 6, 3, kSparkGreen, 1, 0, 0, 0, false, 10, 15, 3},
    {0.5, 1, -0.05, 0.1, 1, 1, kSparkGreen, 1, 3, 10, -0.1, true, 10, 60, 20},
};

}  // namespace

sys_hud_num_cost::sys_hud_num_cost() {
    depth = kLobbyFeedbackDepth;
}

void sys_hud_num_cost::on_create() {
    // At 0.05 a tick it stays opaque for 10 ticks and fades over 20 more, while the number rises
    // about 30 pixels.
    image_alpha = 1.5;
    num_y = y;
}

void sys_hud_num_cost::make_sparks() {
    eng::Particles& p = eng::rt().particles;
    Sname_a = p.system_create();
    // on_draw_gui draws the system itself, which puts the sparks in GUI space and beneath the
    // number.
    p.system_automatic_draw(Sname_a, false);
    emitter_a = p.emitter_create(Sname_a);
    // The region has no size, so every spark starts at exactly x, y.
    p.emitter_region(emitter_a, x, x, y, y, eng::PartRegion::rectangle,
                     eng::PartDistribution::linear);
    for (std::size_t i = 0; i < particle.size(); ++i) {
        const SparkType& s = kSparks[i];
        const int t = p.type_create();
        particle[i] = t;
        p.type_shape(t, eng::PartShape::flare);
        p.type_size(t, s.size_min, s.size_max, s.size_incr, s.size_wiggle);
        p.type_scale(t, s.xscale, s.yscale);
        p.type_colour3(t, eng::kWhite, kAzure, s.colour3);
        p.type_alpha3(t, 1, s.alpha2, 0);
        // A row that does not turn gets no speed or direction, so its sparks stay where they
        // burst.
        if (s.turns) {
            p.type_speed(t, s.speed_min, s.speed_max, s.speed_incr, 0);
            p.type_direction(t, 0, 359, 0, 0);
        }
        p.type_orientation(t, 0, 0, 0, 0, false);
        p.type_blend(t, true);
        p.type_life(t, s.life_min, s.life_max);
        p.emitter_burst(emitter_a, t, s.burst);
    }
}

void sys_hud_num_cost::start() {
    image_xscale = cost_size;
    image_yscale = cost_size;
    cost_sprite = cost_icon(cost_type);
    if (cost_effect == 2) make_sparks();
    if (cost_sound == 2) re_sound_control(this, kCostSound, 0, 1);
    // The icon's width is needed for cost_length; a missing icon counts as 0 and leaves the text
    // centred alone.
    const eng::SpriteInfo* icon = eng::rt().assets.sprite(cost_sprite);
    cost_sprite_size = icon != nullptr ? icon->width : 0;
    eng::Gfx& g = eng::rt().gfx;
    g.set_font(g2().FONT_12);
    cost_length = (g.string_width(value) + cost_sprite_size) / 2;
}

void sys_hud_num_cost::free_sparks() {
    if (!eng::has_rt()) return;
    eng::Particles& p = eng::rt().particles;
    // Handles are set to -1 once released, so a second call, such as a destroy after the room's
    // end, releases nothing twice.
    if (Sname_a >= 0) p.system_destroy(Sname_a);
    for (int& t : particle) {
        if (t >= 0) p.type_destroy(t);
        t = -1;
    }
    Sname_a = -1;
    emitter_a = -1;
}

void sys_hud_num_cost::on_destroy() {
    free_sparks();
}

void sys_hud_num_cost::on_room_end() {
    free_sparks();
}

void sys_hud_num_cost::on_step() {
    image_alpha -= 0.05 * delta_hud_current;
    num_y -= delta_hud_current;
    if (image_alpha < 0) instance_destroy();
}

void sys_hud_num_cost::on_draw_gui(eng::Gfx& g) {
    // Drawn before the test for an empty value, so sparks show even when there is no text.
    if (Sname_a >= 0) g.draw_particles(Sname_a);
    if (value.empty()) return;
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::right);
    g.set_valign(eng::VAlign::middle);
    eng::TextOpts o;
    o.xscale = image_xscale;
    o.yscale = image_yscale;
    // With a 40 wide text and a 20 wide icon cost_length is 30: the text ends at x + 10 and the
    // icon is placed at x + 30.
    const eng::Real text_x = x + cost_length - cost_sprite_size;
    g.set_colour(eng::kBlack);
    o.alpha = 0.75 * image_alpha;
    g.draw_text_ext(text_x, num_y + 2, value, o);
    g.set_colour(eng::kWhite);
    o.alpha = image_alpha;
    g.draw_text_ext(text_x, num_y, value, o);
    if (cost_sprite >= 0)
        g.draw_sprite_ext(cost_sprite, 0, x + cost_length, num_y, image_xscale, image_yscale, 0,
                          eng::kWhite, image_alpha);
    // Alignment is shared drawing state, so it goes back to left and top for whatever draws next.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

}  // namespace vm
