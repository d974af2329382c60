/*
 * Turns a room's JSON level file into a checked StageRoom, and from that into the engine's
 * RoomDef. The text is loaded, parsed into a document and walked by a reader that stops at the
 * first mistake and keeps one message for it. Instances are gathered in file order first; then
 * they are sorted into creation order and the references between them become places in that order.
 * The same path can be run in one call or as a loading object that does one part per step, each
 * part handing its result to the next.
 */
#include "game/stage/level_file.h"

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/str.h"
#include "engine/io/fs.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/fields.h"
#include "game/stage/level_json.h"

namespace vm {

namespace {

using level_json::Value;
using Kind = Value::Kind;

// Far beyond any room, and inside every integer the engine keeps.
constexpr double kMaxRoomSide = 1 << 20;
// Also below the largest 32-bit int (about 2.1e9), so the casts to int of tile parts that passed
// this bound cannot overflow.
constexpr double kMaxCoordinate = 1e9;

// Both overloads are worded to fit into "expected ..., not ...", so a new kind needs a phrase that
// reads well in either place.
const char* kind_word(Kind k) {
    switch (k) {
        case Kind::null:
            return "null";
        case Kind::boolean:
            return "true or false";
        case Kind::number:
            return "a number";
        case Kind::text:
            return "a text";
        case Kind::array:
            return "a list";
        case Kind::object:
            return "an object";
    }
    return "?";
}

const char* kind_word(FieldKind k) {
    switch (k) {
        case FieldKind::number:
            return "a number";
        case FieldKind::text:
            return "a text";
        case FieldKind::instance:
            return "an instance (\"@id\")";
        case FieldKind::number_or_none:
            return "a number or \"none\"";
    }
    return "?";
}

// An instance field given as "@id", resolved once every instance is read.
struct PendingRef {
    // Indices are kept instead of pointers because both the instance list and its field lists
    // still grow while references are gathered.
    std::size_t instance;  // file order
    std::size_t field;     // its place in that instance's fields
    // The id without its leading '@', as the keys of ids_ are stored.
    std::string id;
    std::string name;
    int line;
};

// One reader serves one document, since the ids, references and error gather in its members. Each
// check returns false once fail() has stored the reason, and the caller has to return at once:
// another fail() would overwrite the first message.
class LevelReader final {
  public:
    LevelReader(std::string_view file, int for_number, std::string_view for_name)
        : file_(file), for_number_(for_number), for_name_(for_name) {}

    // The header is checked before any layer or instance, so a file for the wrong room is refused
    // for that reason and not for some detail further down.
    std::optional<StageRoom> read(const Value& root) {
        if (root.kind != Kind::object) {
            fail(root.line, "", "a level file holds one JSON object");
            return std::nullopt;
        }
        StageRoom room;
        // This also refuses a key given twice, so the member() lookups below have a single
        // candidate for each name.
        if (!known_keys(root,
                        {"room", "name", "width", "height", "backgrounds", "tiles", "instances"}))
            return std::nullopt;
        double number = 0, width = 0, height = 0;
        const Value* name = nullptr;
        const Value* instances = nullptr;
        if (!whole(root, "room", 0, 1e6, number) || !whole(root, "width", 1, kMaxRoomSide, width) ||
            !whole(root, "height", 1, kMaxRoomSide, height) ||
            !required(root, "name", Kind::text, name) ||
            !required(root, "instances", Kind::array, instances))
            return std::nullopt;
        room.number = static_cast<int>(number);
        room.name = name->text;
        // A negative for_number_ switches off the name check below as well as this one.
        if (for_number_ >= 0 && room.number != for_number_) {
            // member() can be dereferenced here because whole() above has already found "room".
            fail(root.member("room")->line, "room",
                 eng::str::cat({"the file is for room ", std::to_string(room.number), ", not ",
                                std::to_string(for_number_)}));
            return std::nullopt;
        }
        if (for_number_ >= 0 && room.name != for_name_) {
            fail(name->line, "name",
                 eng::str::cat(
                     {"the file is for room \"", room.name, "\", not \"", for_name_, "\""}));
            return std::nullopt;
        }
        room.width = static_cast<int>(width);
        room.height = static_cast<int>(height);
        // Backgrounds and tiles may be left out, and the room then simply has none; a key that is
        // present must hold a list.
        if (const Value* layers = root.member("backgrounds")) {
            if (!is(*layers, "backgrounds", Kind::array)) return std::nullopt;
            for (const Value& l : layers->items)
                if (!background(l, room)) return std::nullopt;
        }
        if (const Value* layers = root.member("tiles")) {
            if (!is(*layers, "tiles", Kind::array)) return std::nullopt;
            for (const Value& l : layers->items)
                if (!tile_layer(l, room)) return std::nullopt;
        }
        std::vector<PlacedInstance> placed;
        for (const Value& v : instances->items) {
            if (!instance(v, placed)) return std::nullopt;
        }
        // This waits until the whole list is read, because a reference may name an instance that
        // stands later in the file.
        if (!order_and_resolve(placed, room)) return std::nullopt;
        return room;
    }

