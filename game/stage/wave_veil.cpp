#include "game/stage/wave_veil.h"

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_stage.h"
#include "game/stage/camera.h"

namespace vm {

namespace {

// In front of the map and whatever stands on it.
constexpr eng::Real kVeilDepth = -1000;

}  // namespace

parent_wave_veil::parent_wave_veil() {
    depth = kVeilDepth;
}

stg_gate_veil_r::stg_gate_veil_r() {
    sprite_index = kVeilBoxSprite;
}

void stg_gate_veil_r::on_draw(eng::Gfx& g) {
    if (box_overlaps_view(bbox())) g.draw_self(*this);
}

// The stretch runs to the view's right and bottom coordinates from (x, 0),
// which always reaches past both edges of the view.
void stg_gate_veil_right::on_draw(eng::Gfx& g) {
    const eng::View& v = eng::rt().rooms.view();
    const eng::Real right = v.x + v.w;
    if (x > right) return;
    g.draw_sprite_stretched_ext(kVeilSprite, 0, x, 0, right, v.y + v.h, eng::kBlack, image_alpha);
}

}  // namespace vm
