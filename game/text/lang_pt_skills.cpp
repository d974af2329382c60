/*
 * Fills the Portuguese skill texts: the labels for a skill's type, figures and traits, and one row
 * per skill. Each row in kSkills holds the skill's number, name, description and key notation, and
 * lang_write_skill_rows receives the whole array after the labels are set. The numbers have gaps
 * and a name can repeat, as "Ataque Adicional" does under 4 and 33, so the number alone identifies
 * a skill. Long descriptions are written as neighbouring literals that the compiler joins into one
 * string, with '#' between sentences.
 */
#include "game/text/lang_pt.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// The notations name the two buttons "Ataque" and "Pulo".
constexpr SkillText kSkills[] = {
    {2, "Golpe Ascendente", "Lança o alvo para o alto.", "Ataque > Ataque > ↑ + Ataque"},
    {3, "Chute Investida",
     "Acrescenta ao ataque em corrida um chute lateral que empurra o oponente.#"
     "Use a tecla direcional para escolher a direção.",
     "(Correndo) Ataque > Ataque#(Após o ataque) → + Ataque > Ataque"},
    {4, "Ataque Adicional", "Acrescenta mais um golpe ao ataque normal no chão.",
     "Ataque > Ataque > Ataque > Ataque"},
    {5, "Espada Cadente",
     "Desce do ar até o chão com um golpe para baixo.#"
     "Pode ser usado após um ataque aéreo normal.#"
     "Use a tecla direcional para escolher a direção.",
     "(No ar) ↓ + Ataque"},
    {6, "Investida Aérea", "Avança rapidamente pelo ar.#Pode ser seguida pelo ataque em corrida.",
     "(No ar) ←← ou →→"},
    {7, "Rocha Terrestre",
     "Arremessa do ar ao chão uma rocha mágica instável.#"
     "Pode ser usado após um ataque aéreo normal.#"
     "Permite outra ação aérea em seguida.#"
     "Use a tecla direcional para escolher a direção.",
     "(No ar) ↓ + Pulo"},
    {8, "Lâmina Mágica", "Imbui a arma com magia e aumenta o dano por um curto tempo.",
     "(Segurar) Ataque"},
    {10, "Corte Ascendente", "Sobe ao ar enquanto lança o alvo para o alto.", ""},
    {11, "Escudo de Fogo",
     "Ergue à frente uma cortina de fogo que bloqueia ataques e queima os agressores.#"
     "Segure a tecla para mantê-la por um tempo.",
     ""},
    {12, "Fenda Giratória", "Sobe com cortes giratórios e depois desaba contra o chão.", ""},
    {13, "Portal Sombrio",
     "Puxa os alvos no alcance com o poder das trevas.#"
     "Alvos próximos também sofrem dano e ficam atordoados por um instante.",
     ""},
    {14, "Corte Veloz", "Vários cortes rápidos seguidos de um golpe final.", ""},
    {15, "Gume de Gelo", "Dispara uma lâmina de gelo que junta os inimigos.", ""},
    {16, "Investida Cortante",
     "Avança várias vezes, cortando os inimigos pelo caminho.#"
     "Use a tecla direcional para escolher a direção.",
     ""},
    {17, "Onda Relâmpago",
     "Dispara uma enorme onda de espada elétrica que atinge e empurra o alvo.", ""},
    {18, "Corte Instantâneo", "Lança o alvo direto para cima e o corta muitas vezes num instante.",
     ""},
    {19, "Portador da Luz",
     "Imbui a arma com luz para que vários ataques causem dano de luz extra.", ""},
    {20, "Parte-Lua", "Um corte giratório para a frente seguido de um corte ascendente.", ""},
    {21, "Raio",
     "Invoca raios repetidos sobre uma grande área à frente.#"
     "Segure a tecla para continuar invocando.",
     ""},
    {22, "Vendaval da Espada",
     "A espada giratória cria um vendaval que puxa os alvos próximos e os arremessa para a "
     "frente.",
     ""},
    {23, "Orbe Congelante",
     "Um orbe de ondas gélidas atinge sem parar os alvos próximos e depois os arremessa longe.",
     ""},
    {24, "Giro da Tempestade",
     "Estoca à frente e sobe girando com golpes que rasgam os inimigos.#"
     "Segure a tecla para baixo para não subir.",
     ""},
    {25, "Espinhos de Luz",
     "Move-se devagar emitindo uma luz que fere sem parar os alvos próximos.", ""},
    {26, "Estocada Espiral",
     "Gira numa investida veloz que perfura tudo à frente.#"
     "Segure a tecla para continuar.",
     ""},
    {27, "Lança Flamejante",
     "Desenha um círculo mágico que lança várias lanças de fogo em pouco tempo.", ""},
    {28, "Halo de Ferro",
     "Lâminas giratórias circulam o corpo e ferem sem parar os alvos próximos.", ""},
    {29, "Corte Elemental", "Cortes que atingem várias vezes com elementos aleatórios.", ""},
    {31, "Chute Ferrão",
     "Acrescenta ao ataque em corrida uma joelhada que lança o alvo para o alto.#"
     "Use a tecla direcional para escolher a direção.",
     "(Correndo) Ataque > Ataque"},
    {32, "Calcanhar de Machado",
     "Desce do ar até o chão com um chute em mergulho.#"
     "Pode ser usado após um ataque aéreo normal.#"
     "Use a tecla direcional para escolher a direção.",
     "(No ar) ↓ + Ataque"},
    {33, "Ataque Adicional", "Acrescenta mais golpes aos ataques normais no chão e no ar.",
     "(No chão) Ataque > Ataque > Ataque > Ataque#(No ar) Ataque > Ataque"},
    {34, "Escudo de Mana", "Ergue um escudo que reduz o dano por um tempo.", "(Segurar) Ataque"},
    {35, "Guarda de Contra-Ataque",
     "Ao ser atingido, pode reduzir o dano e fazer os agressores próximos cambalearem.#"
     "Não funciona enquanto a superarmadura estiver ativa.",
     ""},
    {36, "Pulo Duplo", "Pula mais uma vez no ar.", "(No ar) Pulo"},
    {50, "Maestria em Poção de HP", "Aumenta a recuperação da poção de HP.", ""},
    {51, "Maestria em Poção de MP", "Aumenta a recuperação da poção de MP.", ""},
    {52, "Treinamento de Vesmire", "Chance de recuperar parte do MP gasto numa habilidade ativa.",
     ""},
    {53, "Resistência",
     "Ao ser atingido, chance de ganhar superarmadura e ignorar a reação ao golpe.", ""},
    {54, "Refinar Mana", "Aumenta a chance de um golpe gerar um orbe de mana.", ""},
    {55, "Perseguição", "Chance de um golpe extra nos ataques básicos e de comando.", ""},
    {56, "Preservação", "Ao ser atingido, chance de reduzir parte do dano.", ""},
    {57, "Passo Atrás",
     "Um salto rápido e baixo para trás que desvia de ataques.#"
     "Pode cancelar qualquer ataque básico no chão.#"
     "Use a tecla direcional para escolher a direção.",
     "Tecla de Batalha: Passo Atrás"},
    {60, "Chute Ascendente", "Lança o alvo para o alto.", "Ataque > Ataque > ↑ + Ataque"},
    {61, "Rajada de Flechas",
     "Dispara flechas em linha reta.#"
     "Um disparo forte segue a cada três flechas.#"
     "Pode ser usado no chão, inclusive durante a arrancada.",
     "↓ + Ataque"},
    {62, "Tiro Múltiplo", "Dispara três flechas de uma vez em leque, na diagonal para baixo.",
     "(No ar) ↓ + Ataque"},
    {63, "Invocar Fogo-Fátuo",
     "Invoca um fogo-fátuo de elemento aleatório que ajuda você na batalha.#"
     "Ele ataca à distância quando você usa ataques básicos e comandos.#"
     "A força dos efeitos dele acompanha o seu poder elemental.",
     ""},
    {64, "Lâmina Dançante", "Move-se num instante, cortando várias vezes cada alvo pelo caminho.",
     ""},
    {65, "Chuva de Flechas",
     "Dispara ao céu um feixe de flechas mágicas que chove flechas à frente.", ""},
    {66, "Arrancada", "Avança em arrancada em vez de correr.", "←← ou →→#(No ar) ←← ou →→"},
};

}  // namespace

