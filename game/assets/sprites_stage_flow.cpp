#include "game/assets/sprites_stage_flow.h"

#include <string>
#include <string_view>

namespace vm {

namespace {

struct Placeholder {
    std::string_view name;
    int width, height, frames;
};

// In number order from kStageFlowArtFirst.
constexpr Placeholder kStageFlowArt[] = {
    {"info_gameover_spr", 320, 96, 1},
    {"s_ui_result_card", 114, 150, 2},
};

}  // namespace

void register_stage_flow_sprites(eng::Assets& into) {
    int number = kStageFlowArtFirst;
    for (const Placeholder& p : kStageFlowArt) {
        const int n = number++;
        if (into.find_sprite(p.name) >= 0 || into.sprite(n) != nullptr) continue;
        eng::SpriteInfo s;
        s.number = n;
        s.name = std::string(p.name);
        s.width = p.width;
        s.height = p.height;
        s.frames = p.frames;
        s.xorigin = p.width / 2;
        s.yorigin = p.height / 2;
        into.define_sprite(std::move(s));
    }
}

}  // namespace vm
