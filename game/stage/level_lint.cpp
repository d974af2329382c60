/*
 * Checks a placed stage room against the rules its kind of room must keep and returns one
 * "file:line: why" text per mistake, or nothing when every rule holds. The room's number picks its
 * kind, and the kind picks which groups of rules run. Object types are looked up by name in the
 * engine's type registry, so a type not registered there matches no instance and rules about it
 * fall quiet. The block boxes collected by the ground check are shared with the later rules that
 * look for a floor, so that check has to come first. A broken rule is noted and the checks go on,
 * so one pass can report many mistakes.
 */
#include "game/stage/level_lint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/str.h"
#include "engine/world/object_type.h"
#include "game/core/rooms.h"

namespace vm {

namespace {

using eng::Real;

// The defence room's stone stands here; the survival mode spawns 200 px past
// either edge of a view at most this wide (480 px high at the camera's zoom on
// the widest phones).
constexpr Real kStoneX = 1216;
constexpr Real kStoneY = 528;
constexpr Real kStoneRoom = 600;  // room the defence room keeps beyond the stone
constexpr Real kWidestView = 1280;
constexpr Real kSurvivalBands = 400;
// The exit portal's box reaches this far below its position, so a portal
// standing at most this high above its floor meets the feet of a player on it.
constexpr Real kPortalLift = 16;
// The 32 px masks the geometry and gates are scaled from.
constexpr Real kBlockMask = 32;
// A gate that sets no w or h is this size times its scale: at yscale 0.5 it is 128 px high.
constexpr Real kGateW = 64, kGateH = 256;

std::string num(Real v) {
    return eng::str::from_real(v);
}

// Edges in room pixels with y growing downward, so top is the smaller number. The overlap tests
// rely on left <= right and top <= bottom, which block_box and gate_box ensure even for a negative
// scale.
struct Box {
    Real left, top, right, bottom;
};

// Decides the rules in run(); a room that is `other` gets only the counts in controllers().
enum class Kind { story, defence, survival, tutorial0, tutorial1, other };

Kind kind_of(int room) {
    if (room >= kRoomFirstMap && room <= kRoomLastMap) return Kind::story;
    switch (room) {
        case kRoomDefence:
            return Kind::defence;
        case kRoomSurvival:
            return Kind::survival;
        case kRoomTutorial0:
            return Kind::tutorial0;
        case kRoomTutorial1:
            return Kind::tutorial1;
        default:
            return Kind::other;
    }
}

// The fields a spawn point's type fixes at its creation, before the level's.
struct SpawnDefaults {
    // These stand in only where the level leaves the field unset; see wave(), team() and
    // dispenser().
    Real wave, team, spawn_id;
};

// Good for one run: solids_ and out_ only grow, so a second run() on the same object would repeat
// its reports.
class Lint final {
  public:
    // The room is held by reference and must outlive this object; the file name is copied.
    Lint(const StageRoom& room, std::string_view file)
        : room_(room), file_(file), kind_(kind_of(room.number)) {}

    // geometry() must come before the rules after it: they call floor_below(), which finds no
    // floor at all while solids_ is empty.
    std::vector<std::string> run() {
        controllers();
        if (kind_ == Kind::other) return out_;
        geometry();
        spawns_stand_on_floors();
        if (kind_ == Kind::story || kind_ == Kind::tutorial0 || kind_ == Kind::tutorial1) waves();
        if (kind_ == Kind::story) story_only();
        if (kind_ == Kind::defence || kind_ == Kind::survival) modes();
        if (kind_ == Kind::tutorial1) tutorial_table();
        return out_;
    }

  private:
    // --- types and fields

    eng::TypeId type(std::string_view name) const { return eng::types().find(name); }
    // False when either name is unregistered, so a missing ancestor type makes a rule skip its
    // instances rather than report them all.
    bool is(const PlacedInstance& p, std::string_view ancestor) const {
        const eng::TypeId a = type(ancestor);
        const eng::TypeId t = type(p.type);
        return a != eng::kNoType && t != eng::kNoType && eng::types().is_a(t, a);
    }
    // Guards the rules that demand an instance be present: without its type registered, no room
    // could meet them.
    bool known(std::string_view name) const { return type(name) != eng::kNoType; }

