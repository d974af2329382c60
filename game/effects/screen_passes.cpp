/*
 * Runs three screen-wide helpers. The filter lays a border and dots over the GUI area and bursts
 * ambience particles around the view, with strengths chosen by room name. The distortion pass
 * redirects the view into a target and draws that target to the screen through a shader that reads
 * the flex target the ripples wrote. The tile baker copies tile layers into one room-sized image.
 * Their targets and emitter are held by id, with -1 for none, and are released both on destruction
 * and at room end.
 */
#include "game/effects/screen_passes.h"

#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/gfx/gfx.h"
#include "engine/particles/particles.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/ripple.h"

namespace vm {

namespace {

using eng::Real;

constexpr eng::Colour kVioletDots = 1245713;
constexpr eng::Colour kBlueDots = 1114116;
constexpr eng::Colour kRedDots = 458769;
constexpr Real kDotAlpha = 0.8;
constexpr int kMapMotes[] = {0, 1, 2};
constexpr int kMapYellowShafts = 6;
constexpr int kMapBlueShafts = 7;
constexpr Real kAmbienceEvery = 3;
// The front map system is drawn at this share of the view's offset.
constexpr Real kAmbienceParallax = 0.1;
// Under every GUI drawing of a stage but the distortion pass, which draws
// first of all.
constexpr Real kFilterDepth = 1000000;
constexpr Real kPassDepth = 1000000000;
// 128 in each channel: what the flex target holds wherever no ripple has drawn.
constexpr eng::Colour kNeutralFlex = 8421504;

// The act of a room named "act_<act>_...", 0 for any other name.
int act_of_room(std::string_view name) {
    // "act_3_x_room" gives 3, and "act_12" without a second underscore gives 12. The whole middle
    // part must be a number, so "act_3b_room", an empty part or a number too large for int gives
    // 0.
    const std::size_t first = name.find('_');
    if (first == std::string_view::npos || name.substr(0, first) != "act") return 0;
    const std::string_view rest = name.substr(first + 1);
    const std::string_view digits = rest.substr(0, rest.find('_'));
    int act = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), act);
    return err == std::errc{} && end == digits.data() + digits.size() ? act : 0;
}

}  // namespace

ScreenFilterPreset screen_filter_preset(std::string_view room) {
    // Exact names come before the act switch, which would otherwise give these two rooms the
    // general values of acts 1 and 2.
    if (room == "act_1_def_room") return {1, kBlueDots, kDotAlpha, -25, -25, 0};
    if (room == "act_2_suv_room") return {1, kVioletDots, kDotAlpha, 0, 0, 0};
    switch (act_of_room(room)) {
        case 1:
            return {1, kVioletDots, kDotAlpha, -25, -25, 0};
        case 2:
            return {0.5, kRedDots, kDotAlpha, 0, 0, 0};
        case 3:
            return {1, kBlueDots, kDotAlpha, -35, 0, -25};
        case 4:
            return {1, kBlueDots, kDotAlpha, 0, -25, -25};
        default:
            break;
    }
    if (room == "tutorial_0_room") return {1, kVioletDots, kDotAlpha, -25, -25, 0};
    if (room == "tutorial_1_room") return {1, kBlueDots, kDotAlpha, -25, -25, 0};
    return {};
}

// --- screen filter ---------------------------------------------------------------

sys_screenfilter::sys_screenfilter() {
    depth = kFilterDepth;
}

void sys_screenfilter::on_create() {
    eng::Runtime& r = eng::rt();
    border_sprite_ = r.assets.find_sprite("i_border_tb_spr");
    dot_sprite_ = r.assets.find_sprite("spr_i_screen_dot");
    const ScreenFilterPreset p = screen_filter_preset(r.rooms.current_name());
    image_alpha_border = p.border_alpha;
    image_blend_filter = p.dot_colour;
    image_alpha_filter = p.dot_alpha;
    // Tested against zero rather than for being positive, since the presets use negative counts,
    // which go to the emitter burst unchanged.
    bg_insect = p.motes != 0 ? 1 : 0;
    bg_insect_power = p.motes;
    bg_shine_y = p.yellow_shafts != 0 ? 1 : 0;
    bg_shine_y_power = p.yellow_shafts;
    bg_shine_b = p.blue_shafts != 0 ? 1 : 0;
    bg_shine_b_power = p.blue_shafts;
    const global2& g = g2();
    // The clock is armed together with the emitter, because on_step does nothing while time is
    // zero or below.
    if (g.map_effect == 1 && g.map_part_system_front >= 0) {
        bg_emitter = r.particles.emitter_create(g.map_part_system_front);
        time = 1;
    }
}

void sys_screenfilter::on_step() {
    if (time <= 0) return;
    time -= delta_current;
    if (time > 0) return;
    burst_ambience();
    // Set afresh rather than added to, so a long frame gives one burst and its overshoot is
    // dropped: from 0.2 with a delta of 0.4, time becomes 3, not 2.8.
    time = kAmbienceEvery;
}

