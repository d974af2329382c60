/*
 * Makes and runs fading copies of an instance's sprite frame. re_effect_afterimage_call creates
 * one and fills in its settings; after that the step fades and scales it, the end step follows a
 * target and copies the source again if asked, and one of the two draw events paints it. The
 * scales are shared between these stages: the step may rewrite them, and the end step then only
 * corrects the horizontal sign.
 */
#include "game/effects/afterimage.h"

#include <cmath>
#include <numbers>

#include "engine/gfx/colour_blend.h"
#include "engine/runtime/runtime.h"
#include "game/core/draw_shaders.h"
#include "game/core/global2.h"
#include "game/effects/effect_common.h"

namespace vm {

namespace {

enum AfterimageType { kPlain = 0, kGrowing = 1, kJitter = 2, kSquashWave = 3 };
enum AfterimageBlend { kNormal = 0, kAdditive = 1, kSubtractive = 2, kShader = 3 };

// The squash wave settles once its swing is this small.
constexpr eng::Real kWaveRest = 0.001;
constexpr eng::Real kWaveTurn = 0.01;
constexpr eng::Real kWaveDecay = 15;
// The jitter of the double: pixels each way, scale each way.
constexpr int kJitterPx = 3;
constexpr eng::Real kJitterScale = 0.05;

// Codes -1 and 1 are taken as shorthand, so a real depth of -1 or 1 cannot be asked for; 0 stays 0
// and 5 stays 5.
eng::Real depth_of(eng::Real code) {
    if (code == -1) return -3;
    if (code == 1) return 3;
    return code;
}

eng::Real sign_of(eng::Real v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}  // namespace

eff_afterimage_obj::eff_afterimage_obj() {
    image_speed = 0;
}

// The fade is also the lifetime: from alpha 1 a decrease of 0.05 lasts about twenty ticks, and a
// decrease of 0 never ends it here. The return after the destroy skips the scaling of an instance
// that is already finished.
void eff_afterimage_obj::on_step() {
    image_alpha -= image_alpha_decrease * delta_current;
    if (image_alpha <= 0) {
        instance_destroy();
        return;
    }
    if (type == kGrowing) {
        const eng::Real grow = type_value_power * delta_current;
        // Growth follows the sign so that a mirrored copy widens too: -1 with a growth of 0.1
        // becomes -1.1, where plain addition would shrink it.
        image_xscale += sign_of(image_xscale) * grow;
        image_yscale += grow;
    }
    if (type == kSquashWave) {
        if (wavepow >= kWaveRest) {
            // The angle is read as radians after a degrees-to-radians turn
            // the other way round: a fast wobble.
            const eng::Real w = waveang * 180 / std::numbers::pi;
            // Both scales swing around 0.5, a quarter turn apart, and replace the ones given at
            // creation. With the default swing of 2 and angle 0 the first frame gets 0.5 and -1.5.
            image_xscale = 0.5 + wavepow * std::sin(w);
            image_yscale = 0.5 - wavepow * std::cos(w);
            // A turn of 0.01 becomes about 0.573 in the sine above, so a full swing takes about
            // eleven ticks.
            waveang += kWaveTurn * delta_current;
            // Once a frame, whatever the clock.
            wavepow -= wavepow / kWaveDecay;
        } else {
            // Each frame keeps 14/15 of the swing, so the default 2 falls below the rest limit
            // after about 111 frames; then the scales snap to 1.
            image_xscale = 1;
            image_yscale = 1;
            wavepow = 0;
        }
    }
}

void eff_afterimage_obj::on_end_step() {
    // The result is ignored, so losing the followed instance does not remove the afterimage; it
    // goes on until its alpha runs out.
    if (follow_check != -1) effect_follow(*this, follow_check, 0, 0);
    if (frame_sync != 1) return;
    const eng::Instance* source = eng::rt().world.get(creater_id);
    // Once the source is gone, the last copied sprite, frame and facing stay.
    if (source == nullptr) return;
    sprite_index = source->sprite_index.value();
    image_index = source->image_index;
    const auto& facing = effect_actor_reads().facing;
    // An actor's own facing takes precedence; if the hook is unset or gives no value, the sign of
    // the source's scale decides.
    const std::optional<eng::Real> actor_facing = facing ? facing(*source) : std::nullopt;
    const bool left = actor_facing.has_value() ? *actor_facing == -1 : source->image_xscale < 0;
    // Only the sign is replaced, so growth is kept: 1.2 facing left becomes -1.2.
    image_xscale = left ? -std::fabs(image_xscale) : std::fabs(image_xscale);
}

// The two draw events test opposite values of draw_gui, so one copy is painted in one layer only.
void eff_afterimage_obj::on_draw(eng::Gfx& g) {
    if (draw_gui == 0) draw_image(g);
}

void eff_afterimage_obj::on_draw_gui(eng::Gfx& g) {
    if (draw_gui == 1) draw_image(g);
}

// Blend mode and shader are state of g that outlasts this call, so both are put back at the end;
// otherwise later drawing would inherit them.
void eff_afterimage_obj::draw_image(eng::Gfx& g) const {
    if (blend_check == kAdditive) g.set_blend(eng::BlendMode::add);
    if (blend_check == kSubtractive) g.set_blend(eng::BlendMode::subtract);
    if (blend_check == kShader) colour_shader(g, eng::colour_blend(image_blend));
    if (type == kJitter) {
        auto& rng = g.rng();
        // Offsets are drawn anew for each copy and never stored, so the position and scales do not
        // drift. Each copy gets half the alpha: 0.8 is painted as two of 0.4.
        for (int copy = 0; copy < 2; ++copy) {
            const auto dx = static_cast<eng::Real>(rng.irandom_range(-kJitterPx, kJitterPx));
            const auto dy = static_cast<eng::Real>(rng.irandom_range(-kJitterPx, kJitterPx));
            const eng::Real sx = image_xscale + rng.random_range(-kJitterScale, kJitterScale);
            const eng::Real sy = image_yscale + rng.random_range(-kJitterScale, kJitterScale);
            g.draw_sprite_ext(sprite_index, image_index, x + dx, y + dy, sx, sy, image_angle,
                              image_blend, image_alpha / 2);
        }
    } else {
        g.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                          image_blend, image_alpha);
    }
    if (blend_check == kShader) plain_shader(g);
    g.set_blend(eng::BlendMode::normal);
}

// Also returns null when no runtime exists, so callers must check the result. Scales and angle
// come from the arguments, not from the source; alpha, the GUI flag and the wave's start values
// keep their defaults unless the caller sets them on the returned object.
eff_afterimage_obj* re_effect_afterimage_call(const eng::Instance& source, eng::Real x, eng::Real y,
                                              int type, eng::Real type_power, eng::Real xscale,
                                              eng::Real yscale, eng::Real alpha_decrease,
                                              eng::Real angle, eng::Colour colour, int blend,
                                              eng::Real depth_code, eng::InstId follow,
                                              int frame_sync) {
    if (!eng::has_rt() || source.sprite_index < 0) return nullptr;
    auto* a = eng::rt().world.create_depth<eff_afterimage_obj>(x, y, depth_of(depth_code));
    a->sprite_index = source.sprite_index.value();
    a->image_index = source.image_index;
    a->creater_id = source.id();
    a->type = type;
    a->type_value_power = type_power;
    a->image_xscale = xscale;
    a->image_yscale = yscale;
    a->image_alpha_decrease = alpha_decrease;
    a->image_angle = angle;
    a->image_blend = colour;
    a->blend_check = blend;
    a->follow_check = follow;
    a->frame_sync = frame_sync;
    return a;
}

}  // namespace vm
