#pragma once

#include "engine/assets/assets.h"

namespace vm {

// The end of a stage: the game-over banner and the result screen's reward
// card (frame 0 face down, frame 1 face up; the card buttons draw it at 0.7,
// so it fills their 80 x 105); the timer icon of the modes' wave label. All
// have their origin at the centre.
inline constexpr int kStageFlowArtFirst = 3970;
inline constexpr int kGameOverSprite = kStageFlowArtFirst;        // info_gameover_spr
inline constexpr int kRewardCardSprite = kStageFlowArtFirst + 1;  // s_ui_result_card
inline constexpr int kWaveTimerSprite = kStageFlowArtFirst + 2;   // s_ingame_timer

// Defines the placeholders.
void register_stage_flow_sprites(eng::Assets& into);

}  // namespace vm
