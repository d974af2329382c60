/*
 * Supplies the Spanish skill texts: the labels shown with a skill and, for 48 skills, a name, a
 * description and the keys that trigger it. lang_fill_es_skills assigns the labels to single
 * fields of the table and then hands the rows of kSkills to the helper lang_write_skill_rows. Each
 * row starts with its skill number, so the numbering can have gaps, as between 36 and 50, without
 * filler rows. A "#" separates the sentences of a longer description or two ways of entering a
 * command.
 */
#include "game/text/lang_es.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// Skill 52 takes an ordinary word here rather than the game's name.
constexpr SkillText kSkills[] = {
    {2, "Golpe ascendente", "Lanza al objetivo por los aires.", "Ataque > Ataque > ↑ + Ataque"},
    {3, "Patada en carrera",
     "Añade al ataque en carrera una patada lateral que aleja al rival.#"
     "Usa la tecla de dirección para elegir hacia dónde.",
     "(Corriendo) Ataque > Ataque#(Tras el ataque) → + Ataque > Ataque"},
    {4, "Ataque adicional", "Añade un golpe más al ataque normal en tierra.",
     "Ataque > Ataque > Ataque > Ataque"},
    {5, "Golpe en picado",
     "Cae desde el aire al suelo con un tajo descendente.#"
     "Se puede usar tras un ataque aéreo normal.#"
     "Usa la tecla de dirección para elegir hacia dónde.",
     "(Aire) ↓ + Ataque"},
    {6, "Impulso aéreo",
     "Avanza a toda velocidad por el aire.#Puede enlazar con el ataque en carrera.",
     "(Aire) ←← O →→"},
    {7, "Roca terrestre",
     "Lanza una roca mágica inestable desde el aire contra el suelo.#"
     "Se puede usar tras un ataque aéreo normal.#"
     "Después permite otra acción aérea.#"
     "Usa la tecla de dirección para elegir hacia dónde.",
     "(Aire) ↓ + Salto"},
    {8, "Hoja mágica", "Imbuye el arma de magia para causar más daño durante un tiempo.",
     "(Mantener) Ataque"},
    {10, "Tajo ascendente", "Se eleva por los aires mientras lanza al objetivo hacia arriba.", ""},
    {11, "Escudo de fuego",
     "Alza delante una cortina de fuego que bloquea ataques y quema a quien ataca.#"
     "Mantén la tecla para sostenerla un tiempo.",
     ""},
    {12, "Tajo giratorio", "Asciende con cortes giratorios y luego cae de golpe contra el suelo.",
     ""},
    {13, "Puerta oscura",
     "Atrae con poder oscuro a los objetivos del área.#"
     "Los más cercanos también sufren daño y un breve aturdimiento.",
     ""},
    {14, "Tajo veloz", "Varios cortes rápidos y un golpe final.", ""},
    {15, "Filo de hielo", "Dispara una hoja de hielo que arrastra a los enemigos y los agrupa.",
     ""},
    {16, "Embestida cortante",
     "Se lanza hacia delante varias veces, atravesando a los enemigos.#"
     "Usa la tecla de dirección para elegir hacia dónde.",
     ""},
    {17, "Onda relámpago",
     "Lanza una enorme onda de espada eléctrica que golpea y empuja al objetivo.", ""},
    {18, "Tajo instantáneo",
     "Lanza al objetivo hacia arriba y lo corta muchas veces en un instante.", ""},
    {19, "Portador de luz",
     "Imbuye el arma de luz para que varios ataques causen daño de luz adicional.", ""},
    {20, "Tajo lunar", "Un corte giratorio hacia delante seguido de un corte ascendente.", ""},
    {21, "Tormenta de rayos",
     "Hace caer rayos una y otra vez sobre una amplia zona delante.#"
     "Mantén la tecla para prolongarlos.",
     ""},
    {22, "Vendaval de espada",
     "La espada giratoria levanta un vendaval que atrae a los objetivos cercanos y los lanza "
     "hacia delante.",
     ""},
    {23, "Orbe helado",
     "Un orbe de ondas gélidas golpea sin parar a los objetivos cercanos y luego los despide.", ""},
    {24, "Torbellino",
     "Lanza una estocada y asciende con golpes giratorios que destrozan a los enemigos.#"
     "Mantén abajo para dejar de ascender.",
     ""},
    {25, "Espinas de luz",
     "Avanza despacio emitiendo una luz que daña sin cesar a los objetivos cercanos.", ""},
    {26, "Estocada espiral",
     "Gira en una embestida veloz que atraviesa todo lo que tiene delante.#"
     "Mantén la tecla para prolongarla.",
     ""},
    {27, "Lanza llameante",
     "Traza un círculo mágico que lanza varias lanzas de fuego en poco tiempo.", ""},
    {28, "Halo de hierro",
     "Hojas giratorias rodean el cuerpo y dañan sin cesar a los objetivos cercanos.", ""},
    {29, "Tajo elemental", "Cortes que golpean varias veces con elementos aleatorios.", ""},
    {31, "Patada punzante",
     "Añade al ataque en carrera un rodillazo que lanza al objetivo por los aires.#"
     "Usa la tecla de dirección para elegir hacia dónde.",
     "(Corriendo) Ataque > Ataque"},
    {32, "Patada hacha",
     "Cae desde el aire al suelo con una patada en picado.#"
     "Se puede usar tras un ataque aéreo normal.#"
     "Usa la tecla de dirección para elegir hacia dónde.",
     "(Aire) ↓ + Ataque"},
    {33, "Ataque adicional", "Añade más golpes a los ataques normales en tierra y en el aire.",
     "(Tierra) Ataque > Ataque > Ataque > Ataque#(Aire) Ataque > Ataque"},
    {34, "Escudo de maná", "Alza un escudo que reduce el daño durante un tiempo.",
     "(Mantener) Ataque"},
    {35, "Contraguardia",
     "Al recibir un golpe, puede reducir el daño y hacer retroceder a los atacantes cercanos.#"
     "No funciona con la superarmadura activa.",
     ""},
    {36, "Doble salto", "Salta una vez más en el aire.", "(Aire) Salto"},
    {50, "Maestría: poción de PV", "Aumenta la recuperación de la poción de PV.", ""},
    {51, "Maestría: poción de PM", "Aumenta la recuperación de la poción de PM.", ""},
    {52, "Meditación", "Puede recuperar parte de los PM gastados en una habilidad activa.", ""},
    {53, "Aguante", "Al recibir un golpe, puede activar una superarmadura que ignora el retroceso.",
     ""},
    {54, "Refinar maná", "Aumenta la probabilidad de que un golpe genere un orbe de maná.", ""},
    {55, "Seguimiento", "Puede asestar un golpe extra en los ataques básicos y de comando.", ""},
    {56, "Preservación", "Al recibir un golpe, puede reducir parte del daño.", ""},
    {57, "Paso atrás",
     "Un salto rápido y bajo hacia atrás que esquiva ataques.#"
     "Puede cancelar cualquier ataque básico en tierra.#"
     "Usa la tecla de dirección para elegir hacia dónde.",
     "Tecla de combate: Paso atrás"},
    {60, "Patada ascendente", "Lanza al objetivo por los aires.", "Ataque > Ataque > ↑ + Ataque"},
    {61, "Disparo continuo",
     "Dispara flechas en línea recta.#"
     "Cada tres flechas sigue un disparo potente.#"
     "Se puede usar en tierra, también durante el impulso.",
     "↓ + Ataque"},
    {62, "Disparo múltiple", "Dispara tres flechas a la vez en abanico, en diagonal hacia abajo.",
     "(Aire) ↓ + Ataque"},
    {63, "Invocar fuego fatuo",
     "Invoca un fuego fatuo de elemento aleatorio que te apoya en combate.#"
     "Dispara a distancia cuando usas ataques básicos y comandos.#"
     "Su poder de estado depende de tu poder elemental.",
     ""},
    {64, "Filo danzante",
     "Se desplaza en un instante y corta varias veces a cada objetivo a su paso.", ""},
    {65, "Lluvia de flechas",
     "Dispara al cielo un haz de flechas mágicas que cae en forma de lluvia delante.", ""},
    {66, "Impulso", "Se impulsa hacia delante en lugar de correr.", "←← O →→#(Aire) ←← O →→"},
};

}  // namespace