void sys_screenfilter::burst_ambience() {
    eng::Runtime& r = eng::rt();
    eng::Particles& p = r.particles;
    const global2& g = g2();
    const eng::View& v = r.rooms.view();
    // With the view at x 500 the system is placed at x 50.
    p.system_position(g.map_part_system_front, v.x * kAmbienceParallax, v.y * kAmbienceParallax);
    const auto burst = [&](int entry, int count) {
        const int type = g.map_part_particle[static_cast<std::size_t>(entry)];
        // A negative id means there is no such type, and the burst is skipped.
        if (type >= 0) p.emitter_burst(bg_emitter, type, count);
    };
    const Real left = v.x - dist, right = v.x + v.w + dist;
    if (bg_insect == 1) {
        // Motes may start anywhere in the view or within dist of its edges. They burst before the
        // region changes, because the shafts use the same emitter.
        p.emitter_region(bg_emitter, left, right, v.y - dist, v.y + v.h + dist,
                         eng::PartRegion::rectangle, eng::PartDistribution::linear);
        for (const int entry : kMapMotes) burst(entry, bg_insect_power);
    }
    // Both kinds of shaft start in one band, dist high, along the top of the view, so the region
    // is set once for the two.
    if (bg_shine_y == 1 || bg_shine_b == 1)
        p.emitter_region(bg_emitter, left, right, v.y, v.y + dist, eng::PartRegion::rectangle,
                         eng::PartDistribution::linear);
    if (bg_shine_y == 1) burst(kMapYellowShafts, bg_shine_y_power);
    if (bg_shine_b == 1) burst(kMapBlueShafts, bg_shine_b_power);
}

void sys_screenfilter::free_emitter() {
    if (bg_emitter >= 0 && eng::has_rt()) eng::rt().particles.emitter_destroy(bg_emitter);
    // Clearing the id lets destruction and room end both call this without freeing the emitter
    // twice. Without a runtime the id is just forgotten.
    bg_emitter = -1;
}

void sys_screenfilter::on_destroy() {
    free_emitter();
}

void sys_screenfilter::on_room_end() {
    free_emitter();
}

void sys_screenfilter::on_draw_gui(eng::Gfx& g) {
    const global2& gl = g2();
    g.draw_sprite_stretched_ext(border_sprite_, 0, 0, 0, gl.device_gui_w, gl.device_gui_h,
                                image_blend_border, image_alpha_border);
    // The border is drawn regardless; this skips just the dots. They are added to the picture, so
    // blending must return to normal for whatever draws next.
    if (image_alpha_filter <= 0) return;
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_stretched_ext(dot_sprite_, 0, 0, 0, gl.device_gui_w, gl.device_gui_h,
                                image_blend_filter, image_alpha_filter);
    g.set_blend(eng::BlendMode::normal);
}

// --- distortion pass -------------------------------------------------------------

sys_postprocess::sys_postprocess() {
    depth = kPassDepth;
}

void sys_postprocess::on_create() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    shader_ = r.assets.find_shader("sha_ScreenFlex");
    g.uflextexture = r.gfx.shader_sampler(shader_, "u_vFlexTexture");
    // The ids must be -1 before make_targets runs, because it frees any id of zero or above.
    g.screen_flex = 0;
    g.flexsurface = -1;
    g.surface = -1;
    make_targets();
}

// Called at creation and again from on_draw_gui when either target is gone. Both are replaced
// together, so they keep the same size, the view's size cut to whole numbers.
void sys_postprocess::make_targets() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    eng::View& v = r.rooms.view();
    const int w = static_cast<int>(v.w), h = static_cast<int>(v.h);
    // What is left of a half-lost pair goes first.
    for (int* t : {&g.surface, &g.flexsurface}) {
        if (*t >= 0) r.gfx.target_free(*t);
        *t = -1;
    }
    g.surface = r.gfx.target_create(w, h);
    g.flexsurface = r.gfx.target_create(w, h);
    g.flextexture = g.flexsurface;
    // A new target has no defined content, so it is made neutral before the pass first reads it.
    if (r.gfx.set_target(g.flexsurface)) {
        r.gfx.clear(kNeutralFlex);
        r.gfx.reset_target();
    }
    // From here the room is drawn into this target, and on_draw_gui brings it to the screen.
    v.target = g.surface;
    eng::log_debug("Screenflex Surface & Shader ON");
}

void sys_postprocess::free_targets() {
    if (!eng::has_rt()) return;
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    // The ripples go first, since they draw into the flex target about to be freed.
    r.world.destroy_type<eff_ripple>();
    bool freed = false;
    for (int* t : {&g.flexsurface, &g.surface}) {
        if (r.gfx.target_exists(*t)) {
            r.gfx.target_free(*t);
            freed = true;
        }
    }
    // The view is released just when it still points at this surface, so the test must run before
    // the id is cleared. The second condition keeps two ids of -1 from counting as a match.
    if (r.rooms.view().target == g.surface && g.surface >= 0) r.rooms.view().target = -1;
    g.surface = -1;
    g.flexsurface = -1;
    g.flextexture = -1;
    if (freed) eng::log_debug("Screenflex Surface & Shader OFF");
}

