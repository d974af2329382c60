/*
 * Fills the table with the short German interface texts: button captions, popup titles and
 * questions, settings, gamepad help, and the names of acts, modes and characters. lang_fill_de_ui
 * runs five helpers on one table passed by reference. Most lines store a fixed string, but popups
 * takes two titles from entries already in the table, so it depends on what has been written
 * before it. Marks such as %%1 are stored unfilled, and # stands for a line break. Indexed groups
 * are addressed by number, so their texts must keep their places.
 */
#include "game/text/lang_de.h"

namespace vm {

namespace {

// Button captions stay short: German words run long, and the buttons are
// sized for the English ones.
void buttons_and_words(__localize& t) {
    t.LANG_CONFIRM = "OK";
    t.LANG_YES = "Ja";
    t.LANG_NO = "Nein";
    t.LANG_BUY = "Kaufen";
    // The count comes straight before it: "Heiltrank 3 Stk.".
    t.LANG_AMOUNT = " Stk.";
    // Anlegen and Ablegen are a pair for putting an item on and taking it off; the character
    // tutorial speaks of "angelegten Gegenstände" to match.
    t.LANG_EQUIP = "Anlegen";
    t.LANG_UNEQUIP = "Ablegen";
    t.LANG_SELECT = "Wählen";
    t.LANG_SELECTPOS = "Verfügbar";
    t.LANG_SELECTIMP = "Gesperrt";
    t.LANG_GRADEUP = "Veredeln";
    t.LANG_LEARN = "Lernen";
    t.LANG_UPGRADE = "Steigern";
    t.LANG_REVERT = "Rückgängig";
    t.LANG_STAT_CONFIRM = "Übernehmen";
    t.LANG_STAT_POINT = "Statuspunkte";
    t.LANG_CHANGE = "Wechseln";
    // Carries its own colon and closing space, so a value can be joined on directly.
    t.LANG_HAVEITEM = "Inventar : ";
    t.LANG_LEVEL = "Stufe";
    // Short for Stufe, and easily confused with " Stk." above, which counts pieces.
    t.LANG_LV = "St.";
    t.LANG_REQUIRES = "%%1 erforderlich";
    t.LANG_RETRY = "Nochmal";
    t.LANG_EXIT = "Beenden";
    t.LANG_RESUME = "Weiter";
    t.LANG_START = "Start";
    t.LANG_TAKE = "Abholen";
    t.LANG_COMPLETE = "Erledigt";
    t.LANG_REWARD_HEAD = "Komplettbelohnung";
    t.LANG_REWARD_DEC = "EP, Statuspunkte";
    t.LANG_TOUCHSCREEN = "Bildschirm antippen";
    t.LANG_TUTORIAL = "Tutorial";
    t.LANG_QNA = "Support";
    t.LANG_SHOW_AGREEMENT = "AGB";

    t.LANG_SETTING = "Einstellungen";
    t.LANG_ADVENTURE = "Karte";
    t.LANG_CHARACTER = "Charakter";
    t.LANG_SKILL = "Skills";
    t.LANG_INVENTORY = "Inventar";
    t.LANG_SHOP = "Shop";
    t.LANG_NEW_SHOP_ITEM = "Neue Waren im Shop eingetroffen.";
    t.LANG_ITEM_RELOCATION = "Liste erneuern";
    t.LANG_INVENTORY_EXPAND = "Inventar erweitern";
    t.LANG_SELECT_CHAR = "Charakter wählen";

    t.LANG_WARNING = "Warnung";
    t.LANG_ALLY_CALL = "Ein Abenteurer eilt zu Hilfe!";
    t.LANG_APPEARBOSS = "Ein Bossmonster erscheint!!";
    // In lower case because the participle closes a German phrase: the thing received comes before
    // it, as in "Gold erhalten".
    t.LANG_GET = "erhalten";
    t.LANG_BUFF = "Buff";
    t.LANG_UNLIMIT = "Unbegrenzt";
    t.LANG_AUTO_POTION = "Trank automatisch benutzt";
    t.LANG_CLEAR = "Geschafft";
    t.LANG_STAGE = "Stage";
}

void popups(__localize& t) {
    // Titles and messages are numbered separately, so an index does not lead from one group to the
    // other. Abmelden is title 10, but the question about logging out is message 28; Zurücksetzen
    // is title 12 and its question message 22. Numbers left out here, such as 4 and 5, keep what
    // the table held before.
    t.LANG_POPUP_NAME[0] = "Belohnung";
    t.LANG_POPUP_NAME[1] = "Kauf";
    t.LANG_POPUP_NAME[2] = "Fehler";
    t.LANG_POPUP_NAME[3] = "%%1 benötigt";
    t.LANG_POPUP_NAME[6] = "Inventar voll";
    t.LANG_POPUP_NAME[7] = "Hinweis";
    t.LANG_POPUP_NAME[8] = "Rückfrage";
    t.LANG_POPUP_NAME[10] = "Abmelden";
    t.LANG_POPUP_NAME[12] = "Zurücksetzen";
    t.LANG_POPUP_NAME[13] = "Geschenk";

    t.LANG_POPUP_DEC[0] = "Ein Netzwerkfehler ist aufgetreten.";
    t.LANG_POPUP_DEC[1] = "Bitte versuche es später noch einmal.";
    t.LANG_POPUP_DEC[2] = "Du hast nicht genug Edelsteine.";
    // "nicht genug" takes no article, so Gold and the plural Edelsteine both fit the mark. With
    // Gold the first line reads "Du hast nicht genug Gold." and the question follows on the
    // second.
    t.LANG_POPUP_DEC[3] = "Du hast nicht genug %%1.#Möchtest du dir mehr besorgen?";
    t.LANG_POPUP_DEC[6] = "Dein Inventar ist voll.#Bitte sieh in deinem Inventar nach.";
    t.LANG_POPUP_DEC[9] = "Der Gegenstand wurde verkauft.";
    // The limit is filled in here, whereas tip 11 has the number 9 typed into it; a new limit must
    // be entered there by hand.
    t.LANG_POPUP_DEC[10] = "Du kannst höchstens %%1 Tränke besitzen. Kein weiterer Kauf möglich.";
    t.LANG_POPUP_DEC[14] = "Der Kauf ist abgeschlossen.";
    // Value 1 is the goods and value 2 the price. The sentence names no currency, so the price has
    // to bring it along: "Trank" and "50 Gold" give "Möchtest du Trank für 50 Gold kaufen?"
    t.LANG_POPUP_DEC[15] = "Möchtest du %%1 für %%2 kaufen?";
    t.LANG_POPUP_DEC[17] = "Möchtest du %%1 für %%2 verkaufen?";
    t.LANG_POPUP_DEC[20] = "Skill-Slot";
    t.LANG_POPUP_DEC[21] = "Der Skill wurde erlernt.";
    t.LANG_POPUP_DEC[22] = "Möchtest du deine Statuspunkte für %%1 zurücksetzen?";
    t.LANG_POPUP_DEC[23] = "Möchtest du die verteilten Statuspunkte übernehmen?";
    t.LANG_POPUP_DEC[25] = "Möchtest du das Spiel beenden?";
    t.LANG_POPUP_DEC[27] = "Möchtest du die aktuelle Stage verlassen?";
    t.LANG_POPUP_DEC[28] = "Möchtest du dich abmelden?";
    t.LANG_POPUP_DEC[29] = "Möchtest du dein Spielkonto löschen?";
    t.LANG_POPUP_DEC[30] = "Das Event ist beendet.";
    t.LANG_POPUP_DEC[34] = "Dein Postfach ist leer.";
    t.LANG_POPUP_DEC[35] = "Du hast ein Geschenk erhalten.";
    t.LANG_POPUP_DEC[36] = "Bitte wähle zuerst einen Gegenstand aus.";
    t.LANG_POPUP_DEC[41] = "Bitte warten…";
    t.LANG_POPUP_DEC[42] = "Leicht";
    t.LANG_POPUP_DEC[43] = "Normal";
    t.LANG_POPUP_DEC[44] = "Schwer";
    t.LANG_POPUP_DEC[45] = "Hölle";
    // Meant to follow a number, but without a leading space, unlike LANG_AMOUNT: the gap in "3
    // Tage übrig" has to come from whoever joins the two.
    t.LANG_POPUP_DEC[46] = "Tage übrig";
    t.LANG_POPUP_DEC[47] = "Std. übrig";
    t.LANG_POPUP_DEC[48] = "Min. übrig";
    t.LANG_POPUP_DEC[49] = "Abgelaufen";
    t.LANG_POPUP_DEC[50] = "Dauerhaft";
    // The mark is the price; the 5 is fixed text and has to be changed here if an expansion adds a
    // different number of places.
    t.LANG_POPUP_DEC[51] = "Möchtest du dein Inventar für %%1 um 5 Plätze erweitern?";
    t.LANG_POPUP_DEC[52] = "Erweitern";
    t.LANG_POPUP_DEC[53] = "Das Inventar kann nicht weiter erweitert werden.";
    t.LANG_POPUP_DEC[55] = "Dein Charakter erfüllt die Anforderung nicht. Trotzdem kaufen?";

    t.LANG_POPUP_REWARD = "Du hast EP und Statuspunkte als Komplettbelohnung erhalten.";
    t.LANG_POPUP_ITEM_RELOCATION = "Möchtest du die Warenliste für %%1 erneuern?";
    t.LANG_POPUP_CHAR_SELECT = "Möchtest du diesen Charakter wählen?";
    t.LANG_POPUP_CHAR_SELECT_F =
        "Die übrigen Charaktere erhältst du, indem du %%1 abschließt, oder du kaufst sie mit Gold.";
    t.LANG_POPUP_CHAR_BUY = "Möchtest du diesen Charakter kaufen?";
    t.LANG_POPUP_TUTORIAL = "Möchtest du das Tutorial starten?";
    t.LANG_POPUP_RUNE_LIMIT = "Du kannst höchstens %%1 Runen besitzen. Kein weiterer Kauf möglich.";
    // The potion and rune popups take their titles from the shop word and
    // the rune's name.
    t.LANG_POPUP_POTION_BUY = t.LANG_SHOP;
    // Takes the value the entry has at this moment. This file does not write LANG_ITEM, so the
    // item names must be in the table before lang_fill_de_ui is called; filling them later would
    // not update this title.
    t.LANG_POPUP_RUNE_BUY = t.LANG_ITEM[50];

    // Value 1 in the question is the item and value 2 what it is refined with. The outcomes come
    // as a short word and a full sentence two places apart: 2 goes with 4 for success, 3 with 5
    // for failure.
    t.LANG_REFINE[0] = "Veredelungsstufe";
    t.LANG_REFINE[1] = "Möchtest du %%1 mit %%2 veredeln?";
    t.LANG_REFINE[2] = "Erfolg";
    t.LANG_REFINE[3] = "Fehlschlag";
    t.LANG_REFINE[4] = "Die Veredelung ist gelungen!";
    t.LANG_REFINE[5] = "Die Veredelung ist fehlgeschlagen.";

    // The question and the fee share the second line.
    t.LANG_SYS_REVIVE[0] =
        "Versuch es mit stärkerer Waffe und Rüstung noch einmal!#Wiederbeleben? Kosten: %%1";
    t.LANG_SYS_RESULT[0] = "Ergebnis";
    t.LANG_SYS_RESULT[1] = "Spielzeit";
    t.LANG_SYS_RESULT[2] = "Punktzahl";
    t.LANG_SYS_RESULT[3] = "Erhaltene EP";
}

void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "System";
    t.LANG_OPTION_GAMEPLAY = "Spiel";
    t.LANG_OPTION_LANGUAGE = "Sprache";
    t.LANG_OPTION_ETC = "Sonstiges";
    t.LANG_OPTION[0] = "Soundeffekte";
    t.LANG_OPTION[1] = "Musik";
    t.LANG_OPTION[2] = "Grafik";
    t.LANG_OPTION[3] = "Vibration";
    // Tip 8 sends the player to this setting by its exact name, so a new caption has to be
    // repeated there.
    t.LANG_OPTION[4] = "30-FPS-Modus";
    t.LANG_OPTION[5] = "Tasten tauschen";
    t.LANG_OPTION[6] = "Dauerfeuer";
    t.LANG_OPTION[7] = "Bluetooth-Pad";
    t.LANG_OPTION[8] = "Auto-HP-Trank";
    t.LANG_OPTION[9] = "Auto-MP-Trank";
    t.LANG_OPTION[10] = "Frameskip";
    t.LANG_OPTION_UI_MOVE_SIZE = "Größe Bewegungs-UI";
    t.LANG_OPTION_UI_ITEM_SIZE = "Größe Item-UI";
    t.LANG_OPTION_UI_BATTLE_SIZE = "Größe Kampf-UI";
    t.LANG_OPTION_LANGUAGE_INFO = "Eine neue Sprache wird nach einem Neustart des Spiels wirksam.";

