/*
 * Fills in the longer Spanish texts: the tips, the tutorial captions and the narration of the
 * cutscenes. lang_fill_es_story passes one text table to three local helpers, which write to
 * separate groups of fields and share nothing else. Tips come from a list whose position is the
 * tip number, while captions and narration are assigned field by field. Captions carry numbered
 * marks such as %%1 for names put in later; the narration has none and names its hero outright.
 */
#include "game/text/lang_es.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// One sentence each, no line break: the ticker shows a tip on one line.
// Tip 13 is built from its lead-in and the level cap.
constexpr const char* kTips[] = {
    "Un salto o un paso atrás cancela un ataque básico.",
    "Un monstruo que brilla en rojo tiene superarmadura e ignora tus golpes.",
    "El botón de ataque bloquea la mayoría de los proyectiles enemigos.",
    "Los jefes, los campeones y las cajas de premio sueltan runas de encantamiento muy de vez en "
    "cuando.",
    "En algún lugar del mapa puede aparecer, muy de vez en cuando, un cofre del tesoro.",
    "Una pulsación corta de la tecla de salto da un salto bajo.",
    "Una habilidad cancela un ataque básico.",
    "Supera una fase en Fácil, Normal y Difícil para ganar EXP y puntos de atributo.",
    "Si el juego va lento, activa el modo 30 FPS y baja los gráficos en los ajustes.",
    "El uso automático de pociones se configura en los ajustes.",
    "El modo furia te da superarmadura, enfriamientos más rápidos y recuperación de PV y PM.",
    "Puedes llevar como máximo 9 pociones de PV y 9 pociones de PM.",
    "A veces un compañero se une a la batalla para ayudarte.",
    nullptr,
    "El idioma se puede cambiar en los ajustes.",
    "Si desinstalas el juego, se borrarán todos sus datos.",
};

// The tip texts spell out some game rules, such as the limit of 9 potions of each kind and the
// names of the three difficulties, so a change to those rules has to be repeated in kTips.
void tips(__localize& t) {
    // Tracks the tip number, which is the position in kTips and runs from 0 to 15.
    int i = 0;
    for (const char* tip : kTips) {
        // The null entry at 13 is a placeholder: it must not be assigned as a text, yet it has to
        // be counted.
        if (tip != nullptr) t.LANG_TIP[i] = tip;
        // Stands outside the condition so that the null entry also moves the number on. Otherwise
        // the tip about changing the language would land in slot 13 instead of 14, and the last
        // one in 14 instead of 15.
        ++i;
    }
    // Fills the number that the loop left out. The lead-in ends in a space so that the level does
    // not stick to "es": a cap of 50 would read "es 50".
    lang_tip_13(t, "El nivel máximo de un personaje es ", "");
}

