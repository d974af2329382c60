/*
 * Edits and orders the id lists behind the lobby screens. The add, remove and swap functions work
 * on a list by position, while the compare functions turn two positions into a signed number,
 * where a negative one puts the first ahead. A sort needs one compare and one swap for the same
 * kind of list, and lobby_lists_define_scripts puts such functions under their numbers. The
 * mailbox and ranking lists spread each record over one index of several parallel vectors, and
 * their count says how many records are live.
 */
#include "game/screens/lobby_lists.h"

#include <cstddef>
#include <utility>

#include "game/core/global2.h"
#include "game/data/skill_table.h"
#include "game/items/database.h"
#include "game/text/languages.h"

namespace vm {

namespace {

// A negative position would turn into a huge index here, so the callers check the range first.
std::size_t index(int position) {
    return static_cast<std::size_t>(position);
}

void exchange(LobbyList& list, int a, int b) {
    if (!list.holds(a) || !list.holds(b)) return;
    std::swap(list.entry[index(a)], list.entry[index(b)]);
}

// Only rrank is measured; it stands for rindex and rscore too, because x_ui_main_home_add resizes
// the three together.
bool in_ranking(const RankingList& list, int position) {
    return position >= 0 && position < list.rcount && index(position) < list.rrank.size();
}

// The table is read by the skill id held at the position, not by the position itself.
int skill_cell(const LobbyList& list, int position, SkillCol column) {
    return g2().db_skill.num(list.at(position), column);
}

eng::Real sign(eng::Real v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

}  // namespace

void x_ui_popup_inven_add(LobbyList& window, int id) {
    window.add(id);
}
void x_ui_popup_shop_add(LobbyList& window, int id) {
    window.add(id);
}
void x_ui_popup_skill_add(LobbyList& self, int skill_id) {
    self.add(skill_id);
}
void x_ui_popup_invite_add(LobbyList& self, int id) {
    self.add(id);
}

void x_ui_popup_inven_remove(LobbyList& window, int position) {
    if (position < 0 || position >= window.entrycount) return;
    // The count drops first, so that p + 1 ends on the old last entry: removing position 1 of 5
    // leaves a count of 4 and copies 2, 3 and 4 down. The old last cell keeps its value beyond the
    // count.
    --window.entrycount;
    for (int p = position; p < window.entrycount; ++p)
        window.entry[index(p)] = window.entry[index(p + 1)];
}

eng::Real x_ui_popup_skill_compare_lv(const LobbyList& self, int a, int b) {
    return skill_cell(self, a, SkillCol::skill_learn_level) -
           skill_cell(self, b, SkillCol::skill_learn_level);
}

eng::Real x_ui_popup_skill_compare_cost(const LobbyList& self, int a, int b) {
    return skill_cell(self, a, SkillCol::skill_price) - skill_cell(self, b, SkillCol::skill_price);
}

void x_ui_popup_skill_swap(LobbyList& self, int a, int b) {
    exchange(self, a, b);
}

void x_ui_popup_inven_swap(LobbyList& self, int a, int b) {
    exchange(self, a, b);
}

int inven_lv_key(int slot) {
    const __database& db = database();
    if (slot < 0 || slot >= db.invencount) return 0;
    const std::size_t s = index(slot);
    if (s >= db.inven_rows.size()) return 0;
    // Level 12, grade 3, refine 5 and 2 options give 1200000 + 3000 + 50 + 2 = 1203052. The order
    // holds while the option count stays below 10 and refine and grade below 100; a larger value
    // would spill into the next field.
    return db.inven_level(s) * 100000 + db.inven_grade_type(s) * 1000 +
           db.inven_refine_value(s) * 10 + db.inven_option_count(s);
}

eng::Real x_ui_popup_inven_compare_lv(const LobbyList& self, int a, int b) {
    return inven_lv_key(self.at(b)) - inven_lv_key(self.at(a));
}

eng::Real x_ui_popup_inven_compare_new(const LobbyList& self, int a, int b) {
    return self.at(b) - self.at(a);
}

eng::Real x_ui_popup_skill_compare_id(const LobbyList& self, int a, int b) {
    return skill_cell(self, b, SkillCol::skill_id) - skill_cell(self, a, SkillCol::skill_id);
}

eng::Real x_ui_popup_skill_compare_type(const LobbyList& self, int a, int b) {
    const eng::Real level = sign(skill_cell(self, a, SkillCol::skill_learn_level) -
                                 skill_cell(self, b, SkillCol::skill_learn_level));
    const eng::Real kind =
        sign(skill_cell(self, a, SkillCol::skill_kind) - skill_cell(self, b, SkillCol::skill_kind));
    // Both signs weigh the same: a higher level and a higher kind in a cancel to 0, while a higher
    // level with a lower kind gives 1 - (-1) = 2, cut to 1.
    return sign(level - kind);
}

std::string x_ui_popup_skill_level_string(int /*skill_id*/, int level, int bonus) {
    std::string caption = loc().LANG_LV + std::to_string(level);
    if (bonus > 0) caption += "+" + std::to_string(bonus);
    return caption;
}

void x_ui_mailbox_add(MailboxList& self, int id, const std::string& caption, int type, int item) {
    if (self.entrycount < 0) self.entrycount = 0;
    // The count decides where the record goes, not the vectors' size: with a count of 3 each
    // vector is cut or grown to 4 cells, so leftovers beyond the count are dropped.
    const std::size_t n = index(self.entrycount) + 1;
    self.mid.resize(n);
    self.mcaption.resize(n);
    self.mtype.resize(n);
    self.mitem.resize(n);
    self.mid[n - 1] = id;
    self.mcaption[n - 1] = caption;
    self.mtype[n - 1] = type;
    self.mitem[n - 1] = item;
    ++self.entrycount;
}

void x_ui_main_home_add(RankingList& self, int index_value, int rank, eng::Real score) {
    if (self.rcount < 0) self.rcount = 0;
    const std::size_t n = index(self.rcount) + 1;
    self.rindex.resize(n);
    self.rrank.resize(n);
    self.rscore.resize(n);
    self.rindex[n - 1] = index_value;
    self.rrank[n - 1] = rank;
    self.rscore[n - 1] = score;
    ++self.rcount;
}

eng::Real x_ui_main_home_compare(const RankingList& self, int a, int b) {
    if (!in_ranking(self, a) || !in_ranking(self, b)) return 0;
    const int rank_a = self.rrank[index(a)];
    const int rank_b = self.rrank[index(b)];
    // b is tested first, so two unranked records give -1; rank 0 must not reach the subtraction,
    // where it would sort ahead of rank 1.
    if (rank_b <= 0) return -1;
    if (rank_a <= 0) return 1;
    return rank_a - rank_b;
}

void x_ui_main_home_swap(RankingList& self, int a, int b) {
    if (!in_ranking(self, a) || !in_ranking(self, b)) return;
    std::swap(self.rindex[index(a)], self.rindex[index(b)]);
    std::swap(self.rrank[index(a)], self.rrank[index(b)]);
    std::swap(self.rscore[index(a)], self.rscore[index(b)]);
}

void lobby_lists_define_scripts() {
    lobby_list_define_compare(262, x_ui_popup_skill_compare_lv);
    lobby_list_define_compare(263, x_ui_popup_skill_compare_cost);
    lobby_list_define_compare(268, x_ui_popup_inven_compare_lv);
    lobby_list_define_compare(269, x_ui_popup_inven_compare_new);
    lobby_list_define_swap(266, x_ui_popup_skill_swap);
    lobby_list_define_swap(267, x_ui_popup_inven_swap);
}

}  // namespace vm