    const std::string& error() const { return error_; }

    // It returns false so that a check can record its message and leave in one statement. With a
    // field the message looks like: file.json:12: field "x": missing. An empty field name drops
    // the middle part, as for a root that is not an object.
    bool fail(int line, std::string_view field, std::string_view why) {
        error_ = field.empty() ? eng::str::cat({file_, ":", std::to_string(line), ": ", why})
                               : eng::str::cat({file_, ":", std::to_string(line), ": field \"",
                                                field, "\": ", why});
        return false;
    }

  private:
    bool is(const Value& v, std::string_view field, Kind kind) {
        if (v.kind == kind) return true;
        return fail(v.line, field,
                    eng::str::cat({"expected ", kind_word(kind), ", not ", kind_word(v.kind)}));
    }
    // An object's members are its items, each carrying its own key. A repeated key is reported at
    // the line of the later one, since each member is compared only with those before it.
    bool known_keys(const Value& obj, std::initializer_list<std::string_view> keys) {
        for (std::size_t i = 0; i < obj.items.size(); ++i) {
            const Value& v = obj.items[i];
            bool known = false;
            for (const std::string_view k : keys) known = known || k == v.key;
            if (!known) return fail(v.line, v.key, "unknown field");
            for (std::size_t j = 0; j < i; ++j)
                if (obj.items[j].key == v.key) return fail(v.line, v.key, "given twice");
        }
        return true;
    }
    bool required(const Value& obj, std::string_view key, Kind kind, const Value*& out) {
        out = obj.member(key);
        // A missing member has no line of its own, so the message points at the object that should
        // hold it.
        if (out == nullptr) return fail(obj.line, key, "missing");
        return is(*out, key, kind);
    }
    // Both bounds are inclusive, and out is written only when the value passes, so a default
    // already in it survives a failure.
    bool number_in(const Value& v, std::string_view key, double lo, double hi, double& out) {
        if (!is(v, key, Kind::number)) return false;
        // The finite test is needed for NaN: both comparisons are false for it, so it would
        // otherwise count as in range.
        if (!std::isfinite(v.number) || v.number < lo || v.number > hi)
            return fail(v.line, key,
                        eng::str::cat({"out of range (", eng::str::from_real(lo), " to ",
                                       eng::str::from_real(hi), ")"}));
        out = v.number;
        return true;
    }
    bool whole(const Value& obj, std::string_view key, double lo, double hi, double& out) {
        const Value* v = nullptr;
        if (!required(obj, key, Kind::number, v) || !number_in(*v, key, lo, hi, out)) return false;
        // The range was checked first, so a caller whose bounds fit an int can cast the result
        // directly. For a width, 3200 passes and 3200.5 is refused here.
        if (std::floor(out) != out) return fail(v->line, key, "expected a whole number");
        return true;
    }
    // An optional number; `out` keeps its default when absent.
    bool optional_number(const Value& obj, std::string_view key, double lo, double hi,
                         double& out) {
        const Value* v = obj.member(key);
        return v == nullptr || number_in(*v, key, lo, hi, out);
    }
    // An absent flag leaves out as the caller set it, and only a JSON true or false is accepted,
    // not 0 or 1.
    bool optional_flag(const Value& obj, std::string_view key, bool& out) {
        const Value* v = obj.member(key);
        if (v == nullptr) return true;
        if (!is(*v, key, Kind::boolean)) return false;
        out = v->boolean;
        return true;
    }

