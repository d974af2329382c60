/*
 * Describes a short guided sequence as a constant table and hands it to the shared tutorial
 * player. The table holds functions for texts and targets, so widgets are looked up when a step
 * asks for them.
 */
#include "game/frontend/tutorial_basic.h"

#include <array>
#include <string>

#include "engine/runtime/runtime.h"
#include "game/frontend/lobby_map.h"
#include "game/frontend/lobby_mapinfo.h"
#include "game/tutorial/tutorial_steps.h"

namespace vm {

namespace {

using Kind = TutorialStepKind;
using Caption = TutorialCaption;

// Gives kNoone while no lobby map exists, so a press step can be asked for its target before the
// map is there.
eng::InstId map_arrow(std::size_t i) {
    const auto* map = eng::rt().world.first<m_lobby_map>();
    return map != nullptr ? map->button[i] : eng::kNoone;
}

// The player gets this array by step number, so the order of rows is the order of play, and the
// end row must stay last.
constexpr std::array<TutorialStep, 8> kBasic = {{
    {.kind = Kind::tap,
     .caption = Caption::full,
     .text = [] { return std::string("가나다라마바사 아자차카타파하 가나다라마바사"); }},
    {.kind = Kind::tap,
     .caption = Caption::bottom,
     .text = [] { return std::string("이것은 로비 화면입니다."); }},
    {.kind = Kind::press,
     .caption = Caption::bottom,
     .text = [] { return std::string("이 화살표를 눌러 보세요."); },
     .target = [] { return map_arrow(1); }},
    {.kind = Kind::press,
     .caption = Caption::bottom,
     .text = [] { return std::string("잘했어요! 이번에는 반대쪽을 눌러 보세요."); },
     .target = [] { return map_arrow(0); }},
    {.kind = Kind::press,
     .caption = Caption::bottom,
     .text = [] { return std::string("쉬움을 눌러 보세요."); },
     .target =
         [] {
             // Looked up on every call, as the info panel may not exist yet.
             const auto* info = eng::rt().world.first<m_lobby_mapinfo>();
             return info != nullptr ? info->button_diff[0] : eng::kNoone;
         }},
    {.kind = Kind::wait,
     .caption = Caption::bottom,
     .text = [] { return std::string("0.5초 뒤에 다음으로 넘어갑니다."); },
     .delay = 30},
    {.kind = Kind::tap,
     .caption = Caption::full,
     .text = [] { return std::string("희망찬 내일이 기다리고 있습니다!"); }},
    {.kind = Kind::end},
}};

}  // namespace

// Keeps no state here: the caller holds the step number and receives whatever id tutorial_play
// answers.
eng::InstId tutorial_script_basic(int step) {
    return tutorial_play(kBasic, step);
}

}  // namespace vm
