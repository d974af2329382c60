/*
 * Puts the German skill texts into the shared text table. A constant array gives a number, a name,
 * a description and a key input for each skill. lang_fill_de_skills first writes the words for
 * skill kinds and the labels for skill figures, then hands the array to lang_write_skill_rows
 * together with the same table. Nothing is returned: the result is the changed table. A # in the
 * strings is a line break, so it belongs to the layout and has to survive a rewording.
 */
#include "game/text/lang_de.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// The leading number identifies a row, not its place in the array: the numbers rise with gaps (8
// is followed by 10, 29 by 31, 36 by 50, 57 by 60). A name is no key either, since Zusatzangriff
// stands at both 4 and 33 with different descriptions. Neighbouring literals join into one string,
// so the first piece of Schwertböe's text must end in a space, and a lost comma would melt two
// columns into one. In the inputs, > reads as the next press and + as keys pressed together; row 3
// puts its two inputs on separate lines.
constexpr SkillText kSkills[] = {
    {2, "Aufwärtshieb", "Schleudert das Ziel in die Luft.", "Angriff > Angriff > ↑ + Angriff"},
    {3, "Sturmtritt",
     "Ergänzt den Laufangriff um einen Seitentritt, der den Gegner zurückstößt.#"
     "Die Richtung bestimmst du mit der Richtungstaste.",
     "(Im Lauf) Angriff > Angriff#(Nach dem Angriff) → + Angriff > Angriff"},
    {4, "Zusatzangriff", "Fügt dem normalen Bodenangriff einen weiteren Schlag hinzu.",
     "Angriff > Angriff > Angriff > Angriff"},
    {5, "Schwertsturz",
     "Stürzt mit einem Abwärtshieb aus der Luft zu Boden.#"
     "Nach einem normalen Luftangriff einsetzbar.#"
     "Die Richtung bestimmst du mit der Richtungstaste.",
     "(Luft) ↓ + Angriff"},
    {6, "Luftsprint",
     "Prescht blitzschnell durch die Luft nach vorn.#Geht in den Laufangriff über.",
     "(Luft) ←← oder →→"},
    {7, "Erdbrocken",
     "Schleudert einen instabilen Magiefelsen aus der Luft zu Boden.#"
     "Nach einem normalen Luftangriff einsetzbar.#"
     "Danach ist eine weitere Luftaktion möglich.#"
     "Die Richtung bestimmst du mit der Richtungstaste.",
     "(Luft) ↓ + Sprung"},
    {8, "Magieklinge", "Belegt die Waffe kurzzeitig mit Magie und erhöht so den Schaden.",
     "(Halten) Angriff"},
    {10, "Aufsteigender Schnitt", "Steigt in die Luft auf und reißt das Ziel mit.", ""},
    {11, "Feuerschild",
     "Errichtet vor dir eine Feuerwand, die Angriffe abblockt und Angreifer verbrennt.#"
     "Halte die Taste gedrückt, um sie eine Weile aufrechtzuerhalten.",
     ""},
    {12, "Wirbelspalter", "Steigt mit Wirbelhieben auf und kracht dann zu Boden.", ""},
    {13, "Dunkles Tor",
     "Zieht Ziele in Reichweite mit dunkler Macht heran.#"
     "Nahe Ziele erleiden zudem Schaden und eine kurze Betäubung.",
     ""},
    {14, "Rasender Schnitt", "Mehrere schnelle Hiebe, dann ein Gnadenstoß.", ""},
    {15, "Eisklinge", "Feuert eine Eisklinge ab, die Gegner zusammenzieht.", ""},
    {16, "Schnittsturm",
     "Prescht mehrmals nach vorn und schneidet durch die Gegner.#"
     "Die Richtung bestimmst du mit der Richtungstaste.",
     ""},
    {17, "Blitzwelle",
     "Feuert eine gewaltige Schwertwelle aus Blitzen ab, die das Ziel trifft und wegstößt.", ""},
    {18, "Augenblicksschnitt",
     "Schleudert das Ziel senkrecht hoch und zerschneidet es im Nu mit vielen Hieben.", ""},
    {19, "Lichtbringer",
     "Belegt die Waffe mit Licht, sodass mehrere Angriffe zusätzlichen Lichtschaden verursachen.",
     ""},
    {20, "Mondspalter", "Ein Wirbelhieb nach vorn, gefolgt von einem Aufwärtsschnitt.", ""},
    {21, "Blitzschlag",
     "Ruft vor dir auf breiter Fläche wiederholt Blitze herab.#"
     "Halte die Taste gedrückt, um sie andauern zu lassen.",
     ""},
    {22, "Schwertböe",
     "Das wirbelnde Schwert entfacht eine Böe, die nahe Ziele heranzieht und nach vorn "
     "schleudert.",
     ""},
    {23, "Frostkugel",
     "Eine Kugel aus Kältewellen trifft nahe Ziele immer wieder und schleudert sie dann fort.", ""},
    {24, "Sturmwirbel",
     "Sticht nach vorn und steigt dann mit Wirbelhieben auf, die durch die Gegner fegen.#"
     "Halte die Abwärtstaste, um den Aufstieg zu stoppen.",
     ""},
    {25, "Lichtdornen",
     "Bewegt sich langsam und sendet Licht aus, das nahe Ziele fortwährend verletzt.", ""},
    {26, "Spiralstich",
     "Ein schneller Wirbelsprint, der alles vor dir durchbohrt.#"
     "Halte die Taste gedrückt, um ihn fortzusetzen.",
     ""},
    {27, "Flammenlanze",
     "Zeichnet einen Zauberkreis, der in kurzer Zeit mehrere Flammenspeere wirft.", ""},
    {28, "Eiserner Reif",
     "Wirbelnde Klingen kreisen um den Körper und verletzen nahe Ziele fortwährend.", ""},
    {29, "Elementarschnitt", "Hiebe, die mehrmals mit zufälligen Elementen treffen.", ""},
    {31, "Kniestoß",
     "Ergänzt den Laufangriff um einen Kniestoß, der das Ziel in die Luft schleudert.#"
     "Die Richtung bestimmst du mit der Richtungstaste.",
     "(Im Lauf) Angriff > Angriff"},
    {32, "Axttritt",
     "Stürzt mit einem Tritt aus der Luft zu Boden.#"
     "Nach einem normalen Luftangriff einsetzbar.#"
     "Die Richtung bestimmst du mit der Richtungstaste.",
     "(Luft) ↓ + Angriff"},
    {33, "Zusatzangriff", "Fügt den normalen Boden- und Luftangriffen weitere Schläge hinzu.",
     "(Boden) Angriff > Angriff > Angriff > Angriff#(Luft) Angriff > Angriff"},
    {34, "Manaschild", "Errichtet einen Schild, der eine Weile den Schaden verringert.",
     "(Halten) Angriff"},
    {35, "Gegenwehr",
     "Bei einem Treffer besteht die Chance, den Schaden zu verringern und nahe Angreifer ins "
     "Taumeln zu bringen.#"
     "Wirkt nicht während der Superrüstung.",
     ""},
    {36, "Doppelsprung", "Springt in der Luft ein weiteres Mal.", "(Luft) Sprung"},
    {50, "HP-Trank-Meisterschaft", "Erhöht die Heilung durch HP-Tränke.", ""},
    {51, "MP-Trank-Meisterschaft", "Erhöht die Wiederherstellung durch MP-Tränke.", ""},
    {52, "Vesmire-Training",
     "Chance, einen Teil der für Aktiv-Skills verbrauchten MP zurückzuerhalten.", ""},
    {53, "Standhaftigkeit",
     "Bei einem Treffer Chance auf Superrüstung, die die Trefferreaktion ignoriert.", ""},
    {54, "Manaveredelung", "Erhöht die Chance, dass ein Treffer eine Manakugel erzeugt.", ""},
    {55, "Verfolgung", "Chance auf einen Zusatztreffer bei Grund- und Befehlsangriffen.", ""},
    {56, "Bewahrung", "Bei einem Treffer Chance, einen Teil des Schadens zu verringern.", ""},
    {57, "Rücksprung",
     "Ein schneller, flacher Sprung zurück, der Angriffen ausweicht.#"
     "Bricht jeden Grundangriff am Boden ab.#"
     "Die Richtung bestimmst du mit der Richtungstaste.",
     "Kampftaste: Rücksprung"},
    {60, "Aufwärtstritt", "Schleudert das Ziel in die Luft.", "Angriff > Angriff > ↑ + Angriff"},
    {61, "Schnellschuss",
     "Schießt Pfeile geradeaus.#"
     "Nach je drei Pfeilen folgt ein starker Schuss.#"
     "Am Boden einsetzbar, auch im Sprint.",
     "↓ + Angriff"},
    {62, "Mehrfachschuss", "Feuert drei Pfeile zugleich fächerförmig schräg nach unten.",
     "(Luft) ↓ + Angriff"},
    {63, "Irrlicht beschwören",
     "Beschwört ein Irrlicht mit zufälligem Element, das dich im Kampf unterstützt.#"
     "Es schießt aus der Ferne, wenn du Grundangriffe und Befehle einsetzt.#"
     "Seine Statuskraft richtet sich nach deiner Elementarkraft.",
     ""},
    {64, "Tanzende Klinge", "Bewegt sich blitzartig und schneidet jedes Ziel auf dem Weg mehrmals.",
     ""},
    {65, "Pfeilregen", "Schießt ein Bündel Magiepfeile in den Himmel, die vor dir herabregnen.",
     ""},
    {66, "Sprint", "Sprintet nach vorn, statt zu laufen.", "←← oder →→#(Luft) ←← oder →→"},
};

}  // namespace

