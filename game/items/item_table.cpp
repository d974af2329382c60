/*
 * Builds the item records from a fixed table of rows and answers which equipment slot and main
 * option an item id has. item_table_fill walks the rows in order, has stats_text assemble the
 * stats text and hands the result to x_item_add, which appends the record and maps its id. For
 * equipment that text is an option template, which re_item_option_create later turns into rolled
 * options, so both sides must agree on its format. The slot functions work from the id's number
 * range alone and do not consult the records.
 */
#include "game/items/item_table.h"

#include <array>
#include <utility>

#include "game/items/item_texts.h"

namespace vm {

// Line breaks between groups are part of the stored templates; readers drop them.
const std::string_view weapon_option =
    "1:-100:0|2:-100:0|3:-100:0|\r\n"
    "5:35:0|6:35:0|\r\n"
    "7:25:0|8:25:0|9:25:0|10:25:0|\r\n"
    "14:22:2|\r\n"
    "11:15:0|12:15:0|13:15:0|\r\n"
    "17:10:0|18:10:0|45:10:0|\r\n"
    "16:14:0|\r\n"
    "30:6:0|31:6:0|32:6:0|33:6:0|34:6:0|35:6:0|\r\n"
    "42:35:0|\r\n"
    "19:4:1|20:4:1|21:4:1";

// Differs from the weapon template in its main option (4 for 3), its element option (15 for 14)
// and its status options (36-41 for 30-35). The weights match, so both random pools total 364.
const std::string_view armor_option =
    "1:-100:0|2:-100:0|4:-100:0|\r\n"
    "5:35:0|6:35:0|\r\n"
    "7:25:0|8:25:0|9:25:0|10:25:0|\r\n"
    "15:22:2|\r\n"
    "11:15:0|12:15:0|13:15:0|\r\n"
    "17:10:0|18:10:0|45:10:0|\r\n"
    "16:14:0|\r\n"
    "36:6:0|37:6:0|38:6:0|39:6:0|40:6:0|41:6:0|\r\n"
    "42:35:0|\r\n"
    "19:4:1|20:4:1|21:4:1";

// Has no layers, so 19, 20 and 21 can turn up together on one pet. Option 42 weighs 85 of a total
// of 359 here, against 35 of 364 for a weapon.
const std::string_view pet_option =
    "1:-100:0|2:-100:0|44:-100:0|\r\n"
    "5:35:0|6:35:0|\r\n"
    "7:25:0|8:25:0|9:25:0|10:25:0|\r\n"
    "11:15:0|12:15:0|13:15:0|\r\n"
    "17:10:0|18:10:0|45:10:0|\r\n"
    "16:14:0|\r\n"
    "42:85:0|\r\n"
    "19:5:0|20:5:0|21:5:0";

namespace {

enum class Stats { description, none, weapon, armor, pet };

struct ItemRow final {
    int id;
    int icon;
    int weapon_art;
    int equip_mask;
    Stats stats;
    // An epic tier's fixed epic option, or the pet's fix list.
    std::string_view extra;
    int price;
    // Whose LANG_ITEM text the record shows (six weapons borrow another's look).
    int name_id;
};

constexpr ItemRow consumable(int id, int icon) {
    return {id, icon, -1, 255, Stats::description, "", 0, id};
}
// The art number doubles as the name id: item 10103 has art 10109 and so shows the name of 10109.
constexpr ItemRow weapon(int id, int icon, int art, int mask, std::string_view epic = "") {
    return {id, icon, art, mask, Stats::weapon, epic, 100, art};
}
constexpr ItemRow armor(int id, int icon, std::string_view epic = "") {
    return {id, icon, -1, 3, Stats::armor, epic, 100, id};
}
constexpr ItemRow pet(int id, int icon, std::string_view fix) {
    return {id, icon, -1, 255, Stats::pet, fix, 100, id};
}

// Row order becomes record order. A list shorter than kItemRecordCount would still compile and end
// in records of id 0, so the count has to change along with the rows.
constexpr std::array<ItemRow, kItemRecordCount> kItemRows = {{
    consumable(1, 83),
    consumable(2, 84),
    consumable(5, 86),
    consumable(6, 85),
    consumable(7, 88),
    consumable(8, 94),
    consumable(50, 90),
    consumable(100, 91),
    consumable(101, 92),
    consumable(102, 100),
    consumable(103, 97),
    consumable(106, 98),
    consumable(107, 99),
    consumable(108, 102),
    {kItemSeparator, -1, -1, -1, Stats::none, "", 0, -1},
    weapon(10000, 47, 10000, 1),
    weapon(10001, 48, 10001, 1),
    weapon(10002, 49, 10002, 1, "22:-100:0"),
    weapon(10003, 50, 10003, 1),
    weapon(10004, 51, 10004, 1),
    weapon(10005, 52, 10005, 1, "23:-100:0"),
    weapon(10006, 53, 10006, 1),
    weapon(10007, 54, 10007, 1),
    weapon(10008, 55, 10008, 1, "24:-100:0"),
    weapon(10009, 56, 10009, 1),
    weapon(10010, 57, 10010, 1),
    weapon(10011, 58, 10011, 1, "25:-100:0"),
    weapon(10100, 59, 10100, 2),
    weapon(10101, 60, 10101, 2),
    weapon(10102, 61, 10102, 2, "22:-100:0"),
    weapon(10103, 68, 10109, 2),
    weapon(10104, 69, 10110, 2),
    weapon(10105, 64, 10105, 2, "23:-100:0"),
    weapon(10106, 62, 10103, 2),
    weapon(10107, 63, 10104, 2),
    weapon(10108, 67, 10108, 2, "24:-100:0"),
    weapon(10109, 65, 10106, 2),
    weapon(10110, 66, 10107, 2),
    weapon(10111, 70, 10111, 2, "25:-100:0"),
    armor(20000, 71),
    armor(20001, 72),
    armor(20002, 73, "26:-100:0"),
    armor(20003, 74),
    armor(20004, 75),
    armor(20005, 76, "27:-100:0"),
    armor(20006, 77),
    armor(20007, 78),
    armor(20008, 79, "28:-100:0"),
    armor(20009, 80),
    armor(20010, 81),
    armor(20011, 82, "29:-100:0"),
    pet(30000, 121, "44:n:1:0"),
    pet(30001, 122, "44:n:2:0"),
    pet(30002, 117, "44:n:3:0"),
    pet(30003, 113, "44:n:n:1"),
    pet(30004, 114, "44:n:n:2"),
    pet(30005, 115, "44:n:n:3"),
    pet(30006, 116, "44:n:n:4"),
    pet(30007, 118, "44:n:n:5"),
    pet(30008, 119, "44:n:n:6"),
    pet(30009, 120, "44:n:n:7"),
}};

std::string stats_text(const ItemRow& row, const ItemTexts& texts) {
    switch (row.stats) {
        case Stats::description:
            return texts.description ? texts.description(row.id) : std::string{};
        case Stats::none:
            return "";
        case Stats::weapon:
        case Stats::armor: {
            std::string t{row.stats == Stats::weapon ? weapon_option : armor_option};
            // The template's last entry has no bar after it, so one is added here: item 10002 ends
            // in "|22:-100:0", whose negative weight makes 22 one more fixed option.
            if (!row.extra.empty()) t.append("|").append(row.extra);
            return t;
        }
        case Stats::pet:
            // The comma ends the template and starts the fix list, such as 44:n:1:0, that is
            // applied after the options are rolled.
            return std::string{pet_option}.append(",").append(row.extra);
    }
    return "";
}

}  // namespace

void item_table_fill(__database& db, const ItemTexts& texts) {
    for (const ItemRow& row : kItemRows) {
        std::string name = row.name_id < 0 || !texts.name ? std::string{} : texts.name(row.name_id);
        x_item_add(db, row.id, row.icon, row.weapon_art, std::move(name), row.equip_mask,
                   stats_text(row, texts), row.price);
    }
}

void x_item_add(__database& db, int id, int icon, int weapon_art, std::string name, int equip_mask,
                std::string stats, int price) {
    db.item_rows.push_back(
        {id, icon, weapon_art, std::move(name), equip_mask, std::move(stats), price});
    // The count before the increment is the new record's index, so itemcount has to equal the
    // number of rows. A repeated id would end up mapped to the later record.
    db.itemmap[id] = db.itemcount;
    ++db.itemcount;
}

int item_equip_slot(int item_id) {
    if (item_id < 10000) return -1;
    // Ids from 10000 give 0, from 20000 give 1 and from 30000 give 2; 40000 gives 3, which is no
    // slot. The check above keeps negative ids from yielding values below -1.
    const int slot = item_id / 10000 - 1;
    return slot <= 2 ? slot : -1;
}

std::string_view equip_slot_main_option(int slot) {
    static constexpr std::array<std::string_view, 3> kMain = {"3", "4", "44"};
    return slot < 0 || slot > 2 ? std::string_view{} : kMain[static_cast<std::size_t>(slot)];
}

std::string item_main_option(int item_id) {
    return std::string{equip_slot_main_option(item_equip_slot(item_id))};
}

}  // namespace vm