    bool background(const Value& l, StageRoom& room) {
        if (!is(l, "backgrounds", Kind::object) ||
            !known_keys(l,
                        {"layer", "image", "x", "y", "htiled", "vtiled", "foreground", "visible"}))
            return false;
        double layer = 0;
        const Value* image = nullptr;
        if (!whole(l, "layer", 0, eng::kBackgroundCount - 1, layer) ||
            !required(l, "image", Kind::text, image))
            return false;
        // Layer numbers are compared with those read so far, so two entries for one layer are
        // refused instead of one replacing the other. The list keeps file order and may skip
        // numbers.
        for (const auto& [n, other] : room.backgrounds)
            if (n == static_cast<int>(layer))
                return fail(l.member("layer")->line, "layer", "layer given twice");
        eng::BackgroundLayer b;
        // Set before the optional flags are read, so a layer that does not mention "visible" is
        // shown.
        b.visible = true;
        // Without a running engine there are no sprites to look in: the image becomes -1 and its
        // name goes unchecked, so a file can still be read for its structure. With an engine, an
        // unknown name refuses the file.
        b.image = eng::has_rt() ? eng::rt().assets.find_sprite(image->text) : -1;
        if (eng::has_rt() && b.image < 0)
            return fail(image->line, "image", eng::str::cat({"no sprite \"", image->text, "\""}));
        if (!optional_number(l, "x", -kMaxCoordinate, kMaxCoordinate, b.x) ||
            !optional_number(l, "y", -kMaxCoordinate, kMaxCoordinate, b.y) ||
            !optional_flag(l, "htiled", b.htiled) || !optional_flag(l, "vtiled", b.vtiled) ||
            !optional_flag(l, "foreground", b.foreground) ||
            !optional_flag(l, "visible", b.visible))
            return false;
        room.backgrounds.emplace_back(static_cast<int>(layer), b);
        return true;
    }

    // {"depth": d, "image": sprite, "tiles": [[x, y, left, top, w, h], ...]}: each
    // tile draws the part (left, top, w, h) of the sprite's frame 0 at (x, y).
    bool tile_layer(const Value& l, StageRoom& room) {
        if (!is(l, "tiles", Kind::object) || !known_keys(l, {"depth", "image", "tiles"}))
            return false;
        double depth = 0;
        const Value* image = nullptr;
        const Value* tiles = nullptr;
        if (!whole(l, "depth", -1e9, 1e9, depth) || !required(l, "image", Kind::text, image) ||
            !required(l, "tiles", Kind::array, tiles))
            return false;
        // Stays null when no engine runs; the bounds test and the sprite number below both depend
        // on that.
        const eng::SpriteInfo* sprite = nullptr;
        if (eng::has_rt()) {
            sprite = eng::rt().assets.sprite(eng::rt().assets.find_sprite(image->text));
            if (sprite == nullptr)
                return fail(image->line, "image",
                            eng::str::cat({"no sprite \"", image->text, "\""}));
        }
        eng::TileLayer layer;
        layer.depth = depth;
        for (const Value& t : tiles->items) {
            if (!is(t, "tiles", Kind::array)) return false;
            std::array<double, 6> v{};
            // The count is checked before the loop, which indexes the tile's items up to the sixth
            // without looking at their number again.
            if (t.items.size() != v.size())
                return fail(t.line, "tiles", "a tile is [x, y, left, top, width, height]");
            for (std::size_t k = 0; k < v.size(); ++k) {
                // Entries 0 and 1 are the position and may be negative, 2 and 3 are the corner
                // within the sprite and start at 0, and 4 and 5 are the size and must be at least
                // 1.
                const bool size = k >= 4;
                if (!is(t.items[k], "tiles", Kind::number) || !number_in(t.items[k], "tiles",
                                                                         size     ? 1
                                                                         : k >= 2 ? 0
                                                                                  : -kMaxCoordinate,
                                                                         kMaxCoordinate, v[k]))
                    return false;
                if (std::floor(v[k]) != v[k])
                    return fail(t.line, "tiles", "expected whole numbers");
            }
            // The part may touch the sprite's edge but not cross it: left 64 with width 64 gives
            // 128, which fits a sprite 128 wide and is refused for one of 127. The sums are made
            // in double, before any cast to int.
            if (sprite != nullptr && (v[2] + v[4] > sprite->width || v[3] + v[5] > sprite->height))
                return fail(t.line, "tiles",
                            eng::str::cat({"the part lies outside \"", image->text, "\""}));
            eng::Tile tile;
            tile.image = sprite != nullptr ? sprite->number : -1;
            tile.x = v[0], tile.y = v[1];
            tile.left = static_cast<int>(v[2]), tile.top = static_cast<int>(v[3]);
            tile.width = static_cast<int>(v[4]), tile.height = static_cast<int>(v[5]);
            layer.tiles.push_back(tile);
        }
        room.tile_layers.push_back(std::move(layer));
        return true;
    }

