/*
 * Writes the Spanish interface texts into the language table it is given. Five local functions
 * each cover one group of texts and do nothing but assign; the one function visible outside, at
 * the end, calls them in turn. The table is their only shared state, and two popup titles are read
 * back out of it, so the shop word and the name of item 50 have to be in place before those lines
 * run. Texts holding %%1 or %%2 are templates, and their marks must survive any rewording.
 */
#include "game/text/lang_es.h"

namespace vm {

namespace {

// Captions of the small buttons stay within about eight letters.
void buttons_and_words(__localize& t) {
    t.LANG_CONFIRM = "Aceptar";
    t.LANG_YES = "Sí";
    t.LANG_NO = "No";
    t.LANG_BUY = "Comprar";
    // The count comes straight before it: "Poción de vida 3 uds.".
    t.LANG_AMOUNT = " uds.";
    t.LANG_EQUIP = "Equipar";
    t.LANG_UNEQUIP = "Quitar";
    t.LANG_SELECT = "Elegir";
    // Both words have one form for masculine and feminine, so they fit an item of either gender.
    t.LANG_SELECTPOS = "Disponible";
    t.LANG_SELECTIMP = "No disponible";
    // The LANG_REFINE texts use the same word for this action. LANG_UPGRADE has a different verb,
    // and giving both the same one would make two actions look alike.
    t.LANG_GRADEUP = "Encantar";
    t.LANG_LEARN = "Aprender";
    t.LANG_UPGRADE = "Mejorar";
    t.LANG_REVERT = "Deshacer";
    t.LANG_STAT_CONFIRM = "Confirmar";
    t.LANG_STAT_POINT = "Puntos de atributo";
    t.LANG_CHANGE = "Cambiar";
    // Ends in a colon and a space, ready for a value written straight after it; trimming the space
    // would glue the two together.
    t.LANG_HAVEITEM = "Inventario : ";
    t.LANG_LEVEL = "Nivel";
    t.LANG_LV = "Nv.";
    t.LANG_REQUIRES = "Requiere %%1";
    t.LANG_RETRY = "Reintentar";
    t.LANG_EXIT = "Salir";
    t.LANG_RESUME = "Continuar";
    t.LANG_START = "Comenzar";
    t.LANG_TAKE = "Recibir";
    t.LANG_COMPLETE = "Recibido";
    t.LANG_REWARD_HEAD = "Recompensa por completar";
    t.LANG_REWARD_DEC = "EXP, puntos de atributo";
    t.LANG_TOUCHSCREEN = "Toca la pantalla";
    t.LANG_TUTORIAL = "Tutorial";
    t.LANG_QNA = "Soporte";
    t.LANG_SHOW_AGREEMENT = "Términos de uso";

    t.LANG_SETTING = "Ajustes";
    t.LANG_ADVENTURE = "Mapa";
    t.LANG_CHARACTER = "Personaje";
    t.LANG_SKILL = "Habilidad";
    t.LANG_INVENTORY = "Inventario";
    t.LANG_SHOP = "Tienda";
    t.LANG_NEW_SHOP_ITEM = "¡Han llegado objetos nuevos!";
    t.LANG_ITEM_RELOCATION = "Renovar lista";
    t.LANG_INVENTORY_EXPAND = "Ampliar inventario";
    t.LANG_SELECT_CHAR = "Elige un personaje";

    t.LANG_WARNING = "Advertencia";
    t.LANG_ALLY_CALL = "¡Ha aparecido un aventurero!";
    t.LANG_APPEARBOSS = "¡¡Aparece un monstruo jefe!!";
    // Follows the item's name, so it must not agree with its gender.
    t.LANG_GET = "se ha añadido";
    t.LANG_BUFF = "Mejora";
    t.LANG_UNLIMIT = "Ilimitado";
    t.LANG_AUTO_POTION = "Poción usada automáticamente";
    t.LANG_CLEAR = "Superado";
    t.LANG_STAGE = "Fase";
}

void popups(__localize& t) {
    // The index tells one title from another, so the numbers must not be closed up over the gaps
    // at 4, 5, 9 and 11. Those entries stay unset here, and lang_unwritten_entries names them if
    // the schema lists them.
    t.LANG_POPUP_NAME[0] = "Recompensa";
    t.LANG_POPUP_NAME[1] = "Compra";
    t.LANG_POPUP_NAME[2] = "Error";
    t.LANG_POPUP_NAME[3] = "Falta %%1";
    t.LANG_POPUP_NAME[6] = "Inventario lleno";
    t.LANG_POPUP_NAME[7] = "Aviso";
    t.LANG_POPUP_NAME[8] = "Confirmación";
    t.LANG_POPUP_NAME[10] = "Cerrar sesión";
    t.LANG_POPUP_NAME[12] = "Reiniciar puntos";
    t.LANG_POPUP_NAME[13] = "Regalo";

    // Titles and texts are numbered separately. Number 6 is the full inventory in both arrays, but
    // title 10 is the logout while text 10 is the potion limit and the logout question is text 28.
    t.LANG_POPUP_DEC[0] = "Se ha producido un error de red.";
    t.LANG_POPUP_DEC[1] = "Inténtalo de nuevo más tarde.";
    t.LANG_POPUP_DEC[2] = "No tienes suficientes gemas.";
    // The currency word is "Oro" or "Gema": the adjective fits either.
    t.LANG_POPUP_DEC[3] = "%%1 insuficiente.#¿Quieres ir a conseguir más?";
    t.LANG_POPUP_DEC[6] = "Tu inventario está lleno.#Revisa tu inventario.";
    t.LANG_POPUP_DEC[9] = "Se ha vendido el objeto.";
    // The limit is inserted but the noun after it is a fixed plural, so the sentence is worded for
    // limits above one. LANG_POPUP_RUNE_LIMIT is the same sentence for runes; reword the two
    // together.
    t.LANG_POPUP_DEC[10] = "No puedes tener más de %%1 pociones. No puedes comprar más.";
    t.LANG_POPUP_DEC[14] = "Compra completada.";
    // %%1 is the thing bought and %%2 its price. The sale question below keeps that order, with
    // %%2 as the money received.
    t.LANG_POPUP_DEC[15] = "¿Quieres comprar %%1 por %%2?";
    t.LANG_POPUP_DEC[17] = "¿Quieres vender %%1 por %%2?";
    t.LANG_POPUP_DEC[20] = "Casilla de habilidad";
    t.LANG_POPUP_DEC[21] = "Has aprendido la habilidad.";
    t.LANG_POPUP_DEC[22] = "¿Quieres reiniciar los puntos de atributo por %%1?";
    t.LANG_POPUP_DEC[23] = "¿Quieres confirmar los puntos de atributo asignados?";
    t.LANG_POPUP_DEC[25] = "¿Quieres salir del juego?";
    t.LANG_POPUP_DEC[27] = "¿Quieres abandonar la fase actual?";
    t.LANG_POPUP_DEC[28] = "¿Quieres cerrar sesión?";
    t.LANG_POPUP_DEC[29] = "¿Quieres darte de baja del juego?";
    t.LANG_POPUP_DEC[30] = "El evento ha terminado.";
    t.LANG_POPUP_DEC[34] = "Tu buzón está vacío.";
    t.LANG_POPUP_DEC[35] = "Has recibido un regalo.";
    t.LANG_POPUP_DEC[36] = "Selecciona primero un objeto.";
    t.LANG_POPUP_DEC[41] = "Espera, por favor…";
    // Entries 42 to 50 are short labels rather than popup sentences: four difficulties, then the
    // words for remaining time.
    t.LANG_POPUP_DEC[42] = "Fácil";
    t.LANG_POPUP_DEC[43] = "Normal";
    t.LANG_POPUP_DEC[44] = "Difícil";
    t.LANG_POPUP_DEC[45] = "Infierno";
    // Entries 46 to 48 have no placeholder and start in lower case because they read on from a
    // number: 3 gives "3 días restantes".
    t.LANG_POPUP_DEC[46] = "días restantes";
    t.LANG_POPUP_DEC[47] = "horas restantes";
    t.LANG_POPUP_DEC[48] = "min restantes";
    t.LANG_POPUP_DEC[49] = "Caducado";
    t.LANG_POPUP_DEC[50] = "Permanente";
    // The price is inserted but the 5 slots are part of the sentence, so a different step size has
    // to be changed here by hand.
    t.LANG_POPUP_DEC[51] = "¿Quieres ampliar el inventario en 5 casillas por %%1?";
    t.LANG_POPUP_DEC[52] = "Ampliar";
    t.LANG_POPUP_DEC[53] = "No se puede ampliar más el inventario.";
    t.LANG_POPUP_DEC[55] = "No cumples los requisitos del objeto. ¿Comprarlo igualmente?";

    t.LANG_POPUP_REWARD =
        "Has recibido EXP y puntos de atributo como recompensa por completar la fase.";
    t.LANG_POPUP_ITEM_RELOCATION = "¿Quieres renovar la lista de objetos por %%1?";
    t.LANG_POPUP_CHAR_SELECT = "¿Quieres elegir este personaje?";
    t.LANG_POPUP_CHAR_SELECT_F =
        "Los demás personajes se consiguen superando %%1 o comprándolos con oro.";
    t.LANG_POPUP_CHAR_BUY = "¿Quieres comprar este personaje?";
    t.LANG_POPUP_TUTORIAL = "¿Quieres empezar el tutorial?";
    t.LANG_POPUP_RUNE_LIMIT = "No puedes tener más de %%1 runas. No puedes comprar más.";
    // The potion and rune popups take their titles from the shop word and
    // the rune's name.
    t.LANG_POPUP_POTION_BUY = t.LANG_SHOP;
    // This copies the name as it stands now. Item 50 must therefore be written before this
    // function runs, and a later change to it does not reach this title.
    t.LANG_POPUP_RUNE_BUY = t.LANG_ITEM[50];

    t.LANG_REFINE[0] = "Nivel de encantamiento";
    // %%1 is the piece being enchanted and %%2 what is used up for it. Spanish needs no ending on
    // either word, so both go in as they are.
    t.LANG_REFINE[1] = "¿Quieres encantar %%1 usando %%2?";
    t.LANG_REFINE[2] = "Éxito";
    t.LANG_REFINE[3] = "Fallo";
    t.LANG_REFINE[4] = "¡El encantamiento ha tenido éxito!";
    t.LANG_REFINE[5] = "El encantamiento ha fallado.";

    // The two literals join into one text with nothing added between them, so the # that ends the
    // first is all that separates the question from the cost.
    t.LANG_SYS_REVIVE[0] =
        "¡Vuelve a intentarlo con mejor arma y armadura!#¿Quieres revivir?#"
        "Coste de resurrección: %%1";
    t.LANG_SYS_RESULT[0] = "Resultado";
    t.LANG_SYS_RESULT[1] = "Tiempo de juego";
    t.LANG_SYS_RESULT[2] = "Puntuación total";
    t.LANG_SYS_RESULT[3] = "EXP de la fase";
}

// Option names sit in under 190 px beside their switches.
void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "Sistema";
    t.LANG_OPTION_GAMEPLAY = "Juego";
    t.LANG_OPTION_LANGUAGE = "Idioma";
    t.LANG_OPTION_ETC = "Otros";
    t.LANG_OPTION[0] = "Sonido";
    t.LANG_OPTION[1] = "Música";
    t.LANG_OPTION[2] = "Gráficos";
    t.LANG_OPTION[3] = "Vibración";
    t.LANG_OPTION[4] = "Modo 30 FPS";
    t.LANG_OPTION[5] = "Intercambiar botones";
    t.LANG_OPTION[6] = "Ataque continuo";
    t.LANG_OPTION[7] = "Mando Bluetooth";
    // PV and PM are the Spanish short forms of HP and MP. The gamepad lines below use them too, so
    // change them in both places.
    t.LANG_OPTION[8] = "Poción PV automática";
    t.LANG_OPTION[9] = "Poción PM automática";
    t.LANG_OPTION[10] = "Saltar fotogramas";
    t.LANG_OPTION_UI_MOVE_SIZE = "Tamaño UI de movimiento";
    t.LANG_OPTION_UI_ITEM_SIZE = "Tamaño UI de objetos";
    t.LANG_OPTION_UI_BATTLE_SIZE = "Tamaño UI de combate";
    t.LANG_OPTION_LANGUAGE_INFO = "El nuevo idioma se aplicará al reiniciar el juego.";

