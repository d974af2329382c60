/*
 * Runs the developer tool: one persistent instance that polls hot keys and the mouse every step
 * and turns them into cheats, spawns, room jumps and views. One-off commands act at once from
 * keys(), partly through the same developer operations the debug windows use. Several lasting ones
 * set a flag instead, which on_step, on_end_step and on_draw_gui apply again each frame, so
 * instances created later are covered too. The player is looked up afresh each time, and what
 * needs it is skipped when there is none. devtools_install_tool only registers a start hook, which
 * then creates the tool.
 */
#include "game/devtools/debug_tool.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "engine/world/path_grid.h"
#include "game/actors/actor.h"
#include "game/actors/attack_box.h"
#include "game/actors/equipment_layer.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/utilities.h"
#include "game/core/value_store.h"
#include "game/devtools/debug_menu.h"
#include "game/devtools/dev_ops.h"
#include "game/effects/boss_marker.h"
#include "game/effects/screen_passes.h"
#include "game/items/item_create.h"
#include "game/stage/entity_dummy.h"
#include "game/stage/modes.h"
#include "game/stage/result.h"
#include "game/stage/spawn_point.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/stage_ui/hud_hpbar.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/widgets/tooltip.h"
#include "game/widgets/zui_main.h"

namespace vm {

namespace {

// The hot keys: the platform's virtual-key codes.
namespace key {
constexpr int enter = 13;
constexpr int escape = 27;
constexpr int page_up = 33;
constexpr int page_down = 34;
constexpr int end = 35;
constexpr int home = 36;
constexpr int insert = 45;
constexpr int digit0 = 48;
// Digits 4, 5 and 6 are reached as this code plus the character number 0 to 2, so 53 and 54 are
// taken as well.
constexpr int digit4 = 52;
constexpr int digit7 = 55;
constexpr int digit8 = 56;
constexpr int digit9 = 57;
constexpr int numpad0 = 96;
constexpr int numpad1 = 97;
constexpr int numpad2 = 98;
constexpr int numpad3 = 99;
constexpr int numpad4 = 100;
constexpr int numpad5 = 101;
constexpr int numpad6 = 102;
constexpr int numpad7 = 103;
constexpr int numpad8 = 104;
constexpr int numpad9 = 105;
constexpr int numpad_multiply = 106;
constexpr int numpad_divide = 111;
// The developer windows (the keys are this build's own choice).
constexpr int f2 = 113;
constexpr int f3 = 114;
constexpr int f5 = 116;
constexpr int f6 = 117;
}  // namespace key

constexpr int kGridPassesPerFrame = 5;
constexpr eng::Real kOrbExperience = 100;
// The tile layers of a room: 999999 and 1000000 to 1000007, front to back
// in the order the baker takes them.
constexpr std::array<eng::Real, 9> kTileDepths = {1000007, 1000006, 1000005, 1000004, 1000003,
                                                  1000002, 1000001, 1000000, 999999};
constexpr eng::Real kBakeStep = 32;
constexpr eng::Real kBakeDepth = 1000000;
constexpr int kAllyAi = 10;
constexpr eng::Real kOverlayY = 64;
constexpr eng::Real kOverlayLine = 16;

// Null while there is no player in the world, so each caller checks before use.
sys_entity* player() {
    return eng::rt().world.get<sys_entity>(g2().player_id);
}

bool pressed(int code) {
    return eng::rt().input.key_pressed(code);
}

// The kinds movie mode hides and removes.
template <class T>
void hide_and_destroy() {
    // Hidden as well as destroyed, so it cannot be drawn this frame even if it is still in the
    // world.
    eng::rt().world.for_each<T>([](T& i) {
        i.visible = false;
        i.instance_destroy();
    });
}

template <class T>
void hide_all() {
    eng::rt().world.for_each<T>([](T& i) { i.visible = false; });
}

}  // namespace

sys_debug_tool::sys_debug_tool() {
    // Keeps the tool and its switches alive across room changes.
    persistent = true;
}

void sys_debug_tool::on_create() {
    event_user(7);
}

void sys_debug_tool::reset() {
    debug_god_toggle = 0;
    debug_deter_toggle = 0;
    debug_map_toggle = 0;
    debug_movie_mode = 0;
    debug_char_draw = 0;
    get_act = 1;
    get_stage = 1;
    debug_count_instance = 0;
    debug_stage_count = {};
    debug_stage_count_lvd = {};
    debug_monster_one_exp = 0;
    debug_monster_one_gold = 0;
    // At start-up the tool comes before the global record, which starts at 0.
    if (eng::rt().world.exists_type<global2>()) g2().test_tile = 0;
}

void sys_debug_tool::value_dialog() {
    dev_value_dialog(kToolValuePrompts);
}

void sys_debug_tool::stage_unlock_toggle() {
    dev_stage_unlock_toggle(debug_map_toggle);
}

void sys_debug_tool::on_step() {
    keys();
    mouse();
    // Comes after keys(), so god mode switched on in this step already counts, and it makes up on
    // every step for what the player lost.
    if (debug_god_toggle == 1) refill_player();
    // Repeated every step to reach the actors created since the last one.
    if (debug_deter_toggle == 1) {
        eng::World& w = eng::rt().world;
        w.for_each<sys_deter>([](sys_deter& d) { d.visible = true; });
        w.for_each<sys_entity>([](sys_entity& a) { a.show_deter = 1; });
    }
}

void sys_debug_tool::keys() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    const eng::Input& in = r.input;

