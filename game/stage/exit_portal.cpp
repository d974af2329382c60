/*
 * Draws the exit portal with its ring, sparks and bobbing arrow, and a pointer toward it while it
 * is out of view. The portal starts invisible; re_exit_portal_show reveals it and stores the room
 * in goto_map. One phase, advanced in on_draw, drives the whole animation, so it moves on with
 * each draw.
 */
#include "game/stage/exit_portal.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sprites_exits.h"
#include "game/assets/sprites_hud.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/effects/effect_particle.h"
#include "game/stage/camera.h"

namespace vm {

namespace {

constexpr eng::Colour kRingColour = 16724736;
constexpr eng::Colour kPointerColour = 16750848;
constexpr eng::Real kRingScale = 1.2;
// At 70 degrees the ring appears about a third as high as it is wide (cos 70 is about 0.34).
constexpr eng::Real kRingTilt = 70;
// Degrees of spin per unit of phase.
constexpr eng::Real kRingSpin = 5;
// At 5 degrees per unit this turns the ring 1 degree per draw, a full turn in 360 draws.
constexpr eng::Real kPhaseStep = 0.2;
constexpr int kSoundCodeShown = 19;
constexpr int kSparkType = 0;
constexpr int kSparkCount = 15;
constexpr int kRingSparkType = 106;
constexpr int kCoreSparkType = 108;
constexpr int kFloatSparkType = 107;

// The ring lies on the floor: spun in its own plane, then tilted back about
// the horizontal axis, which the flat projection shows as a squashed ellipse.
void draw_ring(eng::Gfx& g, eng::Real x, eng::Real y, eng::Real spin, eng::Real alpha) {
    const eng::Mat4 saved = g.transform();
    const eng::Mat4 place = eng::Mat4::build(x, y, 0, kRingTilt, 0, 0, 1, 1, 1);
    const eng::Mat4 turn = eng::Mat4::build(0, 0, 0, 0, 0, spin, kRingScale, kRingScale, 1);
    // The turn acts first and the tilt after it; swapped, the squashed ellipse itself would
    // rotate. The saved transform is put back below so that later drawing is not tilted.
    g.set_transform(saved * place * turn);
    g.draw_sprite_ext(kPortalRingSprite, 0, 0, 0, 1, 1, 0, kRingColour, alpha);
    g.set_transform(saved);
}

// While the HUD shows and the portal is out of sight, a pointer at the
// controlled actor turns toward it.
void draw_pointer(eng::Gfx& g, const entity_warp_point& portal) {
    eng::Runtime& rt = eng::rt();
    const global2& gl = g2();
    if (gl.interface_view != 2) return;
    const eng::Instance* hud = rt.world.get(gl.sys_interface_id);
    if (hud == nullptr || !hud->visible) return;
    const eng::Instance* actor = rt.world.get(gl.interface_id);
    if (actor == nullptr || box_overlaps_view(portal.bbox())) return;
    const int pointer = rt.assets.find_sprite("i_info_laststand_spr");
    if (pointer < 0) return;
    const eng::Real angle = eng::point_direction(actor->x, actor->y, portal.x, portal.y);
    g.draw_sprite_ext(pointer, 0, actor->x, actor->y, 1, 1, angle, kPointerColour, 1);
}

}  // namespace

entity_warp_point::entity_warp_point() {
    sprite_index = kPortalSprite;
    visible = false;
}

void entity_warp_point::on_draw(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    // With additive blending the second, identical pass brightens the ring.
    for (int i = 0; i < 2; ++i) draw_ring(g, x, y, phase * kRingSpin, image_alpha);
    g.set_blend(eng::BlendMode::normal);

    re_effect_particle(kRingSparkType, 0, -20, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    re_effect_particle(kCoreSparkType, 0, -5, x, x, y, y, kRegionEllipse, kSpreadGaussian);
    re_effect_particle(kFloatSparkType, 0, -10, x - 60, x + 60, y - 20, y + 20, kRegionEllipse,
                       kSpreadGaussian);

    // Fade and bob share a period of about 45 draws: the arrow is invisible at its lowest point, y
    // - 25, and fully shown at its highest, y - 75.
    const eng::Real blink = 0.5 - 0.5 * std::cos(0.7 * phase);
    g.draw_sprite_ext(kGuideArrowSprite, 0, x, y - 75 + 50 * std::abs(std::cos(0.35 * phase)), 1, 1,
                      180, eng::kWhite, blink);
    g.draw_sprite_ext(kInfoGoSprite, 0, x, y - 175, 1, 1, 0, eng::kWhite, blink);
    phase += kPhaseStep;
    draw_pointer(g, *this);
}

void re_exit_portal_show(entity_warp_point& portal, int room) {
    // A held request, so for its 60 ticks a zoom that isn't held cannot replace it. on_screen is 0
    // because the portal may well be out of view when it appears.
    re_camera_zoom(portal.id(), 60, 1.1, 24, 24, 1, 0);
    portal.visible = true;
    // The camera takes 1 off per tick, so this shake is over after 20 ticks.
    g2().shakescreen_y = 20;
    re_sound_control(&portal, kSoundCodeShown, 0, 1);
    const eng::BBox box = portal.bbox();
    re_effect_particle(kSparkType, 0, kSparkCount, box.left, box.right, box.bottom, box.bottom,
                       kRegionEllipse, kSpreadGaussian);
    portal.goto_map = room;
}

}  // namespace vm
