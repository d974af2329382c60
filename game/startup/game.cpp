#include "game/startup/game.h"

#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"
#include "game/actors/register.h"
#include "game/assets/register.h"
#include "game/core/global2.h"
#include "game/core/register.h"
#include "game/core/registry.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/version.h"
#include "game/data/register.h"
#include "game/devtools/debug_tool.h"
#include "game/devtools/register.h"
#include "game/effects/register.h"
#include "game/frontend/register.h"
#include "game/items/register.h"
#include "game/moves/register.h"
#include "game/screens/register.h"
#include "game/stage/camera.h"
#include "game/stage/register.h"
#include "game/stage_ui/register.h"
#include "game/startup/init_game.h"
#include "game/text/languages.h"
#include "game/tutorial/register.h"
#include "game/widgets/register.h"
#include "game/widgets/zui_main.h"

namespace vm {

namespace {

// A display of another shape (a resized window) gets a wider or narrower
// view at once, never a stretched picture: the window fit runs again and
// the widget root and the stage camera take the new size.
void refit_to_display(eng::Runtime& run) {
    if (!run.world.exists_type<global2>()) return;
    re_window_resize();
    const eng::View& v = run.rooms.view();
    if (o_zui_main* root = zui_main()) {
        root->__width = v.w;
        root->__height = v.h;
    }
    re_camera_refit();
}

}  // namespace

void game_register(eng::Runtime& run) {
    GameRegistry reg(run);
    // The text tables sit below the core and know only the engine.
    localize_define_types();
    core_register(reg);
    widgets_register(reg);
    assets_register(reg);
    data_register(reg);
    stage_ui_register(reg);
    effects_register(reg);
    actors_register(reg);
    items_register(reg);
    stage_register(reg);
    moves_register(reg);
    tutorial_register(reg);
    frontend_register(reg);
    screens_register(reg);
    devtools_register(reg);
    run.set_display_hook(refit_to_display);

    // Room 0 holds the start-up and nothing else.
    reg.type<init_game>("init_game");
    eng::RoomDef start;
    start.number = 0;
    start.name = "room_init";
    start.instances.push_back({eng::type_of<init_game>(), 0, 0, {}});
    reg.room(std::move(start));
    reg.install();
}

void game_register_developer(eng::Runtime& run) {
    game_register(run);
    devtools_install_tool(run);
}

eng::GameInfo game_info() {
    eng::GameInfo info;
    info.version = game_version();
    info.languages = os_language_codes();
    info.languages_in_english = os_language_codes_in_english();
    info.exit_codes = {{kExitUnsupportedOs, "the game does not run on the OS given by --os"},
                       {kExitSaveFailed, "the run ended, but a save failed or saving was off"}};
    info.saved_files = {kSaveName};
    info.needs_assets = true;
    return info;
}

}  // namespace vm
