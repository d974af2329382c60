/*
 * Fills in the longer German texts: the tips, the tutorial captions and the narration of the
 * cutscenes. lang_fill_de_story passes one table by reference to three helpers, each of which
 * writes its own group of members. Tips come from an array in which the position is the tip
 * number, while captions and scenes are assigned one by one. Marks such as %%1 stay in the strings
 * as typed, because no value is put in here. Some captions spell out button, mode and difficulty
 * names that the UI texts also hold, so both places must change together.
 */
#include "game/text/lang_de.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// One sentence each, no line break: the ticker shows a tip on one line.
// Tip 13 is built from its lead-in and the level cap; German has no tips
// past 15.
constexpr const char* kTips[] = {
    "Ein Sprung oder ein Rücksprung bricht einen Grundangriff ab.",
    "Ein rot leuchtendes Monster hat Superrüstung und ignoriert deine Treffer.",
    "Die Angriffstaste blockt die meisten feindlichen Geschosse.",
    "Veredelungsrunen lassen Bosse, Champions und Belohnungskisten nur selten fallen.",
    "Irgendwo auf einer Karte taucht selten eine Schatztruhe auf.",
    "Ein kurzer Druck auf die Sprungtaste ergibt einen flachen Sprung.",
    "Ein Skill bricht einen Grundangriff ab.",
    "Schließe eine Stage auf Leicht, Normal und Schwer ab, um EP und Statuspunkte zu erhalten.",
    "Läuft das Spiel langsam, schalte in den Einstellungen den 30-FPS-Modus ein und verringere "
    "die Grafik.",
    "Die automatische Trankbenutzung lässt sich in den Einstellungen festlegen.",
    "Die Raserei gewährt Superrüstung, kürzere Abklingzeiten sowie HP- und MP-Regeneration.",
    "Du kannst höchstens 9 HP-Tränke und 9 MP-Tränke bei dir tragen.",
    "Manchmal eilt dir im Kampf ein Gefährte zu Hilfe.",
    nullptr,
    "Die Sprache kannst du in den Einstellungen ändern.",
    "Wird das installierte Spiel entfernt, gehen alle Spieldaten verloren.",
};

// Copies kTips into the table by position: the array has 16 entries, so the loop covers slots 0 to
// 15. The index is not checked against the size of LANG_TIP, which must therefore have room for a
// tip added at the end.
void tips(__localize& t) {
    int i = 0;
    for (const char* tip : kTips) {
        // A null entry means that the loop leaves this slot alone. Without the test, slot 13 would
        // receive a null pointer instead of a text.
        if (tip != nullptr) t.LANG_TIP[i] = tip;
        // Counts null entries too, so it has to stay outside the condition. At i = 13 nothing is
        // written, i becomes 14, and the tip about changing the language lands in slot 14. If
        // skipped entries were not counted, that tip would go to 13, the last one to 14, and slot
        // 15 would get nothing.
        ++i;
    }
    // The lead-in ends in a space so that the number does not stick to "ist". The loop has left
    // slot 13 untouched, so neither step overwrites the other.
    lang_tip_13(t, "Die höchste Charakterstufe ist ", "");
}

