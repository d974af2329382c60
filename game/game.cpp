/*
 * Gathers the registration calls of the subsystems and the facts the program reports about the
 * game. Registration runs in three stages, types, then assets and timelines, then rooms, because
 * room definitions refer to what was registered before them.
 */
#include "game/game.h"

#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"
#include "game/assets/sounds.h"
#include "game/assets/sprites_actors.h"
#include "game/assets/sprites_items.h"
#include "game/assets/sprites_loading.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/init_game.h"
#include "game/core/rooms.h"
#include "game/core/session.h"
#include "game/core/version.h"
#include "game/frontend/frontend.h"
#include "game/items/database.h"
#include "game/moves/timeline_registry.h"
#include "game/screens/lobby_rooms.h"
#include "game/stage/entity_dummy.h"
#include "game/stage_ui/hud_num_cost.h"
#include "game/stage_ui/hud_number.h"
#include "game/text/languages.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/widgets/widgets.h"

namespace vm {

// A new object type belongs in the first block, ahead of any room that places an instance of it.
void game_register(eng::Runtime& run) {
    global2_define_type();
    localize_define_types();
    x_session_define_type();
    frame_sync_define_types();
    widgets_define_types();
    database_define_type();
    sys_hud_num_define_type();
    init_game_define_type();
    sys_hud_num_cost_define_type();
    tutorial_define_types();
    entity_dummy_define_type();
    register_actor_sprites(run.assets);
    register_loading_sprites(run.assets);
    register_item_icon_sprites(run.assets);
    register_sounds(run);
    register_move_timelines(run.timelines);

    // Room 0 holds the start-up and nothing else.
    eng::RoomDef start;
    // Entering this room creates init_game at 0, 0, which carries the start-up from there. Its
    // type has been defined above.
    start.number = 0;
    start.name = "room_init";
    start.instances.push_back({eng::type_of<init_game>(), 0, 0, {}});
    run.rooms.define(std::move(start));
    // The screens fill their rooms first; the core defines the rest empty.
    frontend_register(run);
    lobby_rooms_register(run);
    register_rooms(run);
}

// Works without a Runtime. An exit code is explained to the user only if it has an entry in
// exit_codes.
eng::GameInfo game_info() {
    eng::GameInfo info;
    info.version = game_version();
    info.languages = os_language_codes();
    info.exit_codes = {{kExitUnsupportedOs, "the game does not run on the OS given by --os"}};
    return info;
}

}  // namespace vm