    // The number shown is typed into the text and is one more than the index: entry 0 begins with
    // 1, entry 8 with 9. Moving an entry means renumbering it. The skills are not in one run
    // either, as Skill 3 comes last, after the switch key.
    t.LANG_PAD_INFO[0] = "1 - Bewegung und Befehlseingabe";
    t.LANG_PAD_INFO[1] = "2 - Angriff";
    t.LANG_PAD_INFO[2] = "3 - Sprung";
    t.LANG_PAD_INFO[3] = "4 - Skill 1";
    t.LANG_PAD_INFO[4] = "5 - Skill 2";
    t.LANG_PAD_INFO[5] = "6 - HP-Trank";
    t.LANG_PAD_INFO[6] = "7 - MP-Trank";
    t.LANG_PAD_INFO[7] = "8 - Skillwechsel";
    t.LANG_PAD_INFO[8] = "9 - Skill 3";
    t.LANG_PAD_BACKSTEP = "Rücksprung: ↓ + Sprung";
    t.LANG_PAD_BURST = "Raserei: Angriff + Sprung + Skillwechsel";
    t.LANG_EVENT_NOTIFY = "Hinweis";
}

void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Akt 1";
    t.LANG_ACT2 = "Akt 2";
    t.LANG_ACT3 = "Akt 3";
    t.LANG_ACT4 = "Akt 4";
    t.LANG_ACT5 = "Akt 5";
    // Counts from 0 while the single members above count from 1, so LANG_ACT1 belongs in entry 0:
    // "Akt 1" gives "Akt 1 - Wald". LANG_STAGE_NAME follows the same count, with Goblinkolonie for
    // the forest and Sengende Dünen for the desert.
    t.LANG_ACT[0] = "%%1 - Wald";
    t.LANG_ACT[1] = "%%1 - Wüste";
    t.LANG_ACT[2] = "%%1 - Verlies";
    t.LANG_ACT[3] = "%%1 - Festung";
    t.LANG_ACT[4] = "%%1 - Abgrund";
    t.LANG_STAGE_NAME[0] = "Goblinkolonie";
    t.LANG_STAGE_NAME[1] = "Sengende Dünen";
    t.LANG_STAGE_NAME[2] = "Vergessene Tiefen";
    t.LANG_STAGE_NAME[3] = "Bastion der Ketzer";
    t.LANG_STAGE_NAME[4] = "Tor zum Abgrund";
    t.LANG_SP_STAGE[0] = "Herausforderungsmodus";
    t.LANG_ADVENTURE_MODE = "Abenteuermodus";
    // Name and description share an index, so a new mode needs an entry at the same number in
    // LANG_MODE_DEC.
    t.LANG_MODE[0] = "Verteidigungsmodus";
    t.LANG_MODE[1] = "Überlebensmodus";
    t.LANG_MODE[2] = "Turmmodus";
    t.LANG_MODE_DEC[0] = "Verteidige den Schutzkristall gegen die Feinde";
    t.LANG_MODE_DEC[1] = "Überlebe, indem du die Wüstenmonster besiegst!";
    t.LANG_MODE_DEC[2] = "Erklimme den Turm und besiege die Monster auf jeder Etage!";
    t.LANG_CUTSCENE_NEXT = "Tippe, um weiterzublättern.";
    t.LANG_CUTSCENE_START = "Tippe, um das Spiel zu starten.";