    // A field of this name that holds something other than a number is passed over, so it counts
    // as unset and the caller's fallback applies.
    static std::optional<Real> field(const PlacedInstance& p, std::string_view name) {
        for (const auto& [n, v] : p.fields)
            if (n == name && std::holds_alternative<Real>(v)) return std::get<Real>(v);
        return std::nullopt;
    }
    static Real field_or(const PlacedInstance& p, std::string_view name, Real fallback) {
        return field(p, name).value_or(fallback);
    }

    // The player's creator can pass this test too, so rules meant for monsters also ask
    // !player(p).
    bool spawn_point(const PlacedInstance& p) const { return is(p, "parent_entity_creater"); }
    bool player(const PlacedInstance& p) const { return is(p, "player_create_obj"); }
    bool gate(const PlacedInstance& p) const { return is(p, "parent_wave_gate"); }

    // What the placed spawner's creation sets: its id from its name.
    SpawnDefaults defaults(const PlacedInstance& p) const {
        // Tested before the names below, so the player gets wave 0 whatever its type is called.
        if (player(p)) return {0, 0, 0};
        const std::string& t = p.type;
        if (t == "entity_dispenser") return {1, 0, 100000};
        if (t == "entity_obj_100") return {1, 1, 100};
        if (t.rfind("entity_npc_", 0) == 0) {
            // The prefix "entity_npc_" is 11 characters long, so atof starts at the digits:
            // "entity_npc_1040" gives id 1040 and team 1, while "entity_npc_7" gives id 7 and team
            // 0. A name with no number there gives id 0.
            const Real id = std::atof(t.c_str() + 11);
            return {1, id == 1040 ? 1.0 : 0.0, id};
        }
        if (t.rfind("enemy_", 0) == 0) return {1, 1, std::atof(t.c_str() + 6)};
        // Any other spawn point type counts as a team 1 enemy of wave 1, with an id well below the
        // dispenser range.
        return {1, 1, 1000};
    }
    Real wave(const PlacedInstance& p) const { return field_or(p, "wave", defaults(p).wave); }
    Real team(const PlacedInstance& p) const { return field_or(p, "team_id", defaults(p).team); }
    // Judged by id and not by type: a level that sets spawn_id to 100000 or more turns any spawn
    // point into a dispenser here, and a smaller spawn_id on an entity_dispenser makes it an
    // ordinary one.
    bool dispenser(const PlacedInstance& p) const {
        return field_or(p, "spawn_id", defaults(p).spawn_id) >= 100000;
    }

    // --- boxes

