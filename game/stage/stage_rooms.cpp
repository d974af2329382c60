/*
 * Lists the stage rooms and turns one of them into the engine's room definition. Plain field
 * values are applied as each placement is created, while references wait for the room's creation
 * code, since a placement may name one that comes later in the list. Both steps work on one id
 * table, held by shared pointers so that it outlives the call to stage_room_def.
 */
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

// The scales, then the box size: the scale that makes the mask (or sprite)
// that many pixels across.
void place_size(const std::string& room, const PlacedInstance& p, eng::Instance& inst) {
    inst.image_xscale = p.xscale;
    inst.image_yscale = p.yscale;
    if (!p.w && !p.h) return;
    // The instance's mask decides the size when it has one, otherwise its sprite does.
    const int sprite = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
    const eng::SpriteInfo* info = eng::rt().assets.sprite(sprite);
    if (info == nullptr) {
        eng::log_debug(
            eng::str::cat({"room ", room, ": ", p.type, " has no sprite to give a box size to"}));
        return;
    }
    // The box's edges are inclusive, hence the + 1: a mask from 0 to 31 is 32 px wide, so a w of
    // 96 gives a scale of 3. An axis without a size keeps its plain scale.
    if (p.w) inst.image_xscale = *p.w / (info->bbox.right - info->bbox.left + 1);
    if (p.h) inst.image_yscale = *p.h / (info->bbox.bottom - info->bbox.top + 1);
}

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
                                 {},
                                 {}});
    for (const ModeRoom& r : kModeRooms)
        rooms.push_back({r.number, r.name, r.width, r.height, {}, {}});
    return rooms;
}

eng::RoomDef stage_room_def(const StageRoom& room) {
    eng::RoomDef def = room_def(room.number, room.name, room.width, room.height);
    // A layer number out of range is dropped without a log line; of two entries with the same
    // number the later one wins.
    for (const auto& [n, layer] : room.backgrounds)
        if (n >= 0 && n < eng::kBackgroundCount)
            def.backgrounds[static_cast<std::size_t>(n)] = layer;
    def.tile_layers = room.tile_layers;
    if (room.instances.empty()) return def;

    // Every placement has a slot, even one left out below, so list positions keep their meaning; a
    // slot not filled stays kNoone.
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
        // This handler runs after the function has returned, so it holds copies of the placement,
        // its values and the room's name.
        def.instances.push_back(
            {type, p.x, p.y, [ids, i, now, p, name = room.name](eng::Instance& inst) {
                 (*ids)[i] = inst.id();
                 place_size(name, p, inst);
                 fields_apply(inst, now);
             }});
    }
    if (!refs->empty()) {
        def.creation_code = [ids, refs] {
            for (const auto& [i, values] : *refs) {
                eng::Instance* inst = eng::rt().world.get((*ids)[i]);
                // A placement destroyed before this point is passed over.
                if (inst == nullptr) continue;
                // The stored values must keep list positions, not ids, so that the creation code
                // can run again with new instances; hence the copy.
                FieldValues resolved = values;
                for (auto& f : resolved) {
                    // A negative position turns into a huge index and fails the range test, so it
                    // becomes kNoone like one past the end.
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