    // A load test: five grids over the whole room are built per step while the key is held, and
    // each is dropped at the end of its pass.
    if (in.key_held(key::insert)) {
        for (int i = 0; i < kGridPassesPerFrame; ++i)
            const eng::PathGrid grid(0, 0, r.rooms.width(), r.rooms.height(), 1, 1);
    }
    if (in.key_held(key::home)) re_set_game_speed(0);

    // Leaves at once, because the instances the later keys would act on have just been destroyed.
    if (pressed(key::f6)) {
        restart_game();
        return;
    }
    // The player's skill times are set to -1 before the restart is asked for; without a player the
    // room restarts all the same.
    if (pressed(key::f5)) {
        if (sys_entity* p = player()) p->e_skill_time.fill(-1);
        r.rooms.restart();
    }
    if (pressed(key::numpad_divide)) dev_difficulty_cycle();
    if (pressed(key::numpad_multiply)) dev_shop_refill();
    if (pressed(key::numpad9)) dev_skill_book_reset();
    // A toggle counts as on only at exactly 1, so any other value turns into 1 on the next press.
    if (pressed(key::numpad8)) debug_char_draw = debug_char_draw == 1 ? 0 : 1;
    if (pressed(key::numpad7))
        r.world.for_each<sys_screenfilter>([](sys_screenfilter& f) { f.visible = !f.visible; });
    if (pressed(key::numpad6))
        r.world.for_each<parent_entity_creater>(
            [](parent_entity_creater& p) { p.visible = !p.visible; });
    // Both 1 and 2 count as on: from either the key goes to 0, and from any other value to 2, so
    // this key never sets 1.
    if (pressed(key::numpad5))
        g.interface_view = g.interface_view == 1 || g.interface_view == 2 ? 0 : 2;
    if (pressed(key::numpad4)) hit_box_view(debug_deter_toggle != 1);
    // Refills when god mode goes off as well as on, and refreshes the HUD afterwards so that it
    // can pick up the new values.
    if (pressed(key::numpad3)) {
        debug_god_toggle = debug_god_toggle == 1 ? 0 : 1;
        refill_player();
        re_hud_refresh();
    }
    const bool windows = r.os.type() == eng::OsType::Windows;
    if (pressed(key::numpad2) && windows) event_user(6);
    if (pressed(key::numpad1) && windows) event_user(5);
    if (pressed(key::numpad0) && r.rooms.current() != g.room_lobby) re_sys_result_call(1, 1);
    if (pressed(key::digit9)) debug_movie_mode = debug_movie_mode == 1 ? 0 : 1;
    if (pressed(key::digit8)) tile_test();
    if (pressed(key::digit7)) tile_bake();
    // Runs from 2 down to 0. When several of these keys go down in one step the highest character
    // wins, because ally_spawn sets alarm[2] and refuses the others while it is above 0.
    for (int character = 2; character >= 0; --character)
        if (pressed(key::digit4 + character)) ally_spawn(character);
    if (pressed(key::digit0)) r.gfx.set_debug_overlay(true);
    if (pressed(key::end)) {
        r.os.show_message(std::to_string(sv_get(g.sv_char_offset + cb_reward_points)));
        r.os.show_message(std::to_string(sv_get(g.sv_char_offset + cb_free_points)));
    }
    // Jumps start only from the logo or the lobby; in any other room the key does nothing.
    if (pressed(key::page_down) &&
        (r.rooms.current() == g.room_logo || r.rooms.current() == g.room_lobby))
        room_jump();
    if (pressed(key::page_up)) stats_start();
    if (pressed(key::escape)) dev_popups_answer(1);
    // Enter does both, in this order, so answering a popup with it also runs the kill.
    if (pressed(key::enter)) {
        dev_kill_actors(true);
        dev_popups_answer(0);
    }
    if (pressed(key::f2)) debug_menu_open<m_debug_menu>();
    if (pressed(key::f3)) debug_menu_open<m_debug_menu_ingame>();
}