    static Box block_box(const PlacedInstance& p) {
        // A given w is the final width and the scale is then ignored. A negative scale extends the
        // block to the left: x 100 with xscale -2 gives w -64, and the min and max below turn that
        // into 36 to 100.
        const Real w = p.w.value_or(kBlockMask * p.xscale);
        const Real h = p.h.value_or(kBlockMask * p.yscale);
        return {std::min(p.x, p.x + w), std::min(p.y, p.y + h), std::max(p.x, p.x + w),
                std::max(p.y, p.y + h)};
    }
    static Box gate_box(const PlacedInstance& p) {
        // A gate is centred on its position, unlike a block, which starts at it. At (500, 400)
        // with scale 1 it covers x 468 to 532 and y 272 to 528.
        const Real w = std::abs(p.w.value_or(kGateW * p.xscale));
        const Real h = std::abs(p.h.value_or(kGateH * p.yscale));
        return {p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
    }

    // The top of the first solid straight below (x, y), if any.
    std::optional<Real> floor_below(Real x, Real y) const {
        // The smallest top at or below y wins: from y 500, with tops at 480, 528 and 700 under x,
        // the answer is 528. A top exactly at y counts, so something already resting on a floor
        // finds it.
        std::optional<Real> best;
        for (const Box& b : solids_)
            if (b.left <= x && x <= b.right && b.top >= y && (!best || b.top < *best)) best = b.top;
        return best;
    }
    // All four comparisons are strict, so a point on a block's top edge stands on it and is not
    // inside.
    bool inside_solid(Real x, Real y) const {
        return std::any_of(solids_.begin(), solids_.end(), [&](const Box& b) {
            return b.left < x && x < b.right && b.top < y && y < b.bottom;
        });
    }

    // --- reports

    void fail(int line, std::string_view why) {
        out_.push_back(eng::str::cat({file_, ":", std::to_string(line), ": ", why}));
    }
    void fail(const PlacedInstance& p, std::string_view why) {
        fail(p.line, eng::str::cat({p.type, p.id.empty() ? "" : " \"" + p.id + "\"", " at (",
                                    num(p.x), ", ", num(p.y), "): ", why}));
    }

    // --- the rules

    void controllers() {
        // Stays null for other rooms, where the controllers are counted but their type is left
        // open.
        const char* wanted = nullptr;
        switch (kind_) {
            case Kind::story:
            case Kind::tutorial0:
            case Kind::tutorial1:
                wanted = "sys_stage_maneger";
                break;
            case Kind::defence:
                wanted = "sys_mode_defence";
                break;
            case Kind::survival:
                wanted = "sys_mode_survival";
                break;
            case Kind::other:
                break;
        }
        int games = 0, controllers = 0, players = 0, tutors = 0;
        for (const PlacedInstance& p : room_.instances) {
            // The tests give true or false, which add 1 or 0 to the counts.
            games += is(p, "sys_game");
            players += player(p);
            tutors += p.type == "sys_tuto_maneger";
            if (is(p, "sys_game_parent_obj")) {
                ++controllers;
                // Compares the exact type name, so a type derived from the wanted controller is
                // reported as well.
                if (wanted != nullptr && p.type != wanted)
                    fail(p, eng::str::cat({"this room's controller is ", wanted}));
            }
        }
        if (games != 1)
            fail(1, eng::str::cat(
                        {"a stage room holds one sys_game, this one ", std::to_string(games)}));
        if (controllers != 1)
            fail(1, eng::str::cat({"a stage room holds one room controller, this one ",
                                   std::to_string(controllers)}));
        if (kind_ != Kind::other && known("player_create_obj") && players != 1)
            fail(1, eng::str::cat({"the room holds one player_create_obj, this one ",
                                   std::to_string(players)}));
        if ((kind_ == Kind::tutorial0 || kind_ == Kind::tutorial1) && known("sys_tuto_maneger") &&
            tutors != 1)
            fail(1, "a tutorial room holds one sys_tuto_maneger");
    }

    // Ground under the whole width: the solids that reach the room's bottom
    // leave no gap anything could fall through.
    void geometry() {
        std::vector<std::pair<Real, Real>> ground;
        for (const PlacedInstance& p : room_.instances) {
            if (!is(p, "block_parent")) continue;
            const Box b = block_box(p);
            // Every block is kept as a solid for floor_below() and inside_solid(), even one that
            // ends above the room's bottom and so is no ground.
            solids_.push_back(b);
            if (b.bottom >= room_.height) ground.emplace_back(b.left, b.right);
        }
        // Sorted by left edge so that one sweep can find a gap. Ground from 0 to 800 and from 700
        // to 1600 reaches 1600; ground from 0 to 800 and from 832 to 1600 stops at 800, and the
        // pit is reported there.
        std::sort(ground.begin(), ground.end());
        Real reached = 0;
        for (const auto& [left, right] : ground) {
            // The later ones start at least as far right, so none of them can close the gap.
            // Blocks that merely touch leave none.
            if (left > reached) break;
            reached = std::max(reached, right);
        }
        if (reached < room_.width)
            fail(1, eng::str::cat({"a pit from x ", num(reached),
                                   ": no solid reaches the room's bottom there, so whatever "
                                   "falls in leaves the room"}));
        // Runs even after a pit was reported, since the drawing rules do not depend on the ground
        // being whole.
        drawn_where_solid();
    }

    // What a player stands on is what they see: the tile layers cover every
    // block and jump-through platform, and draw no ground where there is none.
    void drawn_where_solid() {
        // The tiles of all layers go into one list, so a block may be covered by pieces from
        // several layers together.
        std::vector<Box> tiles;
        for (const eng::TileLayer& l : room_.tile_layers)
            for (const eng::Tile& t : l.tiles)
                tiles.push_back({t.x, t.y, t.x + t.width * t.xscale, t.y + t.height * t.yscale});
        std::vector<Box> pieces;
        for (const PlacedInstance& p : room_.instances) {
            // A jump-through platform has to be drawn too, though geometry() takes only
            // block_parent types as solids.
            if (!is(p, "block_parent") && p.type != "block_jt_0") continue;
            const Box b = block_box(p);
            pieces.push_back(b);
            // Only the first bare point of a block is reported, so a block with no tiles at all
            // gives one line and not one for each cut.
            if (const auto gap = undrawn_point(b, tiles))
                fail(p, eng::str::cat({"no tile draws it at (", num(gap->first), ", ",
                                       num(gap->second), ")"}));
        }
        for (const Box& t : tiles) {
            // Only the tile's middle has to lie on a piece, so a tile may overhang a block's edge:
            // a 32 px tile at x 100 has its middle at 116 and passes on a block that ends at 120.
            const Real x = (t.left + t.right) / 2, y = (t.top + t.bottom) / 2;
            const bool over = std::any_of(pieces.begin(), pieces.end(), [&](const Box& b) {
                return b.left <= x && x <= b.right && b.top <= y && y <= b.bottom;
            });
            if (!over)
                fail(1, eng::str::cat({"a tile at (", num(t.left), ", ", num(t.top),
                                       ") draws ground where no block is"}));
        }
    }

    // A point of the box that no tile covers, if any: the box is cut at every
    // tile edge inside it, and the middle of each cut is looked at.
    static std::optional<std::pair<Real, Real>> undrawn_point(const Box& b,
                                                              const std::vector<Box>& tiles) {
        std::vector<Box> near;
        std::vector<Real> xs{b.left, b.right}, ys{b.top, b.bottom};
        for (const Box& t : tiles) {
            // Tiles that only touch the box's edge cover none of its inside and add no cuts.
            if (t.right <= b.left || t.left >= b.right || t.bottom <= b.top || t.top >= b.bottom)
                continue;
            near.push_back(t);
            for (Real x : {t.left, t.right})
                if (x > b.left && x < b.right) xs.push_back(x);
            for (Real y : {t.top, t.bottom})
                if (y > b.top && y < b.bottom) ys.push_back(y);
        }
        // Between two neighbouring cuts no tile edge runs, so a tile covers a whole cell or none
        // of it, and the middle speaks for the cell. A box from x 0 to 64 with a tile over 0 to 32
        // is cut at 0, 32 and 64; the middle at 48 is bare.
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // Tiles side by side share edges, so the same cut can appear twice; the empty cell
            // between the two is skipped.
            if (xs[i + 1] <= xs[i]) continue;
            for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
                if (ys[j + 1] <= ys[j]) continue;
                const Real x = (xs[i] + xs[i + 1]) / 2, y = (ys[j] + ys[j + 1]) / 2;
                const bool covered = std::any_of(near.begin(), near.end(), [&](const Box& t) {
                    return t.left <= x && x <= t.right && t.top <= y && y <= t.bottom;
                });
                if (!covered) return std::pair{x, y};
            }
        }
        return std::nullopt;
    }