    // Until the push at the end, placed.size() is the index this instance is going to get. The id
    // table and the pending references both store it, so nothing may be pushed to placed in
    // between.
    bool instance(const Value& v, std::vector<PlacedInstance>& placed) {
        if (!is(v, "instances", Kind::object) ||
            !known_keys(v, {"id", "type", "x", "y", "xscale", "yscale", "w", "h", "fields"}))
            return false;
        const Value* type_name = nullptr;
        if (!required(v, "type", Kind::text, type_name)) return false;
        // Types are looked up even when no engine runs, so unlike sprites they have to be
        // registered before a file is read.
        const eng::TypeId type = eng::types().find(type_name->text);
        if (type == eng::kNoType)
            return fail(type_name->line, "type",
                        eng::str::cat({"no object type \"", type_name->text, "\""}));
        PlacedInstance p;
        p.type = type_name->text;
        p.line = v.line;
        const Value* x = nullptr;
        const Value* y = nullptr;
        if (!required(v, "x", Kind::number, x) ||
            !number_in(*x, "x", -kMaxCoordinate, kMaxCoordinate, p.x) ||
            !required(v, "y", Kind::number, y) ||
            !number_in(*y, "y", -kMaxCoordinate, kMaxCoordinate, p.y))
            return false;
        if (!optional_number(v, "xscale", -kMaxCoordinate, kMaxCoordinate, p.xscale) ||
            !optional_number(v, "yscale", -kMaxCoordinate, kMaxCoordinate, p.yscale))
            return false;
        // A size is written only when its key is present, so an absent one keeps what
        // PlacedInstance starts with. The tiny lower bound refuses zero and negative sizes.
        for (const auto& [key, size] : {std::pair{"w", &p.w}, std::pair{"h", &p.h}}) {
            double s = 0;
            if (v.member(key) == nullptr) continue;
            if (!optional_number(v, key, 1e-9, kMaxCoordinate, s)) return false;
            *size = s;
        }
        if (const Value* id = v.member("id")) {
            if (!is(*id, "id", Kind::text)) return false;
            if (id->text.empty()) return fail(id->line, "id", "empty");
            // Ids must be unique within the file, or a reference to one could mean two instances.
            // An instance without an id is allowed, but no reference can reach it.
            if (ids_.count(id->text) != 0)
                return fail(id->line, "id",
                            eng::str::cat({"\"", id->text, "\" names another instance too"}));
            ids_.emplace(id->text, placed.size());
            p.id = id->text;
        }
        if (const Value* fields = v.member("fields")) {
            if (!is(*fields, "fields", Kind::object)) return false;
            for (std::size_t i = 0; i < fields->items.size(); ++i) {
                const Value& value = fields->items[i];
                const std::string name(value.key);
                for (std::size_t j = 0; j < i; ++j)
                    if (fields->items[j].key == name) return fail(value.line, name, "given twice");
                // With "d_spawn_id": [1000, 1002] this sets d_spawn_id[0] to 1000 and
                // d_spawn_id[1] to 1002, each looked up as a field of its own. Mistakes in an
                // element are reported at the line of the list. An empty list sets nothing, and a
                // list inside a list is refused by field().
                if (value.kind == Kind::array) {
                    for (std::size_t k = 0; k < value.items.size(); ++k)
                        if (!field(type, eng::str::cat({name, "[", std::to_string(k), "]"}),
                                   value.items[k], value.line, placed.size(), p))
                            return false;
                } else if (!field(type, name, value, value.line, placed.size(), p)) {
                    return false;
                }
            }
        }
        placed.push_back(std::move(p));
        return true;
    }

