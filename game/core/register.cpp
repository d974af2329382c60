/*
 * Hands the core's types, rooms, save chunks and gamepad tick to the registry, whose install()
 * must still run before the tick entry takes effect. Types come first because the loading room and
 * the HUD tick look up their type ids.
 */
#include "game/core/register.h"

#include "engine/world/world.h"
#include "game/core/frame_sync.h"
#include "game/core/gamepad.h"
#include "game/core/global2.h"
#include "game/core/registry.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_chunks.h"
#include "game/core/session.h"
#include "game/text/localize.h"

namespace vm {

namespace {

// Fetches the record on each call instead of keeping a reference, so the slots reach the current
// record even after it has been remade.
void write_font_slots(const LangFontSlots& f) {
    global2& g = g2();
    g.FONT_12 = f.font_12;
    g.FONT_16 = f.font_16;
    g.FONT_MOBNAME_12 = f.font_mobname_12;
    g.FONT_BUFFNAME_16 = f.font_buffname_16;
    g.FONT_DEFUALT_12 = f.font_defualt_12;
    g.FONT_DEFUALT_16 = f.font_defualt_16;
}

}  // namespace

void core_register(GameRegistry& reg) {
    reg.type<global2>("global2");
    reg.type<x_session>("x_session");
    reg.type<sys_gamepad>("sys_gamepad");
    reg.type<sys_frame_sync>("sys_frame_sync");
    reg.type<sys_killcam>("sys_killcam");
    reg.type<sys_slowcam>("sys_slowcam");
    reg.type<sys_screen_fade_in>("sys_screen_fade_in");
    reg.type<sys_screen_fade_out>("sys_screen_fade_out");
    reg.type<sys_preload>("sys_preload");
    reg.type<event_countdown>("event_countdown");
    reg.type<event_textureclean>("event_textureclean");

    eng::RoomDef loading = room_def(kRoomLoading, "sys_x_loading", kScreenRoomW, kScreenRoomH);
    // The room carries one sys_preload at 0,0, so that type must be defined by now.
    loading.instances.push_back({eng::type_of<sys_preload>(), 0, 0, {}});
    reg.room(std::move(loading));
    reg.room(room_def(kRoomFlush, "sys_flush", kScreenRoomW, kScreenRoomH));

    core_save_chunks_register(reg);
    // User event 0 is the poller's poll().
    reg.hud_tick_event<sys_gamepad>(HudTick::gamepad, 0);
    lang_set_font_slots_writer(write_font_slots);
}

}  // namespace vm