    t.LANG_CHAR_CLASS[0] = "Schwertmagier";
    t.LANG_CHAR_CLASS[1] = "Schwertmagierin";
    t.LANG_CHAR_CLASS[2] = "Sonderklasse";
    // Entries 0 and 1 tell the two sword mages apart by sex; entry 2 names a fighting style
    // instead, so the group cannot be read as a list of sexes.
    t.LANG_CHAR_TYPE[0] = "Männlich";
    t.LANG_CHAR_TYPE[1] = "Weiblich";
    t.LANG_CHAR_TYPE[2] = "Elementarschützin";
    // Counts differently from LANG_CHAR_CLASS: entry 0 covers both sword mages and entry 1 the
    // Sonderklasse, which is class 2 there. LANG_CHAR_DEC below has three entries, one for each
    // character.
    t.LANG_CHAR_CLASS_DEC[0] =
        "Klassenbeschreibung: Vielseitige Kämpfer, die Schwert und Magie gleichermaßen führen.";
    t.LANG_CHAR_CLASS_DEC[1] = "Die Sonderklasse wird mit Gold statt mit Ausrüstung stärker.";
    t.LANG_CHAR_DEC[0] = "Kämpft im Nahkampf mit wuchtigen Schwerthieben, Feuer, Eis und Blitz.";
    t.LANG_CHAR_DEC[1] =
        "Verbindet flinke Schwerthiebe mit Zaubern aus Wind, Frost, Licht und Flamme.";
    t.LANG_CHAR_DEC[2] =
        "Schießt Pfeile aus der Ferne und kämpft Seite an Seite mit einem Irrlicht.";
    // The mark takes an act, as in "Schließe Akt 2 ab"; the verb splits around it, so "ab" has to
    // stay behind the mark.
    t.LANG_NEED_ACT_UNLOCK = "Schließe %%1 ab, um diesen Charakter kostenlos freizuschalten.";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    t.LANG_CANCEL = "Abbrechen";
    t.LANG_SELL = "Verkaufen";
    t.LANG_TREASURE_DETECT = "Eine Schatztruhe ist in der Nähe!";
    t.LANG_LOGOUT = "Abmelden";
    t.LANG_MONSTERSUMMON = "Monster wurden beschworen!";
    t.LANG_APPEARCHAMP = "Ein Championmonster erscheint!!";
    t.LANG_EMPTY_ITEM[0] = "Leer";
    t.LANG_EMPTY_ITEM[1] = "Keine Gegenstände vorhanden.";
    t.LANG_POPUP_UNREGIST = "Möchtest du die Registrierung aufheben?";
    t.LANG_POPUP_TUTORIAL_FIRST = "Möchtest du zuerst das Tutorial spielen?";
    t.LANG_REWARD[0] = "Belohnung";
    t.LANG_NEED_LV = "Stufe zu niedrig";
    t.LANG_USER = "Spieler";
    t.LANG_WITHDRAW = "Konto löschen";
    t.LANG_INVITE = "Einladen";
    t.LANG_MAILBOX = "Postfach";
    t.LANG_SHOW_EVENT = "Events";
    t.LANG_GROWTH = "Wachstum";
    t.LANG_FEEDING = "Füttern";
    t.LANG_NEW_STAT_GET = "Neue Statuspunkte erhalten!";
    t.LANG_MODE_CTOWER_POS = "Position";
    t.LANG_MODE_CTOWER_FLOOR = "Etage";
    t.LANG_CHANGE_EQUIP_CLASS = "Ausrüstungsklasse wechseln";
    t.LANG_TOWER_MODE = "Turmmodus";
}

}  // namespace

// buttons_and_words has to run before popups, because the title of the potion popup is taken from
// LANG_SHOP; the other way round it would get whatever that entry held before. The last three
// helpers store fixed strings and may run in any order.
void lang_fill_de_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
