/*
 * Fills the Portuguese names and descriptions of monsters, items, stats, elements, states and item
 * options. Monster names are a plain list whose position is the index, while item names and
 * descriptions are rows that carry their own id, since item ids leave wide gaps.
 * lang_fill_pt_items copies these three tables into the __localize object with one loop each and
 * sets the short groups by direct assignment. lang_fill_pt calls it first of the four parts and
 * runs lang_no_particles after all of them.
 */
#include "game/text/lang_pt.h"

namespace vm {

namespace {

// One row of a sparse table. The rows are written as {index, text}, so the two members must keep
// this order and the type must stay a plain aggregate usable in constexpr arrays. Row order has no
// effect as long as no id occurs twice; with a repeated id the later row would win.
struct Indexed final {
    // Used unchanged as the subscript of the target table, so it must be a value that table
    // accepts; the highest one here is 30009.
    int index;
    // Points at a string literal; the row does not own the text and nothing has to free it.
    const char* text;
};

// Monster names by entry, in the order of the English table: the forest
// goblins of act 1, the desert of act 2, the dungeon of act 3, the
// heretics' fortress of act 4, then the allies of the defence mode. The
// goblin chief is "Cacique" so that it never reads as the boss word.
constexpr const char* kMonsters[] = {
    "Goblin",                       // 0
    "Goblin Guerreiro",             // 1
    "Goblin Arqueiro",              // 2
    "Javali da Floresta",           // 3
    "Ogro Cogumelo",                // 4
    "Goblin Xamã",                  // 5
    "Capitão Goblin",               // 6
    "Cacique Goblin",               // 7
    "Goblin da Areia",              // 8
    "Escorpião do Deserto",         // 9
    "Verme da Areia",               // 10
    "Cacto Demoníaco",              // 11
    "Morcego da Poeira",            // 12
    "Múmia Guardiã",                // 13
    "Senhor da Guerra do Deserto",  // 14
    "Faraó das Areias",             // 15
    "Soldado Esqueleto",            // 16
    "Morcego da Caverna",           // 17
    "Gosma da Masmorra",            // 18
    "Mago Esqueleto",               // 19
    "Golem de Pedra",               // 20
    "Carniçal",                     // 21
    "Cavaleiro da Morte",           // 22
    "Sacerdote Lich",               // 23
    "Guarda da Fortaleza",          // 24
    "Conjurador de Chamas",         // 25
    "Torre Perfuradora",            // 26
    "Cultista Herege",              // 27
    "Cão de Ferro",                 // 28
    "Paladino Sombrio",             // 29
    "Comandante Herege",            // 30
    "Sumo Sacerdote Herege",        // 31
    "Guarda Goblin",                // 32
    "Atirador Goblin",              // 33
    "Gema de Proteção",             // 34
    "Espectro das Sombras",         // 35
    "Guardião Ancestral",           // 36
};

// Equipment names by item id; the second weapon family's records show some
// names under other ids, so each name fits the act its record belongs to,
// as in the English table.
constexpr Indexed kItems[] = {
    {1, "Poção de Vida"},
    {2, "Poção de Mana"},
    {5, "Poção da Destruição"},
    {6, "Poção da Proteção"},
    {7, "Poção de EXP"},
    {8, "Pergaminho de Invocar Aventureiro"},
    {50, "Runa de Encantamento"},
    {100, "Pergaminho Aleatório de Arma"},
    {101, "Pergaminho Aleatório de Armadura"},
    {102, "Pergaminho Aleatório de Mascote"},
    {103, "Pergaminho Aleatório de Evento"},
    {106, "Pergaminho Aleatório de Arma Premium"},
    {107, "Pergaminho Aleatório de Armadura Premium"},
    {108, "Pergaminho Aleatório de Mascote Premium"},
    {10000, "Espada de Ferro"},
    {10001, "Espada de Aço"},
    {10002, "Lâmina da Tempestade"},
    {10003, "Cimitarra do Deserto"},
    {10004, "Espada Forjada no Sol"},
    {10005, "Montante Inabalável"},
    {10006, "Cutelo de Osso"},
    {10007, "Espada Larga Rúnica"},
    {10008, "Lâmina da Legião"},
    {10009, "Espada Longa da Fortaleza"},
    {10010, "Espada Templária"},
    {10011, "Gume do Tempo"},
    {10100, "Rapieira de Carvalho"},
    {10101, "Rapieira de Prata"},
    {10102, "Sabre Faiscante"},
    {10103, "Rapieira da Cripta"},
    {10104, "Sabre Lunar"},
    {10105, "Sabre da Valquíria"},
    {10106, "Rapieira do Cavaleiro"},
    {10107, "Sabre Estelar"},
    {10108, "Sabre do Invocador"},
    {10109, "Rapieira da Areia"},
    {10110, "Sabre da Miragem"},
    {10111, "Sabre das Eras"},
    {20000, "Armadura de Couro"},
    {20001, "Cota do Patrulheiro"},
    {20002, "Armadura do Trovão"},
    {20003, "Manto do Deserto"},
    {20004, "Cota de Escamas"},
    {20005, "Placas do Bastião"},
    {20006, "Cota de Ossos"},
    {20007, "Placas Sombrias"},
    {20008, "Veste do Invocador"},
    {20009, "Placas da Fortaleza"},
    {20010, "Armadura Templária"},
    {20011, "Armadura da Eternidade"},
    {30000, "Fada de Batalha"},
    {30001, "Fada de Defesa"},
    {30002, "Fada de Suporte"},
    {30003, "Dragão das Chamas"},
    {30004, "Capitão Baleia"},
    {30005, "Grifo Real"},
    {30006, "Tartaruga da Terra"},
    {30007, "Gato Noturno"},
    {30008, "Ovelha Sagrada"},
    {30009, "Fadacórnio Harmônico"},
};

// Shown on one line in the lists; the boosts' messages put " Buff(...)" or
// "(...)" straight after 5 to 8.
constexpr Indexed kItemDescriptions[] = {
    {1, "Recupera 30% do HP máximo."},
    {2, "Recupera 30% do MP máximo."},
    {5, "Aumento de 50% no Dano"},
    {6, "Aumento de 50% na Defesa"},
    {7, "Aumento de EXP dos Monstros"},
    {8, "100% de Chance de Invocar Aventureiro"},
    {50, "Esta runa é consumida ao encantar equipamentos."},
    {100, "Concede uma arma aleatória. Raramente concede uma arma épica."},
    {101, "Concede uma armadura aleatória. Raramente concede uma armadura épica."},
    {102, "Concede um mascote aleatório. Raramente concede um mascote épico."},
    {103, "Concede um equipamento aleatório de qualquer tipo. Raramente concede um item raro."},
    {106, "Concede uma arma de grau raro ou superior, com alta chance de ser épica."},
    {107, "Concede uma armadura de grau raro ou superior, com alta chance de ser épica."},
    {108, "Concede um mascote de grau raro ou superior, com alta chance de ser épico."},
};

}  // namespace

// Writes only the entries named here or in the tables above; other indexes keep their earlier
// content.
void lang_fill_pt_items(__localize& t) {
    // Weapon, armour and pet come in the same order as the id blocks from 10000, 20000 and 30000
    // in kItems.
    t.LANG_SYS_ITEM[0] = "Arma";
    t.LANG_SYS_ITEM[1] = "Armadura";
    t.LANG_SYS_ITEM[2] = "Mascote";
    t.LANG_SYS_ITEM[3] = "Consumíveis";
    t.LANG_SYS_ITEM[4] = "Pergaminho";

    t.LANG_CHAR_NAME[0] = "Rowan";
    t.LANG_CHAR_NAME[1] = "Selia";
    t.LANG_CHAR_NAME[2] = "Lirael";

    // The general word for a boss. A new choice here should be checked against kMonsters, where
    // entry 7 was worded to stay distinct from it.
    t.LANG_BOSS = "Chefe";
    t.LANG_CHAMP = "Campeão";

    // Counts along with the loop, because the names carry no index of their own. "Goblin" goes to
    // 0 and "Guardião Ancestral" to 36. A name inserted in the middle would shift all later ones
    // by one, and the numbers in the table's comments would not stop that.
    int monster = 0;
    for (const char* name : kMonsters) t.LANG_MONSTER[monster++] = name;
    // The id is the subscript: the row {10000, "Espada de Ferro"} lands in LANG_ITEM[10000], with
    // nothing written for the ids between the blocks.
    for (const auto& item : kItems) t.LANG_ITEM[item.index] = item.text;
    // Uses the same ids as the names, but only for potions, scrolls and the rune; equipment from
    // 10000 up has no row and gets no description here.
    for (const auto& item : kItemDescriptions) t.LANG_ITEM_DEC[item.index] = item.text;

    // Plural where a count can stand before them ("3Gemas"); gold is a mass noun.
    t.LANG_COST[0] = "Ouro";
    t.LANG_COST[1] = "Espadas";
    t.LANG_COST[2] = "Gemas";
    t.LANG_COST[3] = "Pontos de Amizade";

    t.LANG_STAT[0] = "Força";
    t.LANG_STAT[1] = "Vitalidade";
    t.LANG_STAT[2] = "Destreza";
    t.LANG_STAT[3] = "Inteligência";
    t.LANG_STAT[4] = "Dano";
    t.LANG_STAT[5] = "Defesa";
    t.LANG_STAT[6] = "HP Máx.";
    t.LANG_STAT[7] = "MP Máx.";
    // Jumps from 7 to 10: entries 8 and 9 are not written here, so these three must not be
    // renumbered to follow on.
    t.LANG_STAT[10] = "Velocidade de Ataque";
    t.LANG_STAT[11] = "Velocidade de Movimento";
    t.LANG_STAT[12] = "Taxa de Crítico";

    // Starts at 1; entry 0 is left as it was.
    t.LANG_ELEMENT[1] = "Fogo";
    t.LANG_ELEMENT[2] = "Água";
    t.LANG_ELEMENT[3] = "Ar";
    t.LANG_ELEMENT[4] = "Terra";
    t.LANG_ELEMENT[5] = "Trevas";
    t.LANG_ELEMENT[6] = "Luz";
    t.LANG_ELEMENT[7] = "???";

    // Nouns: they rise over a target alone and also follow "chance de" in
    // the option labels.
    t.LANG_STATE[0] = "Normal";
    t.LANG_STATE[1] = "Queimadura";
    t.LANG_STATE[2] = "Congelamento";
    t.LANG_STATE[3] = "Eletrocução";
    t.LANG_STATE[4] = "Veneno";
    t.LANG_STATE[5] = "Maldição";
    t.LANG_STATE[6] = "Atordoamento";

    t.LANG_EPIC_EFFECT[0] = "Relâmpago";
    // The skill descriptions use the same word, "superarmadura", for this effect, so both should
    // change together.
    t.LANG_EPIC_EFFECT[1] = "Superarmadura";
    t.LANG_EPIC_EFFECT[2] = "Invocar Monstro";
    t.LANG_EPIC_EFFECT[3] = "Onda Temporal";

    t.LANG_PET_TYPE[0] = "Ataque";
    t.LANG_PET_TYPE[1] = "Defesa";
    t.LANG_PET_TYPE[2] = "Suporte";

    // The numbers are fixed option ids: this function writes 16 to 23 and 42 to 45 and leaves the
    // others alone.
    t.LANG_ITEM_OPTION[16] = "Custo de MP das Habilidades %%1";
    t.LANG_ITEM_OPTION[17] = "Recuperação por Orbe de HP";
    t.LANG_ITEM_OPTION[18] = "Recuperação por Orbe de MP";
    t.LANG_ITEM_OPTION[19] = "Ouro dos Monstros";
    t.LANG_ITEM_OPTION[20] = "EXP dos Monstros";
    t.LANG_ITEM_OPTION[21] = "Ímã de Itens";
    // The first slot is the chance and the second a state name: 10% and "Veneno" give "10% de
    // chance de Veneno ao atacar". The bare "de" has no article, so state names of either gender
    // fit.
    t.LANG_ITEM_OPTION[22] = "%%1 de chance de %%2 ao atacar";
    t.LANG_ITEM_OPTION[23] = "%%1 de chance de %%2 ao ser atacado";
    // The level follows the plus sign directly: a 2 in the second slot reads "Lv+2".
    t.LANG_ITEM_OPTION[42] = "Traço de %%1 Lv+%%2";
    t.LANG_ITEM_OPTION[43] = "Gravação de %%1";
    // No space stands before the bracket, so the second value sits tight against the first.
    t.LANG_ITEM_OPTION[44] = "Influência %%1(%%2)";
    t.LANG_ITEM_OPTION[45] = "Recuperação de Cambaleio %%1";

    // Only entries 1, 3, 4 and 5 are set; 0 and 2 are skipped.
    t.LANG_EASY_STRING[1] = "Aumenta o dano do personagem.";
    t.LANG_EASY_STRING[3] = "Aumenta a defesa do personagem.";
    t.LANG_EASY_STRING[4] = "Poder Elemental";
    // Refers to the summoning skill, number 63 in the skill table, and to the label in entry 4, so
    // it has to keep the wording of both.
    t.LANG_EASY_STRING[5] = "Afeta o poder elemental das habilidades de invocar fogo-fátuo.";

    t.LANG_CHAMP_OPTION[0] = "Muralha de Ferro";
    t.LANG_CHAMP_OPTION[1] = "Perseguição";
    t.LANG_CHAMP_OPTION[2] = "Recuperação";
    // Takes a noun without an article, as in "Aura de Fogo".
    t.LANG_CHAMP_OPTION[3] = "Aura de %%1";
}

}  // namespace vm
