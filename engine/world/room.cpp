/*
 * Holds the room definitions and carries the game from one room to another. goto_room loads the
 * target and only marks it as pending; apply_pending later leaves the current room and enters that
 * one. leave stores a persistent room's state and instances in kept_, and enter takes them back
 * from there instead of building the room from its definition. Loading can be begun early with
 * load_ahead, and prepare finishes it.
 */
#include "engine/world/room.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "engine/world/instance.h"
#include "engine/world/world.h"

namespace eng {

bool Rooms::define(RoomDef d) {
    // Rooms without a name are exempt from the name check, so several may have none.
    if (d.number < 0 || defs_.count(d.number) != 0 || (!d.name.empty() && find(d.name) != -1)) {
        log_debug("room refused, number or name taken: " + std::to_string(d.number) + " " + d.name);
        return false;
    }
    const int n = d.number;
    defs_.emplace(n, std::move(d));
    return true;
}

const RoomDef* Rooms::def(int number) const {
    auto it = defs_.find(number);
    return it == defs_.end() ? nullptr : &it->second;
}

int Rooms::find(std::string_view name) const {
    for (const auto& [n, d] : defs_)
        if (d.name == name) return n;
    return -1;
}

const std::string& Rooms::name(int number) const {
    static const std::string none;
    const RoomDef* d = def(number);
    return d != nullptr ? d->name : none;
}

// The number need not be a defined room: with rooms 1, 3 and 7, next(2) is 3 and next(7) is -1,
// while previous(2) is 1.
int Rooms::next(int number) const {
    auto it = defs_.upper_bound(number);
    return it == defs_.end() ? -1 : it->first;
}

int Rooms::previous(int number) const {
    auto it = defs_.lower_bound(number);
    if (it == defs_.begin()) return -1;
    return std::prev(it)->first;
}

int Rooms::first() const {
    return defs_.empty() ? -1 : defs_.begin()->first;
}

BackgroundLayer& Rooms::background(int i) {
    // A number out of range gets this shared layer, reset on each such call, so writes to it reach
    // no room.
    static BackgroundLayer scratch;
    if (i < 0 || i >= kBackgroundCount) {
        scratch = BackgroundLayer{};
        return scratch;
    }
    return state_.backgrounds[static_cast<std::size_t>(i)];
}

void Rooms::set_room_persistent(int number, bool on) {
    if (number == current_) {
        state_.persistent = on;
        return;
    }
    // The override is read when the room is built from its definition. A kept room comes back with
    // its stored state and skips that step, so its copy is changed as well.
    persistence_override_[number] = on;
    auto it = kept_.find(number);
    if (it != kept_.end()) it->second.state.persistent = on;
}

bool Rooms::tile_layer_exists(Real depth) const {
    for (const auto& l : state_.tile_layers)
        if (l.depth == depth) return true;
    return false;
}

bool Rooms::set_layer_visible(Real depth, bool on) {
    bool found = false;
    for (auto& l : state_.tile_layers)
        if (l.depth == depth) {
            l.visible = on;
            found = true;
        }
    return found;
}

bool Rooms::tile_layer_delete(Real depth) {
    return std::erase_if(state_.tile_layers,
                         [depth](const TileLayer& l) { return l.depth == depth; }) > 0;
}

const Tile* Rooms::tile_at(Real depth, Real x, Real y) const {
    for (const auto& l : state_.tile_layers) {
        if (l.depth != depth) continue;
        // Searched from the back, so where tiles overlap the last one in the layer is found.
        for (auto it = l.tiles.rbegin(); it != l.tiles.rend(); ++it) {
            const Real w = it->width * it->xscale, h = it->height * it->yscale;
            // A negative scale extends the tile to the other side of its x: at x 100 with width 32
            // and xscale -1 it covers 68 up to, but not including, 100.
            const Real x1 = std::min(it->x, it->x + w), x2 = std::max(it->x, it->x + w);
            const Real y1 = std::min(it->y, it->y + h), y2 = std::max(it->y, it->y + h);
            if (x >= x1 && x < x2 && y >= y1 && y < y2) return &*it;
        }
    }
    return nullptr;
}

bool Rooms::prepare(int number) {
    const RoomDef* d = def(number);
    if (d == nullptr) {
        log_debug("room_goto: no room " + std::to_string(number));
        return false;
    }
    // Taken out whichever room it was begun for: it is finished below if it fits this request and
    // dropped otherwise.
    std::unique_ptr<RoomLoading> ahead = std::move(ahead_);
    const bool ahead_here = ahead_room_ == number;
    ahead_room_ = -1;
    // Nothing to make: enter will use the kept state or the plain definition, and loaded_ stays
    // empty.
    if ((!d->load && !d->load_in_parts) || kept_.count(number) != 0) return true;
    // The loader fills a copy, so the registered definition stays as it was and can load afresh on
    // the next visit.
    RoomDef made = *d;
    made.load = nullptr;
    made.load_in_parts = nullptr;
    std::string why;
    bool loaded = false;
    if (d->load_in_parts) {
        if (!ahead || !ahead_here) ahead = d->load_in_parts();
        loaded = ahead != nullptr && ahead->finish(made, why);
    } else {
        loaded = d->load(made, why);
    }
    if (!loaded) {
        // A level file that does not load is a broken install: said with or
        // without the debug log.
        log_error("room " + std::to_string(number) + " " + d->name + " not entered: " + why);
        return false;
    }
    loaded_ = std::move(made);
    return true;
}

bool Rooms::load_ahead(int number) {
    const RoomDef* d = def(number);
    if (d == nullptr || !d->load_in_parts || kept_.count(number) != 0) return false;
    // Repeated calls for one room go on with the same loader; a call for another room drops it and
    // starts anew.
    if (!ahead_ || ahead_room_ != number) {
        ahead_ = d->load_in_parts();
        ahead_room_ = number;
    }
    return ahead_ != nullptr && ahead_->step();
}

bool Rooms::goto_room(int number) {
    // A refused request keeps the one before it, with what its loader made.
    std::optional<RoomDef> earlier = std::move(loaded_);
    // A moved-from optional still counts as holding a value, so it has to be emptied explicitly.
    loaded_.reset();
    if (!prepare(number)) {
        loaded_ = std::move(earlier);
        return false;
    }
    pending_ = number;
    return true;
}

bool Rooms::goto_next() {
    const int n = next(current_);
    return n >= 0 && goto_room(n);
}

void Rooms::restart() {
    if (exists(current_)) goto_room(current_);
}

void Rooms::leave() {
    if (current_ < 0) return;
    const bool kept = state_.persistent;
    for (Instance* i : world_.all_alive()) {
        // An earlier instance's room-end handler may have destroyed this one since the list was
        // made.
        if (!i->alive()) continue;
        if (i->active()) {
            i->on_room_end();
        } else if (!kept && !i->persistent) {
            // Discarded with the room: it ends with it like the others (an
            // actor's cleanup must not be lost to a pause), as itself.
            i->active_ = true;
            i->on_room_end();
            i->active_ = false;
        }
    }
    auto leaving = world_.take([](const Instance& i) { return !i.persistent; });
    if (state_.persistent) {
        kept_[current_] = Kept{state_, std::move(leaving)};
    } else {
        kept_.erase(current_);
        // Discarded instances are marked dead directly, without running their destroy handlers.
        for (auto& i : leaving) i->alive_ = false;
    }
    world_.collect();
}

bool Rooms::enter(int number) {
    // What goto_room loaded is used only if it is for this room; a handler run by leave may have
    // asked for another one meanwhile.
    if (!loaded_ || loaded_->number != number) {
        loaded_.reset();
        if (!prepare(number)) return false;
    }
    // Held here: a creation handler may ask for the next room at once.
    const std::optional<RoomDef> made = std::move(loaded_);
    loaded_.reset();
    const RoomDef* d = made ? &*made : def(number);
    // Set before any instance is created, so that creation code calling set_room_persistent for
    // this room changes the live state.
    current_ = number;
    auto kept = kept_.find(number);
    if (kept != kept_.end()) {
        state_ = std::move(kept->second.state);
        auto instances = std::move(kept->second.instances);
        kept_.erase(kept);
        world_.restore(std::move(instances));
    } else {
        state_ = *d;  // the def's own state, without what only it holds
        auto ov = persistence_override_.find(number);
        if (ov != persistence_override_.end()) state_.persistent = ov->second;
        for (const Placement& p : d->instances) {
            Instance* inst = world_.create(p.type, p.x, p.y);
            // The instance's create handler may already have destroyed it, in which case its
            // placement code is skipped.
            if (inst != nullptr && inst->alive() && p.code) p.code(*inst);
        }
        if (d->creation_code) d->creation_code();
    }
    for (Instance* i : world_.snapshot(kAll))
        if (i->alive() && i->active()) i->on_room_start();
    return true;
}

bool Rooms::apply_pending() {
    if (!pending_) return false;
    const int target = *pending_;
    // Cleared before leaving, so that a request made by a handler during leave or enter stays
    // pending for the next call.
    pending_.reset();
    leave();
    enter(target);
    return true;
}

void Rooms::leave_for_restart() {
    if (current_ >= 0)
        for (Instance* i : world_.snapshot(kAll))
            if (i->alive() && i->active()) i->on_room_end();
    // Persistent instances go too, unlike in leave, and no room is kept. Only the definitions
    // outlast this, and with current_ at -1 the next leave does nothing.
    for (auto& i : world_.take([](const Instance&) { return true; })) i->alive_ = false;
    world_.collect();
    kept_.clear();
    persistence_override_.clear();
    pending_.reset();
    loaded_.reset();
    ahead_.reset();
    ahead_room_ = -1;
    current_ = -1;
    state_ = RoomState{};
}

}  // namespace eng
