/*
 * Carries the game from one room to the next by way of the loading room. re_room_change creates a
 * sys_screen_fade_in, whose destruction stores its target in global2.next_room and goes to
 * kRoomLoading. There sys_preload reads next_room, draws the textures that room needs under a
 * black cover, waits, and enters it. The wait is long or short by global2.preload_check, which has
 * to be set before the loading room starts. The display fitting, a delayed user event and the
 * texture-flush bounce live here too.
 */
#include "game/core/room_change.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "engine/world/world.h"
#include "game/core/global2.h"
#include "game/core/hooks.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

// The current character's pose with its weapon, from the data tables.
void weapon_sprites(std::string_view code) {
    // The hook may be unset, and then the sprites stay as they are.
    if (core_hooks().re_pc_get_weapon_spr != nullptr) core_hooks().re_pc_get_weapon_spr(code);
}

// The design shape is 800 by 480, a ratio of 5:3. The height is kept on every display and the
// width is stretched from here.
constexpr eng::Real kDesignW = 800;
constexpr eng::Real kDesignH = 480;
// Displays taller than this render 480 lines off screen and are scaled up.
constexpr int kDirectDrawMaxLines = 720;
// 0xCCCCCC: the three channels are equal, so the byte order of a colour does not matter here.
constexpr eng::Colour kLightGrey = 13421772;

// Both waits are in the units of delta_hud_current, which on_step takes off the time.
constexpr eng::Real kStageLoadWait = 60;
constexpr eng::Real kQuickPassWait = 5;

int sprite(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

// Running and standing poses of characters 0-2.
constexpr std::array<std::string_view, 3> kRunPose = {"pc_0_2_spr", "spr_pc_1_2", "spr_pc_2_2"};
// Indexed by character like kRunPose. draw_pose checks its index against kRunPose alone, so the
// two arrays must stay the same length.
constexpr std::array<std::string_view, 3> kStandPose = {"pc_0_0_spr", "spr_pc_1_0", "spr_pc_2_0"};

// The act backgrounds warmed for each act's rooms.
constexpr std::array<std::array<std::string_view, 3>, 4> kActArt = {{
    {"back_0_bg", "bg_act1_tile_0", ""},
    {"bg_act2_back0", "bg_act2_tile_0", ""},
    {"bg_act3_back1", "bg_act3_tile_0", ""},
    {"bg_act4_tile0", "bg_act4_bg1", "bg_act4_bg0"},
}};
constexpr std::array<std::string_view, 5> kInterfaceArt = {"i_keypad_attack_spr",
                                                           "i_info_mobhp_spr", "i_info_combo_spr",
                                                           "spr_hud_bar", "i_border_tb_spr"};

// Puts the alpha back to 1 but leaves the colour set, so whoever draws next must choose a colour
// of its own.
void draw_cover(eng::Gfx& g, eng::Real x2, eng::Real y2, eng::Colour colour, eng::Real alpha) {
    g.reset_shader();
    g.set_colour(colour);
    g.set_alpha(alpha);
    g.draw_rectangle(0, 0, x2, y2, false);
    g.set_alpha(1);
}

void draw_fade(eng::Gfx& g, const eng::Instance& fade) {
    const global2& gl = g2();
    draw_cover(g, gl.device_gui_w, gl.device_gui_h, fade.image_blend, fade.image_alpha);
}

}  // namespace

sys_screen_fade_in* re_room_change(int room, int force) {
    eng::Runtime& r = eng::rt();
    eng::World& w = r.world;
    if (!r.rooms.exists(room)) {
        // A target no room has would leave the game in the loading room.
        const int lobby = g2().room_lobby;
        eng::log_debug(eng::str::cat(
            {"re_room_change: no room ", std::to_string(room), ", going to the lobby"}));
        // With no lobby to fall back on there is no fade, and the game stays where it is. The
        // caller gets null, as it does for a request ignored below.
        if (room == lobby || !r.rooms.exists(lobby)) return nullptr;
        room = lobby;
    }
    if (auto* running = w.first<sys_screen_fade_in>()) {
        if (force != 1) return nullptr;
        // Ends it as if it had finished: its room is the one the game goes to.
        running->instance_destroy();
    }
    auto* fade = w.create<sys_screen_fade_in>(0, 0);
    // Set after creation, which is early enough because the fade reads room_move when it is
    // destroyed.
    fade->room_move = room;
    return fade;
}

