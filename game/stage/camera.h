#pragma once

#include "engine/assets/assets.h"
#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// The one camera of a stage room, made by the stage controller when the room
// starts. It alone moves and sizes view 0, once per HUD tick (user event 1),
// so slow motion never slows it: it follows `camera_id` of the global record
// with a look-ahead to the side the followed actor faces, eases each axis on
// its own, keeps the view inside the room, lets a wave gate hold back the
// view's right edge, plays zoom requests on a smoothstep curve around the
// default zoom, and shakes by the global record's amplitudes. The view port
// keeps the display size; the view shows the base size / `zoom_current`.
//
// Its own position is the view's top-left corner, shake included, so that
// whatever follows it stays fixed on the screen.
class sys_camera final : public eng::Instance {
  public:
    // The base view size: the port size the window sizing set.
    eng::Real originalw = 0, originalh = 0;
    // This tick's target size and centre, and the eased centre and size.
    eng::Real vieww = 0, viewh = 0;
    eng::Real viewx = 0, viewy = 0;
    eng::Real vx = 0, vy = 0;
    eng::Real vw = 0, vh = 0;
    // Half the target size.
    eng::Real w_center = 0, h_center = 0;

    eng::Real zoom_current = 0.9;
    // The default zoom; every request's factor multiplies it.
    eng::Real zoom_d_current = 0.9;
    eng::Real zoom_target = 1;
    eng::Real zoom_previous = 1;
    // Progress 0..1 of the zoom animation; 1 is at rest.
    eng::Real zoom_animate = 1;
    eng::Real zoom_speed = 0.05;
    eng::Real zoom_recovery_speed = 0.05;
    // 1 while a held request runs: only another held one replaces it.
    int zoom_is_hold = 0;
    // HUD ticks left of the current request's hold; -1 none. A hold of 0
    // never ends.
    eng::Real time = -1;
    // The wave gate whose view hold applies (the wave manager names it), or -4.
    eng::InstId current_gate_id = eng::kNoone;
    // Shake phases, never reset between shakes.
    int shakecxc = 1;
    int shakecyc = 0;

    static void events(eng::EventTable<sys_camera>& e) { e.user(1, &sys_camera::camera_tick); }

    // Puts the view with its eased centre at (vx, vy): rounded, then kept
    // inside the room (a room narrower than the view shows its left edge).
    void place_view();

  protected:
    void on_create() override;

  private:
    void camera_tick();
    // Horizontal or vertical: the amplitude falls by 1 and is capped, the
    // phase runs 0, 1, 2; the offset is +amplitude at 0, -amplitude at 2.
    static eng::Real shake(eng::Real& amplitude, eng::Real cap, int& phase);
    void follow();
    void zoom_hold_tick();
};

// Mode 0 makes the instance the controlled actor and the camera's target and
// its return target, and puts the view on it at once (moved inward so that a
// view of the current target size lies inside the room). Nothing for another
// mode or an instance that does not exist.
void re_camera_control(int mode, eng::InstId instance);

// A zoom on the instance by `factor` x the default zoom, reached over `in`
// HUD ticks, held `hold` ticks from now, then back to the default over `out`.
// With `on_screen` 1 it counts only while the instance's box touches the
// view; while a held request runs only a held one (`held` 1) is taken.
void re_camera_zoom(eng::InstId instance, eng::Real hold, eng::Real factor, eng::Real in,
                    eng::Real out, int held, int on_screen);

// The display changed shape and the window fit has run: the camera's base
// size becomes the view size it set and the look-ahead follows the new
// aspect ratio; zoom and centre stay. Nothing without a camera.
void re_camera_refit();

// Whether the box shares area with view 0 as it stands now.
bool box_overlaps_view(const eng::BBox& box);

}  // namespace vm