    // The field's declared kind decides what is accepted, not the JSON value's kind, so nothing is
    // converted: the text "5" is refused for a number field. The argument at is the file index of
    // the instance being read.
    bool field(eng::TypeId type, const std::string& name, const Value& v, int line, std::size_t at,
               PlacedInstance& p) {
        const FieldDef* def = find_field(type, name);
        if (def == nullptr)
            return fail(line, name,
                        eng::str::cat({eng::types().name(type), " has no field \"", name, "\""}));
        // A text value is quoted in the message, so a misspelled word shows up as written; for
        // other kinds only the kind is named.
        const auto wrong = [&] {
            return fail(line, name,
                        eng::str::cat({"expected ", kind_word(def->kind), ", not ",
                                       v.kind == Kind::text ? eng::str::cat({"\"", v.text, "\""})
                                                            : std::string(kind_word(v.kind))}));
        };
        switch (def->kind) {
            case FieldKind::number:
                if (v.kind != Kind::number) return wrong();
                p.fields.emplace_back(name, FieldValue{v.number});
                return true;
            case FieldKind::text:
                if (v.kind != Kind::text) return wrong();
                p.fields.emplace_back(name, FieldValue{std::string(v.text)});
                return true;
            case FieldKind::number_or_none:
                if (v.kind == Kind::number) {
                    p.fields.emplace_back(name, FieldValue{v.number});
                    return true;
                }
                // The one word allowed here is kept as text, which tells it apart from a number in
                // the stored value.
                if (v.kind != Kind::text || v.text != kFieldNone) return wrong();
                p.fields.emplace_back(name, FieldValue{std::string(v.text)});
                return true;
            case FieldKind::instance:
                // The length test refuses a lone "@", which would leave an empty id.
                if (v.kind != Kind::text || v.text.size() < 2 || v.text[0] != '@') return wrong();
                // The reference has to be recorded before the placeholder is added, because
                // p.fields.size() is the placeholder's index only until then.
                refs_.push_back({at, p.fields.size(), std::string(v.text.substr(1)), name, line});
                p.fields.emplace_back(name, FieldValue{InstanceRef{}});
                return true;
        }
        return wrong();
    }

    // The stage controller first, then the room's controller, then the rest
    // as the file lists them; references become places in that order.
    bool order_and_resolve(std::vector<PlacedInstance>& placed, StageRoom& room) {
        const eng::TypeId game = eng::types().find("sys_game");
        const eng::TypeId controller = eng::types().find("sys_game_parent_obj");
        const auto rank = [&](const PlacedInstance& p) {
            const eng::TypeId t = eng::types().find(p.type);
            // The stage controller is tested first, so a type that descends from both still gets
            // rank 0. The kNoType tests keep is_a() from being asked about a type that is not
            // registered.
            if (game != eng::kNoType && eng::types().is_a(t, game)) return 0;
            if (controller != eng::kNoType && eng::types().is_a(t, controller)) return 1;
            return 2;
        };
        // order maps creation place to file index, and place_of is its inverse. If the file lists
        // a gate, sys_game and a room controller, order is {1, 2, 0} and place_of is {2, 0, 1}, so
        // a reference to the gate becomes 2.
        std::vector<std::size_t> order;
        // One pass per rank keeps the file's order among instances of equal rank.
        for (int r = 0; r <= 2; ++r)
            for (std::size_t i = 0; i < placed.size(); ++i)
                if (rank(placed[i]) == r) order.push_back(i);
        std::vector<std::size_t> place_of(placed.size());
        for (std::size_t k = 0; k < order.size(); ++k) place_of[order[k]] = k;

        // Here placed is still in file order, which the stored indices rely on, so this must run
        // before the instances are moved out below.
        for (const PendingRef& ref : refs_) {
            const auto it = ids_.find(ref.id);
            if (it == ids_.end())
                return fail(ref.line, ref.name,
                            eng::str::cat({"no instance \"@", ref.id, "\" in this room"}));
            // The value counts places in room.instances from 0; it is not the id of a live
            // instance.
            placed[ref.instance].fields[ref.field].second =
                InstanceRef{static_cast<eng::InstId>(place_of[it->second])};
        }
        for (const std::size_t i : order) room.instances.push_back(std::move(placed[i]));
        return true;
    }

