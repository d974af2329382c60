#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/types.h"

namespace eng {

class Instance;

enum class MaskKind { rect, ellipse, precise };

// Bounding box in sprite pixels, both ends included (left..right, top..bottom).
struct BBoxI {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A box in room coordinates; right and bottom are exclusive.
struct BBox {
    Real left = 0, top = 0, right = 0, bottom = 0;
};

struct SpriteInfo {
    int number = -1;
    std::string name;
    int width = 1, height = 1;
    int xorigin = 0, yorigin = 0;
    int frames = 1;
    BBoxI bbox;  // {0, 0, 0, 0} with width 1 x height 1; define() fills a zero box with the whole
                 // image
    MaskKind mask = MaskKind::rect;
};

struct SoundInfo {
    int number = -1;
    std::string name;
    int group = 0;       // audio group, loaded and unloaded as a whole
    Real seconds = 1.0;  // length when played at pitch 1
};

// Text fonts 0-15 are glyph sets of the font backend at a size; sprite fonts
// take one glyph per frame of a sprite, in the order of a glyph string.
struct FontInfo {
    int number = -1;
    std::string name;
    int size = 12;             // text fonts: the pixel size
    int sprite = -1;           // sprite fonts: the glyph sprite, else -1
    std::u32string glyphs;     // sprite fonts: the code point of each frame
    bool proportional = true;  // sprite fonts
    int separation = 0;        // sprite fonts: extra pixels between glyphs
};
inline constexpr int kTextFontCount = 16;

struct ShaderInfo {
    int number = -1;
    std::string name;
    std::vector<std::string> uniforms;
    std::vector<std::string> samplers;
    // The game's own fragment source: its uniforms and main(), after the
    // renderer's head (u_tex, v_uv, v_col, v_ndc). Empty: the renderer's
    // built-in one for the name.
    std::string fragment;
};

// The catalogue of sprites, sounds, fonts and shaders, by number and by name.
// The game fills it from its own tables at start; a number or name that is
// taken is refused with a log line naming both entries (refusal()). Lookups
// by name answer -1 when absent.
// (Timelines and rooms have their own registries: Timelines and Rooms.)
// Each kind keeps an index by name, so a lookup by name costs the same in a
// catalogue of ten entries or ten thousand, and filling it is linear.
class Assets final {
  public:
    Assets();

    bool define_sprite(SpriteInfo info);
    bool define_sound(SoundInfo info);
    bool define_font(FontInfo info);
    bool define_shader(ShaderInfo info);

    const SpriteInfo* sprite(int number) const { return at(sprites_, number); }
    const SoundInfo* sound(int number) const { return at(sounds_, number); }
    const FontInfo* font(int number) const { return at(fonts_, number); }
    const ShaderInfo* shader(int number) const { return at(shaders_, number); }

    int find_sprite(std::string_view name) const { return find(sprites_, name); }
    int find_sound(std::string_view name) const { return find(sounds_, name); }
    int find_font(std::string_view name) const { return find(fonts_, name); }
    int find_shader(std::string_view name) const { return find(shaders_, name); }

    // Changes with every definition, and no two catalogues share one: a
    // number found by name and kept stays right while this is unchanged
    // (see AssetName).
    std::uint64_t stamp() const { return stamp_; }

    // How many sprites were defined so far: a change tells the collision
    // index that masks it holds may have changed.
    std::uint64_t sprites_defined() const { return sprites_defined_; }
    // The same for fonts (laid-out text depends on them).
    std::uint64_t fonts_defined() const { return fonts_defined_; }

    // Why the last refused definition was refused, naming the entry it
    // clashed with: `sprite 3937 "arrow": the name is sprite 3606's`.
    const std::string& refusal() const { return refusal_; }

    // Sprite numbers run from 0 to below this (with gaps: sprite() answers
    // null for a number not defined).
    int sprite_slots() const { return static_cast<int>(sprites_.entries.size()); }

    // "" for an unknown number.
    const std::string& sprite_name(int number) const;
    int sprite_frames(int number) const;

    // The instance's box in the room: its mask (or sprite) box, scaled and
    // rotated about the origin, as an axis-aligned box. An instance without
    // a sprite is a single point at (x, y).
    BBox bbox(const Instance& inst) const;

  private:
    template <class T>
    static const T* at(const std::vector<T>& v, int n) {
        if (n < 0 || static_cast<std::size_t>(n) >= v.size()) return nullptr;
        const T& e = v[static_cast<std::size_t>(n)];
        return e.number == n ? &e : nullptr;
    }
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;
    // The entries of one kind by number (with gaps) and by name.
    template <class T>
    struct Table {
        std::vector<T> entries;
        NameIndex by_name;
    };
    template <class T>
    static const T* at(const Table<T>& t, int n) {
        return at(t.entries, n);
    }
    template <class T>
    static int find(const Table<T>& t, std::string_view name) {
        const auto it = t.by_name.find(name);
        return it == t.by_name.end() ? -1 : it->second;
    }
    template <class T>
    bool add(Table<T>& t, T info, const char* what);
    bool refuse(std::string why);

    std::uint64_t stamp_;
    Table<SpriteInfo> sprites_;
    std::uint64_t sprites_defined_ = 0;
    std::uint64_t fonts_defined_ = 0;
    Table<SoundInfo> sounds_;
    Table<FontInfo> fonts_;
    Table<ShaderInfo> shaders_;
    std::string refusal_;
};

enum class AssetKind { sprite, sound, font, shader };

// An asset the code names, looked up by name on first use and then kept by
// number until the catalogue changes or another catalogue asks:
//     static const eng::AssetName shadow{eng::AssetKind::sprite, "shadow_spr"};
//     g.draw_sprite(shadow.in(rt().assets), ...);
// The name must outlive it (a literal does). -1 while the catalogue lacks it.
class AssetName {
  public:
    constexpr AssetName(AssetKind kind, std::string_view name) : kind_(kind), name_(name) {}
    int in(const Assets& assets) const {
        if (assets.stamp() != stamp_) {
            number_ = look_up(assets);
            stamp_ = assets.stamp();
        }
        return number_;
    }
    std::string_view name() const { return name_; }

  private:
    int look_up(const Assets& assets) const;

    AssetKind kind_;
    std::string_view name_;
    mutable int number_ = -1;
    mutable std::uint64_t stamp_ = 0;
};

// A sprite named in code (an AssetName of a sprite).
struct SpriteName final : AssetName {
    constexpr explicit SpriteName(std::string_view name) : AssetName(AssetKind::sprite, name) {}
};

}  // namespace eng