// Keeps no state and works only on the table it is given. Some words recur in the story texts,
// such as "enfriamiento" in a tip and "comando" in a tutorial, and nothing links them to the
// labels here, so a change of term has to be carried over by hand.
void lang_fill_es_skills(__localize& t) {
    // "Pasiva" and "Activa" are feminine to agree with "habilidad", while "Acción" is a noun and
    // has no such form to match.
    t.LANG_SYS_TYPE[0] = "Pasiva";
    t.LANG_SYS_TYPE[1] = "Acción";
    t.LANG_SYS_TYPE[2] = "Activa";

    // Reads the same as LANG_STATE[0] but is a field of its own, so either can be reworded without
    // touching the other.
    t.LANG_NORMAL = "Normal";
    // "Física" and "Mágica" are feminine forms: they fit beside "habilidad" but not beside a
    // masculine word such as "daño".
    t.LANG_PHYSICAL = "Física";
    t.LANG_MAGICAL = "Mágica";
    t.LANG_NORMAL_EFFECT = "Efecto básico";
    t.LANG_ADD_EFFECT = "Efecto adicional";
    t.LANG_COMMAND = "Comando";
    t.LANG_COOLTIME = "Enfriamiento";
    // PM has to stay the same abbreviation as in the potion texts, the tips and the tutorials;
    // LANG_ITEM_OPTION[16] also begins with "Coste de PM".
    t.LANG_COST_MP = "Coste de PM";
    // The same word as LANG_STAT[4]. LANG_ATK_TOTAL builds on it with "total", so a new word for
    // damage belongs in all three.
    t.LANG_ATK = "Daño";
    t.LANG_ATK_TOTAL = "Daño total";
    t.LANG_DURATION = "Duración";
    t.LANG_HARM_REDUCATION = "Reducción de daño";
    // "Nº de" is short for "número de", here and in LANG_NUMBER_OF_TARGETS. Neither label has a
    // mark for the figure, so the count has to be shown next to it.
    t.LANG_NUMBER_OF_HITS = "Nº de golpes";
    // Shares the word "atracción" with LANG_INHALATION below, so a new term should go into both.
    t.LANG_PULL_RANGE = "Alcance de atracción";
    t.LANG_NUMBER_OF_TARGETS = "Nº de objetivos";
    t.LANG_DISTANCE = "Distancia";
    t.LANG_PROBABILITY = "Prob. de activación";
    t.LANG_RECOVERY_EFFECT = "Efecto de recuperación";
    // The six texts from here to LANG_WIDE are single nouns without an article, so they can stand
    // alone as tags.
    t.LANG_SMASH = "Impacto";
    t.LANG_BARRAGE = "Ráfaga";
    t.LANG_INHALATION = "Atracción";
    t.LANG_PROTECTION = "Protección";
    t.LANG_RETENTION = "Persistencia";
    t.LANG_WIDE = "Área";
    // Holds the unit without a leading space: put straight after 5 it gives "5s", so a space
    // between them would have to come from the code that joins them.
    t.LANG_TIME_SECONDS = "s";
    t.LANG_EQUIPABLE = "Equipable";
    // Masculine plural, which suits "personajes" or "objetos" but would clash with "habilidades"
    // or "armas".
    t.LANG_ALL = "Todos";
    // Shares its pattern with the next line, so the last word alone tells the player whether the
    // tie is to one character or to the whole account.
    t.LANG_CHAR_BOUND = "Exclusivo de personaje";
    t.LANG_ACCOUNT_BOUND = "Exclusivo de cuenta";

    // No row count is passed along, so this call stays as it is when kSkills grows. Row 36, for
    // example, carries its number, the name "Doble salto", one sentence of description and the
    // command "(Aire) Salto"; rows that list no command, such as 10, still need an empty fourth
    // string.
    lang_write_skill_rows(t, kSkills);
}

}  // namespace vm