    std::string file_;
    int for_number_;
    std::string for_name_;
    std::string error_;
    // From an instance's id to its index in file order, not to its creation place;
    // order_and_resolve translates between the two.
    std::map<std::string, std::size_t, std::less<>> ids_;
    std::vector<PendingRef> refs_;
};

// For messages only. Loading passes the bare file name, since the folder is given to the file
// system separately.
std::string level_shown_name(std::string_view room_name) {
    return eng::str::cat({eng::Fs::kLevelFolder, "/", level_file_name(room_name)});
}

// The level file's text; nothing, with why in `error`, when it cannot be read.
std::optional<std::string> level_text(std::string_view room_name, std::string* error) {
    eng::Fs& fs = eng::rt().fs;
    const auto data = fs.load(level_file_name(room_name), eng::Fs::Folder::Levels);
    if (!data) {
        *error = eng::str::cat({level_shown_name(room_name), ": ", fs.last_error()});
        return std::nullopt;
    }
    const auto bytes = data->bytes();
    return std::string(bytes.begin(), bytes.end());
}

std::string syntax_error(std::string_view file, const level_json::ParseError& syntax) {
    return eng::str::cat({file, ":", std::to_string(syntax.line), ": ", syntax.what});
}

// The one way from a parsed document to a room, shared by read_level and the stepwise loader, so
// both apply the same checks. The error is written only on failure and may be null.
std::optional<StageRoom> read_document(const Value& root, std::string_view file, std::string* error,
                                       int for_number, std::string_view for_name) {
    LevelReader reader(file, for_number, for_name);
    auto room = reader.read(root);
    if (!room && error != nullptr) *error = reader.error();
    return room;
}

}  // namespace

std::string level_file_name(std::string_view room_name) {
    return eng::str::cat({room_name, ".json"});
}

std::optional<StageRoom> read_level(std::string_view text, std::string_view file,
                                    std::string* error, int for_number, std::string_view for_name) {
    level_json::ParseError syntax;
    const auto document = level_json::parse(text, &syntax);
    // Broken syntax ends the reading here, so the reader's checks run only on a document that
    // parsed as a whole.
    if (!document) {
        if (error != nullptr) *error = syntax_error(file, syntax);
        return std::nullopt;
    }
    return read_document(document->root(), file, error, for_number, for_name);
}

// Does in one call what LevelLoading does up to its read part, and passes the number and name on
// so that a file meant for another room is refused.
std::optional<StageRoom> load_level(int number, std::string_view room_name, std::string* error) {
    const auto text = level_text(room_name, error);
    if (!text) return std::nullopt;
    return read_level(*text, level_shown_name(room_name), error, number, room_name);
}

namespace {

// A stage room's level read in parts: the file, its parse, the room read
// from it, and the engine's room of it.
class LevelLoading final : public eng::RoomLoading {
  public:
    LevelLoading(int number, std::string name) : number_(number), name_(std::move(name)) {}

    // A part that fails leaves its reason in error_ and none after it.
    bool step() override {
        switch (part_) {
            case Part::file:
                text_ = level_text(name_, &error_);
                part_ = text_ ? Part::parse : Part::done;
                return true;
            case Part::parse: {
                level_json::ParseError syntax;
                document_ = level_json::parse(*text_, &syntax);
                // The text is dropped before the document is read, so the document must not point
                // back into it.
                text_.reset();
                if (!document_) error_ = syntax_error(level_shown_name(name_), syntax);
                part_ = document_ ? Part::read : Part::done;
                return true;
            }
            case Part::read:
                // The document has to live through this call because the reader walks its values;
                // what the room keeps is copied into strings and numbers, so it can be freed right
                // after.
                room_ = read_document(document_->root(), level_shown_name(name_), &error_, number_,
                                      name_);
                document_.reset();
                part_ = room_ ? Part::build : Part::done;
                return true;
            case Part::build:
                made_ = stage_room_def(*room_);
                room_.reset();
                part_ = Part::done;
                return true;
            case Part::done:
                return false;
        }
        return false;
    }

    // Runs whatever parts are left, so it may be called after any number of steps, even none.
    // Success is judged by made_, which only the last part fills.
    bool finish(eng::RoomDef& def, std::string& why) override {
        while (step()) {
        }
        if (!made_) {
            why = error_;
            return false;
        }
        def.width = made_->width;
        def.height = made_->height;
        def.backgrounds = made_->backgrounds;
        def.tile_layers = std::move(made_->tile_layers);
        def.instances = std::move(made_->instances);
        def.creation_code = std::move(made_->creation_code);
        // The result has been handed over, so finish() can deliver it once per loading.
        made_.reset();
        return true;
    }

  private:
    // In the order they run; a failure jumps straight to done, skipping the parts that need the
    // missing result.
    enum class Part { file, parse, read, build, done };

    int number_;
    std::string name_;
    Part part_ = Part::file;
    std::string error_;
    // Between steps at most one of these four holds a value, as each part frees its input once its
    // own result is made.
    std::optional<std::string> text_;
    std::optional<level_json::Document> document_;
    std::optional<StageRoom> room_;
    std::optional<eng::RoomDef> made_;
};

}  // namespace

eng::RoomLoadingStart level_room_loading(int number, std::string_view room_name) {
    // The name is copied into a string because the loader may be called long after the viewed
    // characters are gone. Each call makes a new LevelLoading, so no state carries over from one
    // entry of the room to the next.
    return [number, name = std::string(room_name)] {
        return std::make_unique<LevelLoading>(number, name);
    };
}

}  // namespace vm
