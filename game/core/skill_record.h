#pragma once

#include <array>
#include <string>

namespace vm {

// The shapes of the skill fields the global record carries: the skill
// catalogue, the learned-skill book and the equipped-skill slots. The game
// data tables fill and change them (game/data/skill_table.h, skill_book.h).

// Columns of the skill table, by their game names.
enum class SkillCol : int {
    skill_id = 0,
    skill_kind = 1,
    skill_owner = 2,
    skill_max_level = 3,
    skill_alt_max_level = 4,
    skill_hp_cost = 5,
    skill_sp_cost = 6,
    skill_fury_cost = 7,
    skill_damage_type = 8,
    skill_cooldown = 9,
    skill_motion = 10,
    skill_speed_mode = 11,
    skill_price = 12,
    skill_text_1 = 13,
    skill_text_2 = 14,
    skill_learn_level = 15,
    skill_icon = 16,
    skill_account_bound = 17,
    skill_spare = 18,
};

// Values of the kind column.
inline constexpr int kSkillKindPassive = 0;
inline constexpr int kSkillKindAction = 1;
inline constexpr int kSkillKindActive = 2;

// Values of the owner column besides a character or monster type id.
inline constexpr int kSkillOwnerAnyone = -1;
inline constexpr int kSkillOwnerNobody = -2;

// Rows 0..111 exist; ids 0..109 form the block of defaults.
inline constexpr int kDbSkillRows = 112;
inline constexpr int kDbSkillColumns = 19;
inline constexpr int kMaxDbSkillId = 110;
inline constexpr double kDbSkillValueRatio = 0.8;

// The skill catalogue, indexed [skill id, column]. Every cell of every row
// exists from construction on, holding the value of a row without a block of
// its own, so a read of any id 0..111 and any column is in range. Reads
// outside that range answer the same defaults instead of failing.
class DbSkill final {
  public:
    DbSkill();

    int num(int id, SkillCol col) const { return num(id, static_cast<int>(col)); }
    int num(int id, int col) const;
    // Columns 13 and 14; "" for any other column.
    const std::string& text(int id, SkillCol col) const;

    void set(int id, SkillCol col, int value);
    void set_text(int id, SkillCol col, std::string value);

    static bool is_row(int id) { return id >= 0 && id < kDbSkillRows; }

    friend bool operator==(const DbSkill&, const DbSkill&) = default;

  private:
    struct Row {
        std::array<int, kDbSkillColumns> cells{};
        std::string text_1;
        std::string text_2;
        friend bool operator==(const Row&, const Row&) = default;
    };
    static Row blank_row(int id);

    std::array<Row, kDbSkillRows> rows_{};
};

inline constexpr int kMaxLearnSkill = 80;
inline constexpr int kSkillSlotCount = 6;
inline constexpr int kSkillSlotEmpty = -1;
inline constexpr int kSkillSlotLocked = -2;
inline constexpr int kPlayerCharacters = 3;

// A book row: [0] its own index, [1] skill id (-1 free), [2] level,
// [3] second value.
using SkillBookRow = std::array<int, 4>;
using SkillBook = std::array<SkillBookRow, kMaxLearnSkill>;
// Six equipped slots: a skill id, -1 open and empty, -2 locked.
using SkillSlots = std::array<int, kSkillSlotCount>;

inline constexpr SkillSlots kDefaultSkillSlots = {-1, -1, -1, -2, -2, -2};

// Every row free: (i, -1, -1, -1).
constexpr SkillBook empty_skill_book() {
    SkillBook book{};
    for (std::size_t i = 0; i < book.size(); ++i) book[i] = {static_cast<int>(i), -1, -1, -1};
    return book;
}

}  // namespace vm