void sys_debug_tool::mouse() {
    eng::Runtime& r = eng::rt();
    sys_entity* p = player();
    if (p == nullptr) return;
    if (r.input.mouse_released(eng::MouseButton::Right)) re_item_create(*p, "eorb", kOrbExperience);
    if (r.input.mouse_held(eng::MouseButton::Left)) {
        const eng::Real px = r.pointer_room_x();
        const eng::Real py = r.pointer_room_y();
        // Any actor under the pointer counts, not just the player, so pressing on another one
        // moves the player onto it. From then on the player itself is under the pointer and the
        // drag goes on until the pointer outruns it.
        if (r.collision.instance_position(px, py, eng::type_of<sys_entity>()) != nullptr) {
            p->x = px;
            p->y = py;
            p->wspeed = 0;
        }
    }
}

void sys_debug_tool::refill_player() const {
    sys_entity* p = player();
    if (p == nullptr) return;
    // Each odd entry is filled from the even entry before it. With s[0] at 500, s[1] becomes 499,
    // one short of it, and s[3] follows s[2] the same way; s[5] takes s[4] in full.
    auto& s = p->e_status_1;
    s[1] = s[0] - 1;
    s[3] = s[2] - 1;
    s[5] = s[4];
}

void sys_debug_tool::hit_box_view(bool on) {
    debug_deter_toggle = on ? 1 : 0;
    eng::rt().gfx.set_debug_overlay(on);
    // Only switching off needs a loop here: on_step sets show_deter while the view is on, but does
    // not clear it afterwards.
    if (!on) eng::rt().world.for_each<sys_entity>([](sys_entity& a) { a.show_deter = 0; });
}

void sys_debug_tool::tile_test() {
    global2& g = g2();
    eng::Rooms& rooms = eng::rt().rooms;
    // A test_tile of 1 means hidden. From the start value 0 the first press gives 1, so show is
    // false and the backgrounds and tile layers vanish; the next press gives 0 and shows them.
    g.test_tile = g.test_tile == 1 ? 0 : 1;
    const bool show = g.test_tile == 0;
    for (int i = 0; i < eng::kBackgroundCount; ++i) rooms.background(i).visible = show;
    for (const eng::Real layer : kTileDepths) {
        if (show)
            rooms.tile_layer_show(layer);
        else
            rooms.tile_layer_hide(layer);
    }
}

void sys_debug_tool::tile_bake() const {
    eng::Runtime& r = eng::rt();
    auto* baker = r.world.create<sys_surface_tile>(0, 0);
    baker->scan_min = kBakeStep;
    baker->scan_x = 0;
    baker->scan_y = 0;
    baker->scan_width = r.rooms.width();
    baker->scan_height = r.rooms.height();
    baker->scan_layer.assign(kTileDepths.begin(), kTileDepths.end());
    baker->scan_after = 1;
    baker->depth = kBakeDepth;
    // Raised last, so the baker already has its area, the whole room, and its list of layers when
    // the event runs.
    baker->event_user(0);
}

void sys_debug_tool::ally_spawn(int character) {
    sys_entity* p = player();
    // Each spawn sets alarm[2] to 1, so the next ally has to wait until the alarm has run down.
    if (p == nullptr || alarm[2] > 0) return;
    auto* point = eng::rt().world.create<entity_dummy>(p->x, p->y);
    point->spawn_id = character;
    point->summoner_id = p->id();
    point->is_chaser = 1;
    point->pos_fix = 1;
    // The stage level less a random amount, but at least 1: at stage_lv 1 a roll of 1 gives 0,
    // which max lifts back to 1.
    point->lv_fix = std::max(1, g2().stage_lv - static_cast<int>(eng::game_rng().irandom(2)));
    point->is_not_drop =
        static_cast<int>(set_flag(1) | set_flag(2) | set_flag(3) | set_flag(4) | set_flag(5));
    point->team_id = p->t_id;
    point->ai_fix = kAllyAi;
    // Raised only once the character, level, team and AI are set, so the event finds the spawn
    // point complete.
    point->event_user(0);
    alarm[2] = 1;
}

