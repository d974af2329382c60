/*
 * Fills and queries the tables of sprites, sounds, fonts and shaders. The define calls go through
 * add(), which checks an entry in full before it touches a table, so a refusal changes no table,
 * count or stamp. A success draws a new stamp, which makes an AssetName look its number up again.
 * Box queries leave the geometry to the collision mask.
 */
#include "engine/assets/assets.h"

#include "engine/collision/mask.h"
#include "engine/core/log.h"
#include "engine/world/instance.h"

namespace eng {

namespace {
// Stamps are drawn from one count for every catalogue, so no two share one
// (the game runs on one thread).
std::uint64_t g_last_stamp = 0;
}  // namespace

Assets::Assets() : stamp_(++g_last_stamp) {}

bool Assets::refuse(std::string why) {
    refusal_ = std::move(why);
    log_debug(refusal_);
    return false;
}

template <class T>
bool Assets::add(Table<T>& t, T info, const char* what) {
    const std::string entry =
        std::string(what) + " " + std::to_string(info.number) + " \"" + info.name + "\"";
    if (info.number < 0) return refuse(entry + ": no number");
    if (const T* taken = at(t, info.number))
        return refuse(entry + ": the number is \"" + taken->name + "\"'s");
    // An empty name skips this check and is not indexed, so several unnamed entries can coexist,
    // reachable by number alone.
    if (const int other = info.name.empty() ? -1 : find(t, info.name); other != -1)
        return refuse(entry + ": the name is " + what + " " + std::to_string(other) + "'s");
    const auto n = static_cast<std::size_t>(info.number);
    // Numbers index the vector directly: defining 5 in an empty table makes six slots, and 0 to 4
    // keep number -1, which at() reads as absent. Growth can move the entries, so a pointer from
    // sprite() or its siblings may dangle after a later definition.
    if (t.entries.size() <= n) t.entries.resize(n + 1);
    // Indexed before the move below, which would leave info.name unspecified.
    if (!info.name.empty()) t.by_name.emplace(info.name, info.number);
    t.entries[n] = std::move(info);
    stamp_ = ++g_last_stamp;
    return true;
}

bool Assets::define_sprite(SpriteInfo info) {
    if (info.width < 1 || info.height < 1 || info.frames < 1)
        return refuse("sprite " + std::to_string(info.number) + " \"" + info.name +
                      "\": an empty size or no frames");
    const BBoxI& b = info.bbox;
    // Four zeros mean an unset box, so on a 16 x 8 sprite it becomes {0, 0, 15, 7}.
    if (b.left == 0 && b.top == 0 && b.right == 0 && b.bottom == 0)
        info.bbox = {0, 0, info.width - 1, info.height - 1};
    if (!add(sprites_, std::move(info), "sprite")) return false;
    ++sprites_defined_;
    return true;
}
bool Assets::define_sound(SoundInfo info) {
    return add(sounds_, std::move(info), "sound");
}
bool Assets::define_font(FontInfo info) {
    if (!add(fonts_, std::move(info), "font")) return false;
    ++fonts_defined_;
    return true;
}
bool Assets::define_shader(ShaderInfo info) {
    return add(shaders_, std::move(info), "shader");
}

int AssetName::look_up(const Assets& assets) const {
    switch (kind_) {
        case AssetKind::sprite:
            return assets.find_sprite(name_);
        case AssetKind::sound:
            return assets.find_sound(name_);
        case AssetKind::font:
            return assets.find_font(name_);
        case AssetKind::shader:
            return assets.find_shader(name_);
    }
    return -1;
}

const std::string& Assets::sprite_name(int number) const {
    static const std::string none;
    const SpriteInfo* s = sprite(number);
    return s != nullptr ? s->name : none;
}

int Assets::sprite_frames(int number) const {
    const SpriteInfo* s = sprite(number);
    return s != nullptr ? s->frames : 0;
}

// One box rule for the whole engine: the collision mask's, exact at quarter turns.
BBox Assets::bbox(const Instance& inst) const {
    const Mask& m = placed_mask(*this, inst);
    if (m.shape == MaskShape::none) return {inst.x, inst.y, inst.x, inst.y};
    return m.box;
}

}  // namespace eng
