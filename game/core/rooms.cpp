#include "game/core/rooms.h"

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/room_change.h"

namespace vm {

namespace {

struct NamedRoom {
    int number;
    const char* name;
    int width, height;
};

// Screens fill the 480-line view; its width follows the display, so screen
// rooms are as wide as the widest view. Level sizes are placeholders until
// the level data sets its own.
constexpr int kScreenW = 1280;
constexpr int kScreenH = 480;

constexpr NamedRoom kNamedRooms[] = {
    {kRoomLogo, "sys_x_logo", kScreenW, kScreenH},
    {kRoomTitle, "sys_x_title", kScreenW, kScreenH},
    {kRoomCutscene, "sys_x_cutscene", kScreenW, kScreenH},
    {kRoomCharSelect, "room_m_char", kScreenW, kScreenH},
    {kRoomSkill, "room_m_skill", kScreenW, kScreenH},
    {kRoomLobby, "room_m_lobby", kScreenW, kScreenH},
    {kRoomCharacter, "room_m_stat", kScreenW, kScreenH},
    {kRoomShop, "room_m_shop", kScreenW, kScreenH},
    {kRoomInventory, "room_m_inven", kScreenW, kScreenH},
    // The stone stands at x 1216; survival spawns 200 px beyond either edge
    // of the view.
    {kRoomDefence, "act_1_def_room", 2432, 720},
    {kRoomSurvival, "act_2_suv_room", 2560, 720},
    {kRoomTutorial0, "tutorial_0_room", 2400, 720},
    {kRoomTutorial1, "tutorial_1_room", 3200, 720},
    {kRoomLoading, "sys_x_loading", kScreenW, kScreenH},
    {kRoomFlush, "sys_flush", kScreenW, kScreenH},
    {kRoomTest, "test_room", 2400, 720},
};

constexpr int kMapW = 3200;
constexpr int kMapH = 720;

eng::RoomDef room(int number, std::string name, int w, int h) {
    eng::RoomDef d;
    d.number = number;
    d.name = std::move(name);
    d.width = w;
    d.height = h;
    return d;
}

}  // namespace

std::string story_map_room_name(int act, int stage, int map) {
    return eng::str::cat({"act_", std::to_string(act), "_", std::to_string(stage), "_",
                          std::to_string(map), "_room"});
}

eng::RoomDef named_room_def(int number) {
    for (const NamedRoom& r : kNamedRooms)
        if (r.number == number) return room(r.number, r.name, r.width, r.height);
    return {};
}

void register_rooms(eng::Runtime& run) {
    room_change_define_types();
    for (const NamedRoom& r : kNamedRooms) {
        if (run.rooms.def(r.number) != nullptr) continue;
        eng::RoomDef d = room(r.number, r.name, r.width, r.height);
        if (r.number == kRoomLoading)
            d.instances.push_back({eng::type_of<sys_preload>(), 0, 0, {}});
        run.rooms.define(std::move(d));
    }
    for (int act = 1; act <= 4; ++act)
        for (int stage = 1; stage <= 6; ++stage)
            for (int map = 0; map <= 2; ++map)
                run.rooms.define(room(story_map_room(act, stage, map),
                                      story_map_room_name(act, stage, map), kMapW, kMapH));
}

}  // namespace vm
