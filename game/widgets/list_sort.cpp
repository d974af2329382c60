/*
 * Fills and bounds the lobby lists, and sorts them with scripts looked up by number. Screens
 * register compare and swap functions in two maps; a sort by numbers finds both there and passes
 * them list positions through the toolkit's quicksort. The sort itself moves no ids, so the swap
 * script has to exchange the entries.
 */
#include "game/widgets/list_sort.h"

#include <cstddef>
#include <map>

#include "game/widgets/zui_main.h"

namespace vm {

namespace {

std::size_t index(int position) {
    return static_cast<std::size_t>(position);
}

// Built on first use, so a script can be registered even while other static objects are still
// being set up.
std::map<int, ListCompare>& compare_scripts() {
    static std::map<int, ListCompare> scripts;
    return scripts;
}

std::map<int, ListSwap>& swap_scripts() {
    static std::map<int, ListSwap> scripts;
    return scripts;
}

}  // namespace

bool LobbyList::holds(int position) const {
    return position >= 0 && position < entrycount && index(position) < entry.size();
}

int LobbyList::at(int position) const {
    return holds(position) ? entry[index(position)] : -1;
}

void LobbyList::add(int id) {
    // A negative count cast to size_t would become a huge index, so it counts as an empty list.
    if (entrycount < 0) entrycount = 0;
    if (index(entrycount) < entry.size())
        entry[index(entrycount)] = id;
    else
        entry.resize(index(entrycount) + 1, id);
    ++entrycount;
}

ListCompare lobby_list_compare(int number) {
    const auto it = compare_scripts().find(number);
    return it == compare_scripts().end() ? nullptr : it->second;
}

ListSwap lobby_list_swap(int number) {
    const auto it = swap_scripts().find(number);
    return it == swap_scripts().end() ? nullptr : it->second;
}

void lobby_list_define_compare(int number, ListCompare compare) {
    // Defining a number again replaces its script.
    compare_scripts()[number] = compare;
}

void lobby_list_define_swap(int number, ListSwap swap) {
    swap_scripts()[number] = swap;
}

void x_ui_list_sort(LobbyList& self, ListCompare compare, ListSwap swap) {
    if (compare == nullptr || swap == nullptr || self.entrycount < 2) return;
    zui_oa_qsort(
        0, self.entrycount - 1, [&](int a, int b) { return compare(self, a, b); },
        [&](int a, int b) { swap(self, a, b); });
}

int x_ui_list_sort(LobbyList& self, int compare_number, int swap_number) {
    const ListCompare compare = lobby_list_compare(compare_number);
    const ListSwap swap = lobby_list_swap(swap_number);
    if (compare == nullptr || swap == nullptr) return 0;
    x_ui_list_sort(self, compare, swap);
    // 1 means that both scripts exist, not that anything moved: a list of one id also returns 1.
    return 1;
}

}  // namespace vm
