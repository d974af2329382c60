/*
 * Writes the longer English texts: the tips, the tutorial captions and the narration of the
 * cutscenes. lang_fill_en_story runs one helper for each group, and none of these helpers reads a
 * field itself, so their order is free. Tips come from a list and are numbered by position, while
 * captions and narration go straight into named members or fixed indices. '#' marks a line break,
 * and %%1 and %%2 stand for words put in later, so both have to survive any rewording.
 */
#include "game/text/lang_en.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// One sentence each, no line break: the ticker shows a tip on one line.
// Tip 13 is built from its lead-in and the level cap.
constexpr const char* kTips[] = {
    "A jump or a back step cancels a basic attack.",
    "A monster glowing red has super armor and ignores your hits.",
    "The attack button blocks most enemy projectiles.",
    "Enchant Runes rarely drop from bosses, champions and prize boxes.",
    "A treasure chest rarely turns up somewhere in a map.",
    "A short press of the jump key gives a low jump.",
    "A skill cancels a basic attack.",
    "Clear a stage on Easy, Normal and Hard to earn EXP and stat points.",
    "If the game runs slowly, turn on the 30 Frame Rate Mode and lower the graphics in the "
    "options.",
    "Automatic potion use can be set in the options.",
    "The fever state gives you super armor, faster cooldowns and HP and MP recovery.",
    "You can carry at most 9 HP potions and 9 MP potions.",
    "A companion sometimes joins the battle to help you.",
    nullptr,
    "The language can be changed in the options.",
    "Removing the installed game deletes all game data.",
    "The gamepad can be switched on and off in the options.",
    "After changing characters, refresh the shop list with the button at the lower left of the "
    "shop.",
};

// The position in kTips is the tip's number, so removing or sorting entries renumbers the rest.
// Two of the tips are split over two source lines and joined by the compiler; a comma between the
// halves would make two tips of one and shift those after it.
void tips(__localize& t) {
    int i = 0;
    for (const char* tip : kTips) {
        // The null entry only holds the place of tip 13. Assigning it would hand a null pointer to
        // the field, which a string class such as std::string does not allow.
        if (tip != nullptr) t.LANG_TIP[i] = tip;
        // Counts the null entry as well, so the tip about changing the language lands at 14.
        // Counting only the written tips would move the last four down by one, the first of them
        // onto 13.
        ++i;
    }
    // The lead-in ends in a blank to keep the number apart from "is": a cap of 50 would read "The
    // highest character level is 50".
    lang_tip_13(t, "The highest character level is ", "");
}

