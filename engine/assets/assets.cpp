#include "engine/assets/assets.h"

#include "engine/collision/mask.h"
#include "engine/core/log.h"
#include "engine/world/instance.h"

namespace eng {

bool Assets::refuse(std::string why) {
    refusal_ = std::move(why);
    log_debug(refusal_);
    return false;
}

template <class T>
bool Assets::add(std::vector<T>& v, T info, const char* what) {
    const std::string entry =
        std::string(what) + " " + std::to_string(info.number) + " \"" + info.name + "\"";
    if (info.number < 0) return refuse(entry + ": no number");
    if (const T* taken = at(v, info.number))
        return refuse(entry + ": the number is \"" + taken->name + "\"'s");
    if (const int other = info.name.empty() ? -1 : find(v, info.name); other != -1)
        return refuse(entry + ": the name is " + what + " " + std::to_string(other) + "'s");
    const auto n = static_cast<std::size_t>(info.number);
    if (v.size() <= n) v.resize(n + 1);
    v[n] = std::move(info);
    return true;
}

bool Assets::define_sprite(SpriteInfo info) {
    if (info.width < 1 || info.height < 1 || info.frames < 1)
        return refuse("sprite " + std::to_string(info.number) + " \"" + info.name +
                      "\": an empty size or no frames");
    const BBoxI& b = info.bbox;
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
    const Mask m = instance_mask(*this, inst, inst.x, inst.y);
    if (m.shape == MaskShape::none) return {inst.x, inst.y, inst.x, inst.y};
    return m.box;
}

}  // namespace eng
