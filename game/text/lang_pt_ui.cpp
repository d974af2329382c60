/*
 * Fills the Portuguese interface words: buttons, menus, popups, options, act and character names,
 * and a last group that no screen uses. The entry function passes one table through five helpers,
 * and the order matters at one point: the popups read the shop word, which the first helper
 * writes, and an item name, which must be in the table before this fill starts. Some texts hold
 * the markers %%1 and %%2 for words put in later, with # as a line break. Others are joined to a
 * number or a name, so their blanks and word forms matter.
 */
#include "game/text/lang_pt.h"

namespace vm {

namespace {

// Button captions stay short: the row buttons are 70 px wide at scale 0.9.
void buttons_and_words(__localize& t) {
    // LANG_CONFIRM and LANG_STAT_CONFIRM hold the same word here but stay separate fields, because
    // a language may need two: the Russian table has a different word in each.
    t.LANG_CONFIRM = "Confirmar";
    t.LANG_YES = "Sim";
    t.LANG_NO = "Não";
    t.LANG_BUY = "Comprar";
    // Joined straight after the count: "Poção de Vida 5 un."
    t.LANG_AMOUNT = " un.";
    t.LANG_EQUIP = "Equipar";
    t.LANG_UNEQUIP = "Remover";
    t.LANG_SELECT = "Escolher";
    // Both state words have one form for masculine and feminine, so they fit whatever they
    // describe.
    t.LANG_SELECTPOS = "Disponível";
    t.LANG_SELECTIMP = "Indisponível";
    // Shares its stem with the LANG_REFINE messages and the "Runas de Encantamento" of the tips,
    // so the button and its outcome read as one action. LANG_UPGRADE has its own verb, to keep the
    // two apart.
    t.LANG_GRADEUP = "Encantar";
    t.LANG_LEARN = "Aprender";
    t.LANG_UPGRADE = "Melhorar";
    t.LANG_REVERT = "Desfazer";
    t.LANG_STAT_CONFIRM = "Confirmar";
    t.LANG_STAT_POINT = "Pontos de Atributo";
    t.LANG_CHANGE = "Trocar";
    // Ends in a colon and a blank, so what is joined on needs no blank of its own: 12 gives
    // "Inventário: 12".
    t.LANG_HAVEITEM = "Inventário: ";
    t.LANG_LEVEL = "Nível";
    t.LANG_LV = "Lv.";
    // "Requer" takes its object without a preposition or article, so nothing has to agree with the
    // inserted words.
    t.LANG_REQUIRES = "Requer %%1";
    t.LANG_RETRY = "Repetir";
    t.LANG_EXIT = "Sair";
    t.LANG_RESUME = "Continuar";
    // The last map tutorial caption spells this word out, so the two must change together.
    t.LANG_START = "Iniciar";
    t.LANG_TAKE = "Receber";
    t.LANG_COMPLETE = "Obtido";
    t.LANG_REWARD_HEAD = "Recompensa Completa";
    t.LANG_REWARD_DEC = "EXP, Pontos de Atributo";
    t.LANG_TOUCHSCREEN = "Toque na Tela";
    t.LANG_TUTORIAL = "Tutorial";
    t.LANG_QNA = "Suporte";
    t.LANG_SHOW_AGREEMENT = "Termos de Uso";

    t.LANG_SETTING = "Configurações";
    // The menu word is "Mapa"; the name of the adventure mode is kept in LANG_ADVENTURE_MODE.
    t.LANG_ADVENTURE = "Mapa";
    t.LANG_CHARACTER = "Personagem";
    t.LANG_SKILL = "Habilidade";
    t.LANG_INVENTORY = "Inventário";
    // popups() reads this back for a title, so it has to be set before that helper runs.
    t.LANG_SHOP = "Loja";
    t.LANG_NEW_SHOP_ITEM = "Novos itens chegaram.";
    t.LANG_ITEM_RELOCATION = "Renovar Lista";
    t.LANG_INVENTORY_EXPAND = "Expandir Inventário";
    t.LANG_SELECT_CHAR = "Escolha um Personagem";

    t.LANG_WARNING = "Atenção";
    t.LANG_ALLY_CALL = "Um Aventureiro Apareceu";
    t.LANG_APPEARBOSS = "Um Chefe Apareceu!!";
    // Follows an item name of either gender, so it names no participle.
    t.LANG_GET = "entrou no inventário";
    t.LANG_BUFF = "Buff";
    t.LANG_UNLIMIT = "Ilimitado";
    t.LANG_AUTO_POTION = "Poção usada automaticamente";
    t.LANG_CLEAR = "Concluído";
    t.LANG_STAGE = "Fase";
}

// Titles and bodies are numbered separately. Titles 3 and 6 happen to suit bodies 3 and 6, but
// title 10, "Sair da Conta", suits question 28, and title 12, "Redefinir Pontos", suits question
// 22. Indexes not listed get no text here.
void popups(__localize& t) {
    t.LANG_POPUP_NAME[0] = "Recompensa";
    t.LANG_POPUP_NAME[1] = "Compra";
    t.LANG_POPUP_NAME[2] = "Erro";
    // Fits the same name as body 3: "Ouro" gives "Precisa de Ouro" and "Quantidade insuficiente de
    // Ouro."
    t.LANG_POPUP_NAME[3] = "Precisa de %%1";
    t.LANG_POPUP_NAME[6] = "Inventário Cheio";
    t.LANG_POPUP_NAME[7] = "Aviso";
    t.LANG_POPUP_NAME[8] = "Confirmação";
    t.LANG_POPUP_NAME[10] = "Sair da Conta";
    t.LANG_POPUP_NAME[12] = "Redefinir Pontos";
    t.LANG_POPUP_NAME[13] = "Presente";

    t.LANG_POPUP_DEC[0] = "Ocorreu um erro de rede.";
    t.LANG_POPUP_DEC[1] = "Tente novamente mais tarde.";
    t.LANG_POPUP_DEC[2] = "Você não tem Gemas suficientes.";
    // Worded so the currency's gender and number do not matter.
    t.LANG_POPUP_DEC[3] = "Quantidade insuficiente de %%1.#Deseja ir buscar mais?";
    t.LANG_POPUP_DEC[6] = "Seu inventário está cheio.#Verifique o seu inventário.";
    t.LANG_POPUP_DEC[9] = "O item foi vendido.";
    // The limit comes in through the marker, so 9 gives "mais de 9 poções". The plural suits a
    // limit above one.
    t.LANG_POPUP_DEC[10] = "Você não pode ter mais de %%1 poções. Não é possível comprar mais.";
    t.LANG_POPUP_DEC[14] = "A compra foi concluída.";
    // Questions 15 and 17 use the markers alike: %%1 for the item, %%2 for the price. No article
    // stands before %%1, since item names differ in gender.
    t.LANG_POPUP_DEC[15] = "Deseja comprar %%1 por %%2?";
    t.LANG_POPUP_DEC[17] = "Deseja vender %%1 por %%2?";
    t.LANG_POPUP_DEC[20] = "Espaço de Habilidade";
    t.LANG_POPUP_DEC[21] = "A habilidade foi aprendida.";
    t.LANG_POPUP_DEC[22] = "Deseja redefinir os pontos de atributo por %%1?";
    t.LANG_POPUP_DEC[23] = "Deseja confirmar os pontos de atributo distribuídos?";
    t.LANG_POPUP_DEC[25] = "Deseja sair do jogo?";
    t.LANG_POPUP_DEC[27] = "Deseja sair da fase atual?";
    t.LANG_POPUP_DEC[28] = "Deseja sair da conta?";
    t.LANG_POPUP_DEC[29] = "Deseja excluir sua conta do jogo?";
    t.LANG_POPUP_DEC[30] = "O evento terminou.";
    t.LANG_POPUP_DEC[34] = "Sua caixa de correio está vazia.";
    t.LANG_POPUP_DEC[35] = "Você recebeu um presente.";
    t.LANG_POPUP_DEC[36] = "Escolha um item primeiro.";
    t.LANG_POPUP_DEC[41] = "Aguarde…";
    // Entries 42 to 45 are difficulty names, easiest first, not popup sentences. The tutorial
    // writes the first three out.
    t.LANG_POPUP_DEC[42] = "Fácil";
    t.LANG_POPUP_DEC[43] = "Normal";
    t.LANG_POPUP_DEC[44] = "Difícil";
    t.LANG_POPUP_DEC[45] = "Inferno";
    // Entries 46 to 48 follow a number: 3 gives "3 dias restantes". "min" is an abbreviation and
    // needs no plural.
    t.LANG_POPUP_DEC[46] = "dias restantes";
    t.LANG_POPUP_DEC[47] = "horas restantes";
    t.LANG_POPUP_DEC[48] = "min restantes";
    t.LANG_POPUP_DEC[49] = "Expirado";
    t.LANG_POPUP_DEC[50] = "Permanente";
    // The 5 is fixed in the text and %%1 carries just the price, so a different expansion size
    // means editing this sentence.
    t.LANG_POPUP_DEC[51] = "Deseja comprar +5 espaços no inventário por %%1?";
    t.LANG_POPUP_DEC[52] = "Expandir";
    t.LANG_POPUP_DEC[53] = "O inventário não pode mais ser expandido.";
    t.LANG_POPUP_DEC[55] = "Você não atende ao requisito do item. Comprar mesmo assim?";

    t.LANG_POPUP_REWARD =
        "Você recebeu EXP e pontos de atributo como recompensa por concluir a fase.";
    t.LANG_POPUP_ITEM_RELOCATION = "Deseja renovar a lista de itens usando %%1?";
    t.LANG_POPUP_CHAR_SELECT = "Deseja escolher este personagem?";
    // "concluir" takes the act name directly, as "Conclua" does in LANG_NEED_ACT_UNLOCK, so one
    // form such as "Ato 2" serves both.
    t.LANG_POPUP_CHAR_SELECT_F =
        "Os demais personagens podem ser obtidos ao concluir %%1 ou comprados com Ouro.";
    t.LANG_POPUP_CHAR_BUY = "Deseja comprar este personagem?";
    t.LANG_POPUP_TUTORIAL = "Deseja iniciar o tutorial?";
    t.LANG_POPUP_RUNE_LIMIT = "Você não pode ter mais de %%1 runas. Não é possível comprar mais.";
    // The potion and rune popups take their titles from the shop word and
    // the rune's name.
    t.LANG_POPUP_POTION_BUY = t.LANG_SHOP;
    // Needs the item names to be in the table already; run earlier, the title would take whatever
    // slot 50 held at that moment.
    t.LANG_POPUP_RUNE_BUY = t.LANG_ITEM[50];

    t.LANG_REFINE[0] = "Nível de Encantamento";
    t.LANG_REFINE[1] = "Deseja encantar %%1 com %%2?";
    // Entries 2 and 3 are the short outcomes and 4 and 5 the full sentences for them, success
    // before failure in both pairs.
    t.LANG_REFINE[2] = "Sucesso";
    t.LANG_REFINE[3] = "Falha";
    t.LANG_REFINE[4] = "O encantamento foi um sucesso!";
    t.LANG_REFINE[5] = "O encantamento falhou.";

    // Two lines: the question and the fee share the second.
    t.LANG_SYS_REVIVE[0] =
        "Tente de novo com armas e armaduras mais fortes!#Deseja reviver? Custo: %%1";
    t.LANG_SYS_RESULT[0] = "Resultado";
    t.LANG_SYS_RESULT[1] = "Tempo de Jogo";
    t.LANG_SYS_RESULT[2] = "Pontuação Total";
    t.LANG_SYS_RESULT[3] = "EXP de Conclusão";
}

// The option labels sit in under 190 px beside their switches.
void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "Sistema";
    t.LANG_OPTION_GAMEPLAY = "Jogabilidade";
    t.LANG_OPTION_LANGUAGE = "Idioma";
    t.LANG_OPTION_ETC = "Outros";
    t.LANG_OPTION[0] = "Som";
    t.LANG_OPTION[1] = "Música";
    t.LANG_OPTION[2] = "Gráficos";
    t.LANG_OPTION[3] = "Vibração";
    // Tip 8 tells the player to turn on this switch by name, so the wording has to match.
    t.LANG_OPTION[4] = "Modo 30 FPS";
    t.LANG_OPTION[5] = "Trocar Tecla de Ataque";
    t.LANG_OPTION[6] = "Disparo Automático";
    t.LANG_OPTION[7] = "Controle Bluetooth";
    t.LANG_OPTION[8] = "Poção de HP Automática";
    t.LANG_OPTION[9] = "Poção de MP Automática";
    t.LANG_OPTION[10] = "Pular Quadros";
    t.LANG_OPTION_UI_MOVE_SIZE = "Tamanho: Movimento";
    t.LANG_OPTION_UI_ITEM_SIZE = "Tamanho: Itens";
    t.LANG_OPTION_UI_BATTLE_SIZE = "Tamanho: Batalha";
    t.LANG_OPTION_LANGUAGE_INFO = "O novo idioma será aplicado quando o jogo for reiniciado.";