// Names put into a caption stand in single quotes; the two templates put
// the word in bare.
void tutorials(__localize& t) {
    t.LANG_TUTORIAL_M_0 = "Use the move buttons to move your character.";
    t.LANG_TUTORIAL_M_1 = "Press a move button twice and hold it to run.";
    t.LANG_TUTORIAL_M_2 = "Hold the jump button to jump onto higher ground.#Tap it for a low jump.";
    t.LANG_TUTORIAL_M_3 = "Use the move and jump buttons to get past this spot.";
    t.LANG_TUTORIAL_M_4 = "Press jump while running to cross with a long jump.";
    t.LANG_TUTORIAL_M_5 =
        "Jump to climb up onto the log bridge.#To get back down, press down and then jump.";
    t.LANG_TUTORIAL_M_6 = "Defeat the enemy with the attack button.";
    t.LANG_TUTORIAL_M_7 = "Dodge enemy attacks with the back step button.";
    t.LANG_TUTORIAL_M_8 = "The skill button spends MP on a stronger attack.";
    t.LANG_TUTORIAL_M_9 =
        "When the fever gauge is full, touch it to enter the fever state, in which enemies fall "
        "easily.";
    // With "Shop" for %%1, these two give "Select Shop" and "Shop tab".
    t.LANG_TUTORIAL_MSGSELECT = "Select %%1";
    t.LANG_TUTORIAL_MSGTAB = "%%1 tab";

    // The indices in these groups are not consecutive: 2 is open here, as are 2 and 6 in ACTNMODE,
    // 1, 5 and 7 in SKILLM, the odd ones up to 7 in INVEN and the even ones from 2 to 8 in SHOP.
    // Renumbering to close a gap would hand later captions to the wrong index.
    t.LANG_TUTORIAL_MAP[0] = "Welcome to the world of Vesmire!";
    t.LANG_TUTORIAL_MAP[1] = "In this '%%1' menu you choose the stage to enter and its settings.";
    t.LANG_TUTORIAL_MAP[3] =
        "The chosen stage's information is shown here.#"
        "Choose the difficulty and the stage boosts here, then begin.";
    t.LANG_TUTORIAL_MAP[4] = "Select the '%%1' difficulty.";
    t.LANG_TUTORIAL_MAP[5] =
        "There are Easy, Normal and Hard difficulties: the harder it is, the stronger the enemies "
        "and the bigger the drops and clear rewards.";
    t.LANG_TUTORIAL_MAP[6] = "Clear a stage on all three difficulties to earn the reward shown.";
    // A bare name among sentences, so it can itself serve as a filling: as %%1 of
    // LANG_TUTORIAL_MSGSELECT it gives "Select Damage Increase Boost".
    t.LANG_TUTORIAL_MAP[7] = "Damage Increase Boost";
    t.LANG_TUTORIAL_MAP[8] =
        "Stage boosts are paid for with Gold.#"
        "They last until the stage is cleared or your character dies.";
    t.LANG_TUTORIAL_MAP[9] = "The '%%1' tutorial is complete!#Press Start to begin the stage.";

    t.LANG_TUTORIAL_ACTNMODE[0] = "Act 2 and the Challenge Mode are now open!";
    t.LANG_TUTORIAL_ACTNMODE[1] = "These buttons choose the act; more appear as more acts open up.";
    t.LANG_TUTORIAL_ACTNMODE[3] =
        "This is the stage selection of Act 2.#Just as in Act 1, choose the stage you want to "
        "enter.";
    t.LANG_TUTORIAL_ACTNMODE[4] = "Press the arrow button to go to the Challenge Mode.";
    t.LANG_TUTORIAL_ACTNMODE[5] = "The Challenge Mode tests your limits for higher rewards.";
    t.LANG_TUTORIAL_ACTNMODE[7] =
        "In the Defense Mode, guard the protection gem against enemies from all sides.#"
        "The longer it holds, the stronger the enemies and the bigger the reward.";
    t.LANG_TUTORIAL_ACTNMODE[8] = "The Act 2 and Challenge Mode tutorial is complete!";

    // The 2 is written into the sentence and not passed in, so it has to be edited by hand if a
    // level up ever grants another number of points.
    t.LANG_TUTORIAL_STAT[0] =
        "Your character has leveled up!#"
        "Each level up raises your Max HP and gives you 2 stat points to spend.";

    t.LANG_TUTORIAL_STATM[0] =
        "In this '%%1' menu you can see your equipped items and stats.#"
        "Here you switch characters and spend stat points.";
    // Entries 1 and 3 share one wording but are filled separately, so they can name different
    // stats, for example "Strength" and then "Vitality".
    t.LANG_TUTORIAL_STATM[1] = "Raise '%%1'.";
    t.LANG_TUTORIAL_STATM[2] = "Spent points can be taken back with this button until confirmed.";
    t.LANG_TUTORIAL_STATM[3] = "Raise '%%1'.";
    t.LANG_TUTORIAL_STATM[4] = "Press '%%1' to apply the spent points.";
    // One argument is used twice: a fill that stopped after the first match would leave a raw %%1
    // in the second line.
    t.LANG_TUTORIAL_STATM[5] =
        "To spend your points all over again, you need a paid '%%1'.#Now try '%%1' for yourself.";
    t.LANG_TUTORIAL_STATM[6] =
        "The '%%1' tutorial is complete!#Spend your stat points wisely and carry on with your "
        "adventure.";

    t.LANG_TUTORIAL_SKILL[0] = "You can learn new skills!";

    t.LANG_TUTORIAL_SKILLM[0] =
        "In this '%%1' menu you place learned skills in the skill slots, and learn skills whose "
        "level requirement is met with Gold.";
    // The arguments stand in reverse order, so they have to be filled by number and not by place.
    // With "Sword Press" as %%1 and "Learn" as %%2 it reads "Select 'Learn' to learn 'Sword
    // Press'."
    t.LANG_TUTORIAL_SKILLM[2] = "Select '%%2' to learn '%%1'.";
    t.LANG_TUTORIAL_SKILLM[3] = "'%%1' has been learned!";
    // Here %%1 is a skill's name and %%2 its kind, for example "Upper Attack" and "Action"; in
    // entries 6 and 8 the kind is %%1.
    t.LANG_TUTORIAL_SKILLM[4] =
        "'%%1' is a skill used by command input.#"
        "'%%2' skills need no skill slot or MP, but they have no skill level.";
    t.LANG_TUTORIAL_SKILLM[6] =
        "'%%1' skills always work and are '%%2': learn once for all characters.";
    t.LANG_TUTORIAL_SKILLM[8] =
        "'%%1' skills are used from a skill slot; they spend MP and have a cooldown after each "
        "use.";
    t.LANG_TUTORIAL_SKILLM[9] = "'%%1' tutorial complete!";

    t.LANG_TUTORIAL_INVEN[0] =
        "This is the '%%1' menu.#"
        "Equip items won in battle or bought in the shop, enhance them to make them stronger, "
        "and sell what you do not need.";
    // Entries 2, 4, 6 and 8 follow the order of LANG_SYS_ITEM from 0 to 3: weapons, armor, pets,
    // consumables.
    t.LANG_TUTORIAL_INVEN[2] = "'%%1' holds items that raise your character's attack.";
    t.LANG_TUTORIAL_INVEN[4] = "'%%1' holds items that raise your character's defense.";
    t.LANG_TUTORIAL_INVEN[6] = "'%%1' holds items that support your character.";
    t.LANG_TUTORIAL_INVEN[8] = "'%%1' shows the consumables your character has left.";
    t.LANG_TUTORIAL_INVEN[9] = "Spend Gold on '%%1' to raise the maximum number of slots.";
    t.LANG_TUTORIAL_INVEN[10] = "'%%1' tutorial complete!";

    t.LANG_TUTORIAL_SHOP[0] =
        "This is the '%%1' menu.#Buy items that make your character stronger.";
    t.LANG_TUTORIAL_SHOP[1] =
        "The '%%1' stock is renewed when you clear a stage or use '%%2'.#"
        "Rare, powerful items appear at a low chance.";
    // Entries 3, 5, 7 and 9 also follow LANG_SYS_ITEM but pass over pets, which entry 9 explains:
    // they come only from scrolls.
    t.LANG_TUTORIAL_SHOP[3] =
        "'%%1' sells items that raise attack.#A better weapon lets you defeat enemies more easily.";
    t.LANG_TUTORIAL_SHOP[5] =
        "'%%1' sells items that raise defense.#Better armor lets you hold out longer against "
        "attacks.";
    t.LANG_TUTORIAL_SHOP[7] = "'%%1' sells handy consumables for battle.";
    t.LANG_TUTORIAL_SHOP[9] =
        "'%%1' sells scrolls that give random equipment and pets.#Pets can only be obtained from "
        "scrolls.";
    t.LANG_TUTORIAL_SHOP[10] = "Spend Gold on '%%1' to renew the item list.";
    t.LANG_TUTORIAL_SHOP[11] = "Spend Gold on '%%1' to raise the maximum number of slots.";
    t.LANG_TUTORIAL_SHOP[12] = "'%%1' tutorial complete!";
}