// Works from the display's ratio at a fixed height of 480. A 1920 by 1080 display has the ratio
// 1.778, which gives 800 / (1.667 / 1.778) = 853 for the width.
void re_window_resize() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    const eng::SizeI display = r.os.display_size();
    // A display without a size would divide by zero below, so the last fitted sizes are kept.
    if (display.w <= 0 || display.h <= 0) return;
    g.add_ratio = static_cast<eng::Real>(display.w) / display.h;
    g.device_w = eng::round_nearest(kDesignW / ((kDesignW / kDesignH) / g.add_ratio));
    g.device_h = kDesignH;
    const int w = static_cast<int>(g.device_w), h = static_cast<int>(g.device_h);
    r.gfx.set_gui_size(w, h);
    // The fades cover the GUI layer by these two values, so they are read back after the size is
    // set.
    g.device_gui_w = r.gfx.gui_width();
    g.device_gui_h = r.gfx.gui_height();
    // At 1080 lines the game draws to an 853 by 480 surface that is scaled up. At exactly 720
    // lines the other branch runs and the surface is switched off.
    if (display.h > kDirectDrawMaxLines) {
        r.gfx.display_reset(0, false);
        r.gfx.set_app_surface_enabled(true);
        r.gfx.set_app_surface_drawn(true);
        r.gfx.resize_app_surface(w, h);
    } else {
        r.gfx.resize_app_surface(display.w, display.h);
        r.gfx.set_app_surface_enabled(false);
    }
    // View and port get the same size, so one unit of the room is one unit of the port.
    eng::View& v = r.rooms.view();
    v.w = w, v.h = h;
    v.port_w = w, v.port_h = h;
}

// --- fades ---

sys_screen_fade_in::sys_screen_fade_in() {
    image_alpha = 0;
    image_blend = eng::kBlack;
}

void sys_screen_fade_in::on_step() {
    // At fade_speed 0.1 and a delta of 1 the alpha gains 0.1 a step, so the fade takes about
    // eleven steps to pass 1.
    image_alpha += fade_speed * delta_hud_current;
    if (image_alpha > 1) instance_destroy();
}

// The change of room hangs on the destruction and not on the last step, so a fade cut short by a
// forced request leads to the loading room just as a finished one does.
void sys_screen_fade_in::on_destroy() {
    // Must be in place before the loading room starts, since sys_preload picks its textures by
    // next_room as it is created.
    g2().next_room = room_move;
    if (core_hooks().pause_overlay_remove != nullptr) core_hooks().pause_overlay_remove();
    eng::rt().rooms.goto_room(kRoomLoading);
}

void sys_screen_fade_in::on_room_end() {
    // Drops the textures of the room being left before the loading room draws the next set.
    eng::rt().gfx.flush_textures();
}

void sys_screen_fade_in::on_draw_gui(eng::Gfx& g) {
    draw_fade(g, *this);
}

sys_screen_fade_out::sys_screen_fade_out() {
    image_alpha = 1;
    image_blend = eng::kBlack;
}

void sys_screen_fade_out::on_step() {
    // Runs the other way from the fade to black: the alpha falls from 1 and the instance goes once
    // nothing of the cover is left.
    image_alpha -= fade_speed * delta_hud_current;
    if (image_alpha <= 0) instance_destroy();
}

void sys_screen_fade_out::on_draw_gui(eng::Gfx& g) {
    draw_fade(g, *this);
}

// --- loading room ---

void sys_preload::on_create() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    // Has to come before the centre is worked out below, because it sets the size of the view.
    re_window_resize();
    r.input.clear();
    r.rng.reseed();
    r.set_draw_enabled(true);
    r.world.create<sys_screen_fade_out>(0, 0);

    // An act has 18 map rooms (6 stages of 3 maps), counted from room 13. Room 40 lies in 31 to 48
    // and sets the flag of act 2; a room outside 13 to 84 sets none.
    const int next = g.next_room;
    preload_tex_act1 = next >= 13 && next <= 30 ? 1 : 0;
    preload_tex_act2 = next >= 31 && next <= 48 ? 1 : 0;
    preload_tex_act3 = next >= 49 && next <= 66 ? 1 : 0;
    preload_tex_act4 = next >= 67 && next <= 84 ? 1 : 0;
    // A stage load also warms the character, the effects and the interface. Otherwise
    // preload_tex_pc keeps its -1, which the drawing code takes as no character.
    if (g.preload_check == 1) {
        preload_tex_pc = sv_get(sv_char);
        preload_tex_eff = 1;
        preload_tex_ingame_inter = 1;
    }

    load_done = 0;
    center_x = r.rooms.view().w / 2;
    center_y = r.rooms.view().h / 2;
    const __localize& text = loc();
    tip_string = text.LANG_TIP[static_cast<int>(r.rng.irandom(text.LANG_TIP_COUNT))];
    // The frame index that this advances picks the frame of the pose and also drives the pulse of
    // the waiting text.
    image_speed = 0.25;
    r.gfx.flush_textures();
    // Starts a chain: alarm 0 runs show, which sets alarm 1, which runs start_wait. Until then
    // time is -1 and on_step does nothing.
    alarm[0] = 1;
}

