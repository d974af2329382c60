#pragma once

#include "engine/core/types.h"
#include "engine/world/instance.h"

namespace vm {

// What the HUD needs to know of an actor that only the actors' own layer
// can read; the actors install it when they register. Unset, no actor is in
// fever.
struct HudActorReads final {
    bool (*fever_running)(const eng::Instance& actor) = nullptr;
};
HudActorReads& hud_actor_reads();

// Points the stage interface at the actor: the gauges, fury gauge and skill
// page start from empty, then everything is refreshed, so the gauges jump to
// the actor's values with a flash and no lag bar and a full fury gauge
// announces itself again. Nothing without a stage interface.
void re_hud_set_target(eng::InstId actor);

// Every refresh below, in the order HP, SP, fury, experience, potions,
// level line, skills.
void re_hud_refresh();

// Each refresh does nothing without a stage interface or while the actor the
// stage controls (interface_id) is gone. The HP, SP, potion and skill
// refreshes read that actor; the fury, experience and level refreshes read
// the HUD's target.

// The HP (SP) fill from HP over max HP (SP over max SP): a lag bar still
// draining keeps its larger width, and a change flashes the gauge for 5
// frames. Outside fever, with the automatic potion option on, the potion
// check is armed for two HUD ticks later. The SP refresh then tints every
// slot that holds a skill by whether the SP cover its cost.
void re_hud_refresh_hp();
void re_hud_refresh_sp();

// The fury gauge's height from fury over max fury; once it reaches the full
// height the ready cue plays and the gauge latches full until fever runs or
// the target is set again.
void re_hud_refresh_fp();

// The experience fill from the experience over the experience needed; at the
// level cap the fill is empty. A non-empty fill flashes for 5 frames.
void re_hud_refresh_exp();

// The potion buttons' counts from the stage's potion allowances.
void re_hud_refresh_item();

// The target's name line: its name, a blank and its level.
void re_hud_refresh_lv();

// The slot buttons: skill ids and icons of the six slots (a slot without a
// skill keeps its last icon), then whether the page button shows.
void re_hud_refresh_skill();

}  // namespace vm
