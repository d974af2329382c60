#pragma once

#include <vector>

namespace vm {

// The ids a drop chooses among, each entry equally likely (a weight of 2 is
// an id listed twice). The drop is a weapon or an armour at even odds.
struct DropCandidates {
    std::vector<int> weapons;
    std::vector<int> armours;
};

// By stage mode (0 story, 1 defence, 2 survival), act, stage within the act
// and character.
DropCandidates drop_item_candidates(int mode, int act, int step, int character);
// The epic ids by stage mode and act, each entry equally likely.
std::vector<int> epic_item_candidates(int mode, int act);

// A weapon or armour of the running stage's tier (global2's stage_mode,
// stage_act and stage_step); reseeds the generator first.
int re_clac_item_drop(int character);
// An epic weapon or armour for the running stage's mode and act.
int re_clac_epicitem_drop();

}  // namespace vm