    // The printed number is the index plus one: entry 0 shows "1" and entry 8 shows "9". An
    // inserted line shifts both.
    t.LANG_PAD_INFO[0] = "1 - Movimiento y comandos";
    t.LANG_PAD_INFO[1] = "2 - Ataque";
    t.LANG_PAD_INFO[2] = "3 - Salto";
    t.LANG_PAD_INFO[3] = "4 - Habilidad 1";
    t.LANG_PAD_INFO[4] = "5 - Habilidad 2";
    t.LANG_PAD_INFO[5] = "6 - Poción de PV";
    t.LANG_PAD_INFO[6] = "7 - Poción de PM";
    t.LANG_PAD_INFO[7] = "8 - Cambiar habilidades";
    t.LANG_PAD_INFO[8] = "9 - Habilidad 3";
    t.LANG_PAD_BACKSTEP = "Paso atrás: ↓ + Salto";
    t.LANG_PAD_BURST = "Furia: Ataque + Salto + Cambiar habilidades";
    t.LANG_EVENT_NOTIFY = "Aviso";
}

void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Acto 1";
    t.LANG_ACT2 = "Acto 2";
    t.LANG_ACT3 = "Acto 3";
    t.LANG_ACT4 = "Acto 4";
    t.LANG_ACT5 = "Acto 5";
    // %%1 takes the act's own label and the index is the act number less one: with LANG_ACT1
    // inserted, entry 0 reads "Acto 1 - Bosque".
    t.LANG_ACT[0] = "%%1 - Bosque";
    t.LANG_ACT[1] = "%%1 - Desierto";
    t.LANG_ACT[2] = "%%1 - Mazmorra";
    t.LANG_ACT[3] = "%%1 - Fortaleza";
    t.LANG_ACT[4] = "%%1 - Abismo";
    t.LANG_STAGE_NAME[0] = "Colonia goblin";
    t.LANG_STAGE_NAME[1] = "Arenas abrasadoras";
    t.LANG_STAGE_NAME[2] = "Profundidades olvidadas";
    t.LANG_STAGE_NAME[3] = "Bastión del hereje";
    t.LANG_STAGE_NAME[4] = "Puerta del abismo";
    t.LANG_SP_STAGE[0] = "Modo desafío";
    t.LANG_ADVENTURE_MODE = "Modo aventura";
    // A mode and its description share an index: 0 defence, 1 survival, 2 tower.
    t.LANG_MODE[0] = "Modo defensa";
    t.LANG_MODE[1] = "Modo supervivencia";
    t.LANG_MODE[2] = "Modo torre";
    t.LANG_MODE_DEC[0] = "Defiende la gema protectora de los enemigos";
    t.LANG_MODE_DEC[1] = "¡Resiste derrotando a los monstruos del desierto!";
    t.LANG_MODE_DEC[2] = "¡Sube la torre derrotando a los monstruos de cada piso!";
    t.LANG_CUTSCENE_NEXT = "Toca para pasar a la página siguiente.";
    t.LANG_CUTSCENE_START = "Toca para empezar la partida.";

