#include "engine/assets/assets.h"

#include "engine/collision/mask.h"
#include "engine/core/log.h"
#include "engine/world/instance.h"

namespace eng {

template <class T>
bool Assets::add(std::vector<T>& v, T info, const char* what) {
    if (info.number < 0 || at(v, info.number) != nullptr ||
        (!info.name.empty() && find(v, info.name) != -1)) {
        log_debug(std::string(what) + " refused, number or name taken: " +
                  std::to_string(info.number) + " " + info.name);
        return false;
    }
    const auto n = static_cast<std::size_t>(info.number);
    if (v.size() <= n) v.resize(n + 1);
    v[n] = std::move(info);
    return true;
}

bool Assets::define_sprite(SpriteInfo info) {
    if (info.width < 1 || info.height < 1 || info.frames < 1) {
        log_debug("sprite refused, empty size or no frames: " + info.name);
        return false;
    }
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