    // Everything that is settled moves straight down to the first solid.
    void spawns_stand_on_floors() {
        for (const PlacedInstance& p : room_.instances) {
            const bool settles = spawn_point(p) || p.type == "npc_bounty_crate_obj" ||
                                 p.type == "entity_warp_point" || p.type == "entity_spawn_point";
            if (!settles) continue;
            // A point on the room's very edge is still inside. One beyond it gets this report
            // alone, since the floor rules would only add to the same mistake.
            if (p.x < 0 || p.x > room_.width || p.y < 0 || p.y > room_.height) {
                fail(p, "outside the room");
                continue;
            }
            if (inside_solid(p.x, p.y)) fail(p, "inside a solid");
            std::vector<Real> xs{p.x};
            // A dispenser with a width covers an area running right from its position, so there
            // must be a floor under both ends.
            if (dispenser(p) && p.w) xs.push_back(p.x + *p.w);
            for (const Real x : xs)
                if (!floor_below(x, p.y)) fail(p, eng::str::cat({"no floor below x ", num(x)}));
            if (p.type == "entity_warp_point") {
                const auto f = floor_below(p.x, p.y);
                // With y growing downward the difference is the height above the floor: over a
                // floor at 528, a portal at y 512 is 16 px up and passes, one at 500 is 28 px up
                // and is reported. With no floor, the loop above has already said so.
                if (f && *f - p.y > kPortalLift)
                    fail(p, eng::str::cat({"stands ", num(*f - p.y),
                                           " px above its floor, over the head of a player "
                                           "standing there (at most ",
                                           num(kPortalLift), ")"}));
            }
        }
    }

