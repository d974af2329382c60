/*
 * Writes the Portuguese tips, tutorial captions and cutscene narration into the string table the
 * caller passes in. One entry function runs three helpers in turn; they fill separate groups of
 * fields, and the captions and narration read nothing back, so their order does not matter. The
 * texts carry two kinds of mark: %%1 and %%2 stand for words put in later, and # starts a new
 * line. Some captions spell out words that are also buttons, modes or difficulties in the
 * interface texts, so a term changed there has to be changed here too.
 */
#include "game/text/lang_pt.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// One sentence each, no line break: the ticker shows a tip on one line.
// Tip 13 is built from its lead-in and the level cap.
constexpr const char* kTips[] = {
    "Um pulo ou um passo atrás cancela o ataque básico.",
    "Um monstro com brilho vermelho tem superarmadura e ignora os seus golpes.",
    "O botão de ataque bloqueia a maioria dos projéteis inimigos.",
    "Runas de Encantamento caem raramente de chefes, campeões e caixas de prêmio.",
    "Às vezes, um baú do tesouro aparece em algum lugar do mapa.",
    "Um toque rápido na tecla de pulo faz um pulo baixo.",
    "Uma habilidade cancela o ataque básico.",
    "Conclua uma fase no Fácil, no Normal e no Difícil para ganhar EXP e pontos de atributo.",
    "Se o jogo estiver lento, ative o Modo 30 FPS e reduza os gráficos nas configurações.",
    "O uso automático de poções pode ser ativado nas configurações.",
    "O modo Fúria dá superarmadura, recarga mais rápida e recuperação de HP e MP.",
    "Você pode carregar no máximo 9 poções de HP e 9 poções de MP.",
    "Às vezes, um companheiro entra na batalha para ajudar você.",
    nullptr,
    "O idioma pode ser alterado nas configurações.",
    "Desinstalar o jogo apaga todos os dados do jogo.",
};

// Fills the tips by position: entry n of kTips goes to LANG_TIP[n], so inserting or removing an
// entry renumbers those after it. The 9 potions in tip 11 are fixed text, while the limit popup in
// the interface texts takes its number through %%1, so a changed limit means editing this sentence
// by hand.
void tips(__localize& t) {
    int i = 0;
    for (const char* tip : kTips) {
        // The null entry holds the place of tip 13; the test keeps it from being written to that
        // slot.
        if (tip != nullptr) t.LANG_TIP[i] = tip;
        // Counts the skipped entry too. With the null at 13, the language tip still lands in 14
        // and the uninstall tip in 15; stepping only after a write would move them to 13 and 14.
        ++i;
    }
    // Fills the slot the loop left alone. The lead-in stops just before the number, so its closing
    // blank is needed to part the two.
    lang_tip_13(t, "O nível máximo dos personagens é ", "");
}

