/*
 * Fills the item, monster and stat words of the English table. Monster names come from a plain
 * list whose position is the index, while item names and descriptions carry their own ids, which
 * are sparse and run from 1 to 30009. lang_fill_en_items writes these lists into the table and the
 * short word groups directly by index. It reads nothing back from the table, so it can run first,
 * and it has to run before lang_fill_en_ui, which takes a popup title from item 50's name.
 */
#include "game/text/lang_en.h"

namespace vm {

namespace {

// One sparse entry. Pairing id and text lets kItems jump from 108 to 10000 without filler rows,
// and the rows could stand in any order; if an id appeared twice, the later row would win. The
// text points at a string literal, which lasts for the whole run, so an entry owns nothing.
struct Indexed final {
    // Used as the subscript just as it stands, with no range check, so the target has to accept
    // it.
    int index;
    const char* text;
};

// Monster names by entry (the entity types map onto them elsewhere): the
// forest goblins of act 1, the desert of act 2, the dungeon of act 3, the
// heretics' fortress of act 4, then the allies of the defence mode.
constexpr const char* kMonsters[] = {
    "Goblin",               // 0
    "Goblin Warrior",       // 1
    "Goblin Archer",        // 2
    "Forest Boar",          // 3
    "Mushroom Ogre",        // 4
    "Goblin Shaman",        // 5
    "Goblin Captain",       // 6
    "Goblin Chief",         // 7
    "Sand Goblin",          // 8
    "Desert Scorpion",      // 9
    "Sand Worm",            // 10
    "Cactus Fiend",         // 11
    "Dust Bat",             // 12
    "Mummy Guard",          // 13
    "Desert Warlord",       // 14
    "Pharaoh of Sands",     // 15
    "Skeleton Soldier",     // 16
    "Cave Bat",             // 17
    "Dungeon Slime",        // 18
    "Skeleton Mage",        // 19
    "Stone Golem",          // 20
    "Ghoul",                // 21
    "Death Knight",         // 22
    "Lich Priest",          // 23
    "Fortress Guard",       // 24
    "Flame Caster",         // 25
    "Drill Turret",         // 26
    "Heretic Cultist",      // 27
    "Iron Hound",           // 28
    "Dark Paladin",         // 29
    "Heretic Commander",    // 30
    "Heretic High Priest",  // 31
    "Goblin Guard",         // 32
    "Goblin Bowman",        // 33
    "Protection Gem",       // 34
    "Shadow Wraith",        // 35
    "Ancient Guardian",     // 36
};

// Equipment names by item id. The second weapon family's records show some
// entries under other ids (10103 shows 10109's, 10106 shows 10103's, 10109
// shows 10106's, likewise for the next id), so each name fits the act its
// record belongs to.
constexpr Indexed kItems[] = {
    {1, "Health Potion"},
    {2, "Mana Potion"},
    {5, "Destruction Potion"},
    {6, "Protection Potion"},
    {7, "EXP Potion"},
    {8, "Adventurer Summon Scroll"},
    {50, "Enchant Rune"},
    {100, "Weapon Random Scroll"},
    {101, "Armor Random Scroll"},
    {102, "Pet Random Scroll"},
    {103, "Event Random Scroll"},
    {106, "Premium Weapon Random Scroll"},
    {107, "Premium Armor Random Scroll"},
    {108, "Premium Pet Random Scroll"},
    {10000, "Iron Sword"},
    {10001, "Steel Sword"},
    {10002, "Stormcaller Blade"},
    {10003, "Desert Scimitar"},
    {10004, "Sunforged Sword"},
    {10005, "Unyielding Greatsword"},
    {10006, "Bone Cleaver"},
    {10007, "Runed Broadsword"},
    {10008, "Legion Blade"},
    {10009, "Fortress Longsword"},
    {10010, "Templar Sword"},
    {10011, "Chrono Edge"},
    {10100, "Oak Rapier"},
    {10101, "Silver Rapier"},
    {10102, "Spark Saber"},
    {10103, "Crypt Rapier"},
    {10104, "Moon Saber"},
    {10105, "Valkyrie Saber"},
    {10106, "Knight's Rapier"},
    {10107, "Star Saber"},
    {10108, "Caller's Saber"},
    {10109, "Sand Rapier"},
    {10110, "Mirage Saber"},
    {10111, "Saber of Ages"},
    {20000, "Leather Armor"},
    {20001, "Ranger Mail"},
    {20002, "Thunderguard Armor"},
    {20003, "Desert Coat"},
    {20004, "Scale Mail"},
    {20005, "Bastion Plate"},
    {20006, "Bone Mail"},
    {20007, "Shadow Plate"},
    {20008, "Summoner's Vestment"},
    {20009, "Fortress Plate"},
    {20010, "Templar Armor"},
    {20011, "Armor of Eternity"},
    {30000, "Battle Fairy"},
    {30001, "Defense Fairy"},
    {30002, "Support Fairy"},
    {30003, "Flame Dragon"},
    {30004, "Captain Whale"},
    {30005, "Royal Griffin"},
    {30006, "Earth Turtle"},
    {30007, "Night Cat"},
    {30008, "Holy Sheep"},
    {30009, "Harmonic Fairycon"},
};

// Shown on one line in the lists; the boosts' messages put " Buff(...)" or
// "(...)" straight after 5 to 8.
constexpr Indexed kItemDescriptions[] = {
    {1, "Restores 30% of Max HP."},
    {2, "Restores 30% of Max MP."},
    {5, "50% Damage Increase"},
    {6, "50% Defense Increase"},
    {7, "Monster EXP Increase"},
    {8, "100% Adventurer Summon Chance"},
    {50, "Enchanting equipment consumes this rune."},
    {100, "Gives a random weapon. Rarely gives an epic weapon."},
    {101, "Gives a random armor. Rarely gives an epic armor."},
    {102, "Gives a random pet. Rarely gives an epic pet."},
    {103, "Gives random equipment of any kind. Rarely gives a rare item."},
    {106, "Gives a weapon of rare grade or better, with a high chance of an epic weapon."},
    {107, "Gives an armor of rare grade or better, with a high chance of an epic armor."},
    {108, "Gives a pet of rare grade or better, with a high chance of an epic pet."},
};

}  // namespace

// Writes only the indices named here or in the lists above; an index that is skipped keeps
// whatever the table already held.
void lang_fill_en_items(__localize& t) {
    t.LANG_SYS_ITEM[0] = "Weapon";
    t.LANG_SYS_ITEM[1] = "Armor";
    t.LANG_SYS_ITEM[2] = "Pet";
    t.LANG_SYS_ITEM[3] = "Consumables";
    t.LANG_SYS_ITEM[4] = "Scroll";

    t.LANG_CHAR_NAME[0] = "Rowan";
    t.LANG_CHAR_NAME[1] = "Selia";
    t.LANG_CHAR_NAME[2] = "Lirael";

    t.LANG_BOSS = "Boss";
    t.LANG_CHAMP = "Champion";

    // The counter follows the list, so kMonsters[34], "Protection Gem", becomes LANG_MONSTER[34].
    // A name inserted in the middle would shift each later one, and the numbers in the list's
    // trailing comments would not notice. LANG_MONSTER needs room for 37 names.
    int monster = 0;
    for (const char* name : kMonsters) t.LANG_MONSTER[monster++] = name;
    // Here the row's own id picks the slot, not its position: {10103, "Crypt Rapier"} goes to
    // LANG_ITEM[10103].
    for (const auto& item : kItems) t.LANG_ITEM[item.index] = item.text;
    // The descriptions cover the same ids below 10000 as kItems does; equipment from 10000 up gets
    // a name but no description here.
    for (const auto& item : kItemDescriptions) t.LANG_ITEM_DEC[item.index] = item.text;

    t.LANG_COST[0] = "Gold";
    t.LANG_COST[1] = "Sword";
    t.LANG_COST[2] = "Gem";
    t.LANG_COST[3] = "Fellowship Point";

    // Entries 8 and 9 are left open, so the names jump from "Max MP" at 7 to "Attack Speed" at 10.
    // Closing the gap would move the last three names to other stats' numbers.
    t.LANG_STAT[0] = "Strength";
    t.LANG_STAT[1] = "Vitality";
    t.LANG_STAT[2] = "Dexterity";
    t.LANG_STAT[3] = "Intelligence";
    t.LANG_STAT[4] = "Damage";
    t.LANG_STAT[5] = "Defense ";
    t.LANG_STAT[6] = "Max HP";
    t.LANG_STAT[7] = "Max MP";
    t.LANG_STAT[10] = "Attack Speed";
    t.LANG_STAT[11] = "Movement Speed";
    t.LANG_STAT[12] = "Critical Rate";

    // The named elements start at 1; a reader that begins at 0 meets an entry this function has
    // not written.
    t.LANG_ELEMENT[1] = "Fire";
    t.LANG_ELEMENT[2] = "Water";
    t.LANG_ELEMENT[3] = "Air";
    t.LANG_ELEMENT[4] = "Earth";
    t.LANG_ELEMENT[5] = "Dark";
    t.LANG_ELEMENT[6] = "Light";
    t.LANG_ELEMENT[7] = "???";

    t.LANG_STATE[0] = "Normal";
    t.LANG_STATE[1] = "Burn  ";
    t.LANG_STATE[2] = "Frozen";
    t.LANG_STATE[3] = "Electrocution";
    t.LANG_STATE[4] = "Poison";
    t.LANG_STATE[5] = "Cursed";
    t.LANG_STATE[6] = "Stunned";

    t.LANG_EPIC_EFFECT[0] = "Lightning";
    t.LANG_EPIC_EFFECT[1] = "Super Armor";
    t.LANG_EPIC_EFFECT[2] = "Monster Summon";
    t.LANG_EPIC_EFFECT[3] = "Time Wave";

    t.LANG_PET_TYPE[0] = "Attack";
    t.LANG_PET_TYPE[1] = "Defense";
    t.LANG_PET_TYPE[2] = "Support";

    // The literals really hold two percent signs, since % is no escape in a C++ string; a pass
    // through printf would shrink "%%1" to "%1" and the placeholder would no longer match. Filling
    // entry 42 with "Fire" and 2 gives "Fire Trait Lv+2". The numbers tell the arguments apart, so
    // a translation can reorder them.
    t.LANG_ITEM_OPTION[16] = "Skill MP Cost Reduce %%1";
    t.LANG_ITEM_OPTION[17] = "HP Orb Recovery";
    t.LANG_ITEM_OPTION[18] = "MP Orb Recovery";
    t.LANG_ITEM_OPTION[19] = "Monster Gold Drop";
    t.LANG_ITEM_OPTION[20] = "Monster EXP Drop";
    t.LANG_ITEM_OPTION[21] = "Item Magnet";
    t.LANG_ITEM_OPTION[22] = "%%1 Chance %%2 during attack";
    t.LANG_ITEM_OPTION[23] = "%%1 Chance %%2 from be attacked";
    t.LANG_ITEM_OPTION[42] = "%%1 Trait Lv+%%2";
    t.LANG_ITEM_OPTION[43] = "%%1 Engraved";
    t.LANG_ITEM_OPTION[44] = "%%1 Influence(%%2)";
    t.LANG_ITEM_OPTION[45] = "Hit Recovery Rate %%1";

    t.LANG_EASY_STRING[1] = "Increase Character Damage.";
    t.LANG_EASY_STRING[3] = "Increase Character Defense. ";
    t.LANG_EASY_STRING[4] = "Element Power";
    t.LANG_EASY_STRING[5] = "Affect Element Power of Wisp summon skills. ";

    t.LANG_CHAMP_OPTION[0] = "Iron Wall";
    t.LANG_CHAMP_OPTION[1] = "Chase";
    t.LANG_CHAMP_OPTION[2] = "Recovery ";
    t.LANG_CHAMP_OPTION[3] = "%%1 Elements";
}

}  // namespace vm