void sys_preload::show() {
    shown = true;
    // Code "2" goes with the running poses, whose names in kRunPose carry the same number.
    if (preload_tex_pc >= 0) weapon_sprites("2");
    alarm[1] = 1;
}

void sys_preload::start_wait() {
    time = g2().preload_check == 1 ? kStageLoadWait : kQuickPassWait;
}

void sys_preload::on_step() {
    // Stops both before start_wait has set the time and after it has run out, so the room is
    // entered from here once and not again on later steps.
    if (time <= 0) return;
    time -= delta_hud_current;
    global2& g = g2();
    eng::Rooms& rooms = eng::rt().rooms;
    if (time > 0) {
        // The next room's level is read during the wait, a part a frame, so
        // that the frame that enters it has little left to do.
        rooms.load_ahead(g.next_room);
        return;
    }
    if (g.preload_check == 1) {
        load_done = 1;
        if (preload_tex_pc >= 0) {
            weapon_sprites("0");
            image_speed = 0.12;
        }
    }
    // Cleared as the wait ends, so the next pass through the loading room is a quick one unless
    // the flag is set again.
    g.preload_check = 0;
    // A room that cannot be entered (its level did not load) has said why in
    // the log; the game goes on in the lobby instead.
    if (!rooms.goto_room(g.next_room) && g.next_room != g.room_lobby) {
        eng::log_debug(eng::str::cat({"loading: room ", std::to_string(g.next_room),
                                      " cannot be entered, going to the lobby"}));
        // next_room is corrected along with the change, so it names the room the game really goes
        // to. The test above keeps a lobby that fails from being tried twice.
        g.next_room = g.room_lobby;
        rooms.goto_room(g.next_room);
    }
}

// Drawing a sprite once is what gets its texture loaded, so position and look do not matter.
// on_draw_gui paints black over the result in the same frame.
void sys_preload::draw_warm_up(eng::Gfx& g) const {
    if (preload_tex_pc >= 0)
        g.draw_sprite_ext(sprite("shadow_spr"), 0, 0, 0, 1.7, 1.7, 0, eng::kWhite, 0.75);
    if (preload_tex_eff == 1) g.draw_sprite(sprite("eff_slash_01_spr"), 0, 0, 0);
    if (preload_tex_ingame_inter == 1) {
        for (std::string_view name : kInterfaceArt) g.draw_sprite(sprite(name), 0, 0, 0);
        const global2& gl = g2();
        // The number fonts are warmed by drawing every digit once with each of them.
        for (int font :
             {gl.normal_number_fnt, gl.heal_number_fnt, gl.mpheal_number_fnt, gl.damage_number_fnt,
              gl.skill_number_fnt, gl.combo_number_fnt, gl.item_number_fnt, gl.exp_number_fnt}) {
            g.set_font(font);
            g.draw_text(0, 0, "1234567890");
        }
    }
    const std::array<int, 4> acts = {preload_tex_act1, preload_tex_act2, preload_tex_act3,
                                     preload_tex_act4};
    for (std::size_t a = 0; a < acts.size(); ++a) {
        if (acts[a] != 1) continue;
        for (std::string_view name : kActArt[a])
            if (!name.empty()) g.draw_sprite(sprite(name), 0, 0, 0);
    }
}

void sys_preload::draw_pose(eng::Gfx& g) const {
    const global2& gl = g2();
    // A negative character turns into a huge unsigned number, so the one comparison below rejects
    // values on both sides of the range.
    const auto c = static_cast<std::size_t>(preload_tex_pc);
    if (c >= kRunPose.size()) return;
    const eng::Real px = center_x, py = center_y - 35;
    // An equipment sprite of -1 means there is nothing to draw for that layer.
    auto layer = [&](int spr) {
        if (spr != -1) g.draw_sprite_ext(spr, image_index, px, py, 0.5, 0.5, 0, eng::kWhite, 1);
    };
    g.set_shader(gl.shader_color);
    g.set_uniform_f(eng::UniformId{gl.shader_color, gl.ublend}, {1, 1, 1, 1});
    // The order of the calls is the depth. Character 0 has one weapon layer behind the body and
    // one in front, character 1 has one in front, and character 2 has none.
    if (c == 0) layer(gl.equip_spr_w[0][0]);
    layer(sprite(load_done == 1 ? kStandPose[c] : kRunPose[c]));
    if (c == 0) layer(gl.equip_spr_w[0][1]);
    if (c == 1) layer(gl.equip_spr_w[1][1]);
    // The shadow and the texts that follow must not go through the colour shader.
    g.set_shader(gl.shader_bypass);
}