    // The wave the map ends at: the first one after the player's with no
    // spawn point of its own and no gate of the next.
    int end_wave() const {
        std::set<int> point_waves, gate_waves;
        for (const PlacedInstance& p : room_.instances) {
            // The cast drops a fraction, so a point of wave 1.5 counts for wave 1 here.
            if (spawn_point(p) && !player(p)) point_waves.insert(static_cast<int>(wave(p)));
            if (gate(p)) gate_waves.insert(static_cast<int>(field_or(p, "wave", 1)));
        }
        // With points in waves 1 and 3 and a gate of wave 3, wave 2 has no points but the next
        // gate carries the count on to 3, and the map ends at 4. Both sets are finite, so the loop
        // ends.
        int w = 1;
        while (point_waves.count(w) != 0 || gate_waves.count(w + 1) != 0) ++w;
        return w;
    }

    void waves() {
        // Pointers into room_.instances, which stay good because nothing here changes the room.
        std::vector<const PlacedInstance*> points, gates;
        for (const PlacedInstance& p : room_.instances) {
            if (spawn_point(p)) points.push_back(&p);
            if (gate(p)) gates.push_back(&p);
        }
        const int end = end_wave();
        // The fallback of 1 must match the one in end_wave(), or a gate without a wave would be
        // counted as one wave there and judged as another here.
        const auto gate_wave = [&](const PlacedInstance& g) { return field_or(g, "wave", 1); };

        for (const PlacedInstance* p : points) {
            const Real w = wave(*p);
            if (!player(*p) && w >= end)
                fail(*p, eng::str::cat({"wave ", num(w), " never starts: the map ends at wave ",
                                        std::to_string(end), ", which has no spawn point and ",
                                        "no gate of the wave after it"}));
            // A point stands right of every gate of its wave or before, left
            // of every later one: gates are the borders of the regions. A
            // dispenser's whole area lies in its region.
            const Real left = p->x;
            // The area's left end is held against the gates already open and its right end against
            // those still shut; for an ordinary point both are its x.
            const Real right = dispenser(*p) && p->w ? p->x + *p->w : p->x;
            for (const PlacedInstance* g : gates) {
                const Box b = gate_box(*g);
                // A gate of the point's own wave counts as already passed. With gates of wave 2
                // over x 768 to 832 and wave 3 over 1168 to 1232, a wave 2 point at 900 fits; a
                // wave 2 dispenser at 1100 with w 100 reaches 1200 and is reported.
                const bool behind = gate_wave(*g) <= w;
                if (behind && left <= b.right)
                    fail(*p, eng::str::cat({"wave ", num(w), " stands left of the gate of wave ",
                                            num(gate_wave(*g)), " at x ", num(g->x),
                                            ", in the region before that gate"}));
                if (!behind && right >= b.left)
                    fail(*p, eng::str::cat({"wave ", num(w), " stands right of the gate of wave ",
                                            num(gate_wave(*g)), " at x ", num(g->x),
                                            ", behind a gate that opens only after it"}));
            }
        }
        // Each gate is compared with those of earlier waves only, so a pair in the wrong order is
        // reported once, on the later gate. Gates of the same wave may stand in any order.
        for (const PlacedInstance* g : gates) {
            const Real w = gate_wave(*g);
            if (w < 1) fail(*g, "a gate's wave is 1 or more");
            if (w > end)
                fail(*g, eng::str::cat({"wave ", num(w), " never opens: the map ends at wave ",
                                        std::to_string(end)}));
            for (const PlacedInstance* h : gates)
                if (gate_wave(*h) < w && h->x >= g->x)
                    fail(*g, eng::str::cat({"wave ", num(w), " stands left of the gate of wave ",
                                            num(gate_wave(*h)), " at x ", num(h->x),
                                            ", which opens before it"}));
            // Nothing crawls under a gate.
            const Box b = gate_box(*g);
            // floor_below() answers only tops at or below the box's bottom, so this passes just
            // where a solid's top meets that edge exactly: a box ending at 528 needs a top at 528,
            // and one at 540 leaves a gap.
            if (!floor_below(g->x, b.bottom) || *floor_below(g->x, b.bottom) > b.bottom)
                fail(*g, "its box does not reach down to the floor");
        }
        for (const PlacedInstance& v : room_.instances) {
            if (!is(v, "parent_wave_veil")) continue;
            const Real w = field_or(v, "wave", 1);
            // The waves must be equal; a gate of a later wave does not do for the veil.
            const bool has = std::any_of(gates.begin(), gates.end(), [&](const PlacedInstance* g) {
                return gate_wave(*g) == w;
            });
            if (!has) fail(v, eng::str::cat({"no gate of wave ", num(w), " takes this veil away"}));
        }
        for (const PlacedInstance& d : room_.instances) {
            if (d.type != "eff_stage_door_obj") continue;
            const bool at_gate =
                std::any_of(gates.begin(), gates.end(), [&](const PlacedInstance* g) {
                    const Box b = gate_box(*g);
                    return b.left <= d.x && d.x <= b.right && b.top <= d.y && d.y <= b.bottom;
                });
            if (!at_gate) fail(d, "a door glow stands on a gate");
        }
        kill_counts(points);
        // The tutorial's hints follow the waves up to its clear.
        const int wanted = kind_ == Kind::tutorial0 ? 6 : kind_ == Kind::tutorial1 ? 4 : end;
        // For a story map `wanted` is the end itself, so this can only report a tutorial:
        // tutorial0 must end at wave 6 and tutorial1 at wave 4.
        if (end != wanted)
            fail(1, eng::str::cat({"the map ends at wave ", std::to_string(end),
                                   "; the tutorial's hints end at wave ", std::to_string(wanted)}));
    }

