#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "game/widgets/list_sort.h"

namespace vm {

// Appends an id (at entrycount, then one more).
void x_ui_popup_inven_add(LobbyList& window, int id);
void x_ui_popup_shop_add(LobbyList& window, int id);
void x_ui_popup_skill_add(LobbyList& self, int skill_id);
void x_ui_popup_invite_add(LobbyList& self, int id);
// Removes a position: later ids move down one place. A position outside the
// list changes nothing.
void x_ui_popup_inven_remove(LobbyList& window, int position);

// Script 262: skill_learn_level of a minus that of b.
eng::Real x_ui_popup_skill_compare_lv(const LobbyList& self, int a, int b);
// Script 263: skill_price of a minus that of b.
eng::Real x_ui_popup_skill_compare_cost(const LobbyList& self, int a, int b);
// Script 266 and 267: exchange the ids at a and b.
void x_ui_popup_skill_swap(LobbyList& self, int a, int b);
void x_ui_popup_inven_swap(LobbyList& self, int a, int b);
// Script 268: LV key of b minus LV key of a (higher key first).
eng::Real x_ui_popup_inven_compare_lv(const LobbyList& self, int a, int b);
// Script 269: id at b minus id at a (higher inventory slot first).
eng::Real x_ui_popup_inven_compare_new(const LobbyList& self, int a, int b);
// skill_id of b minus that of a.
eng::Real x_ui_popup_skill_compare_id(const LobbyList& self, int a, int b);
// sign(sign(learn level a - learn level b) - sign(kind a - kind b)).
eng::Real x_ui_popup_skill_compare_type(const LobbyList& self, int a, int b);

// The inventory LV key of an inventory slot: level x 100000 + grade x 1000 +
// refine level x 10 + option count; 0 for an id that is no inventory row.
int inven_lv_key(int slot);

// The sort scripts of these lists under their numbers (262, 263, 266-269),
// for the toolkit's sort by number (game/widgets/list_sort.h).
void lobby_lists_define_scripts();

// The level caption of a skill row: LANG_LV, the level, and "+" with the
// bonus when it is above 0. The skill id is not used.
std::string x_ui_popup_skill_level_string(int skill_id, int level, int bonus);

// The mailbox and ranking lists; no screen uses them.
struct MailboxList {
    std::vector<int> mid;
    std::vector<std::string> mcaption;
    std::vector<int> mtype;
    std::vector<int> mitem;
    int entrycount = 0;
};
void x_ui_mailbox_add(MailboxList& self, int id, const std::string& caption, int type, int item);

struct RankingList {
    std::vector<int> rindex;
    std::vector<int> rrank;
    std::vector<eng::Real> rscore;
    int rcount = 0;
};
void x_ui_main_home_add(RankingList& self, int index, int rank, eng::Real score);
// Ranked records in ascending rank, unranked ones (rank 0 or less) last.
eng::Real x_ui_main_home_compare(const RankingList& self, int a, int b);
void x_ui_main_home_swap(RankingList& self, int a, int b);

}  // namespace vm