// Names put into a caption stand in single quotes; the two templates put
// the word in bare. The menu and tab names that fill them vary in gender,
// so the captions name them through "menu", "aba" or "tipo"; the
// inventory's tab names already begin with "Aba".
void tutorials(__localize& t) {
    // The ten M captions have no markers. Their button names are written out and should stay the
    // same as in the tips and the pad list.
    t.LANG_TUTORIAL_M_0 = "Use os botões de movimento para mover o seu personagem.";
    t.LANG_TUTORIAL_M_1 = "Toque duas vezes num botão de movimento e segure para correr.";
    // The # puts holding and tapping on separate lines. Tip 5 describes the same low jump, so the
    // two must agree.
    t.LANG_TUTORIAL_M_2 =
        "Segure o botão de pulo para subir em lugares mais altos.#Toque rápido para um pulo baixo.";
    t.LANG_TUTORIAL_M_3 = "Use os botões de movimento e de pulo para passar por este trecho.";
    t.LANG_TUTORIAL_M_4 = "Pule enquanto corre para atravessar com um pulo longo.";
    t.LANG_TUTORIAL_M_5 =
        "Pule para subir na ponte de troncos.#Para descer, aperte para baixo e pule.";
    t.LANG_TUTORIAL_M_6 = "Derrote o inimigo com o botão de ataque.";
    t.LANG_TUTORIAL_M_7 = "Desvie dos ataques inimigos com o botão de passo atrás.";
    t.LANG_TUTORIAL_M_8 = "O botão de habilidade gasta MP num ataque mais forte.";
    t.LANG_TUTORIAL_M_9 =
        "Quando a barra de Fúria encher, toque nela para entrar em Fúria e derrotar os inimigos "
        "com facilidade.";
    // With "Loja" for %%1 this reads "Selecione Loja".
    t.LANG_TUTORIAL_MSGSELECT = "Selecione %%1";
    // Brings the word "Aba" itself, so it suits a tab name without it; an inventory tab name would
    // show the word twice.
    t.LANG_TUTORIAL_MSGTAB = "Aba %%1";

    t.LANG_TUTORIAL_MAP[0] = "Bem-vindo ao mundo de Vesmire!";
    // The closing "dela" agrees with "fase", not with the inserted menu name, so that name's
    // gender has no effect.
    t.LANG_TUTORIAL_MAP[1] =
        "No menu '%%1' você escolhe a fase em que vai entrar e as configurações dela.";
    // The numbers jump from 1 to 3: slot 2 gets no text from this fill and keeps what it held
    // before. Closing the gap would move the later captions to other steps.
    t.LANG_TUTORIAL_MAP[3] =
        "Aqui aparecem as informações da fase escolhida.#"
        "Escolha aqui a dificuldade e os bônus da fase e depois comece.";
    t.LANG_TUTORIAL_MAP[4] = "Selecione a dificuldade '%%1'.";
    // Fixed text that matches the difficulty words in LANG_POPUP_DEC[42] to [44]. The fourth word
    // there, "Inferno", is not named here.
    t.LANG_TUTORIAL_MAP[5] =
        "Há as dificuldades Fácil, Normal e Difícil: quanto mais difícil, mais fortes os "
        "inimigos e maiores os itens e as recompensas de conclusão.";
    t.LANG_TUTORIAL_MAP[6] =
        "Conclua uma fase nas três dificuldades para ganhar a recompensa mostrada.";
    t.LANG_TUTORIAL_MAP[7] = "Bônus de Aumento de Dano";
    t.LANG_TUTORIAL_MAP[8] =
        "Os bônus da fase são pagos com Ouro.#"
        "Eles duram até a fase ser concluída ou até o seu personagem morrer.";
    // "Iniciar" is written out and has to match LANG_START.
    t.LANG_TUTORIAL_MAP[9] =
        "O tutorial do menu '%%1' foi concluído!#Toque em Iniciar para começar a fase.";

    // "Modo Desafio" in this group must match LANG_SP_STAGE[0], and "Modo Defesa" must match
    // LANG_MODE[0], since neither comes in through a marker. Slots 2 and 6 get no text.
    t.LANG_TUTORIAL_ACTNMODE[0] = "O Ato 2 e o Modo Desafio foram liberados!";
    t.LANG_TUTORIAL_ACTNMODE[1] =
        "Estes botões escolhem o ato; novos botões aparecem conforme mais atos são liberados.";
    t.LANG_TUTORIAL_ACTNMODE[3] =
        "Esta é a seleção de fases do Ato 2.#Assim como no Ato 1, escolha a fase em que quer "
        "entrar.";
    t.LANG_TUTORIAL_ACTNMODE[4] = "Toque no botão de seta para ir ao Modo Desafio.";
    t.LANG_TUTORIAL_ACTNMODE[5] =
        "O Modo Desafio testa os seus limites em troca de recompensas maiores.";
    // "ela" in the second line refers to "gema", the same word LANG_MODE_DEC[0] uses for the thing
    // to protect.
    t.LANG_TUTORIAL_ACTNMODE[7] =
        "No Modo Defesa, proteja a gema de proteção dos inimigos que vêm de todos os lados.#"
        "Quanto mais tempo ela resistir, mais fortes os inimigos e maior a recompensa.";
    t.LANG_TUTORIAL_ACTNMODE[8] = "O tutorial do Ato 2 e do Modo Desafio foi concluído!";

    // The 2 points per level are part of the sentence, so a change to that rule has to be made
    // here as well.
    t.LANG_TUTORIAL_STAT[0] =
        "Seu personagem subiu de nível!#"
        "Cada nível aumenta o seu HP máximo e dá 2 pontos de atributo para distribuir.";

    t.LANG_TUTORIAL_STATM[0] =
        "No menu '%%1' você vê os seus itens equipados e atributos.#"
        "Aqui você troca de personagem e distribui pontos de atributo.";
    // Steps 1 and 3 have the same wording, so just the name put in for %%1 can tell them apart.
    t.LANG_TUTORIAL_STATM[1] = "Aumente '%%1'.";
    t.LANG_TUTORIAL_STATM[2] =
        "Com este botão, os pontos distribuídos podem ser desfeitos até você confirmar.";
    t.LANG_TUTORIAL_STATM[3] = "Aumente '%%1'.";
    t.LANG_TUTORIAL_STATM[4] = "Toque em '%%1' para aplicar os pontos distribuídos.";
    // %%1 stands twice, so both places have to be replaced. With "Redefinir Pontos" the lines read
    // "use 'Redefinir Pontos', que é pago" and "experimente 'Redefinir Pontos'".
    t.LANG_TUTORIAL_STATM[5] =
        "Para distribuir todos os pontos de novo, use '%%1', que é pago.#"
        "Agora experimente '%%1' você mesmo.";
    t.LANG_TUTORIAL_STATM[6] =
        "O tutorial do menu '%%1' foi concluído!#Distribua bem os seus pontos de atributo e "
        "continue a sua aventura.";

    t.LANG_TUTORIAL_SKILL[0] = "Você pode aprender novas habilidades!";

    t.LANG_TUTORIAL_SKILLM[0] =
        "No menu '%%1' você coloca as habilidades aprendidas nos espaços de habilidade e aprende "
        "com Ouro as habilidades cujo nível exigido você já alcançou.";
    // Markers are numbered by argument, not by place, so %%2 comes first here. With "Aprender" as
    // %%2 the player is told to select "Aprender" to learn the skill in %%1; swapping the numbers
    // would turn that around.
    t.LANG_TUTORIAL_SKILLM[2] = "Selecione '%%2' para aprender '%%1'.";
    t.LANG_TUTORIAL_SKILLM[3] = "Você aprendeu '%%1'!";
    // Here %%2 is a skill type, not a button as in step 2, so a marker's meaning holds for its own
    // caption only. "Habilidades do tipo" comes before the type name so that the name need not
    // agree with anything.
    t.LANG_TUTORIAL_SKILLM[4] =
        "'%%1' é uma habilidade usada por comando.#"
        "Habilidades do tipo '%%2' não precisam de espaço nem de MP, mas não têm nível.";
    t.LANG_TUTORIAL_SKILLM[6] =
        "Habilidades do tipo '%%1' funcionam sempre e, por serem '%%2', valem para todos os "
        "personagens sem pagar de novo.";
    t.LANG_TUTORIAL_SKILLM[8] =
        "Habilidades do tipo '%%1' são usadas num espaço de habilidade; gastam MP e têm tempo de "
        "recarga após cada uso.";
    t.LANG_TUTORIAL_SKILLM[9] = "O tutorial do menu '%%1' foi concluído!";

    t.LANG_TUTORIAL_INVEN[0] =
        "Este é o menu '%%1'.#"
        "Equipe os itens ganhos em batalha ou comprados na loja, encante-os para que fiquem mais "
        "fortes e venda o que não precisar.";
    // The article "A" agrees with "Aba", the word the inserted tab name begins with. Slots 1, 3, 5
    // and 7 get no text.
    t.LANG_TUTORIAL_INVEN[2] = "A '%%1' guarda os itens que aumentam o ataque do seu personagem.";
    t.LANG_TUTORIAL_INVEN[4] = "A '%%1' guarda os itens que aumentam a defesa do seu personagem.";
    t.LANG_TUTORIAL_INVEN[6] = "A '%%1' guarda os itens que dão suporte ao seu personagem.";
    t.LANG_TUTORIAL_INVEN[8] = "A '%%1' mostra os consumíveis que restam ao seu personagem.";
    // Word for word the same as shop step 11, so an edit belongs in both.
    t.LANG_TUTORIAL_INVEN[9] = "Gaste Ouro em '%%1' para aumentar o número máximo de espaços.";
    t.LANG_TUTORIAL_INVEN[10] = "O tutorial do menu '%%1' foi concluído!";

    t.LANG_TUTORIAL_SHOP[0] =
        "Este é o menu '%%1'.#Compre itens que deixam o seu personagem mais forte.";
    t.LANG_TUTORIAL_SHOP[1] =
        "O estoque do menu '%%1' é renovado quando você conclui uma fase ou usa '%%2'.#"
        "Itens raros e poderosos aparecem com pouca chance.";
    // Shop tab names come without "Aba", so the caption says "aba" itself, unlike the inventory
    // captions. Adjacent literals are joined with nothing between them; dropping the blank after
    // "mais" would run two words together.
    t.LANG_TUTORIAL_SHOP[3] =
        "A aba '%%1' vende itens que aumentam o ataque.#Uma arma melhor derrota os inimigos com "
        "mais "
        "facilidade.";
    t.LANG_TUTORIAL_SHOP[5] =
        "A aba '%%1' vende itens que aumentam a defesa.#Uma armadura melhor faz você resistir mais "
        "tempo aos "
        "ataques.";
    t.LANG_TUTORIAL_SHOP[7] = "A aba '%%1' vende consumíveis úteis na batalha.";
    t.LANG_TUTORIAL_SHOP[9] =
        "A aba '%%1' vende pergaminhos que dão equipamentos e mascotes aleatórios.#Mascotes só "
        "podem ser "
        "obtidos com pergaminhos.";
    // Steps 10 to 12 follow without gaps, unlike the tab captions above, where slots 2, 4, 6 and 8
    // get no text.
    t.LANG_TUTORIAL_SHOP[10] = "Gaste Ouro em '%%1' para renovar a lista de itens.";
    t.LANG_TUTORIAL_SHOP[11] = "Gaste Ouro em '%%1' para aumentar o número máximo de espaços.";
    t.LANG_TUTORIAL_SHOP[12] = "O tutorial do menu '%%1' foi concluído!";
}