void sys_debug_tool::room_jump() {
    eng::Runtime& r = eng::rt();
    get_act = dev_ask("Act", "0", -2, 3);
    get_stage = dev_ask("Stage", "1", 1, 6);
    std::string room;
    if (get_act == 0) {
        static constexpr std::array<std::string_view, 3> kDeveloperRooms = {
            "test_room", "tutorial_0_room", "tutorial_1_room"};
        // The stage question goes up to 6 but act 0 has three rooms, so 4 to 6 end without a jump.
        // Stage 2 gives index 1, which is tutorial_0_room.
        if (get_stage > 3) return;
        room = kDeveloperRooms[static_cast<std::size_t>(get_stage - 1)];
    } else if (get_act < 0) {
        // The dialog lets act -2 and -1 through; no room answers to them.
        eng::log_debug(
            eng::str::cat({"room jump: act ", std::to_string(get_act), " has no rooms"}));
        return;
    } else {
        // Stored before the room is looked up, so the new difficulty stays even when the jump
        // fails below.
        g2().stage_difficulty = dev_ask("Difficulty", "1", 0, 2);
        room = story_map_room_name(get_act, get_stage, 0);
    }
    const int number = r.rooms.find(room);
    // A negative number ends the test before goto_room, so only a room that was found is entered.
    if (number < 0 || !r.rooms.goto_room(number))
        eng::log_debug(eng::str::cat({"room jump: the game cannot enter ", room}));
}

void sys_debug_tool::restart_game() {
    eng::Runtime& r = eng::rt();
    r.gfx.flush_textures();
    std::vector<eng::Instance*> kept;
    r.world.for_each(static_cast<eng::TypeId>(eng::kAll), [&](eng::Instance& i) {
        if (i.persistent)
            kept.push_back(&i);
        else
            i.instance_destroy();
    });
    // The persistent instances go in a second pass, so they are still there while the others are
    // destroyed. This tool is one of them, so from here on the method uses only its locals.
    for (eng::Instance* i : kept) i->instance_destroy();
    r.game_restart();
}

void sys_debug_tool::ally_configure() {
    dev_ally_configure();
}

void sys_debug_tool::on_end_step() {
    // Done at the end of every step while the mode is on, so messages and bars made during the
    // step are caught as well.
    if (debug_movie_mode == 1) {
        hide_and_destroy<sys_hud_game_msg>();
        hide_and_destroy<sys_hud_game_hmsg>();
        hide_and_destroy<sys_hud_hpbar>();
        hide_and_destroy<sys_ui_tooltip>();
        hide_and_destroy<eff_boss>();
        // The two modes are hidden but not destroyed, so they stay in the world.
        hide_all<sys_mode_defence>();
        hide_all<sys_mode_survival>();
    }
    if (debug_char_draw == 1) {
        hide_all<sys_entity>();
        hide_all<layer_parent_obj>();
    }
}

void sys_debug_tool::on_draw_gui(eng::Gfx& g) {
    // The text belongs to the hit-box view; digit 0 switches on the engine's debug overlay without
    // it.
    if (debug_deter_toggle != 1) return;
    eng::Runtime& r = eng::rt();
    const global2& g2r = g2();
    std::vector<std::string> lines;
    lines.push_back(eng::str::cat({std::to_string(r.fps()), " (", eng::str::from_real(r.fps_real()),
                                   ")/", std::to_string(r.rooms.state().speed)}));
    // The factor is 60 / 1,000,000, so the value counts frames of a 60 per second clock: 16,667
    // microseconds give about 1 and 33,333 about 2.
    lines.push_back(eng::str::cat(
        {"delta time : ",
         eng::str::from_real(static_cast<eng::Real>(r.last_frame_micros()) * 0.00006)}));
    lines.push_back(
        eng::str::cat({"display type : ", std::to_string(r.gfx.antialias_capability())}));
    // These four lines appear only while a wave manager exists, and they push the last line from y
    // 112 down to 176.
    if (const auto* waves = r.world.first<sys_wave_maneger>()) {
        lines.push_back(eng::str::cat({"wave : ", std::to_string(g2r.stage_wave)}));
        lines.push_back(eng::str::cat({"wave_state : ", std::to_string(waves->wave_state)}));
        lines.push_back(eng::str::cat({"gate_state : ", std::to_string(waves->gate_state)}));
        lines.push_back(eng::str::cat({"mob_check : ", std::to_string(waves->object_state)}));
    }
    lines.push_back(eng::str::cat({"optitile : ", std::to_string(g2r.test_tile)}));
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    eng::Real at = kOverlayY;
    for (const std::string& line : lines) {
        g.draw_text(0, at, line);
        at += kOverlayLine;
    }
}

void devtools_install_tool(eng::Runtime& run) {
    run.set_start_hook([](eng::Runtime& r) { r.world.create<sys_debug_tool>(0, 0); });
}

}  // namespace vm
