/*
 * Registers three centred placeholder images, numbered by row position from kStageFlowArtFirst.
 */
#include "game/assets/sprites_stage_flow.h"

#include <string_view>

#include "game/assets/placeholder_sprite.h"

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
    {"s_ingame_timer", 20, 20, 1},
};

}  // namespace

void register_stage_flow_sprites(eng::Assets& into) {
    int number = kStageFlowArtFirst;
    for (const Placeholder& p : kStageFlowArt) {
        // The rows have to keep the order of kGameOverSprite, kRewardCardSprite and
        // kWaveTimerSprite, which are fixed at 3970, 3971 and 3972: swapping two rows would put
        // each image under the other's constant.
        const int n = number++;
        define_placeholder(into, {.number = n,
                                  .name = p.name,
                                  .width = p.width,
                                  .height = p.height,
                                  .frames = p.frames,
                                  .xorigin = p.width / 2,
                                  .yorigin = p.height / 2});
    }
}

}  // namespace vm