    // The printed number is the index plus one: slot 0 shows 1. Skill 3 stands at number 9, after
    // the swap button, so sorting the lines by skill would break the numbering.
    t.LANG_PAD_INFO[0] = "1 - Movimento e comandos";
    t.LANG_PAD_INFO[1] = "2 - Ataque";
    t.LANG_PAD_INFO[2] = "3 - Pulo";
    t.LANG_PAD_INFO[3] = "4 - Habilidade 1";
    t.LANG_PAD_INFO[4] = "5 - Habilidade 2";
    t.LANG_PAD_INFO[5] = "6 - Poção de HP";
    t.LANG_PAD_INFO[6] = "7 - Poção de MP";
    t.LANG_PAD_INFO[7] = "8 - Trocar Habilidades";
    t.LANG_PAD_INFO[8] = "9 - Habilidade 3";
    t.LANG_PAD_BACKSTEP = "Passo Atrás: ↓ + Pulo";
    // Built from the names in the pad list above; a control renamed there has to be renamed here
    // and in the backstep line.
    t.LANG_PAD_BURST = "Fúria: Ataque + Pulo + Trocar Habilidades";
    t.LANG_EVENT_NOTIFY = "Aviso";
}

// The act fields count from 1 and the arrays from 0. LANG_ACT3 put into LANG_ACT[2] gives "Ato 3 -
// Masmorra", and stage name 2, "Profundezas Esquecidas", stands at the same index.
void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Ato 1";
    t.LANG_ACT2 = "Ato 2";
    t.LANG_ACT3 = "Ato 3";
    t.LANG_ACT4 = "Ato 4";
    t.LANG_ACT5 = "Ato 5";
    t.LANG_ACT[0] = "%%1 - Floresta";
    t.LANG_ACT[1] = "%%1 - Deserto";
    t.LANG_ACT[2] = "%%1 - Masmorra";
    t.LANG_ACT[3] = "%%1 - Fortaleza";
    t.LANG_ACT[4] = "%%1 - Abismo";
    t.LANG_STAGE_NAME[0] = "Colônia Goblin";
    t.LANG_STAGE_NAME[1] = "Areias Escaldantes";
    t.LANG_STAGE_NAME[2] = "Profundezas Esquecidas";
    t.LANG_STAGE_NAME[3] = "Bastião do Herege";
    t.LANG_STAGE_NAME[4] = "Portão do Abismo";
    t.LANG_SP_STAGE[0] = "Modo Desafio";
    t.LANG_ADVENTURE_MODE = "Modo Aventura";
    t.LANG_MODE[0] = "Modo Defesa";
    t.LANG_MODE[1] = "Modo Sobrevivência";
    t.LANG_MODE[2] = "Modo Torre";
    // Shares its index with LANG_MODE: 0 is defence, 1 survival, 2 the tower.
    t.LANG_MODE_DEC[0] = "Defenda a gema de proteção dos inimigos";
    t.LANG_MODE_DEC[1] = "Sobreviva derrotando os monstros do deserto!";
    t.LANG_MODE_DEC[2] = "Suba a torre derrotando os monstros de cada andar!";
    t.LANG_CUTSCENE_NEXT = "Toque para ir à próxima página.";
    t.LANG_CUTSCENE_START = "Toque para começar o jogo.";