    // A point waiting for k kills starts only once k actors of its wave have
    // died; only the wave's own unsummoned enemies can give them.
    void kill_counts(const std::vector<const PlacedInstance*>& points) {
        std::map<Real, std::vector<const PlacedInstance*>> by_wave;
        for (const PlacedInstance* p : points)
            if (!player(*p)) by_wave[wave(*p)].push_back(p);
        for (auto& [w, list] : by_wave) {
            // Points that need fewer kills start first, so in this order the running sum is the
            // most a point can count on when its turn comes. Points with equal needs keep their
            // order in the file.
            std::stable_sort(list.begin(), list.end(), [](const auto* a, const auto* b) {
                return field_or(*a, "kill_spawn", 0) < field_or(*b, "kill_spawn", 0);
            });
            Real kills = 0;  // enemies of the points that start before this one
            for (const PlacedInstance* p : list) {
                // With needs of 0, 0, 2 and 4 in a wave of plain enemies, the third point finds 2
                // kills and starts, but the fourth finds only 3 and is reported.
                const Real need = field_or(*p, "kill_spawn", 0);
                if (need > kills)
                    fail(*p, eng::str::cat({"kill_spawn ", num(need), " holds wave ", num(w),
                                            " open for ever: the points before it give ",
                                            num(kills), " kills at most"}));
                // One kill for each point of team 1; dispensers and other teams add none. A point
                // just reported still adds its kill, so the ones after it are judged as if it had
                // started.
                if (team(*p) == 1 && !dispenser(*p)) kills += 1;
            }
        }
    }

