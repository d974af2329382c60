// The map clear: the stage controller's user event 1, run by its map-clear
// countdown once the wave manager has found the map finished.

#include <string>

#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/sound.h"
#include "game/core/stage_map.h"
#include "game/core/value_store.h"
#include "game/stage/exit_portal.h"
#include "game/stage/modes.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/hud_banner.h"
#include "game/text/languages.h"

namespace vm {

namespace {

constexpr int kSoundCodeClear = 7;
constexpr eng::Real kResultWait = 300;
constexpr eng::Colour kClearBand = 2232593;
constexpr eng::Colour kClearGlow = 16737792;
constexpr eng::Real kClearBannerTicks = 300;
// The owned flag of the third character, which the first stage's clear gives.
constexpr int kThirdCharacterOwned = sv_char_block_first + 2 * sv_char_block_size + cb_owned;
// Allies walk into the portal's middle: +-32 px across, none up or down.
constexpr eng::Real kAllyPatrolX = 32;
// Monsters and npcs have type ids from 1000; the characters are below.
constexpr int kFirstMonsterType = 1000;

// The clear sequence marker belongs to the game-over screen; until its type
// exists, nothing is made.
constexpr const char* kClearMarker = "sys_clear_obj";

void record_stage_clear(int act, int stage) {
    global2& g = g2();
    const int c = sv_get(sv_char);
    x_stage_map_clear(c, act, stage, g.stage_difficulty);
    if (act == 1 && stage == 1) sv_set(kThirdCharacterOwned, 1);
    if (stage == 6 && act < 4) g.did_in_act = act + 1;
}

void clear_sequence(sys_game& controller) {
    eng::Runtime& rt = eng::rt();
    global2& g = g2();
    g.interface_view = 0;
    rt.audio.stop_instance(g.music_id);
    re_sound_control(&controller, kSoundCodeClear, 0, 1);
    if (const eng::TypeId marker = eng::types().find(kClearMarker); marker != eng::kNoType)
        rt.world.create(marker, controller.x, controller.y);
    re_hud_game_hmsg_clear();
    re_hud_game_hmsg(g.device_gui_h / 2, loc().LANG_CLEAR, eng::kWhite, kClearBand, kClearGlow, 1,
                     kClearBannerTicks);
    controller.time[kTimerResult] = kResultWait;
}

void portal_sequence(entity_warp_point& portal) {
    const eng::InstId player = g2().player_id;
    eng::rt().world.for_each<sys_entity>([&](sys_entity& e) {
        if (e.t_id != 0 || e.e_id >= kFirstMonsterType || e.id() == player) return;
        e.e_ai_patrol = 1;
        e.e_ai_patrol_x = kAllyPatrolX;
        e.e_ai_patrol_y = 0;
        e.patrol_x = portal.x;
        e.patrol_y = portal.y;
        e.e_ai_patrol_target = eng::kNoone;
    });
    re_exit_portal_show(portal, g2().goto_map);
}

}  // namespace

void sys_game::map_clear() {
    eng::Runtime& rt = eng::rt();
    global2& g = g2();
    const int room = rt.rooms.current();
    if (room == kRoomTest) {
        g.goto_map = kRoomTest;
    } else if (room == kRoomTutorial0) {
        g.goto_map = kRoomTutorial1;
        g.stage_last = "0,0,0";
    } else if (room == kRoomTutorial1) {
        g.stage_last = "0,0,0";
    } else if (room >= kRoomFirstMap && room <= kRoomLastMap) {
        const int k = room - kRoomFirstMap;
        const int map = k % 3;
        if (map < 2)
            g.goto_map = room + 1;
        else
            record_stage_clear(k / 18 + 1, k % 18 / 3 + 1);
    }
    g.preload_check = 1;

    if (rt.world.first<sys_mode_survival>() != nullptr ||
        rt.world.first<sys_mode_defence>() != nullptr)
        return;
    if (g.goto_map == g.room_lobby) {
        clear_sequence(*this);
    } else if (auto* portal = rt.world.first<entity_warp_point>()) {
        portal_sequence(*portal);
    } else {
        g.interface_view = 0;
        re_room_change(g.goto_map, 1);
    }
}

}  // namespace vm