// Narration of the cutscene pages, character 0 (Rowan) then character 1
// (Selia), scene by scene.
void scenes(__localize& t) {
    // Page counts differ between the characters: the A1_S group has five pages for PC0 and four
    // for PC1, the A2_E group two and three. A page number valid for one is therefore not valid
    // for the other by itself.
    t.LANG_SCENE_A1_S_PC0_1 =
        "Rowan, um espadachim mágico errante, chegou ao entardecer a uma tranquila vila da "
        "floresta.";
    t.LANG_SCENE_A1_S_PC0_2 =
        "Mas a vila estava em chamas, e monstros arrastavam os moradores para longe.";
    t.LANG_SCENE_A1_S_PC0_3 = "Goblins saíam da floresta aos uivos, destruindo tudo pelo mercado.";
    t.LANG_SCENE_A1_S_PC0_4 =
        "Rowan sacou a lâmina e derrubou cada saqueador que cruzou o seu caminho.";
    t.LANG_SCENE_A1_S_PC0_5 = "Os últimos goblins fugiram para a mata.#Rowan partiu atrás deles.";
    // The map brought in here carries the later scenes: page 2 places its mark in the desert, and
    // A2_E sends Rowan into the cave it shows.
    t.LANG_SCENE_A1_E_PC0_1 = "O cacique goblin caiu, e um mapa amassado escorregou do seu cinto.";
    t.LANG_SCENE_A1_E_PC0_2 = "O mapa marcava um lugar no deserto, muito além da floresta.";
    t.LANG_SCENE_A1_E_PC0_3 =
        "Ao lado da marca, alguém havia escrito sobre um item de grande poder.";
    t.LANG_SCENE_A2_E_PC0_1 =
        "Caçado pelos senhores do deserto, Rowan fugiu para a caverna indicada no mapa.";
    t.LANG_SCENE_A2_E_PC0_2 =
        "A escuridão se fechou atrás dele enquanto descia para as profundezas.";
    t.LANG_SCENE_A3_E_PC0_1 =
        "No fundo da masmorra, Rowan encontrou o mal que se escondia por trás do tesouro.";
    t.LANG_SCENE_A3_E_PC0_2 = "Quando o mal caiu, um grande portão se abriu diante dele.";
    // The fortress is the place named in LANG_ACT[3], as the dungeon of A3_E is the one in
    // LANG_ACT[2]. Renaming an act's place means changing the narration too.
    t.LANG_SCENE_A4_E_PC0_1 = "A última batalha terminou, e a fortaleza caiu em silêncio.";
    t.LANG_SCENE_A4_E_PC0_2 =
        "Entre as ruínas, Rowan encontrou um símbolo mágico gravado a fogo na pedra.";
    t.LANG_SCENE_A4_E_PC0_3 =
        "Era a marca de um herege, e a caçada estava longe do fim.#Rowan embainhou a espada e "
        "seguiu em frente.";

    // Selia's pages tell the same events in their own words, with feminine forms: the gate that
    // opens "diante dele" for Rowan opens "diante dela" here. Text cannot be moved between the two
    // sets unchanged.
    t.LANG_SCENE_A1_S_PC1_1 =
        "Selia, uma jovem espadachim mágica, veio a uma vila da floresta em busca de "
        "suprimentos.";
    t.LANG_SCENE_A1_S_PC1_2 = "A fumaça subia sobre os telhados: monstros haviam tomado a vila.";
    t.LANG_SCENE_A1_S_PC1_3 = "Ela abriu caminho pelas ruas lutando, com espada e magia nas mãos.";
    t.LANG_SCENE_A1_S_PC1_4 = "Os monstros fugiram para a floresta.#Selia seguiu o rastro deles.";
    t.LANG_SCENE_A1_E_PC1_1 =
        "Com o cacique goblin derrotado, Selia encontrou um mapa preso em sua garra.";
    t.LANG_SCENE_A1_E_PC1_2 =
        "As marcas apontavam para uma caverna escondida do outro lado do deserto.";
    t.LANG_SCENE_A1_E_PC1_3 = "Alguém havia escrito ali sobre um item de poder terrível.";
    t.LANG_SCENE_A2_E_PC1_1 = "Tempestades de areia e monstros cercavam Selia por todos os lados.";
    t.LANG_SCENE_A2_E_PC1_2 = "Ela fugiu para a entrada da caverna marcada no mapa.";
    t.LANG_SCENE_A2_E_PC1_3 = "Os túneis levavam às profundezas da terra, rumo ao tesouro.";
    t.LANG_SCENE_A3_E_PC1_1 =
        "O tesouro era uma isca, deixada por um mal muito mais antigo que os monstros.";
    t.LANG_SCENE_A3_E_PC1_2 =
        "Quando Selia derrubou o seu guardião, um portão selado se abriu diante dela.";
    t.LANG_SCENE_A4_E_PC1_1 = "A fortaleza ficou em silêncio após a batalha final.";
    t.LANG_SCENE_A4_E_PC1_2 =
        "Em seu salão mais profundo, Selia encontrou o símbolo mágico de um herege.";
    t.LANG_SCENE_A4_E_PC1_3 =
        "Quem o desenhou ainda estava à solta.#Selia ergueu a espada e partiu mais uma vez.";
}

}  // namespace

// Writes its fields anew on each call and leaves the interface words alone; those come from
// lang_fill_pt_ui().
void lang_fill_pt_story(__localize& t) {
    tips(t);
    tutorials(t);
    scenes(t);
}

}  // namespace vm