    void story_only() {
        // A stage is three maps long, so this is the map's place in its stage, 0 to 2: the room
        // five past the first gives 5 % 3 = 2, a last map.
        const int map = (room_.number - kRoomFirstMap) % 3;
        int portals = 0;
        for (const PlacedInstance& p : room_.instances) {
            // Counted before the next line skips everything that is not a spawn point.
            portals += p.type == "entity_warp_point";
            if (!spawn_point(p)) continue;
            const Real w = wave(p);
            if (player(p) && w != 0) fail(p, "the player's spawn is wave 0");
            if (!player(p) && w < 1) fail(p, "a monster's wave is 1 or more");
            const Real boss = field_or(p, "is_boss", 0);
            const Real champ = field_or(p, "champ_fix", 0);
            if (boss != 0 && boss != 1 && boss != 2) fail(p, "is_boss is 0, 1 or 2");
            if (champ == 1) fail(p, "champions are drawn when the map starts, not placed");
            // An unset champ_fix reads as 0, so a boss or a spawn with a camera zoom has to write
            // -1 itself.
            if ((boss != 0 || field_or(p, "is_camera_zoom", 0) != 0) && champ != -1)
                fail(p, "a presented spawn keeps out of the champion draw (champ_fix -1)");
        }
        // Placed after the loop so that the spawn rules above run even where the portal type is
        // not registered.
        if (!known("entity_warp_point")) return;
        if (map < 2 && portals == 0)
            fail(1, "maps 0 and 1 lead on through an exit portal (entity_warp_point)");
        if (map == 2 && portals != 0)
            fail(1, "a stage's last map has no exit portal: its clear ends the stage");
    }

    void modes() {
        int markers = 0, boss_markers = 0;
        for (const PlacedInstance& p : room_.instances) {
            // The fallback is deliberately not 0, so a player spawn that leaves spawn_time out is
            // reported too.
            if (player(p) && field_or(p, "spawn_time", -10000) != 0)
                fail(p, "in a mode room nothing starts the player's spawn: spawn_time 0");
            if (p.type == "entity_spawn_point") {
                ++markers;
                boss_markers += field_or(p, "boss_spawn", 0) == 1;
            }
        }
        if (kind_ == Kind::defence) {
            if (!floor_below(kStoneX, kStoneY))
                fail(1, "no floor under the stone's place (1216, 528)");
            // The room must be at least 1216 + 600 = 1816 px wide; at 1700 the report says it ends
            // 484 px past the stone.
            if (room_.width < kStoneX + kStoneRoom)
                fail(1, eng::str::cat({"the room ends ", num(room_.width - kStoneX),
                                       " px past the stone; it needs ", num(kStoneRoom)}));
            if (known("entity_spawn_point") && (markers == 0 || boss_markers == 0))
                fail(1,
                     "the defence room holds spawn markers (entity_spawn_point), one of "
                     "them with boss_spawn 1");
        }
        // The limit is 1280 for the view plus 200 on either side, 1680 in all, and a room of
        // exactly 1680 is still too narrow.
        if (kind_ == Kind::survival && room_.width <= kWidestView + kSurvivalBands)
            fail(1, eng::str::cat({"the room is ", std::to_string(room_.width),
                                   " px wide; the spawn bands need more than ",
                                   num(kWidestView + kSurvivalBands)}));
    }