// Narration of the cutscene pages, character 0 (Rowan) then character 1
// (Selia), scene by scene.
void scenes(__localize& t) {
    // A member's name places its page: the act, the S or E scene, the character and the page
    // number. The two characters do not have equal page counts: the S scene of act 1 has five
    // pages for character 0 and four for character 1, and the E scene of act 2 has two and three.
    // Code that steps through the pages needs a count for each character.
    t.LANG_SCENE_A1_S_PC0_1 =
        "Rowan, a wandering magic swordsman, reached a quiet forest town at dusk.";
    t.LANG_SCENE_A1_S_PC0_2 =
        "But the town was burning, and monsters were dragging its people away.";
    t.LANG_SCENE_A1_S_PC0_3 =
        "Goblins poured out of the forest, howling as they tore through the market.";
    t.LANG_SCENE_A1_S_PC0_4 = "Rowan drew his blade and cut down every raider who barred his way.";
    t.LANG_SCENE_A1_S_PC0_5 = "The last goblins fled into the woods.#Rowan set off after them.";
    t.LANG_SCENE_A1_E_PC0_1 = "The goblin chief fell, and a crumpled map slipped from its belt.";
    t.LANG_SCENE_A1_E_PC0_2 = "The map marked a place in the desert, far beyond the forest.";
    t.LANG_SCENE_A1_E_PC0_3 = "Beside the mark, someone had written of an item of great power.";
    t.LANG_SCENE_A2_E_PC0_1 =
        "Hunted by the masters of the desert, Rowan fled into the cave the map had shown.";
    t.LANG_SCENE_A2_E_PC0_2 = "Darkness closed in behind him as he went down into the depths.";
    t.LANG_SCENE_A3_E_PC0_1 =
        "At the bottom of the dungeon, Rowan found the evil that lurked behind the treasure.";
    t.LANG_SCENE_A3_E_PC0_2 = "As it fell, a great gate opened before him.";
    t.LANG_SCENE_A4_E_PC0_1 = "The last battle was over, and the fortress fell silent.";
    t.LANG_SCENE_A4_E_PC0_2 = "Among the ruins, Rowan found a magic symbol burned into the stone.";
    t.LANG_SCENE_A4_E_PC0_3 =
        "It was the mark of a heretic, and the hunt was far from over.#Rowan sheathed his sword "
        "and walked on.";

    // The characters' names are written out in the narration and not taken from LANG_CHAR_NAME, so
    // renaming one in the items fill leaves the old name here.
    t.LANG_SCENE_A1_S_PC1_1 =
        "Selia, a young magic swordswoman, came to a forest town for supplies.";
    t.LANG_SCENE_A1_S_PC1_2 = "Smoke rose over the rooftops: monsters had overrun the town.";
    t.LANG_SCENE_A1_S_PC1_3 = "She fought her way through the streets, sword and spell in hand.";
    t.LANG_SCENE_A1_S_PC1_4 = "The monsters fled into the forest.#Selia followed their trail.";
    t.LANG_SCENE_A1_E_PC1_1 =
        "With the goblin chief beaten, Selia found a map clutched in its claw.";
    t.LANG_SCENE_A1_E_PC1_2 = "Its marks pointed across the desert to a hidden cave.";
    t.LANG_SCENE_A1_E_PC1_3 = "Someone had written there of an item of terrible power.";
    t.LANG_SCENE_A2_E_PC1_1 = "Sandstorms and monsters pressed Selia from every side.";
    t.LANG_SCENE_A2_E_PC1_2 = "She fled into the mouth of the cave that the map had marked.";
    t.LANG_SCENE_A2_E_PC1_3 = "Its passages led deep underground, toward the treasure.";
    t.LANG_SCENE_A3_E_PC1_1 = "The treasure was bait, laid by an evil far older than the monsters.";
    t.LANG_SCENE_A3_E_PC1_2 =
        "When Selia struck down its guardian, a sealed gate swung open before her.";
    t.LANG_SCENE_A4_E_PC1_1 = "The fortress lay quiet after the final battle.";
    t.LANG_SCENE_A4_E_PC1_2 = "In its deepest hall, Selia found a heretic's magic symbol.";
    t.LANG_SCENE_A4_E_PC1_3 =
        "Whoever had drawn it was still out there.#Selia raised her sword and set out once more.";
}

}  // namespace

void lang_fill_en_story(__localize& t) {
    tips(t);
    tutorials(t);
    scenes(t);
}

}  // namespace vm