void sys_preload::draw_wait_text(eng::Gfx& g, eng::Real text_y) const {
    const __localize& text = loc();
    eng::TextOpts o;
    o.corners = true;
    o.corner = {eng::kWhite, eng::kWhite, kLightGrey, kLightGrey};
    if (load_done == 1) {
        o.xscale = o.yscale = 1.4;
        o.alpha = 1;
        g.draw_text_ext(center_x, text_y, text.LANG_TOUCHSCREEN, o);
    } else {
        o.xscale = o.yscale = 1.2;
        // The alpha swings with the frame index: 0 at index 0, and 0.5 at 7.5, where the angle is
        // 30 degrees. The absolute value keeps it from turning negative.
        o.alpha = std::abs(eng::dsin(4 * image_index));
        g.draw_text_ext(center_x, text_y, text.LANG_POPUP_DEC[41], o);
    }
}

void sys_preload::on_draw_gui(eng::Gfx& g) {
    if (!shown) return;
    const global2& gl = g2();
    // The warm-up must come before the cover, and the cover before anything the player is meant to
    // see.
    draw_warm_up(g);
    draw_cover(g, gl.device_w, gl.device_h, eng::kBlack, 1);
    // A quick pass shows plain black, without pose, texts or tip.
    if (gl.preload_check != 1) return;

    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    // The cover has left black as the drawing colour.
    g.set_colour(eng::kWhite);
    g.set_font(gl.FONT_16);
    const int shadow = sprite("sys_dec_shadow_spr");
    if (preload_tex_pc >= 0) {
        draw_pose(g);
        g.draw_sprite_ext(shadow, 0, center_x, center_y + 35, 10, 1.5, 0, eng::kWhite, 0.2);
        draw_wait_text(g, center_y + 35);
    } else {
        g.draw_sprite_ext(shadow, 0, center_x, center_y, 8, 1.5, 0, eng::kWhite, 0.2);
        draw_wait_text(g, center_y);
    }

    const eng::View& v = eng::rt().rooms.view();
    g.set_font(gl.FONT_12);
    g.draw_sprite_ext(shadow, 0, center_x, v.h - 70, 24, 1.5, 0, eng::kWhite, 0.3);
    eng::TextOpts tip;
    // Leaves 80 units free on either side of the centred tip: a view 853 wide wraps at 693.
    tip.wrap = v.w - 160;
    tip.xscale = tip.yscale = 1.2;
    g.draw_text_ext(center_x, v.h - 70, tip_string, tip);
    // The alignment stays set in the drawing state, so it is put back for whatever draws next.
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

// --- deferred user event ---

void event_countdown::on_step() {
    // With the default time of 0 the countdown is idle: it neither fires nor goes away until its
    // owner sets a time above 0.
    if (time <= 0) return;
    time -= delta_hud_current;
    if (time > 0) return;
    // The target is looked up when the time is up, not when the countdown is made.
    eng::rt().world.user_event_target(target_id, event_id);
    instance_destroy();
}

// --- texture-flush bounce ---

event_textureclean::event_textureclean() {
    // The instance has to outlive two changes of room, since its alarms bring the game back and
    // end the bounce.
    persistent = true;
}

void event_textureclean::start() {
    // A second start would record the flush room as the room to return to.
    if (flush_start == 1) return;
    eng::Runtime& r = eng::rt();
    flush_start = 1;
    r.set_draw_enabled(false);
    // Alarm 0 goes back one tick from now and alarm 1 finishes one tick after that, so finish must
    // stay the later of the two.
    alarm[0] = 1;
    alarm[1] = 2;
    // The room has to be persistent before it is left, or it would not be found again as it was.
    event_user(1);
    r.gfx.flush_textures();
    // Read before goto_room, while the room to come back to is still the current one.
    return_room = r.rooms.current();
    r.rooms.goto_room(kRoomFlush);
}

void event_textureclean::keep_room() {
    eng::rt().rooms.set_persistent(true);
}

void event_textureclean::release_room() {
    // Acts on the current room, so it belongs after the return. finish calls it through user event
    // 2.
    eng::rt().rooms.set_persistent(false);
}

void event_textureclean::go_back() {
    eng::rt().rooms.goto_room(return_room);
}

void event_textureclean::finish() {
    flush_start = 0;
    // Drawing was off since start, which hides the stay in the flush room.
    eng::rt().set_draw_enabled(true);
    event_user(2);
    instance_destroy();
}

bool texture_clean_running() {
    // Without a runtime the answer is false, so the question may also be asked before one exists
    // or after it is gone.
    return eng::has_rt() && eng::rt().world.exists_type(eng::type_of<event_textureclean>());
}

}  // namespace vm
