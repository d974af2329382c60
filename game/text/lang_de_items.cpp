/*
 * Writes the German names and short texts for items, monsters, stats, elements, states and item
 * options into the table the caller passes in. Monster names form a plain list whose position is
 * the index, while item names and descriptions carry their own ids because those ids have wide
 * gaps. One function copies these lists in loops and then sets the shorter groups entry by entry.
 * Nothing is kept between calls, so a second run on the same table writes the same texts again.
 */
#include "game/text/lang_de.h"

namespace vm {

namespace {

// Pairs a text with the index it is stored under, so a list can skip numbers: the row after item 2
// is item 5, and nothing is written for 3 or 4. The pointer refers to a string literal, which
// lives for the whole run.
struct Indexed final {
    int index;
    const char* text;
};

// Monster names by entry, in the English table's order: the forest goblins
// of act 1, the desert of act 2, the dungeon of act 3, the heretics'
// fortress of act 4, then the allies of the defence mode.
constexpr const char* kMonsters[] = {
    "Goblin",                   // 0
    "Goblinkrieger",            // 1
    "Goblinbogenschütze",       // 2
    "Waldeber",                 // 3
    "Pilzoger",                 // 4
    "Goblinschamane",           // 5
    "Goblinhauptmann",          // 6
    "Goblinhäuptling",          // 7
    "Sandgoblin",               // 8
    "Wüstenskorpion",           // 9
    "Sandwurm",                 // 10
    "Kaktusunhold",             // 11
    "Staubfledermaus",          // 12
    "Mumienwächter",            // 13
    "Wüstenkriegsherr",         // 14
    "Pharao des Sandes",        // 15
    "Skelettsoldat",            // 16
    "Höhlenfledermaus",         // 17
    "Verliesschleim",           // 18
    "Skelettmagier",            // 19
    "Steingolem",               // 20
    "Ghul",                     // 21
    "Todesritter",              // 22
    "Lichpriester",             // 23
    "Festungswache",            // 24
    "Flammenwirker",            // 25
    "Bohrgeschütz",             // 26
    "Ketzerkultist",            // 27
    "Eisenhund",                // 28
    "Dunkler Paladin",          // 29
    "Ketzerkommandant",         // 30
    "Hohepriester der Ketzer",  // 31
    "Goblinwache",              // 32
    "Goblinschütze",            // 33
    "Schutzkristall",           // 34
    "Schattengespenst",         // 35
    "Uralter Wächter",          // 36
};

// Equipment names by item id; each name fits the act of the record that
// shows it, as in the English table.
constexpr Indexed kItems[] = {
    {1, "Heiltrank"},
    {2, "Manatrank"},
    {5, "Zerstörungstrank"},
    {6, "Schutztrank"},
    {7, "EP-Trank"},
    {8, "Abenteurer-Beschwörungsrolle"},
    {50, "Veredelungsrune"},
    {100, "Waffen-Zufallsrolle"},
    {101, "Rüstungs-Zufallsrolle"},
    {102, "Begleiter-Zufallsrolle"},
    {103, "Event-Zufallsrolle"},
    {106, "Premium-Waffen-Zufallsrolle"},
    {107, "Premium-Rüstungs-Zufallsrolle"},
    {108, "Premium-Begleiter-Zufallsrolle"},
    {10000, "Eisenschwert"},
    {10001, "Stahlschwert"},
    {10002, "Sturmruferklinge"},
    {10003, "Wüstenkrummsäbel"},
    {10004, "Sonnengeschmiedetes Schwert"},
    {10005, "Unbeugsamer Zweihänder"},
    {10006, "Knochenspalter"},
    {10007, "Runenbreitschwert"},
    {10008, "Legionsklinge"},
    {10009, "Festungslangschwert"},
    {10010, "Templerschwert"},
    {10011, "Chronoklinge"},
    {10100, "Eichenrapier"},
    {10101, "Silberrapier"},
    {10102, "Funkensäbel"},
    {10103, "Gruftrapier"},
    {10104, "Mondsäbel"},
    {10105, "Walkürensäbel"},
    {10106, "Ritterrapier"},
    {10107, "Sternensäbel"},
    {10108, "Säbel des Rufers"},
    {10109, "Sandrapier"},
    {10110, "Trugbildsäbel"},
    {10111, "Säbel der Zeitalter"},
    {20000, "Lederrüstung"},
    {20001, "Waldläuferkettenhemd"},
    {20002, "Donnerwacht-Rüstung"},
    {20003, "Wüstenmantel"},
    {20004, "Schuppenpanzer"},
    {20005, "Bollwerk-Plattenpanzer"},
    {20006, "Knochenpanzer"},
    {20007, "Schatten-Plattenpanzer"},
    {20008, "Gewand des Beschwörers"},
    {20009, "Festungs-Plattenpanzer"},
    {20010, "Templerrüstung"},
    {20011, "Rüstung der Ewigkeit"},
    {30000, "Kampffee"},
    {30001, "Schutzfee"},
    {30002, "Helferfee"},
    {30003, "Flammendrache"},
    {30004, "Kapitän Wal"},
    {30005, "Königsgreif"},
    {30006, "Erdschildkröte"},
    {30007, "Nachtkatze"},
    {30008, "Heiliges Schaf"},
    {30009, "Harmonischer Fairycon"},
};

// Shown on one line in the lists; the boosts' messages put " Buff(...)" or
// "(...)" straight after 5 to 8.
constexpr Indexed kItemDescriptions[] = {
    {1, "Stellt 30% der max. HP wieder her."},
    {2, "Stellt 30% der max. MP wieder her."},
    {5, "Schaden +50%"},
    {6, "Verteidigung +50%"},
    {7, "Mehr EP von Monstern"},
    {8, "100% Chance auf einen Abenteurer"},
    {50, "Wird beim Veredeln von Ausrüstung verbraucht."},
    {100, "Gibt eine zufällige Waffe. Selten eine epische Waffe."},
    {101, "Gibt eine zufällige Rüstung. Selten eine epische Rüstung."},
    {102, "Gibt einen zufälligen Begleiter. Selten einen epischen Begleiter."},
    {103, "Gibt zufällige Ausrüstung jeder Art. Selten einen seltenen Gegenstand."},
    {106, "Gibt eine Waffe ab Seltenheit „Selten“, mit hoher Chance auf eine epische Waffe."},
    {107, "Gibt eine Rüstung ab Seltenheit „Selten“, mit hoher Chance auf eine epische Rüstung."},
    {108,
     "Gibt einen Begleiter ab Seltenheit „Selten“, mit hoher Chance auf einen epischen "
     "Begleiter."},
};

}  // namespace

// Works by plain assignment: a text already stored at one of these indices is replaced, and an
// index not named here keeps what it had. A table that held another language before would
// therefore still show that language at the gaps.
void lang_fill_de_items(__localize& t) {
    t.LANG_SYS_ITEM[0] = "Waffe";
    t.LANG_SYS_ITEM[1] = "Rüstung";
    t.LANG_SYS_ITEM[2] = "Begleiter";
    t.LANG_SYS_ITEM[3] = "Verbrauchsgüter";
    t.LANG_SYS_ITEM[4] = "Schriftrolle";

    // Three names for indices 0 to 2, the same range that the start-up accepts for --character.
    t.LANG_CHAR_NAME[0] = "Rowan";
    t.LANG_CHAR_NAME[1] = "Selia";
    t.LANG_CHAR_NAME[2] = "Lirael";

    t.LANG_BOSS = "Boss";
    t.LANG_CHAMP = "Champion";

    // The counter goes up once per name, so position alone decides the index: "Goblin" lands at 0
    // and "Uralter Wächter" at 36. Adding or removing a name in the middle would move each later
    // name to a different monster; the numbers beside the list are only comments and would not
    // stop that.
    int monster = 0;
    for (const char* name : kMonsters) t.LANG_MONSTER[monster++] = name;
    // Here the id travels with the text, so rows may stand in any order. If an id appeared twice,
    // the later row would win.
    for (const auto& item : kItems) t.LANG_ITEM[item.index] = item.text;
    // Covers the same ids as the names up to 108. Equipment from 10000 upwards gets a name above
    // but no description here.
    for (const auto& item : kItemDescriptions) t.LANG_ITEM_DEC[item.index] = item.text;

    // Currency words follow a number ("100Edelsteine", "nicht genug Edelsteine").
    t.LANG_COST[0] = "Gold";
    t.LANG_COST[1] = "Schwerter";
    t.LANG_COST[2] = "Edelsteine";
    t.LANG_COST[3] = "Freundschaftspunkte";

    t.LANG_STAT[0] = "Stärke";
    t.LANG_STAT[1] = "Vitalität";
    t.LANG_STAT[2] = "Geschick";
    t.LANG_STAT[3] = "Intelligenz";
    t.LANG_STAT[4] = "Schaden";
    t.LANG_STAT[5] = "Verteidigung";
    t.LANG_STAT[6] = "Max. HP";
    t.LANG_STAT[7] = "Max. MP";
    // The index jumps from 7 to 10, and 8 and 9 get no text here. Closing the gap would put the
    // speed and critical texts under the wrong stats.
    t.LANG_STAT[10] = "Angriffstempo";
    t.LANG_STAT[11] = "Bewegungstempo";
    t.LANG_STAT[12] = "Kritische Trefferchance";

    // Starts at 1, with no text written for element 0, unlike the states below, which begin at 0
    // with "Normal".
    t.LANG_ELEMENT[1] = "Feuer";
    t.LANG_ELEMENT[2] = "Wasser";
    t.LANG_ELEMENT[3] = "Luft";
    t.LANG_ELEMENT[4] = "Erde";
    t.LANG_ELEMENT[5] = "Dunkelheit";
    t.LANG_ELEMENT[6] = "Licht";
    t.LANG_ELEMENT[7] = "???";

    t.LANG_STATE[0] = "Normal";
    t.LANG_STATE[1] = "Verbrennung";
    t.LANG_STATE[2] = "Vereisung";
    t.LANG_STATE[3] = "Stromschlag";
    t.LANG_STATE[4] = "Vergiftung";
    t.LANG_STATE[5] = "Fluch";
    t.LANG_STATE[6] = "Betäubung";

    t.LANG_EPIC_EFFECT[0] = "Blitz";
    t.LANG_EPIC_EFFECT[1] = "Superrüstung";
    t.LANG_EPIC_EFFECT[2] = "Monsterbeschwörung";
    t.LANG_EPIC_EFFECT[3] = "Zeitwelle";

    t.LANG_PET_TYPE[0] = "Angriff";
    // The same word is also stat 5. The two are separate copies, so a change of wording in one
    // does not reach the other.
    t.LANG_PET_TYPE[1] = "Verteidigung";
    t.LANG_PET_TYPE[2] = "Unterstützung";

    // The gold drop and the item magnet keep their English words, as German
    // players know them.
    t.LANG_ITEM_OPTION[16] = "Skill-MP-Kosten %%1";
    t.LANG_ITEM_OPTION[17] = "HP-Kugel-Heilung";
    t.LANG_ITEM_OPTION[18] = "MP-Kugel-Heilung";
    t.LANG_ITEM_OPTION[19] = "Monster-Gold-Drop";
    t.LANG_ITEM_OPTION[20] = "EP von Monstern";
    t.LANG_ITEM_OPTION[21] = "Item-Magnet";
    // The marks %%1 and %%2 stand for values and are stored as they are, with both percent signs.
    // With "5%" and "Blitz" in their places the line reads "5% Chance auf Blitz beim Angreifen". A
    // reworded text has to keep both marks, or a value has no place to appear.
    t.LANG_ITEM_OPTION[22] = "%%1 Chance auf %%2 beim Angreifen";
    t.LANG_ITEM_OPTION[23] = "%%1 Chance auf %%2, wenn getroffen";
    // Jumps from 23 to 42; no index in between is written here.
    t.LANG_ITEM_OPTION[42] = "%%1 Stufe +%%2";
    t.LANG_ITEM_OPTION[43] = "%%1 eingraviert";
    t.LANG_ITEM_OPTION[44] = "%%1 Einfluss(%%2)";
    t.LANG_ITEM_OPTION[45] = "Erholung vom Taumeln %%1";

    t.LANG_EASY_STRING[1] = "Erhöht den Schaden des Charakters.";
    // Indices 0 and 2 are not written here, so this text belongs at 3 although it is the second of
    // the group.
    t.LANG_EASY_STRING[3] = "Erhöht die Verteidigung des Charakters.";
    t.LANG_EASY_STRING[4] = "Elementarkraft";
    t.LANG_EASY_STRING[5] = "Wirkt auf die Elementarkraft der Irrlicht-Beschwörung.";

    t.LANG_CHAMP_OPTION[0] = "Eisenwall";
    t.LANG_CHAMP_OPTION[1] = "Verfolgung";
    t.LANG_CHAMP_OPTION[2] = "Regeneration";
    // The one champion option with a mark for a value: with "Feuer" it reads "Element: Feuer". The
    // three before it are complete texts.
    t.LANG_CHAMP_OPTION[3] = "Element: %%1";
}

}  // namespace vm