    t.LANG_CHAR_CLASS[0] = "Espadachim Mágico";
    t.LANG_CHAR_CLASS[1] = "Espadachim Mágica";
    // There are three class names but two class descriptions: entries 0 and 1 share description 0,
    // so this class uses description 1, not 2.
    t.LANG_CHAR_CLASS[2] = "Classe Extra";
    t.LANG_CHAR_TYPE[0] = "Masculino";
    t.LANG_CHAR_TYPE[1] = "Feminino";
    // Not a gender like entries 0 and 1 but a description of the archer, in the feminine form.
    t.LANG_CHAR_TYPE[2] = "Arqueira Elemental";
    // Shown for both sword characters, so it names neither gender.
    t.LANG_CHAR_CLASS_DEC[0] =
        "Descrição da classe: combatente versátil que domina tanto a espada quanto a magia.";
    t.LANG_CHAR_CLASS_DEC[1] = "A classe extra fica mais forte com Ouro em vez de equipamentos.";
    // One text per character, so the two sword characters differ here although they share a class
    // description.
    t.LANG_CHAR_DEC[0] = "Luta de perto com golpes pesados de espada e com fogo, gelo e raios.";
    t.LANG_CHAR_DEC[1] = "Combina golpes rápidos de espada com magias de vento, gelo, luz e fogo.";
    t.LANG_CHAR_DEC[2] = "Dispara flechas de longe e luta ao lado de um fogo-fátuo elemental.";
    t.LANG_NEED_ACT_UNLOCK = "Conclua %%1 para desbloquear este personagem de graça.";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    t.LANG_CANCEL = "Cancelar";
    t.LANG_SELL = "Vender";
    t.LANG_TREASURE_DETECT = "Há um baú do tesouro por perto!";
    // Repeats the text of LANG_POPUP_NAME[10], as LANG_TOWER_MODE repeats LANG_MODE[2]. Each is a
    // field of its own, so editing one leaves the other unchanged.
    t.LANG_LOGOUT = "Sair da Conta";
    t.LANG_MONSTERSUMMON = "Monstros foram invocados!";
    t.LANG_APPEARCHAMP = "Um Monstro Campeão Apareceu!!";
    t.LANG_EMPTY_ITEM[0] = "Vazio";
    t.LANG_EMPTY_ITEM[1] = "Não há itens.";
    t.LANG_POPUP_UNREGIST = "Deseja cancelar o seu cadastro?";
    t.LANG_POPUP_TUTORIAL_FIRST = "Deseja jogar o tutorial primeiro?";
    t.LANG_REWARD[0] = "Recompensa";
    t.LANG_NEED_LV = "Nível insuficiente";
    t.LANG_USER = "Usuário";
    t.LANG_WITHDRAW = "Excluir Conta";
    t.LANG_INVITE = "Convidar";
    t.LANG_MAILBOX = "Correio";
    t.LANG_SHOW_EVENT = "Eventos";
    t.LANG_GROWTH = "Crescimento";
    t.LANG_FEEDING = "Alimentar";
    t.LANG_NEW_STAT_GET = "Novos pontos de atributo obtidos!";
    t.LANG_MODE_CTOWER_POS = "Posição";
    t.LANG_MODE_CTOWER_FLOOR = "Andar";
    t.LANG_CHANGE_EQUIP_CLASS = "Mudar Classe do Equipamento";
    t.LANG_TOWER_MODE = "Modo Torre";
}

}  // namespace

// buttons_and_words() has to stay ahead of popups(); the other three just write and could run in
// another order. The Russian file has helpers of the same names, and the unnamed namespace keeps
// the two sets from clashing at link time.
void lang_fill_pt_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