    // The combat tutorial's numbered instances and what each must set.
    void tutorial_table() {
        // `any` asks for no particular type, only that the instance exists with the right wave and
        // fields.
        enum class What { point, gate, any };
        struct Row {
            const char* id;
            What what;
            Real wave;
            std::vector<std::pair<const char*, Real>> fields;
        };
        // The field sets shared by the rows below: `shown` is `plain` with the camera zoom added,
        // and `held` is for the gates.
        const std::vector<std::pair<const char*, Real>> shown = {
            {"time", 300}, {"is_not_drop", 62}, {"champ_fix", -1}, {"is_camera_zoom", 1}};
        const std::vector<std::pair<const char*, Real>> plain = {
            {"time", 300}, {"is_not_drop", 62}, {"champ_fix", -1}};
        const std::vector<std::pair<const char*, Real>> held = {{"gate_view_hold", 1}};
        const Row rows[] = {
            {"4008", What::point, 0, shown},
            {"4004", What::point, 1, shown},
            {"4007", What::gate, 1, held},
            {"4001", What::any, 1, {}},
            {"4005", What::point, 2, shown},
            {"4000", What::gate, 2, held},
            {"4006", What::any, 2, {}},
            {"4002", What::point, 3, plain},
            {"4009", What::point, 3, plain},
            {"4003",
             What::point,
             3,
             {{"time", 600}, {"is_not_drop", 62}, {"champ_fix", -1}, {"is_boss", 1}}},
            {"3999", What::gate, 3, held},
            {"4011", What::any, 3, {}},
        };
        // Each row stops at a missing instance or a wrong type, because the wave and field rules
        // would then say nothing useful; the other rows still run.
        for (const Row& r : rows) {
            const auto it = std::find_if(room_.instances.begin(), room_.instances.end(),
                                         [&](const PlacedInstance& p) { return p.id == r.id; });
            if (it == room_.instances.end()) {
                fail(1, eng::str::cat({"no instance \"", r.id, "\""}));
                continue;
            }
            const PlacedInstance& p = *it;
            if (r.what == What::point && !spawn_point(p)) {
                fail(p, "is a spawn point");
                continue;
            }
            if (r.what == What::gate && !gate(p)) {
                fail(p, "is a gate");
                continue;
            }
            // An unset wave falls back to what the type gives at creation, or to 1 for gates and
            // the rest. So row 4008, of wave 0, passes unset on a player_create_obj, but an enemy
            // type there has to set wave 0 itself.
            if (field_or(p, "wave", spawn_point(p) ? defaults(p).wave : 1) != r.wave)
                fail(p, eng::str::cat({"its wave is ", num(r.wave)}));
            // The level must write each field itself: an unset one is an empty optional, which
            // never equals a number.
            for (const auto& [name, value] : r.fields)
                if (field(p, name) != value)
                    fail(p, eng::str::cat({"sets ", name, " ", num(value)}));
            // The id is a char pointer, so it is wrapped to compare the text and not the address.
            // 1.25 is exact in binary, so a plain comparison will do.
            if (std::string_view(r.id) == "4003" && (p.xscale != 1.25 || p.yscale != 1.25))
                fail(p, "the boss is drawn at scale 1.25");
        }
    }

    const StageRoom& room_;
    std::string file_;
    Kind kind_;
    // Filled by geometry() alone, one box for each block_parent instance.
    std::vector<Box> solids_;
    // The reports in the order the rules ran, not sorted by line.
    std::vector<std::string> out_;
};

}  // namespace

// Makes a fresh Lint for each call, so nothing carries over from one room to the next.
std::vector<std::string> lint_level(const StageRoom& room, std::string_view file) {
    return Lint(room, file).run();
}

}  // namespace vm