// Names put into a caption stand in single quotes; the two templates put
// the word in bare.
void tutorials(__localize& t) {
    // The ten captions M_0 to M_9 have no marks to fill, so the buttons are described in plain
    // words such as "botón de salto".
    t.LANG_TUTORIAL_M_0 = "Usa los botones de movimiento para mover a tu personaje.";
    t.LANG_TUTORIAL_M_1 = "Pulsa dos veces un botón de movimiento y mantenlo para correr.";
    // Neighbouring literals are joined with nothing between them, so the space at the end of the
    // first piece is needed; without it the caption would read "unsalto bajo". The same holds for
    // the other split texts below.
    t.LANG_TUTORIAL_M_2 =
        "Mantén el botón de salto para subir a un lugar más alto.#Púlsalo brevemente para un "
        "salto bajo.";
    t.LANG_TUTORIAL_M_3 = "Usa los botones de movimiento y de salto para superar este tramo.";
    t.LANG_TUTORIAL_M_4 = "Pulsa salto mientras corres para cruzar con un salto largo.";
    t.LANG_TUTORIAL_M_5 =
        "Salta para subir al puente de troncos.#Para bajar, pulsa abajo y luego salta.";
    t.LANG_TUTORIAL_M_6 = "Derrota al enemigo con el botón de ataque.";
    t.LANG_TUTORIAL_M_7 = "Esquiva los ataques enemigos con el botón de paso atrás.";
    t.LANG_TUTORIAL_M_8 = "El botón de habilidad gasta PM en un ataque más potente.";
    // "Furia" is the term used in tip 10 as well, so the two have to change together.
    t.LANG_TUTORIAL_M_9 =
        "Cuando la barra de furia esté llena, tócala para entrar en estado de furia, en el que "
        "los enemigos caen con facilidad.";
    // With "Arma" for %%1 this gives "Selecciona Arma", and the next template gives "Pestaña
    // Arma". Neither has an article, so the gender of the word put in does not matter.
    t.LANG_TUTORIAL_MSGSELECT = "Selecciona %%1";
    t.LANG_TUTORIAL_MSGTAB = "Pestaña %%1";

    t.LANG_TUTORIAL_MAP[0] = "¡Te damos la bienvenida al mundo de Vesmire!";
    // The slot is the step of the tutorial, and step 2 has no text here. The numbers must not be
    // closed up, or later captions would appear at the wrong step.
    t.LANG_TUTORIAL_MAP[1] =
        "En este menú '%%1' eliges la fase a la que entrar y su configuración.";
    t.LANG_TUTORIAL_MAP[3] =
        "Aquí se muestra la información de la fase elegida.#"
        "Elige aquí la dificultad y las mejoras de fase, y empieza.";
    t.LANG_TUTORIAL_MAP[4] = "Selecciona la dificultad '%%1'.";
    // The three difficulties are written out here, as in tip 7, whereas the caption before it
    // takes the name through %%1. Renaming a difficulty therefore means editing this sentence too.
    t.LANG_TUTORIAL_MAP[5] =
        "Hay tres dificultades, Fácil, Normal y Difícil: cuanto más alta, más fuertes son los "
        "enemigos y mayores el botín y las recompensas.";
    t.LANG_TUTORIAL_MAP[6] =
        "Supera una fase en las tres dificultades para ganar la recompensa indicada.";
    // A bare label among full sentences, without quotes or a closing stop.
    t.LANG_TUTORIAL_MAP[7] = "Mejora de daño";
    t.LANG_TUTORIAL_MAP[8] =
        "Las mejoras de fase se pagan con oro.#"
        "Duran hasta que superas la fase o tu personaje muere.";
    // "Comenzar" is typed into the sentence rather than put in through a mark, so it does not
    // follow a change of the button's caption.
    t.LANG_TUTORIAL_MAP[9] =
        "¡Has completado el tutorial de '%%1'!#Pulsa Comenzar para empezar la fase.";

    // Steps 2 and 6 of this group get no text here; the others keep their own numbers.
    t.LANG_TUTORIAL_ACTNMODE[0] = "¡Ya están disponibles el Acto 2 y el Modo desafío!";
    t.LANG_TUTORIAL_ACTNMODE[1] =
        "Con estos botones eliges el acto; aparecerán más a medida que se abran nuevos actos.";
    t.LANG_TUTORIAL_ACTNMODE[3] =
        "Esta es la selección de fases del Acto 2.#Igual que en el Acto 1, elige la fase a la "
        "que quieres entrar.";
    t.LANG_TUTORIAL_ACTNMODE[4] = "Pulsa el botón de flecha para ir al Modo desafío.";
    t.LANG_TUTORIAL_ACTNMODE[5] =
        "El Modo desafío pone a prueba tus límites a cambio de mejores recompensas.";
    t.LANG_TUTORIAL_ACTNMODE[7] =
        "En el Modo defensa defiendes la gema protectora de enemigos que llegan por todos lados.#"
        "Cuanto más aguante, más fuertes serán los enemigos y mayor la recompensa.";
    t.LANG_TUTORIAL_ACTNMODE[8] = "¡Has completado el tutorial del Acto 2 y el Modo desafío!";

    // The 2 attribute points per level are part of the text, not a value put in, so the sentence
    // must be edited if that amount changes.
    t.LANG_TUTORIAL_STAT[0] =
        "¡Tu personaje ha subido de nivel!#"
        "Cada nivel aumenta tus PV máximos y te da 2 puntos de atributo para repartir.";

    t.LANG_TUTORIAL_STATM[0] =
        "En este menú '%%1' ves el equipo y los atributos de tu personaje.#"
        "Aquí cambias de personaje y repartes los puntos de atributo.";
    // Steps 1 and 3 use the same sentence but are separate slots, so each can receive a different
    // name for %%1.
    t.LANG_TUTORIAL_STATM[1] = "Aumenta '%%1'.";
    t.LANG_TUTORIAL_STATM[2] =
        "Con este botón recuperas los puntos repartidos mientras no los confirmes.";
    t.LANG_TUTORIAL_STATM[3] = "Aumenta '%%1'.";
    t.LANG_TUTORIAL_STATM[4] = "Pulsa '%%1' para aplicar los puntos repartidos.";
    // %%1 appears twice and stands for the same item both times, so the sentence holds together
    // only if both marks are replaced.
    t.LANG_TUTORIAL_STATM[5] =
        "Para repartir de nuevo todos tus puntos necesitas '%%1', que es de pago.#"
        "Ahora prueba a usar '%%1'.";
    t.LANG_TUTORIAL_STATM[6] =
        "¡Has completado el tutorial de '%%1'!#Reparte bien tus puntos de atributo y sigue con "
        "tu aventura.";

    t.LANG_TUTORIAL_SKILL[0] = "¡Puedes aprender habilidades nuevas!";

    t.LANG_TUTORIAL_SKILLM[0] =
        "En este menú '%%1' colocas las habilidades aprendidas en las casillas de habilidad, y "
        "aprendes con oro las habilidades cuyo nivel requerido ya tienes.";
    // The marks are numbered, not read in order, which lets Spanish put %%2 first. With "Tajo
    // lunar" for %%1 and "Aprender" for %%2 it reads "Selecciona 'Aprender' para aprender 'Tajo
    // lunar'". Swapping the numbers would swap the two names.
    t.LANG_TUTORIAL_SKILLM[2] = "Selecciona '%%2' para aprender '%%1'.";
    t.LANG_TUTORIAL_SKILLM[3] = "¡Has aprendido '%%1'!";
    t.LANG_TUTORIAL_SKILLM[4] =
        "'%%1' es una habilidad que se usa introduciendo un comando.#"
        "Las habilidades de '%%2' no necesitan casilla ni PM, pero no tienen nivel de habilidad.";
    // The quotes let a singular word such as "Pasiva" follow the plural "habilidades" as a title,
    // with no need to agree with it.
    t.LANG_TUTORIAL_SKILLM[6] =
        "Las habilidades '%%1' funcionan siempre y llevan la marca '%%2': se aprenden una vez "
        "para todos los personajes.";
    t.LANG_TUTORIAL_SKILLM[8] =
        "Las habilidades '%%1' se usan desde una casilla de habilidad; gastan PM y tienen un "
        "tiempo de enfriamiento tras cada uso.";
    t.LANG_TUTORIAL_SKILLM[9] = "¡Tutorial de '%%1' completado!";

    t.LANG_TUTORIAL_INVEN[0] =
        "Este es el menú '%%1'.#"
        "Equipa aquí los objetos ganados en combate o comprados en la tienda, encántalos para "
        "hacerlos más fuertes y vende lo que no necesites.";
    // "En '%%1'" avoids an article, so the same pattern works for "Arma", "Mascota" and the plural
    // "Consumibles". The shop captions below rely on it too.
    t.LANG_TUTORIAL_INVEN[2] = "En '%%1' están los objetos que aumentan el ataque de tu personaje.";
    t.LANG_TUTORIAL_INVEN[4] =
        "En '%%1' están los objetos que aumentan la defensa de tu personaje.";
    t.LANG_TUTORIAL_INVEN[6] = "En '%%1' están los objetos que apoyan a tu personaje.";
    t.LANG_TUTORIAL_INVEN[8] = "En '%%1' ves los consumibles que le quedan a tu personaje.";
    // Word for word the same as LANG_TUTORIAL_SHOP[11]; the two are separate fields, so a
    // correction to one has to be made in the other.
    t.LANG_TUTORIAL_INVEN[9] = "Gasta oro en '%%1' para aumentar el número máximo de casillas.";
    t.LANG_TUTORIAL_INVEN[10] = "¡Tutorial de '%%1' completado!";

    t.LANG_TUTORIAL_SHOP[0] =
        "Este es el menú '%%1'.#Compra objetos que hagan más fuerte a tu personaje.";
    // The two marks have different roles: %%1 is the place whose stock is renewed and %%2 the
    // thing used to renew it.
    t.LANG_TUTORIAL_SHOP[1] =
        "Las existencias de '%%1' se renuevan al superar una fase o al usar '%%2'.#"
        "Con poca probabilidad aparecen objetos raros y poderosos.";
    t.LANG_TUTORIAL_SHOP[3] =
        "En '%%1' se venden objetos que aumentan el ataque.#"
        "Con un arma mejor derrotarás a los enemigos con más facilidad.";
    t.LANG_TUTORIAL_SHOP[5] =
        "En '%%1' se venden objetos que aumentan la defensa.#"
        "Con una armadura mejor aguantarás más tiempo los ataques.";
    t.LANG_TUTORIAL_SHOP[7] = "En '%%1' se venden consumibles útiles para el combate.";
    t.LANG_TUTORIAL_SHOP[9] =
        "En '%%1' se venden pergaminos que otorgan equipo y mascotas aleatorios.#"
        "Las mascotas solo se consiguen con pergaminos.";
    t.LANG_TUTORIAL_SHOP[10] = "Gasta oro en '%%1' para renovar la lista de objetos.";
    t.LANG_TUTORIAL_SHOP[11] = "Gasta oro en '%%1' para aumentar el número máximo de casillas.";
    t.LANG_TUTORIAL_SHOP[12] = "¡Tutorial de '%%1' completado!";
}