    // Entries 0 and 1 are the masculine and feminine form of one class, so they must stay in step
    // with "Hombre" and "Mujer" in LANG_CHAR_TYPE. Entry 2 of that array names the archer instead
    // of a sex.
    t.LANG_CHAR_CLASS[0] = "Espadachín mágico";
    t.LANG_CHAR_CLASS[1] = "Espadachina mágica";
    t.LANG_CHAR_CLASS[2] = "Clase extra";
    t.LANG_CHAR_TYPE[0] = "Hombre";
    t.LANG_CHAR_TYPE[1] = "Mujer";
    t.LANG_CHAR_TYPE[2] = "Arquera elemental";
    // These two are numbered by class, not by character: entry 1 describes the extra class, which
    // is entry 2 in LANG_CHAR_CLASS. LANG_CHAR_DEC further down has one text for each of the three
    // characters.
    t.LANG_CHAR_CLASS_DEC[0] =
        "Descripción de clase: combatiente versátil que domina la espada y la magia por igual.";
    t.LANG_CHAR_CLASS_DEC[1] = "La clase extra se fortalece con oro en lugar de con equipo.";
    t.LANG_CHAR_DEC[0] = "Lucha cuerpo a cuerpo con potentes espadazos y fuego, hielo y rayo.";
    t.LANG_CHAR_DEC[1] = "Combina tajos veloces con hechizos de viento, escarcha, luz y fuego.";
    t.LANG_CHAR_DEC[2] = "Dispara flechas desde lejos y lucha junto a un fuego fatuo elemental.";
    t.LANG_NEED_ACT_UNLOCK = "Supera %%1 para desbloquear este personaje gratis.";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    // A text dropped from this group while the schema still lists it would be reported by
    // lang_unwritten_entries, and lang_fill_missing_from_english would put the English word in its
    // place.
    t.LANG_CANCEL = "Cancelar";
    t.LANG_SELL = "Vender";
    t.LANG_TREASURE_DETECT = "¡Hay un cofre del tesoro cerca!";
    t.LANG_LOGOUT = "Cerrar sesión";
    t.LANG_MONSTERSUMMON = "¡Se han invocado monstruos!";
    t.LANG_APPEARCHAMP = "¡¡Aparece un monstruo campeón!!";
    t.LANG_EMPTY_ITEM[0] = "Vacío";
    t.LANG_EMPTY_ITEM[1] = "No hay objetos.";
    t.LANG_POPUP_UNREGIST = "¿Quieres darte de baja?";
    t.LANG_POPUP_TUTORIAL_FIRST = "¿Quieres jugar primero el tutorial?";
    t.LANG_REWARD[0] = "Recompensa";
    t.LANG_NEED_LV = "Nivel insuficiente";
    t.LANG_USER = "Usuario";
    t.LANG_WITHDRAW = "Darse de baja";
    t.LANG_INVITE = "Invitar";
    t.LANG_MAILBOX = "Buzón";
    t.LANG_SHOW_EVENT = "Eventos";
    t.LANG_GROWTH = "Crecimiento";
    t.LANG_FEEDING = "Alimentar";
    t.LANG_NEW_STAT_GET = "¡Has obtenido nuevos puntos de atributo!";
    t.LANG_MODE_CTOWER_POS = "Posición";
    t.LANG_MODE_CTOWER_FLOOR = "Piso";
    t.LANG_CHANGE_EQUIP_CLASS = "Cambiar clase de equipo";
    t.LANG_TOWER_MODE = "Modo torre";
}

}  // namespace

// buttons_and_words has to come before popups, which copies LANG_SHOP. The other three read
// nothing from the table and could run in any order.
void lang_fill_es_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
