#include "game/stage/stage_rooms.h"

#include <memory>
#include <utility>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/rooms.h"

namespace vm {

namespace {

// Level sizes are placeholders until the level data sets its own. The stone
// of the defence room stands at x 1216; survival spawns 200 px beyond either
// edge of the view.
constexpr int kMapW = 3200;
constexpr int kMapH = 720;

struct ModeRoom {
    int number;
    const char* name;
    int width, height;
};
constexpr ModeRoom kModeRooms[] = {
    {kRoomDefence, "act_1_def_room", 2432, 720},
    {kRoomSurvival, "act_2_suv_room", 2560, 720},
    {kRoomTutorial0, "tutorial_0_room", 2400, 720},
    {kRoomTutorial1, "tutorial_1_room", 3200, 720},
    {kRoomTest, "test_room", 2400, 720},
};

// The ids of one entry's placed instances by their place in the list.
using PlacedIds = std::vector<eng::InstId>;

}  // namespace

std::vector<StageRoom> stage_rooms() {
    std::vector<StageRoom> rooms;
    for (int act = 1; act <= 4; ++act)
        for (int stage = 1; stage <= 6; ++stage)
            for (int map = 0; map <= 2; ++map)
                rooms.push_back({story_map_room(act, stage, map),
                                 story_map_room_name(act, stage, map),
                                 kMapW,
                                 kMapH,
                                 {}});
    for (const ModeRoom& r : kModeRooms) rooms.push_back({r.number, r.name, r.width, r.height, {}});
    return rooms;
}

eng::RoomDef stage_room_def(const StageRoom& room) {
    eng::RoomDef def = room_def(room.number, room.name, room.width, room.height);
    if (room.instances.empty()) return def;

    auto ids = std::make_shared<PlacedIds>(room.instances.size(), eng::kNoone);
    auto refs = std::make_shared<std::vector<std::pair<std::size_t, FieldValues>>>();
    for (std::size_t i = 0; i < room.instances.size(); ++i) {
        const PlacedInstance& p = room.instances[i];
        const eng::TypeId type = eng::types().find(p.type);
        if (type == eng::kNoType) {
            eng::log_debug(
                eng::str::cat({"room ", room.name, ": no object type \"", p.type, "\""}));
            continue;
        }
        FieldValues now;
        FieldValues later;
        for (const auto& f : p.fields)
            (std::holds_alternative<InstanceRef>(f.second) ? later : now).push_back(f);
        if (!later.empty()) refs->emplace_back(i, std::move(later));
        def.instances.push_back({type, p.x, p.y, [ids, i, now](eng::Instance& inst) {
                                     (*ids)[i] = inst.id();
                                     fields_apply(inst, now);
                                 }});
    }
    if (!refs->empty()) {
        def.creation_code = [ids, refs] {
            for (const auto& [i, values] : *refs) {
                eng::Instance* inst = eng::rt().world.get((*ids)[i]);
                if (inst == nullptr) continue;
                FieldValues resolved = values;
                for (auto& f : resolved) {
                    const auto at = static_cast<std::size_t>(std::get<InstanceRef>(f.second).id);
                    f.second = InstanceRef{at < ids->size() ? (*ids)[at] : eng::kNoone};
                }
                fields_apply(*inst, resolved);
            }
        };
    }
    return def;
}

}  // namespace vm