// Narration of the cutscene pages, character 0 (Rowan) then character 1
// (Selia), scene by scene.
void scenes(__localize& t) {
    // Rowan's pages use masculine forms, such as "un espadachín" and "ante él", and Selia's use
    // feminine ones, so a page cannot be copied from one hero to the other by changing the name.
    t.LANG_SCENE_A1_S_PC0_1 =
        "Rowan, un espadachín mágico errante, llegó al anochecer a un tranquilo pueblo del "
        "bosque.";
    t.LANG_SCENE_A1_S_PC0_2 =
        "Pero el pueblo ardía, y los monstruos se llevaban a sus habitantes a rastras.";
    t.LANG_SCENE_A1_S_PC0_3 =
        "Los goblins salían en tropel del bosque, aullando mientras arrasaban el mercado.";
    t.LANG_SCENE_A1_S_PC0_4 =
        "Rowan desenvainó su espada y abatió a cada saqueador que le cerraba el paso.";
    // The "#" splits the page into two parts and takes the place of a space, so none is written
    // around it.
    t.LANG_SCENE_A1_S_PC0_5 = "Los últimos goblins huyeron al bosque.#Rowan salió tras ellos.";
    // The fallen enemy is entry 7 of the monster table, "Cabecilla goblin", and the narration
    // should go on using that name.
    t.LANG_SCENE_A1_E_PC0_1 =
        "El cabecilla goblin cayó, y de su cinturón se deslizó un mapa arrugado.";
    t.LANG_SCENE_A1_E_PC0_2 = "El mapa señalaba un lugar del desierto, mucho más allá del bosque.";
    t.LANG_SCENE_A1_E_PC0_3 =
        "Junto a la marca, alguien había escrito sobre un objeto de gran poder.";
    // Act 1 has both S and E pages, while acts 2 to 4 have E pages alone, for both heroes.
    t.LANG_SCENE_A2_E_PC0_1 =
        "Perseguido por los señores del desierto, Rowan huyó a la cueva que indicaba el mapa.";
    t.LANG_SCENE_A2_E_PC0_2 =
        "La oscuridad se cerró tras él mientras descendía a las profundidades.";
    t.LANG_SCENE_A3_E_PC0_1 =
        "En el fondo de la mazmorra, Rowan halló el mal que acechaba tras el tesoro.";
    t.LANG_SCENE_A3_E_PC0_2 = "Cuando el mal cayó, una gran puerta se abrió ante él.";
    t.LANG_SCENE_A4_E_PC0_1 =
        "La última batalla había terminado, y la fortaleza quedó en silencio.";
    t.LANG_SCENE_A4_E_PC0_2 =
        "Entre las ruinas, Rowan encontró un símbolo mágico grabado a fuego en la piedra.";
    t.LANG_SCENE_A4_E_PC0_3 =
        "Era la marca de un hereje, y la caza estaba lejos de terminar.#Rowan envainó su espada "
        "y siguió su camino.";

    // Selia's opening has four pages where Rowan's has five, so the page numbers of the two do not
    // match up one to one.
    t.LANG_SCENE_A1_S_PC1_1 =
        "Selia, una joven espadachina mágica, llegó a un pueblo del bosque en busca de "
        "provisiones.";
    t.LANG_SCENE_A1_S_PC1_2 =
        "El humo se alzaba sobre los tejados: los monstruos habían invadido el pueblo.";
    t.LANG_SCENE_A1_S_PC1_3 =
        "Se abrió paso por las calles con la espada y los hechizos en la mano.";
    t.LANG_SCENE_A1_S_PC1_4 = "Los monstruos huyeron al bosque.#Selia siguió su rastro.";
    t.LANG_SCENE_A1_E_PC1_1 =
        "Tras vencer al cabecilla goblin, Selia encontró un mapa aferrado en su garra.";
    t.LANG_SCENE_A1_E_PC1_2 = "Sus marcas señalaban, al otro lado del desierto, una cueva oculta.";
    t.LANG_SCENE_A1_E_PC1_3 = "Alguien había escrito allí sobre un objeto de terrible poder.";
    // Here the count goes the other way: three pages for Selia against two for Rowan. Both sets
    // come to fifteen pages in total.
    t.LANG_SCENE_A2_E_PC1_1 =
        "Las tormentas de arena y los monstruos acosaban a Selia por todas partes.";
    t.LANG_SCENE_A2_E_PC1_2 = "Huyó hacia la boca de la cueva que marcaba el mapa.";
    t.LANG_SCENE_A2_E_PC1_3 = "Sus galerías se adentraban bajo tierra, hacia el tesoro.";
    t.LANG_SCENE_A3_E_PC1_1 =
        "El tesoro era un cebo, puesto por un mal mucho más antiguo que los monstruos.";
    t.LANG_SCENE_A3_E_PC1_2 =
        "Cuando Selia abatió a su guardián, una puerta sellada se abrió ante ella.";
    t.LANG_SCENE_A4_E_PC1_1 = "La fortaleza quedó en calma tras la batalla final.";
    t.LANG_SCENE_A4_E_PC1_2 =
        "En su sala más profunda, Selia encontró el símbolo mágico de un hereje.";
    t.LANG_SCENE_A4_E_PC1_3 =
        "Quien lo había trazado seguía ahí fuera.#Selia alzó su espada y partió una vez más.";
}

}  // namespace

// The helpers assign to different fields, LANG_TIP, LANG_TUTORIAL and LANG_SCENE, and none reads
// what another wrote, so a new group of story texts can be added as a further helper called from
// here.
void lang_fill_es_story(__localize& t) {
    tips(t);
    tutorials(t);
    scenes(t);
}

}  // namespace vm