// Works in place on the caller's table. The assignments read nothing from it, so they need no
// earlier step and give the same labels if they run twice. The strings are literals, which live
// for the whole run, so an entry that merely points at one stays valid after the return.
void lang_fill_de_skills(__localize& t) {
    // The index is the kind of skill, so the order is data. Aktion and Aktiv look alike but are
    // separate kinds; exchanging the two would compile and show the wrong word.
    t.LANG_SYS_TYPE[0] = "Passiv";
    t.LANG_SYS_TYPE[1] = "Aktion";
    t.LANG_SYS_TYPE[2] = "Aktiv";

    // From here on each label has a member of its own, so these lines can be reordered freely,
    // unlike the indexed kinds above.
    t.LANG_NORMAL = "Normal";
    t.LANG_PHYSICAL = "Physisch";
    t.LANG_MAGICAL = "Magisch";
    t.LANG_NORMAL_EFFECT = "Grundeffekt";
    t.LANG_ADD_EFFECT = "Zusatzeffekt";
    // The tutorial and the gamepad help use the longer Befehlseingabe for entering a key sequence;
    // this label is the short form, so a new term should be carried into those texts too.
    t.LANG_COMMAND = "Eingabe";
    t.LANG_COOLTIME = "Abklingzeit";
    t.LANG_COST_MP = "MP-Kosten";
    // Schaden and not Angriff, because Angriff names the attack key in the input column of kSkills
    // and would be ambiguous as the label of a figure.
    t.LANG_ATK = "Schaden";
    t.LANG_ATK_TOTAL = "Gesamtschaden";
    t.LANG_DURATION = "Dauer";
    t.LANG_HARM_REDUCATION = "Schadensminderung";
    t.LANG_NUMBER_OF_HITS = "Trefferanzahl";
    // Built on the same word as LANG_INHALATION below (Sog), so the range and the effect read as
    // belonging together; reword them as a pair.
    t.LANG_PULL_RANGE = "Sogreichweite";
    t.LANG_NUMBER_OF_TARGETS = "Zielanzahl";
    t.LANG_DISTANCE = "Distanz";
    t.LANG_PROBABILITY = "Auslösechance";
    t.LANG_RECOVERY_EFFECT = "Wiederherstellung";
    t.LANG_SMASH = "Wucht";
    t.LANG_BARRAGE = "Salve";
    t.LANG_INHALATION = "Sog";
    t.LANG_PROTECTION = "Schutz";
    t.LANG_RETENTION = "Dauerwirkung";
    t.LANG_WIDE = "Fläche";
    // Has no space in front, unlike LANG_AMOUNT in the UI texts, which brings its own. Joined
    // directly to a 5 it gives "5s".
    t.LANG_TIME_SECONDS = "s";
    t.LANG_EQUIPABLE = "Ausrüstbar";
    t.LANG_ALL = "Alle";
    t.LANG_CHAR_BOUND = "Charaktergebunden";
    t.LANG_ACCOUNT_BOUND = "Kontogebunden";

    // The array goes in without a count or a start number, so a new row in kSkills needs no edit
    // at this call. Each row carries its own number, which is why the gaps in the numbering need
    // no filler rows.
    lang_write_skill_rows(t, kSkills);
}

}  // namespace vm
