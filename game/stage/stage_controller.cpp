/*
 * Sets up a playable room, watches it and winds it up. Creation makes the HUD root, camera and
 * effect objects and puts their ids in the global record. Each step then notes the player's last
 * ground position and counts the `time` entries down; one that runs out goes through `run_timer`
 * to the pause overlay, the after-death decision, the result, the map clear or the game-over
 * banner. Room end and destruction both lead to the write-back through user event 0.
 */
#include "game/stage/stage_controller.h"

#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/effects/effect_holder.h"
#include "game/effects/screen_passes.h"
#include "game/items/progression.h"
#include "game/stage/camera.h"
#include "game/stage/game_over.h"
#include "game/stage/modes.h"
#include "game/stage/pause.h"
#include "game/stage/result.h"
#include "game/stage/revive.h"
#include "game/stage_ui/stage_interface.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm {

namespace {

// The stage interface lies behind every HUD piece and screen of the stage.
constexpr eng::Real kInterfaceDepth = -10000001;
// The countdowns in the order a step takes them.
constexpr int kTimerOrder[] = {kTimerFrameClock, kTimerPause,    kTimerAfterDeath,
                               kTimerResult,     kTimerMapClear, kTimerGameOver};
// The pause overlay belongs to the front end, which builds on the stage.
constexpr const char* kPauseOverlay = "o_ui_pause";

// Makes a widget of the type at the root's centre with draw order 0.
void create_at_root_centre(eng::TypeId type) {
    o_zui_main* root = zui_main();
    if (root == nullptr) return;
    zui_create(*root, root->__width / 2, root->__height / 2, type, 0);
}

}  // namespace

sys_game* stage_controller() {
    if (eng::type_of<sys_game>() == eng::kNoType) return nullptr;
    return eng::rt().world.first<sys_game>();
}

// For level 10, difficulty 1 and 5 revives: 10 x 90 = 900, doubled to 1800, plus 250 gives 2050.
// With no revives the same player needs more than 1150.
double re_revive_threshold(int level, int difficulty, int revives) {
    return std::floor(250.0 +
                      std::floor(level * (75.0 + 15.0 * difficulty)) * (1.0 + 0.2 * revives));
}

void sys_game::on_create() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    re_window_resize();
    eng::Rng& rng = eng::game_rng();
    rng.set_seed(static_cast<std::uint64_t>(r.os.now_number()));
    rng.reseed();
    r.world.create<sys_screen_fade_out>(0, 0);

    // Without a root no interface is made and `sys_interface_id` keeps its former value. Otherwise
    // the interface takes the root's size and a zero anchor, so it covers the whole root.
    if (o_zui_main* root = zui_main()) {
        if (auto* hud = zui_create<sys_interface>(*root, 0, 0, kInterfaceDepth)) {
            g.sys_interface_id = hud->id();
            hud->__width = root->__width;
            hud->__height = root->__height;
            hud->__anchorx = 0;
            hud->__anchory = 0;
        }
    }
    g.sys_camera_id = r.world.create<sys_camera>(0, 0)->id();
    g.sys_effect_id = r.world.create<sys_effect>(0, 0)->id();
    re_db_skill_init();
    g.interface_id = eng::kNoone;
    g.camera_id = eng::kNoone;
    g.camera_id_orig = eng::kNoone;
    r.world.create<sys_screenfilter>(0, 0);
    g.goto_map = g.room_lobby;
    if (o_zui_main* root = zui_main()) root->__enabled = 1;
    r.gfx.set_shader(g.shader_bypass);
    // This comes after the objects above are made, so a countdown armed during their creation
    // would be switched off here.
    time.fill(-1);
    revive_x = x;
    revive_y = y;
}

// While a result screen or popup exists, neither the back key nor the app's pause opens the pause
// overlay.
void sys_game::on_begin_step() {
    if (eng::rt().world.exists_type<sys_result_obj>() || eng::rt().world.exists_type<o_ui_popup>())
        return;
    const eng::Input& in = eng::rt().input;
    if (in.key_pressed(eng::kKeyBack) || in.app_paused()) re_sys_pause_call(1);
}

