/*
 * Writes the Spanish words for items, characters, monsters, stats, elements, states and item
 * options into the text table that the caller passes in. lang_fill_es calls lang_fill_es_items
 * before the other parts. Longer runs of names sit in constant tables that loops copy across,
 * while short lists are assigned slot by slot. A text is tied to its subject by slot number or
 * item id alone, so one put in the wrong slot still compiles and simply shows up under something
 * else.
 */
#include "game/text/lang_es.h"

namespace vm {

namespace {

// A row for tables with gaps in their numbering. kItems jumps from 8 to 50 and from 108 to 10000,
// so the slot has to travel with the text, while kMonsters has no gaps and lets the position do
// that work.
struct Indexed final {
    // Goes in unchanged as the subscript of LANG_ITEM or LANG_ITEM_DEC, with no range check here;
    // the highest in use is 30009.
    int index;
    // Points at a string literal, which lasts for the whole run of the program, so nothing has to
    // free it.
    const char* text;
};

// Monster names by entry, in the order of the English table: the forest
// goblins of act 1, the desert of act 2, the dungeon of act 3, the
// heretics' fortress of act 4, then the allies of the defence mode.
constexpr const char* kMonsters[] = {
    "Goblin",                   // 0
    "Goblin guerrero",          // 1
    "Goblin arquero",           // 2
    "Jabalí del bosque",        // 3
    "Ogro champiñón",           // 4
    "Goblin chamán",            // 5
    "Capitán goblin",           // 6
    "Cabecilla goblin",         // 7
    "Goblin de arena",          // 8
    "Escorpión del desierto",   // 9
    "Gusano de arena",          // 10
    "Cactus diabólico",         // 11
    "Murciélago de polvo",      // 12
    "Momia guardiana",          // 13
    "Caudillo del desierto",    // 14
    "Faraón de las arenas",     // 15
    "Soldado esqueleto",        // 16
    "Murciélago de cueva",      // 17
    "Limo de mazmorra",         // 18
    "Mago esqueleto",           // 19
    "Gólem de piedra",          // 20
    "Necrófago",                // 21
    "Caballero de la muerte",   // 22
    "Sacerdote liche",          // 23
    "Guardia de la fortaleza",  // 24
    "Conjurador de llamas",     // 25
    "Torreta taladro",          // 26
    "Sectario hereje",          // 27
    "Sabueso de hierro",        // 28
    "Paladín oscuro",           // 29
    "Comandante hereje",        // 30
    "Sumo sacerdote hereje",    // 31
    "Guardia goblin",           // 32
    "Tirador goblin",           // 33
    "Gema protectora",          // 34
    "Espectro sombrío",         // 35
    "Guardián ancestral",       // 36
};

// Equipment names by item id; the second weapon family's records show some
// names under other ids, so each name fits the act its record belongs to,
// as in the English table.
constexpr Indexed kItems[] = {
    {1, "Poción de vida"},
    {2, "Poción de maná"},
    {5, "Poción de destrucción"},
    {6, "Poción de protección"},
    {7, "Poción de experiencia"},
    {8, "Pergamino de invocar aventurero"},
    {50, "Runa de encantamiento"},
    {100, "Pergamino de arma aleatoria"},
    {101, "Pergamino de armadura aleatoria"},
    {102, "Pergamino de mascota aleatoria"},
    {103, "Pergamino de evento aleatorio"},
    {106, "Pergamino prémium de arma"},
    {107, "Pergamino prémium de armadura"},
    {108, "Pergamino prémium de mascota"},
    {10000, "Espada de hierro"},
    {10001, "Espada de acero"},
    {10002, "Hoja de la tormenta"},
    {10003, "Cimitarra del desierto"},
    {10004, "Espada forjada al sol"},
    {10005, "Mandoble inquebrantable"},
    {10006, "Cuchilla de hueso"},
    {10007, "Espadón rúnico"},
    {10008, "Hoja de la legión"},
    {10009, "Espada larga de la fortaleza"},
    {10010, "Espada templaria"},
    {10011, "Filo del tiempo"},
    {10100, "Estoque de roble"},
    {10101, "Estoque de plata"},
    {10102, "Sable chispeante"},
    {10103, "Estoque de la cripta"},
    {10104, "Sable lunar"},
    {10105, "Sable de valquiria"},
    {10106, "Estoque de caballero"},
    {10107, "Sable estelar"},
    {10108, "Sable del invocador"},
    {10109, "Estoque de arena"},
    {10110, "Sable espejismo"},
    {10111, "Sable de las eras"},
    {20000, "Armadura de cuero"},
    {20001, "Cota de explorador"},
    {20002, "Armadura del trueno"},
    {20003, "Túnica del desierto"},
    {20004, "Cota de escamas"},
    {20005, "Coraza del bastión"},
    {20006, "Cota de hueso"},
    {20007, "Coraza sombría"},
    {20008, "Vestiduras de invocador"},
    {20009, "Coraza de la fortaleza"},
    {20010, "Armadura templaria"},
    {20011, "Armadura de la eternidad"},
    {30000, "Hada de batalla"},
    {30001, "Hada de defensa"},
    {30002, "Hada de apoyo"},
    {30003, "Dragón de llamas"},
    {30004, "Capitán Ballena"},
    {30005, "Grifo real"},
    {30006, "Tortuga de tierra"},
    {30007, "Gato nocturno"},
    {30008, "Oveja sagrada"},
    {30009, "Hadicornio armónico"},
};

// Shown on one line in the lists; the boosts' messages put " Mejora(...)"
// or "(...)" straight after 5 to 8.
constexpr Indexed kItemDescriptions[] = {
    {1, "Restaura el 30% de los PV máximos."},
    {2, "Restaura el 30% de los PM máximos."},
    {5, "Daño +50%"},
    {6, "Defensa +50%"},
    {7, "Más EXP de monstruos"},
    {8, "100% de prob. de invocar aventurero"},
    {50, "Encantar un equipo consume esta runa."},
    {100, "Otorga un arma aleatoria. Rara vez otorga un arma épica."},
    {101, "Otorga una armadura aleatoria. Rara vez otorga una armadura épica."},
    {102, "Otorga una mascota aleatoria. Rara vez otorga una mascota épica."},
    {103, "Otorga equipo aleatorio de cualquier tipo. Rara vez otorga un objeto raro."},
    {106, "Otorga un arma de grado raro o superior, con alta probabilidad de que sea épica."},
    {107, "Otorga una armadura de grado raro o superior, con alta probabilidad de que sea épica."},
    {108, "Otorga una mascota de grado raro o superior, con alta probabilidad de que sea épica."},
};

}  // namespace

// Overwrites just the slots named here and in the tables above; a slot it passes over, such as
// LANG_STAT 8 or 9, comes out as it went in. Calling it again on the same table writes the same
// texts.
void lang_fill_es_items(__localize& t) {
    // The first three follow the id ranges of kItems: weapons from 10000, armour from 20000, pets
    // from 30000.
    t.LANG_SYS_ITEM[0] = "Arma";
    t.LANG_SYS_ITEM[1] = "Armadura";
    t.LANG_SYS_ITEM[2] = "Mascota";
    t.LANG_SYS_ITEM[3] = "Consumibles";
    t.LANG_SYS_ITEM[4] = "Pergamino";

    // The slot is the character number: the story pages for character 0 speak of Rowan and those
    // for character 1 of Selia.
    t.LANG_CHAR_NAME[0] = "Rowan";
    t.LANG_CHAR_NAME[1] = "Selia";
    t.LANG_CHAR_NAME[2] = "Lirael";

    t.LANG_BOSS = "Jefe";
    t.LANG_CHAMP = "Campeón";

    // Counts along with the loop, since kMonsters holds no numbers that the code can read. The
    // first pass writes slot 0 and the last one slot 36, so a name inserted in the middle would
    // shift the later monsters by one.
    int monster = 0;
    for (const char* name : kMonsters) t.LANG_MONSTER[monster++] = name;
    // The row with id 10003 sets LANG_ITEM[10003] to "Cimitarra del desierto". Rows may stand in
    // any order, but if an id appeared twice the later row would win.
    for (const auto& item : kItems) t.LANG_ITEM[item.index] = item.text;
    // Covers the potions, the scrolls and the rune; ids from 10000 up have a name in kItems but no
    // row here.
    for (const auto& item : kItemDescriptions) t.LANG_ITEM_DEC[item.index] = item.text;

    t.LANG_COST[0] = "Oro";
    t.LANG_COST[1] = "Espada";
    t.LANG_COST[2] = "Gema";
    t.LANG_COST[3] = "Punto de compañerismo";

    t.LANG_STAT[0] = "Fuerza";
    t.LANG_STAT[1] = "Vitalidad";
    t.LANG_STAT[2] = "Destreza";
    t.LANG_STAT[3] = "Inteligencia";
    t.LANG_STAT[4] = "Daño";
    t.LANG_STAT[5] = "Defensa";
    t.LANG_STAT[6] = "PV máx.";
    t.LANG_STAT[7] = "PM máx.";
    // Numbering resumes at 10 because slots 8 and 9 are not filled here; closing the gap would put
    // the speed texts on other stats.
    t.LANG_STAT[10] = "Vel. de ataque";
    t.LANG_STAT[11] = "Vel. de movimiento";
    t.LANG_STAT[12] = "Prob. de crítico";

    // Starts at 1: element 0 gets no word here, unlike LANG_STATE below, where 0 is "Normal".
    t.LANG_ELEMENT[1] = "Fuego";
    t.LANG_ELEMENT[2] = "Agua";
    t.LANG_ELEMENT[3] = "Aire";
    t.LANG_ELEMENT[4] = "Tierra";
    t.LANG_ELEMENT[5] = "Oscuridad";
    t.LANG_ELEMENT[6] = "Luz";
    t.LANG_ELEMENT[7] = "???";

    t.LANG_STATE[0] = "Normal";
    t.LANG_STATE[1] = "Quemadura";
    t.LANG_STATE[2] = "Congelación";
    t.LANG_STATE[3] = "Electrocución";
    t.LANG_STATE[4] = "Veneno";
    t.LANG_STATE[5] = "Maldición";
    t.LANG_STATE[6] = "Aturdimiento";

    t.LANG_EPIC_EFFECT[0] = "Relámpago";
    t.LANG_EPIC_EFFECT[1] = "Superarmadura";
    t.LANG_EPIC_EFFECT[2] = "Invocar monstruos";
    t.LANG_EPIC_EFFECT[3] = "Onda temporal";

    t.LANG_PET_TYPE[0] = "Ataque";
    t.LANG_PET_TYPE[1] = "Defensa";
    t.LANG_PET_TYPE[2] = "Apoyo";

    // The slots run from 16 to 23 and then from 42 to 45. %%1 and %%2 stay in the text as marks
    // for values put in later, so a reworded line has to keep the ones it has.
    t.LANG_ITEM_OPTION[16] = "Coste de PM de habilidad %%1";
    t.LANG_ITEM_OPTION[17] = "Recuperación de orbe PV";
    t.LANG_ITEM_OPTION[18] = "Recuperación de orbe PM";
    t.LANG_ITEM_OPTION[19] = "Oro de monstruos";
    t.LANG_ITEM_OPTION[20] = "EXP de monstruos";
    t.LANG_ITEM_OPTION[21] = "Imán de objetos";
    // With 5% for %%1 and "Veneno" for %%2 this reads "5% de prob. de Veneno al atacar". The text
    // has no percent sign of its own to follow the figure, so the sign has to come with the value.
    t.LANG_ITEM_OPTION[22] = "%%1 de prob. de %%2 al atacar";
    t.LANG_ITEM_OPTION[23] = "%%1 de prob. de %%2 al ser atacado";
    t.LANG_ITEM_OPTION[42] = "Rasgo de %%1 Nv.+%%2";
    t.LANG_ITEM_OPTION[43] = "Grabado: %%1";
    t.LANG_ITEM_OPTION[44] = "Influencia %%1(%%2)";
    t.LANG_ITEM_OPTION[45] = "Recuperación del retroceso %%1";

    t.LANG_EASY_STRING[1] = "Aumenta el daño del personaje.";
    t.LANG_EASY_STRING[3] = "Aumenta la defensa del personaje.";
    t.LANG_EASY_STRING[4] = "Poder elemental";
    t.LANG_EASY_STRING[5] = "Afecta al poder elemental de las invocaciones de fuego fatuo.";

    t.LANG_CHAMP_OPTION[0] = "Muro de hierro";
    t.LANG_CHAMP_OPTION[1] = "Persecución";
    t.LANG_CHAMP_OPTION[2] = "Recuperación";
    // The one champion option with a mark in it: "Fuego" for %%1 gives "Aura de Fuego".
    t.LANG_CHAMP_OPTION[3] = "Aura de %%1";
}

}  // namespace vm