// Names put into a caption stand in German quotation marks; the two
// templates put the word in bare.
void tutorials(__localize& t) {
    // These ten captions are separate members and not an array, so each is assigned by name and
    // the order of the lines has no effect.
    t.LANG_TUTORIAL_M_0 = "Bewege deinen Charakter mit den Bewegungstasten.";
    t.LANG_TUTORIAL_M_1 = "Drücke eine Bewegungstaste zweimal und halte sie, um zu rennen.";
    // The # takes the place of the space between the two sentences; a space next to it would
    // indent the second line. The space at the end of the first literal is needed, as the two
    // pieces join without a gap.
    t.LANG_TUTORIAL_M_2 =
        "Halte die Sprungtaste, um auf höheren Boden zu springen.#Kurz antippen ergibt einen "
        "flachen Sprung.";
    t.LANG_TUTORIAL_M_3 = "Überwinde diese Stelle mit den Bewegungs- und Sprungtasten.";
    t.LANG_TUTORIAL_M_4 = "Springe im Lauf, um die Lücke mit einem Weitsprung zu überwinden.";
    t.LANG_TUTORIAL_M_5 =
        "Springe, um auf die Baumstammbrücke zu klettern.#Um wieder hinunterzukommen, drücke nach "
        "unten und dann Sprung.";
    t.LANG_TUTORIAL_M_6 = "Besiege den Gegner mit der Angriffstaste.";
    // Rücksprung is the fixed name of this move: the first tip, skill 57 and the gamepad help use
    // it as well, so a new word has to go into all of them.
    t.LANG_TUTORIAL_M_7 = "Weiche feindlichen Angriffen mit der Rücksprungtaste aus.";
    t.LANG_TUTORIAL_M_8 = "Die Skilltaste verbraucht MP für einen stärkeren Angriff.";
    // Explains MP by what the key costs; the next caption does the same for Raserei, the word that
    // tip 10 and the gamepad help also use.
    t.LANG_TUTORIAL_M_9 =
        "Ist die Raserei-Leiste voll, tippe sie an: In der Raserei fallen die Gegner im Nu.";
    // German puts the object before the verb, so the mark comes first: with Karte filled in, this
    // reads "Karte auswählen".
    t.LANG_TUTORIAL_MSGSELECT = "%%1 auswählen";
    t.LANG_TUTORIAL_MSGTAB = "%%1 tab";

    // The index is the number of a caption within its tutorial. The numbers are not continuous: 2
    // is not assigned here and keeps what the table held before the call. The same goes for the
    // gaps in the groups below, so a caption must not be moved up to close one.
    t.LANG_TUTORIAL_MAP[0] = "Willkommen in der Welt von Vesmire!";
    t.LANG_TUTORIAL_MAP[1] =
        "Im Menü „%%1“ wählst du die Stage, die du betreten willst, und ihre Einstellungen.";
    t.LANG_TUTORIAL_MAP[3] =
        "Hier siehst du die Infos zur gewählten Stage.#"
        "Wähle hier Schwierigkeitsgrad und Stage-Boosts, dann geht es los.";
    t.LANG_TUTORIAL_MAP[4] = "Wähle den Schwierigkeitsgrad „%%1“.";
    // The three difficulty names are typed out, here and in tip 7. They have to match
    // LANG_POPUP_DEC 42 to 44, which hold the same words as separate labels.
    t.LANG_TUTORIAL_MAP[5] =
        "Es gibt die Schwierigkeitsgrade Leicht, Normal und Schwer: Je schwerer, desto stärker "
        "die Gegner und desto größer Beute und Abschlussbelohnung.";
    t.LANG_TUTORIAL_MAP[6] =
        "Schließe eine Stage auf allen drei Schwierigkeitsgraden ab, um die angezeigte Belohnung "
        "zu erhalten.";
    // A bare name and not a sentence, unlike its neighbours in this group, so it takes no full
    // stop.
    t.LANG_TUTORIAL_MAP[7] = "Schadens-Boost";
    t.LANG_TUTORIAL_MAP[8] =
        "Stage-Boosts werden mit Gold bezahlt.#"
        "Sie wirken, bis die Stage geschafft ist oder dein Charakter stirbt.";
    // The tutorial's name comes in through the mark, but „Start“ is typed out and must follow
    // LANG_START by hand. The closing sign is the curly “; a straight quotation mark would end the
    // C++ string.
    t.LANG_TUTORIAL_MAP[9] =
        "Das Tutorial „%%1“ ist abgeschlossen!#Drücke „Start“, um die Stage zu beginnen.";

    // Akt 2 and Herausforderungsmodus are typed out in this group and not filled in, so they have
    // to follow LANG_ACT2 and LANG_SP_STAGE[0]. Verteidigungsmodus further down depends on
    // LANG_MODE[0] in the same way.
    t.LANG_TUTORIAL_ACTNMODE[0] = "Akt 2 und der Herausforderungsmodus sind jetzt freigeschaltet!";
    t.LANG_TUTORIAL_ACTNMODE[1] =
        "Mit diesen Tasten wählst du den Akt; mit jedem neuen Akt kommt eine hinzu.";
    t.LANG_TUTORIAL_ACTNMODE[3] =
        "Das ist die Stage-Auswahl von Akt 2.#Wähle wie in Akt 1 die Stage, die du betreten "
        "willst.";
    t.LANG_TUTORIAL_ACTNMODE[4] =
        "Drücke die Pfeiltaste, um zum Herausforderungsmodus zu gelangen.";
    t.LANG_TUTORIAL_ACTNMODE[5] =
        "Im Herausforderungsmodus gehst du für höhere Belohnungen an deine Grenzen.";
    t.LANG_TUTORIAL_ACTNMODE[7] =
        "Im Verteidigungsmodus beschützt du den Schutzkristall vor Feinden von allen Seiten.#"
        "Je länger er hält, desto stärker die Gegner und desto größer die Belohnung.";
    t.LANG_TUTORIAL_ACTNMODE[8] =
        "Das Tutorial zu Akt 2 und zum Herausforderungsmodus ist abgeschlossen!";

    // The 2 is part of the text and does not follow the game's rules by itself: if a level-up
    // grants a different number of points, this sentence has to be edited.
    t.LANG_TUTORIAL_STAT[0] =
        "Dein Charakter ist eine Stufe aufgestiegen!#"
        "Jeder Aufstieg erhöht deine max. HP und gibt dir 2 Statuspunkte zum Verteilen.";

    t.LANG_TUTORIAL_STATM[0] =
        "Im Menü „%%1“ siehst du deine angelegten Gegenstände und Werte.#"
        "Hier wechselst du den Charakter und verteilst Statuspunkte.";
    // The same wording as caption 3, but held in a separate entry, so each of the two can have a
    // different word filled in.
    t.LANG_TUTORIAL_STATM[1] = "Erhöhe „%%1“.";
    t.LANG_TUTORIAL_STATM[2] =
        "Mit dieser Taste nimmst du verteilte Punkte zurück, solange sie nicht übernommen sind.";
    t.LANG_TUTORIAL_STATM[3] = "Erhöhe „%%1“.";
    t.LANG_TUTORIAL_STATM[4] = "Drücke „%%1“, um die verteilten Punkte anzuwenden.";
    // The mark occurs twice, so one word has to fit both sentences. The ending of
    // "kostenpflichtiges" calls for a neuter noun; a verb used as a noun, such as Zurücksetzen,
    // fits, while a feminine word would break the grammar.
    t.LANG_TUTORIAL_STATM[5] =
        "Um alle Punkte neu zu verteilen, brauchst du ein kostenpflichtiges „%%1“.#"
        "Probier „%%1“ jetzt selbst aus.";
    t.LANG_TUTORIAL_STATM[6] =
        "Das Tutorial „%%1“ ist abgeschlossen!#Verteile deine Statuspunkte mit Bedacht und setze "
        "dein Abenteuer fort.";

    t.LANG_TUTORIAL_SKILL[0] = "Du kannst neue Skills lernen!";

    t.LANG_TUTORIAL_SKILLM[0] =
        "Im Menü „%%1“ legst du gelernte Skills in die Skill-Slots und lernst mit Gold Skills, "
        "deren Stufenanforderung du erfüllst.";
    // The digit selects the value, not the position, so a translation may turn the order round.
    // With Doppelsprung as value 1 and Lernen as value 2, this reads "Wähle „Lernen“, um
    // „Doppelsprung“ zu lernen."
    t.LANG_TUTORIAL_SKILLM[2] = "Wähle „%%2“, um „%%1“ zu lernen.";
    t.LANG_TUTORIAL_SKILLM[3] = "„%%1“ wurde erlernt!";
    // Here value 1 is the name of a single skill and value 2 the name of a kind. In caption 6
    // value 1 is the kind, so the meaning of a digit holds for one caption at a time.
    t.LANG_TUTORIAL_SKILLM[4] =
        "„%%1“ ist ein Skill, den du per Befehlseingabe auslöst.#"
        "„%%2“-Skills brauchen weder Skill-Slot noch MP, haben aber keine Skillstufe.";
    // Value 2 follows "sind" and therefore has to be an adjective; a noun would not fit the
    // sentence.
    t.LANG_TUTORIAL_SKILLM[6] =
        "„%%1“-Skills wirken immer und sind „%%2“: einmal lernen, für alle Charaktere.";
    t.LANG_TUTORIAL_SKILLM[8] =
        "„%%1“-Skills setzt du aus einem Skill-Slot ein; sie verbrauchen MP und haben nach jedem "
        "Einsatz eine Abklingzeit.";
    t.LANG_TUTORIAL_SKILLM[9] = "Tutorial „%%1“ abgeschlossen!";

    t.LANG_TUTORIAL_INVEN[0] =
        "Das ist das Menü „%%1“.#"
        "Lege hier im Kampf erbeutete oder im Shop gekaufte Gegenstände an, veredle sie, um sie "
        "zu verstärken, und verkaufe, was du nicht brauchst.";
    // The quotation marks turn the filled-in word into a name, so the singular "enthält" stays
    // right even for a plural such as Waffen.
    t.LANG_TUTORIAL_INVEN[2] =
        "„%%1“ enthält Gegenstände, die den Angriff deines Charakters erhöhen.";
    t.LANG_TUTORIAL_INVEN[4] =
        "„%%1“ enthält Gegenstände, die die Verteidigung deines Charakters erhöhen.";
    t.LANG_TUTORIAL_INVEN[6] = "„%%1“ enthält Gegenstände, die deinen Charakter unterstützen.";
    t.LANG_TUTORIAL_INVEN[8] = "„%%1“ zeigt die Verbrauchsgüter, die dein Charakter noch hat.";
    // Word for word the same as LANG_TUTORIAL_SHOP[11]; change the two together.
    t.LANG_TUTORIAL_INVEN[9] =
        "Gib Gold für „%%1“ aus, um die maximale Anzahl an Plätzen zu erhöhen.";
    t.LANG_TUTORIAL_INVEN[10] = "Tutorial „%%1“ abgeschlossen!";

    t.LANG_TUTORIAL_SHOP[0] =
        "Das ist das Menü „%%1“.#Kaufe Gegenstände, die deinen Charakter stärker machen.";
    // One line in German: the caption box wraps it by itself.
    t.LANG_TUTORIAL_SHOP[1] =
        "Das Angebot im „%%1“ wird erneuert, wenn du eine Stage abschließt oder „%%2“ nutzt; "
        "seltene, starke Gegenstände erscheinen nur mit geringer Chance.";
    t.LANG_TUTORIAL_SHOP[3] =
        "„%%1“ bietet Gegenstände, die den Angriff erhöhen.#"
        "Mit einer besseren Waffe besiegst du Gegner leichter.";
    t.LANG_TUTORIAL_SHOP[5] =
        "„%%1“ bietet Gegenstände, die die Verteidigung erhöhen.#"
        "Mit einer besseren Rüstung hältst du Angriffen länger stand.";
    t.LANG_TUTORIAL_SHOP[7] = "„%%1“ bietet nützliche Verbrauchsgüter für den Kampf.";
    // The second line states a rule of the game, that companions come from scrolls alone, so it
    // becomes wrong if they can be had in another way.
    t.LANG_TUTORIAL_SHOP[9] =
        "„%%1“ bietet Schriftrollen, die zufällige Ausrüstung und Begleiter geben.#"
        "Begleiter erhältst du nur aus Schriftrollen.";
    t.LANG_TUTORIAL_SHOP[10] = "Gib Gold für „%%1“ aus, um die Warenliste zu erneuern.";
    t.LANG_TUTORIAL_SHOP[11] =
        "Gib Gold für „%%1“ aus, um die maximale Anzahl an Plätzen zu erhöhen.";
    t.LANG_TUTORIAL_SHOP[12] = "Tutorial „%%1“ abgeschlossen!";
}

