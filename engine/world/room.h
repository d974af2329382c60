#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"

namespace eng {

class Instance;
class World;

struct BackgroundLayer {
    bool visible = false;
    bool foreground = false;  // drawn over the instances
    int image = -1;           // a sprite number, frame 0
    Real x = 0, y = 0;
    bool htiled = false, vtiled = false;
    Real xscale = 1, yscale = 1;
    Real hspeed = 0, vspeed = 0;
    Colour blend = kWhite;
    Real alpha = 1;
};
inline constexpr int kBackgroundCount = 10;

struct Tile {
    int image = -1;  // a sprite number, frame 0
    int left = 0, top = 0, width = 0, height = 0;
    Real x = 0, y = 0;
    Real xscale = 1, yscale = 1;
    Colour blend = kWhite;
    Real alpha = 1;
};

struct TileLayer {
    Real depth = 0;
    bool visible = true;
    std::vector<Tile> tiles;
};

struct View {
    bool visible = true;
    Real x = 0, y = 0, w = 800, h = 480;
    int port_x = 0, port_y = 0, port_w = 800, port_h = 480;
    int target = -1;  // render target the view draws into; -1 the screen
};

// One instance placed in a room, with its own creation code, run right after
// its creation handler.
struct Placement {
    TypeId type = kNoType;
    Real x = 0, y = 0;
    std::function<void(Instance&)> code;
};

// What a room is while it runs; a persistent room keeps it when left.
struct RoomState {
    int width = 800, height = 480;
    int speed = 60;
    Colour background_colour = kBlack;
    bool show_background_colour = true;
    bool persistent = false;
    View view;
    std::array<BackgroundLayer, kBackgroundCount> backgrounds{};
    std::vector<TileLayer> tile_layers;
};

struct RoomDef;
// Makes a room's contents when it is entered (a level read from a file):
// fills `def`, a copy of the room's definition, with this entry's state,
// instances and creation code, or answers false with the reason in `why`.
using RoomLoader = std::function<bool(RoomDef& def, std::string& why)>;

// A loader whose work comes in parts, so that a loading screen can spread
// it over its frames (Rooms::load_ahead): one is begun for an entry, does a
// part at each step, and finishes as a RoomLoader answers, doing first the
// parts still left.
class RoomLoading {
  public:
    virtual ~RoomLoading() = default;
    // Does the next part; false once none is left.
    virtual bool step() = 0;
    virtual bool finish(RoomDef& def, std::string& why) = 0;
};
using RoomLoadingStart = std::function<std::unique_ptr<RoomLoading>()>;

// A room as the game defines it: the state it starts with, plus what only its
// first entry uses.
struct RoomDef : RoomState {
    int number = -1;
    std::string name;
    std::vector<Placement> instances;
    std::function<void()> creation_code;
    // Empty: the contents above are the room's. Otherwise the contents are
    // made anew for every entry, and a room whose loader fails is not entered.
    RoomLoader load;
    // In place of `load`: a loader in parts, begun anew for every entry.
    RoomLoadingStart load_in_parts;
};

// The rooms of the game by number and by name, the current room, and room
// changes.
//
// A change (goto_room, goto_next, restart) is a request: the frame applies it
// at its end, after drawing. Of several requests in one frame the last one
// holds, as on the platform; the game's fades decide which request they make.
//
// Leaving a room: every active instance runs its room-end handler (in
// creation order), and so does every deactivated one the change discards;
// then the room's instances that are not persistent, deactivated ones
// included, are discarded without their destroy handlers. A persistent room
// keeps them as they are, with its layers and view, for its next entry.
//
// Entering a room: a persistent room that was left comes back exactly as it
// was (no creation handlers, no creation code). A room with a loader has its
// contents made by it; a request for it runs the loader at once, so one that
// fails is refused (false, a log line with the reason) and leaves any earlier
// request standing. Otherwise each placed instance
// is created in placement order (creation handler, then its own code), then
// the room's creation code runs. Last, every active instance, persistent ones
// included, runs its room-start handler in creation order.
class Rooms final {
  public:
    explicit Rooms(World& world) : world_(world) {}

    // A number or name that is taken is refused (false, a log line).
    bool define(RoomDef def);
    const RoomDef* def(int number) const;
    // -1 when there is no room of that name.
    int find(std::string_view name) const;
    // "" for an unknown number.
    const std::string& name(int number) const;
    bool exists(int number) const { return def(number) != nullptr; }
    // The next and previous defined numbers, -1 at either end.
    int next(int number) const;
    int previous(int number) const;
    int first() const;

    int current() const { return current_; }
    const std::string& current_name() const { return name(current_); }
    RoomState& state() { return state_; }
    const RoomState& state() const { return state_; }
    int width() const { return state_.width; }
    int height() const { return state_.height; }
    View& view() { return state_.view; }
    const View& view() const { return state_.view; }
    BackgroundLayer& background(int i);

    // The current room's persistence, changeable while it runs.
    void set_persistent(bool on) { state_.persistent = on; }
    bool persistent() const { return state_.persistent; }
    // Any room's persistence for its next exit (the current room's is set_persistent).
    void set_room_persistent(int number, bool on);

    // Tile layers of the current room by depth.
    bool tile_layer_exists(Real depth) const;
    bool tile_layer_hide(Real depth) { return set_layer_visible(depth, false); }
    bool tile_layer_show(Real depth) { return set_layer_visible(depth, true); }
    bool tile_layer_delete(Real depth);
    // The last-placed tile of the layer whose area holds (x, y); null when none.
    const Tile* tile_at(Real depth, Real x, Real y) const;

    // Requests; false (and nothing requested) for an unknown room or one whose
    // loader fails.
    bool goto_room(int number);
    bool goto_next();
    void restart();
    bool change_pending() const { return pending_.has_value(); }
    std::optional<int> pending() const { return pending_; }
    // Does the next part of loading the room ahead of a request for it, for a
    // loading screen to call once a frame; true while parts are left (false
    // at once for a room without a loader in parts). What the parts made is
    // the next request's for that room; a request for another room, or a
    // restart, lets it go.
    bool load_ahead(int number);

    // Used by the runtime: enter a room now (start of the game; false, and
    // no room entered, for an unknown room or a failed loader), apply the
    // pending request, forget everything (game restart).
    bool enter(int number);
    bool apply_pending();
    void leave_for_restart();

  private:
    bool set_layer_visible(Real depth, bool on);
    void leave();
    // The contents of an entry of the room: its kept instances, its loader's
    // or its own definition. False (logged) when its loader fails.
    bool prepare(int number);

    struct Kept {
        RoomState state;
        std::vector<std::unique_ptr<Instance>> instances;
    };

    World& world_;
    std::map<int, RoomDef> defs_;
    std::map<int, bool> persistence_override_;
    std::map<int, Kept> kept_;
    int current_ = -1;
    RoomState state_;
    std::optional<int> pending_;
    // What the loader made for the room about to be entered.
    std::optional<RoomDef> loaded_;
    // A loading in parts begun ahead of a request, and its room.
    std::unique_ptr<RoomLoading> ahead_;
    int ahead_room_ = -1;
};

}  // namespace eng