// In the air, or with no player instance, the last stored place stands, so a fall does not
// overwrite it.
void sys_game::remember_revive_place() {
    const auto* player = eng::rt().world.get<sys_entity>(g2().player_id);
    if (player == nullptr || player->is_ground != 1) return;
    revive_x = player->x;
    revive_y = player->y;
}

void sys_game::on_step() {
    remember_revive_place();
    // An entry of 3 with a delta of 2 goes to 1, then to -1 and fires; after that the first test
    // skips it, so it fires once per arming. Writing 0 never fires. An action that arms an entry
    // later in the order has it counted down in this same step, an earlier one from the next step.
    for (const int i : kTimerOrder) {
        eng::Real& t = time[static_cast<std::size_t>(i)];
        if (t <= 0) continue;
        t -= delta_hud_current;
        if (t <= 0) run_timer(i);
    }
}

void sys_game::run_timer(int index) {
    eng::Runtime& r = eng::rt();
    switch (index) {
        case kTimerFrameClock:
            // Destroying the type first leaves a single frame clock, whether or not one was still
            // there.
            r.world.destroy_type(eng::type_of<sys_frame_sync>());
            r.world.create<sys_frame_sync>(0, 0);
            if (g2().ripple_effect_check == 1) r.world.create<sys_postprocess>(0, 0);
            break;
        case kTimerPause: {
            // The type is looked up by name at run time, so the stage does not depend on the front
            // end's code; when the name is unknown, the game just goes on unpaused.
            const eng::TypeId overlay = eng::types().find(kPauseOverlay);
            if (overlay == eng::kNoType)
                eng::log_debug("sys_game: no pause overlay type to open");
            else
                create_at_root_centre(overlay);
            break;
        }
        case kTimerAfterDeath:
            after_death();
            break;
        case kTimerResult:
            re_sys_result_call(1, 1);
            break;
        case kTimerMapClear:
            event_user(1);
            break;
        case kTimerGameOver:
            r.world.destroy_type(eng::type_of<sys_gameover_obj>());
            r.world.create<sys_gameover_obj>(x, y);
            break;
        default:
            break;
    }
}

void sys_game::after_death() {
    // With a mode manager in the room the result screen opens at once, and no revive is offered
    // whatever the gold.
    if (eng::rt().world.exists_type<sys_mode_maneger>()) {
        re_sys_result_call(1, 1);
        return;
    }
    global2& g = g2();
    const int level = sv_get(g.sv_char_offset + cb_level);
    const auto revives = static_cast<int>(g.stage_score[2][5]);
    const double threshold = re_revive_threshold(level, g.stage_difficulty, revives);
    // The comparison is strict: at level 1, difficulty 0 and no revives the threshold is 325, so
    // 325 gold leads to the lobby and 326 to the offer.
    if (sv_get(sv_gold) > threshold) {
        create_at_root_centre(eng::type_of<sys_revive_obj>());
        return;
    }
    // The player's values are updated before the file is written, so the save holds them; the room
    // change follows once both are done.
    x_player_entity_update();
    x_save_to_file();
    re_room_change(g.room_lobby, 0);
}

void sys_game::write_back() {
    x_player_entity_update();
    eng::rt().gfx.reset_shader();
}

void sys_game::on_room_end() {
    // A running texture clean skips the write-back here, but `on_destroy` has no such test.
    if (!texture_clean_running()) event_user(0);
}

void sys_game::on_destroy() {
    event_user(0);
}

// Draws nothing itself; it sets the colour, alignment and font for the GUI drawing that follows.
void sys_game::on_draw_gui(eng::Gfx& g) {
    g.set_colour(eng::kWhite);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    g.set_font(g2().FONT_MOBNAME_12);
}

}  // namespace vm