void sys_postprocess::on_destroy() {
    free_targets();
}

void sys_postprocess::on_room_end() {
    free_targets();
}

void sys_postprocess::on_draw_gui(eng::Gfx& g) {
    global2& gl = g2();
    if (!g.target_exists(gl.surface) || !g.target_exists(gl.flexsurface)) make_targets();
    g.set_shader(shader_);
    g.set_sampler_texture(gl.uflextexture, eng::Gfx::target_texture(gl.flextexture));
    // One and zero make this a plain copy: the target replaces what is on the screen, and its own
    // alpha has no effect on the result.
    g.set_blend_factors(eng::BlendFactor::one, eng::BlendFactor::zero);
    g.draw_target_stretched(gl.surface, 0, 0, gl.device_gui_w, gl.device_gui_h);
    g.set_blend(eng::BlendMode::normal);
    g.set_shader(gl.shader_bypass);
    // When no ripple has drawn, the flex target is still neutral and needs no clearing.
    if (gl.screen_flex != 1) return;
    // Neutral again for the ripples of the next frame.
    if (g.set_target(gl.flexsurface)) {
        g.clear(kNeutralFlex);
        g.reset_target();
    }
    gl.screen_flex = 0;
}

// --- tile baker ------------------------------------------------------------------

void sys_surface_tile::on_create() {
    // The area starts as the current view. The one-tick alarm leaves the maker time to set other
    // values after creation.
    const eng::View& v = eng::rt().rooms.view();
    scan_x = v.x;
    scan_y = v.y;
    scan_width = v.w;
    scan_height = v.h;
    alarm[0] = 1;
}

void sys_surface_tile::bake() {
    // Stops the pending alarm, so a bake started earlier by on_draw is not repeated by it.
    alarm[0] = -1;
    eng::Runtime& r = eng::rt();
    eng::Gfx& g = r.gfx;
    free_image();
    // The image is as large as the room, so tiles are drawn at their own room coordinates. It
    // starts transparent, leaving gaps where there are no tiles.
    tile_surface = g.target_create(r.rooms.width(), r.rooms.height());
    // Leaves before the layers are touched, so a failed bake does not hide or delete tiles.
    if (!g.set_target(tile_surface)) return;
    g.clear(eng::kBlack, 0);
    g.set_blend(eng::BlendMode::normal);
    // The step divides below, so zero or less becomes 1.
    const Real step = scan_min > 0 ? scan_min : 1;
    // From a step before the area while below a step past it.
    const auto probes = [step](Real size) {
        // A width of 320 with step 16 gives 352 / 16 = 22 probes, at offsets -16 to 320. The extra
        // step on each side catches tiles that straddle the edge.
        return static_cast<int>(std::ceil((size + 2 * step) / step));
    };
    const int columns = probes(scan_width), rows = probes(scan_height);
    // Layers are painted in list order, so a later one covers an earlier one.
    for (const Real layer : scan_layer) {
        // A tile under several probe points is drawn once.
        std::unordered_set<const eng::Tile*> drawn;
        for (int i = 0; i < columns; ++i) {
            const Real px = scan_x - step + i * step;
            for (int j = 0; j < rows; ++j) {
                const eng::Tile* t = r.rooms.tile_at(layer, px, scan_y - step + j * step);
                if (t == nullptr || r.assets.sprite(t->image) == nullptr) continue;
                if (!drawn.insert(t).second) continue;
                g.draw_sprite_part_ext(t->image, 0, t->left, t->top, t->width, t->height, t->x,
                                       t->y, t->xscale, t->yscale, t->blend, t->alpha);
            }
        }
        // The layer is hidden or deleted after its last probe, as the tile pointers are in use
        // until then. With any other value it stays as it was.
        if (scan_after == 1) r.rooms.tile_layer_hide(layer);
        if (scan_after == 2) r.rooms.tile_layer_delete(layer);
    }
    g.reset_target();
}

void sys_surface_tile::free_image() {
    if (!eng::has_rt()) return;
    if (tile_surface >= 0) eng::rt().gfx.target_free(tile_surface);
    tile_surface = -1;
}

void sys_surface_tile::on_destroy() {
    free_image();
}

void sys_surface_tile::on_room_end() {
    free_image();
}

void sys_surface_tile::on_draw(eng::Gfx& g) {
    // A missing image is baked again just for hidden layers, whose tiles are still in the room;
    // deleted layers leave nothing to bake from. This can also make the first bake, before the
    // alarm runs out.
    if (!g.target_exists(tile_surface) && scan_after == 1) bake();
    g.draw_target_ext(tile_surface, x, y, image_xscale, image_yscale, image_angle, image_blend,
                      image_alpha);
}

}  // namespace vm
