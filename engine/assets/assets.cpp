#include "engine/assets/assets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/math.h"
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
    return add(sprites_, std::move(info), "sprite");
}
bool Assets::define_sound(SoundInfo info) {
    return add(sounds_, std::move(info), "sound");
}
bool Assets::define_font(FontInfo info) {
    return add(fonts_, std::move(info), "font");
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

BBox Assets::bbox(const Instance& inst) const {
    const SpriteInfo* s = sprite(inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index);
    if (s == nullptr) return {inst.x, inst.y, inst.x, inst.y};
    // Corners of the box relative to the origin; right and bottom are the far
    // edges of their pixels, so a 20 px box centred on 10 spans -10..10.
    const Real l = s->bbox.left - s->xorigin, r = s->bbox.right + 1 - s->xorigin;
    const Real t = s->bbox.top - s->yorigin, b = s->bbox.bottom + 1 - s->yorigin;
    const Real c = dcos(inst.image_angle), sn = dsin(inst.image_angle);
    Real minx = 0, maxx = 0, miny = 0, maxy = 0;
    bool first = true;
    for (Real cx : {l, r}) {
        for (Real cy : {t, b}) {
            const Real px = cx * inst.image_xscale, py = cy * inst.image_yscale;
            // Counter-clockwise on screen with y down.
            const Real rx = px * c + py * sn, ry = -px * sn + py * c;
            if (first) {
                minx = maxx = rx;
                miny = maxy = ry;
                first = false;
            } else {
                minx = std::min(minx, rx);
                maxx = std::max(maxx, rx);
                miny = std::min(miny, ry);
                maxy = std::max(maxy, ry);
            }
        }
    }
    return {inst.x + minx, inst.y + miny, inst.x + maxx, inst.y + maxy};
}

}  // namespace eng