// Narration of the cutscene pages, character 0 (Rowan) then character 1
// (Selia), scene by scene.
void scenes(__localize& t) {
    // The two characters do not have the same number of pages in each scene: A1_S has five for
    // Rowan and four for Selia, A2_E has two for him and three for her. A page therefore cannot be
    // assumed to have a counterpart with the same number.
    t.LANG_SCENE_A1_S_PC0_1 =
        "Rowan, ein wandernder Schwertmagier, erreichte in der Abenddämmerung eine stille "
        "Waldstadt.";
    t.LANG_SCENE_A1_S_PC0_2 = "Doch die Stadt brannte, und Monster verschleppten ihre Bewohner.";
    t.LANG_SCENE_A1_S_PC0_3 =
        "Heulend strömten Goblins aus dem Wald und verwüsteten den Marktplatz.";
    t.LANG_SCENE_A1_S_PC0_4 =
        "Rowan zog seine Klinge und streckte jeden Plünderer nieder, der sich ihm in den Weg "
        "stellte.";
    t.LANG_SCENE_A1_S_PC0_5 =
        "Die letzten Goblins flohen in den Wald.#Rowan nahm die Verfolgung auf.";
    // The map found here carries the plot: the cave of A2_E is the place it marks, so both
    // passages have to name the same goal.
    t.LANG_SCENE_A1_E_PC0_1 =
        "Der Goblinhäuptling fiel, und eine zerknitterte Karte rutschte aus seinem Gürtel.";
    t.LANG_SCENE_A1_E_PC0_2 = "Die Karte zeigte einen Ort in der Wüste, weit jenseits des Waldes.";
    t.LANG_SCENE_A1_E_PC0_3 =
        "Neben der Markierung hatte jemand von einem Gegenstand großer Macht geschrieben.";
    t.LANG_SCENE_A2_E_PC0_1 =
        "Gejagt von den Herren der Wüste floh Rowan in die Höhle, die die Karte zeigte.";
    t.LANG_SCENE_A2_E_PC0_2 =
        "Hinter ihm schloss sich die Finsternis, als er in die Tiefe hinabstieg.";
    t.LANG_SCENE_A3_E_PC0_1 =
        "Am Grund des Verlieses entdeckte Rowan das Böse, das hinter dem Schatz lauerte.";
    t.LANG_SCENE_A3_E_PC0_2 = "Als es fiel, öffnete sich vor ihm ein gewaltiges Tor.";
    t.LANG_SCENE_A4_E_PC0_1 = "Die letzte Schlacht war geschlagen, und die Festung verstummte.";
    t.LANG_SCENE_A4_E_PC0_2 =
        "In den Trümmern fand Rowan ein magisches Zeichen, das in den Stein gebrannt war.";
    // Ketzer ties the ending to the fourth stage name, Bastion der Ketzer, and Selia's last scene
    // uses the word too.
    t.LANG_SCENE_A4_E_PC0_3 =
        "Es war das Mal eines Ketzers, und die Jagd war noch lange nicht vorbei.#"
        "Rowan steckte sein Schwert ein und zog weiter.";

    t.LANG_SCENE_A1_S_PC1_1 =
        "Selia, eine junge Schwertmagierin, kam in eine Waldstadt, um Vorräte zu kaufen.";
    t.LANG_SCENE_A1_S_PC1_2 =
        "Rauch stieg über den Dächern auf: Monster hatten die Stadt überrannt.";
    t.LANG_SCENE_A1_S_PC1_3 = "Mit Schwert und Zauber kämpfte sie sich durch die Gassen.";
    t.LANG_SCENE_A1_S_PC1_4 = "Die Monster flohen in den Wald.#Selia folgte ihrer Spur.";
    t.LANG_SCENE_A1_E_PC1_1 =
        "Nach dem Sieg über den Goblinhäuptling fand Selia eine Karte in seiner Klaue.";
    t.LANG_SCENE_A1_E_PC1_2 =
        "Ihre Zeichen wiesen quer durch die Wüste zu einer verborgenen Höhle.";
    t.LANG_SCENE_A1_E_PC1_3 =
        "Jemand hatte dort von einem Gegenstand schrecklicher Macht geschrieben.";
    t.LANG_SCENE_A2_E_PC1_1 = "Sandstürme und Monster bedrängten Selia von allen Seiten.";
    t.LANG_SCENE_A2_E_PC1_2 = "Sie floh in den Eingang der Höhle, den die Karte markiert hatte.";
    t.LANG_SCENE_A2_E_PC1_3 = "Ihre Gänge führten tief unter die Erde, dem Schatz entgegen.";
    t.LANG_SCENE_A3_E_PC1_1 =
        "Der Schatz war ein Köder, ausgelegt von einem Bösen, weit älter als die Monster.";
    t.LANG_SCENE_A3_E_PC1_2 =
        "Als Selia seinen Wächter niederstreckte, schwang vor ihr ein versiegeltes Tor auf.";
    t.LANG_SCENE_A4_E_PC1_1 = "Nach der letzten Schlacht lag die Festung still da.";
    t.LANG_SCENE_A4_E_PC1_2 =
        "In ihrer tiefsten Halle fand Selia das magische Zeichen eines Ketzers.";
    t.LANG_SCENE_A4_E_PC1_3 =
        "Wer es gezeichnet hatte, war noch dort draußen.#"
        "Selia hob ihr Schwert und brach erneut auf.";
}

}  // namespace

// The helpers write different members, and the lines above read nothing that another of them has
// set, so their order does not matter.
void lang_fill_de_story(__localize& t) {
    tips(t);
    tutorials(t);
    scenes(t);
}

}  // namespace vm