// The labels are independent of one another and can be set in any order. They share terms with the
// skill rows and with the item texts, so a changed term should be searched for in both places.
void lang_fill_pt_skills(__localize& t) {
    // "Passiva" and "Ativa" are feminine to agree with "habilidade", the word the descriptions use
    // for a skill; "Ação" is a noun and needs no agreement.
    t.LANG_SYS_TYPE[0] = "Passiva";
    t.LANG_SYS_TYPE[1] = "Ação";
    t.LANG_SYS_TYPE[2] = "Ativa";

    t.LANG_NORMAL = "Normal";
    // Masculine, as is the next label, to agree with "dano"; the feminine form of the skill types
    // would not fit here.
    t.LANG_PHYSICAL = "Físico";
    t.LANG_MAGICAL = "Mágico";
    t.LANG_NORMAL_EFFECT = "Efeito Básico";
    t.LANG_ADD_EFFECT = "Efeito Adicional";
    // The descriptions speak of "comandos" and of attacks "de comando" in this same sense, as in
    // rows 55 and 63, so the label keeps that word.
    t.LANG_COMMAND = "Comando";
    t.LANG_COOLTIME = "Recarga";
    // Item option 16 opens with the same phrase, "Custo de MP", which lets a player connect the
    // bonus with this figure.
    t.LANG_COST_MP = "Custo de MP";
    // Same word as LANG_STAT[4] in the item texts, and the next label builds on it for the total.
    t.LANG_ATK = "Dano";
    t.LANG_ATK_TOTAL = "Dano Total";
    t.LANG_DURATION = "Duração";
    // Matches the verb in the descriptions: rows 34, 35 and 56 all speak of reducing "dano".
    t.LANG_HARM_REDUCATION = "Redução de Dano";
    t.LANG_NUMBER_OF_HITS = "Número de Golpes";
    // Shares its noun with LANG_INHALATION, "Atração", so that the range and the trait read as
    // belonging together.
    t.LANG_PULL_RANGE = "Alcance de Atração";
    t.LANG_NUMBER_OF_TARGETS = "Número de Alvos";
    t.LANG_DISTANCE = "Distância";
    // Rows 52, 53, 55 and 56 describe their effects with "chance", and the label repeats that word
    // instead of "probabilidade".
    t.LANG_PROBABILITY = "Chance de Ativação";
    t.LANG_RECOVERY_EFFECT = "Efeito de Recuperação";
    t.LANG_SMASH = "Impacto";
    // Also the first word of skill 61, "Rajada de Flechas"; here it stands alone as a general
    // label.
    t.LANG_BARRAGE = "Rajada";
    t.LANG_INHALATION = "Atração";
    t.LANG_PROTECTION = "Proteção";
    t.LANG_RETENTION = "Contínuo";
    t.LANG_WIDE = "Área";
    // A bare unit without a leading space, made to follow a number: 5 gives "5s".
    t.LANG_TIME_SECONDS = "s";
    t.LANG_EQUIPABLE = "Equipável";
    t.LANG_ALL = "Todos";
    // This label and the next differ only in the owner. "do" and "da" follow the gender of
    // "Personagem" and "Conta", so swapping the noun means checking the contraction as well.
    t.LANG_CHAR_BOUND = "Exclusivo do Personagem";
    t.LANG_ACCOUNT_BOUND = "Exclusivo da Conta";

    // Hands over the complete table in one call, so a new skill needs only a new row in kSkills.
    // The row must give number, name, description and notation in that order: the last three are
    // all strings, and the compiler would not notice if two were swapped. Where a sentence is
    // split across two literals, as in row 22, the first piece has to end in a space, or the words
    // run together once joined.
    lang_write_skill_rows(t, kSkills);
}

}  // namespace vm
