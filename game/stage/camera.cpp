/*
 * Turns the followed instance, the zoom request and the shake amplitudes into the place and size
 * of view 0. A tick computes a target centre and size, eases the current ones toward it, writes
 * the rounded result into the view and adds the shake last. The free functions find the camera
 * through camera() and set its fields: a zoom request plays out over later ticks, while a retarget
 * or a refit also places the view at once. The followed id, look-ahead, easing divisors and
 * amplitudes are shared through the global record.
 */
#include "game/stage/camera.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage/wave_gate.h"

namespace vm {

namespace {

constexpr eng::Real kLookAhead = 30;  // times the display's aspect ratio

// The centre keeps a view of `size` inside [0, room): the low edge first,
// else the high one. In a room smaller than the view the placed view is put
// right again (keep_edge_inside).
eng::Real keep_centre_inside(eng::Real centre, eng::Real size, eng::Real room) {
    const eng::Real half = size / 2;
    if (centre - half < 0) return half;
    // A view 1000 wide centred on 1200 in a room of 1500 would end at 1700, so the centre comes
    // back as 1000.
    if (centre - half + size >= room) return room - half;
    return centre;
}

// The view's edge keeps inside [0, room); a view larger than the room starts at 0.
eng::Real keep_edge_inside(eng::Real edge, eng::Real size, eng::Real room) {
    if (edge + size >= room) edge = room - size;
    // The low edge is applied last so that it wins: a view of 1000 in a room of 800 gets -200 from
    // the line above, then 0 here.
    return std::max<eng::Real>(edge, 0);
}

sys_camera* camera() {
    if (!eng::has_rt() || eng::type_of<sys_camera>() == eng::kNoType) return nullptr;
    return eng::rt().world.first<sys_camera>();
}

}  // namespace

void sys_camera::on_create() {
    global2& g = g2();
    g.camera_id = eng::kNoone;
    g.camera_id_orig = eng::kNoone;
    g.char_watch_leftright = 0;
    g.char_watch_updown = 0;
    g.leftright_viewrange = kLookAhead * g.add_ratio;
    g.updown_viewrange = kLookAhead * g.add_ratio;
    // These are divisors, so a larger value is slower and 0 is not allowed: with 150 pixels to go,
    // the centre moves 10 across or 15 up or down in one tick.
    g.leftright_viewmovespeed = 15;
    g.updown_viewmovespeed = 10;
    g.shakescreen_x = 0;
    g.shakescreen_y = 0;
    g.max_shakescreen_x = 40;
    g.max_shakescreen_y = 40;

    const eng::View& v = eng::rt().rooms.view();
    originalw = v.w;
    originalh = v.h;
    vieww = vw = originalw;
    viewh = vh = originalh;
    w_center = originalw / 2;
    h_center = originalh / 2;
    viewx = vx = v.x;
    viewy = vy = v.y;
}

// Lowers the caller's amplitude in place, so a shake dies out by itself. An amplitude of 20
// entering at phase 0 gives offsets 0, -18 and +17 over the next three ticks.
eng::Real sys_camera::shake(eng::Real& amplitude, eng::Real cap, int& phase) {
    if (amplitude > 0) amplitude = std::min(amplitude - 1, cap);
    if (++phase == 3) phase = 0;
    if (phase == 0) return amplitude;
    if (phase == 2) return -amplitude;
    return 0;
}

void sys_camera::camera_tick() {
    global2& g = g2();
    const eng::Real shake_x = shake(g.shakescreen_x, g.max_shakescreen_x, shakecxc);
    const eng::Real shake_y = shake(g.shakescreen_y, g.max_shakescreen_y, shakecyc);

    if (zoom_animate < 1) {
        zoom_animate = std::min<eng::Real>(zoom_animate + zoom_speed, 1);
        const eng::Real a = zoom_animate;
        // The curve starts and ends flat: progress 0.25 covers about 16% of the way and 0.5 covers
        // half. The clamp to 1 above makes the last step land on zoom_target.
        zoom_current = zoom_previous + (zoom_target - zoom_previous) * (3 * a * a - 2 * a * a * a);
    }
    // Dividing means a zoom below 1 shows more: at 0.9 a base width of 900 gives a view of 1000.
    // zoom_current must stay above 0.
    vieww = originalw / zoom_current;
    viewh = originalh / zoom_current;

    // Needs this tick's vieww and viewh, since its room and gate limits are worked out from half
    // of them.
    follow();

    vw += (vieww - vw) / 2;
    vh += (viewh - vh) / 2;
    vx += (viewx - vx) / g.leftright_viewmovespeed;
    vy += (viewy - vy) / g.updown_viewmovespeed;
    place_view();

    eng::View& v = eng::rt().rooms.view();
    // Added after the room limits, so a shake may push the view past the room's edge. It does not
    // build up, because place_view sets the position afresh from vx and vy each tick.
    v.x += shake_x;
    v.y += shake_y;
    x = v.x;
    y = v.y;

    zoom_hold_tick();
}

// The target centre: the followed instance with its look-ahead, kept inside
// the room, and held back by the named gate after the room limit, so the
// hold wins.
void sys_camera::follow() {
    const global2& g = g2();
    eng::Runtime& r = eng::rt();
    // When the followed instance is gone, viewx and viewy keep their last values and the camera
    // rests there.
    if (const eng::Instance* target = r.world.get(g.camera_id)) {
        viewx = target->x + g.leftright_viewrange * g.char_watch_leftright;
        viewy = target->y + g.updown_viewrange * g.char_watch_updown;
    }
    const auto room_w = static_cast<eng::Real>(r.rooms.width());
    const auto room_h = static_cast<eng::Real>(r.rooms.height());
    w_center = vieww / 2;
    viewx = keep_centre_inside(viewx, vieww, room_w);
    if (const auto* gate = r.world.get<parent_wave_gate>(current_gate_id)) {
        const eng::Real limit = gate->x + gate->gate_view_hold_dir;
        // With the limit at 2100 and a view 1000 wide, the centre stops at 1600. Only a positive
        // hold counts, and the max keeps the left edge from going below 0.
        if (gate->gate_view_hold_dir > 0 && viewx + w_center > limit)
            viewx = std::max(w_center, limit - w_center);
    }
    h_center = viewh / 2;
    viewy = keep_centre_inside(viewy, viewh, room_h);
}

void sys_camera::place_view() {
    eng::Rooms& rooms = eng::rt().rooms;
    eng::View& v = rooms.view();
    v.w = eng::round_nearest(vw);
    v.h = eng::round_nearest(vh);
    v.x = keep_edge_inside(eng::round_nearest(vx - vw / 2), v.w, rooms.width());
    v.y = keep_edge_inside(eng::round_nearest(vy - vh / 2), v.h, rooms.height());
}

void sys_camera::zoom_hold_tick() {
    if (time <= 0) return;
    time -= 1;
    if (time > 0) return;
    g2().camera_id = g2().camera_id_orig;
    zoom_target = zoom_d_current;
    // The way back starts from the zoom reached so far, so a hold shorter than the zoom-in turns
    // round without a jump.
    zoom_speed = zoom_recovery_speed;
    zoom_previous = zoom_current;
    zoom_animate = 0;
    zoom_is_hold = 0;
}

void re_camera_refit() {
    sys_camera* cam = camera();
    if (cam == nullptr) return;
    global2& g = g2();
    const eng::View& v = eng::rt().rooms.view();
    cam->originalw = v.w;
    cam->originalh = v.h;
    // The eased size is set together with the target, so the new shape shows at once instead of
    // easing in.
    cam->vw = cam->vieww = cam->originalw / cam->zoom_current;
    cam->vh = cam->viewh = cam->originalh / cam->zoom_current;
    g.leftright_viewrange = kLookAhead * g.add_ratio;
    g.updown_viewrange = kLookAhead * g.add_ratio;
    cam->place_view();
}

void re_camera_control(int mode, eng::InstId instance) {
    if (mode != 0 || !eng::has_rt()) return;
    eng::Runtime& r = eng::rt();
    const eng::Instance* target = r.world.get(instance);
    if (target == nullptr) return;
    global2& g = g2();
    // Set before the camera check, so the instance becomes the controlled one even without a
    // camera.
    g.interface_id = g.camera_id = g.camera_id_orig = instance;
    sys_camera* cam = camera();
    if (cam == nullptr) return;
    cam->vx = keep_centre_inside(target->x, cam->vieww, r.rooms.width());
    cam->vy = keep_centre_inside(target->y, cam->viewh, r.rooms.height());
    cam->place_view();
    cam->x = r.rooms.view().x;
    cam->y = r.rooms.view().y;
}

void re_camera_zoom(eng::InstId instance, eng::Real hold, eng::Real factor, eng::Real in,
                    eng::Real out, int held, int on_screen) {
    sys_camera* cam = camera();
    if (cam == nullptr) return;
    eng::Runtime& r = eng::rt();
    if (on_screen >= 1) {
        const eng::Instance* inst = r.world.get(instance);
        if (inst == nullptr) return;
        const eng::BBox b = inst->bbox();
        const eng::View& v = r.rooms.view();
        const bool touches =
            b.right >= v.x && b.bottom >= v.y && b.top <= v.y + v.h && b.left <= v.x + v.w;
        if (!touches) return;
    }
    if (cam->zoom_is_hold >= 1 && held < 1) return;
    // camera_id_orig is left alone: it is where zoom_hold_tick returns to.
    g2().camera_id = instance;
    // Taken from the default zoom, not the current one, so repeated requests don't compound:
    // factor 1.1 always aims at 0.99 while the default is 0.9.
    cam->zoom_target = factor * cam->zoom_d_current;
    cam->zoom_speed = 1 / in;
    cam->zoom_recovery_speed = 1 / out;
    cam->time = hold;
    cam->zoom_previous = cam->zoom_current;
    cam->zoom_animate = 0;
    cam->zoom_is_hold = held;
}

// The comparisons are strict, so a box that only touches the view's edge does not count, unlike in
// the on_screen test of re_camera_zoom.
bool box_overlaps_view(const eng::BBox& box) {
    const eng::View& v = eng::rt().rooms.view();
    return box.right > v.x && box.left < v.x + v.w && box.bottom > v.y && box.top < v.y + v.h;
}

}  // namespace vm
