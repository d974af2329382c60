/*
 * Builds and draws a jagged bolt between two points. Creation fills in random defaults that the
 * maker may overwrite; build then turns dx and dy into one segment's step and rolls the jitter,
 * which stays fixed from then on. Steps lower opacity and thickness, and drawing lays an outer
 * strip, a core strip and the glows through one rotation about the start.
 */
#include "game/effects/lightning_bolt.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"

namespace vm {

namespace {

using eng::Real;

constexpr Real kFade = 0.1;
constexpr Real kThinning = 2;
constexpr Real kOpacity = 2;
constexpr Real kFlickerFloor = 0.2;
// The tip: this far short of the end, this far above and below it.
constexpr Real kTip = 5;
constexpr Real kStartGlow = 0.1;
constexpr Real kEndGlow = 0.5;

}  // namespace

eff_lightning_bolt::eff_lightning_bolt() {
    image_alpha = kOpacity;
    image_speed = 0;
}

void eff_lightning_bolt::on_create() {
    eng::Rng& rng = effect_rng();
    heights = 35 + rng.random(10);
    twist_power = (9 + rng.random(6)) * 0.75;
    end_x = rng.random(800);
    end_y = y;
    z = rng.random(360);
    dx = end_x - x;
    dy = end_y - y;
    length = static_cast<Real>(rng.irandom_range(32, 96));
    m = 0;
    const eng::Assets& a = eng::rt().assets;
    outer_sprite_ = a.find_sprite("eff_lightning_bolt_spr");
    core_sprite_ = a.find_sprite("eff_lightning_bolt_white_spr");
    glow_sprite_ = a.find_sprite("eff_elect_light");
    glow2_sprite_ = a.find_sprite("eff_elect_light2");
}

void eff_lightning_bolt::build() {
    // A second run would take the one-segment step left in dx and dy for the whole distance, so it
    // stops here.
    if (built_) return;
    built_ = true;
    lightning_x.clear();
    lightning_y.clear();
    lightning_white_x.clear();
    lightning_white_y.clear();
    const Real distance = std::hypot(dx, dy);
    if (distance > 0) {
        dx = dx / distance * length;
        dy = dy / distance * length;
    } else {
        dx = dy = 0;
    }
    // Distance 300 with length 50 gives m = 250 and five segments. A length above the distance
    // makes m negative and leaves none, so the strip runs straight to the tip.
    m = distance - length;
    // A segment at each whole multiple of the length short of m; none for a
    // length that is no length.
    if (length <= 0) return;
    // From here on length is above 0; without that the loop below could run without end.
    eng::Rng& rng = effect_rng();
    const auto jitter = [&] {
        return static_cast<Real>(rng.irandom_range(-twist_power, twist_power));
    };
    for (int k = 0; k * length < m; ++k) {
        lightning_x.push_back(jitter());
        lightning_y.push_back(jitter());
        lightning_white_x.push_back(jitter());
        lightning_white_y.push_back(jitter());
    }
}

void eff_lightning_bolt::on_step() {
    image_alpha -= kFade * delta_current;
    heights -= kThinning * delta_current;
    // With delta_current at 1, a half-thickness of 35 falls below 0 at step 18 (35 - 36 = -1),
    // while for one near 45 the opacity runs out first, after about 20 steps.
    if (image_alpha < 0 || heights < 0) instance_destroy();
}

eng::Mat4 eff_lightning_bolt::turn() const {
    // Directions turn counter-clockwise on the screen, the transform's z the
    // other way.
    return eng::Mat4::build(x, y, 0, 0, 0, -z, 1, 1, 1) *
           eng::Mat4::build(-x, -y, 0, 0, 0, 0, 1, 1, 1);
}

void eff_lightning_bolt::draw_strip(eng::Gfx& g, int texture, bool core) const {
    const Real flicker = g.alpha();
    g.prim_begin(eng::PrimKind::triangle_strip, eng::Gfx::sprite_texture(texture, 0));
    // The outer strip starts as a point, the core strip at its full thickness.
    const Real start_half = core ? heights : 0;
    g.vertex_uv(x, y - start_half, 0, 0, eng::kWhite, flicker);
    g.vertex_uv(x, y + start_half, 1, 1, eng::kWhite, flicker);
    const auto& jx = core ? lightning_white_x : lightning_x;
    const auto& jy = core ? lightning_white_y : lightning_y;
    for (int k = 1; k <= segments(); ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // The extra twist_power puts the horizontal shift between -2 x twist_power and 0, so the
        // points lean back toward the start.
        const Real px = x + k * dx - twist_power + jx[i];
        const Real py = y + k * dy + jy[i];
        g.vertex_uv(px, py - heights, 0, 0, eng::kWhite, flicker);
        g.vertex_uv(px, py + heights, 1, 1, eng::kWhite, flicker);
    }
    g.vertex_uv(end_x - kTip, end_y - kTip, 0, 0, eng::kWhite, flicker);
    g.vertex_uv(end_x - kTip, end_y + kTip, 0, 1, eng::kWhite, flicker);
    g.prim_end();
}

void eff_lightning_bolt::draw_glows(eng::Gfx& g) const {
    const auto glow = [&](int sprite, Real px, Real py, Real scale, Real share) {
        // The opacity comes from image_alpha, not from the flicker: at 2, the start glows get 0.2
        // and the end glows 1.
        g.draw_sprite_ext(sprite, 0, px, py, scale, scale, 0, image_blend, image_alpha * share);
    };
    glow(glow2_sprite_, x, y, 4, kStartGlow);
    for (const Real scale : {0.5, 1.0, 2.0}) glow(glow_sprite_, x, y, scale, kStartGlow);
    glow(glow2_sprite_, end_x, end_y, 2, kEndGlow);
    for (const Real scale : {0.25, 1.0}) glow(glow_sprite_, end_x, end_y, scale, kEndGlow);
}

void eff_lightning_bolt::on_draw(eng::Gfx& g) {
    const Real alpha = g.alpha();
    const eng::Colour colour = g.colour();
    // A new opacity every frame: the flicker, also while the game stands still.
    g.set_alpha(g.rng().random_range(kFlickerFloor, image_alpha + kFlickerFloor));
    g.set_colour(eng::kWhite);
    g.push_transform();
    // Multiplied onto the current transform, so one set by the caller stays in force; the pop
    // below brings it back.
    g.set_transform(g.transform() * turn());
    g.set_blend(eng::BlendMode::add);
    draw_strip(g, outer_sprite_, false);
    draw_strip(g, core_sprite_, true);
    draw_glows(g);
    g.set_blend(eng::BlendMode::normal);
    g.pop_transform();
    g.set_alpha(alpha);
    g.set_colour(colour);
}

}  // namespace vm
