#pragma once

#include <vector>

#include "engine/core/types.h"

namespace vm {

// The list of a lobby window that scrolls (inventory, shop, skill): ids at
// positions 0 .. entrycount - 1. What an id means belongs to the window.
// Positions at and above entrycount are left over from an earlier fill and
// are never read. A window embeds this; the list scripts work on it.
struct LobbyList {
    std::vector<int> entry;
    int entrycount = 0;

    // The id at a position, or -1 for a position outside the list.
    int at(int position) const;
    // Writes the id at entrycount (over a leftover) and counts it.
    void add(int id);
    bool holds(int position) const;
};

// Compare and swap scripts receive two list positions of the window that
// sorts. compare (a, b) above 0: the id at a belongs after the one at b.
using ListCompare = eng::Real (*)(const LobbyList& self, int a, int b);
using ListSwap = void (*)(LobbyList& self, int a, int b);

// Sorts positions 0 .. entrycount - 1 in place with the toolkit's quicksort;
// fewer than two ids change nothing.
void x_ui_list_sort(LobbyList& self, ListCompare compare, ListSwap swap);
// The same by script numbers; 0 (nothing done) when a number has no script.
int x_ui_list_sort(LobbyList& self, int compare_number, int swap_number);

// The sort scripts by the numbers windows hand to the sort; nullptr for a
// number without one. The screens that own the scripts define them when they
// register.
ListCompare lobby_list_compare(int number);
ListSwap lobby_list_swap(int number);
void lobby_list_define_compare(int number, ListCompare compare);
void lobby_list_define_swap(int number, ListSwap swap);

}  // namespace vm
