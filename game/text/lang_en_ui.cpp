/*
 * Fills the English words of the menus, popups, options and the act and character screens. Each
 * helper writes one group from literals, and lang_fill_en_ui runs them in turn. Only popups also
 * reads the table: it takes one title from a word that buttons_and_words wrote and one from a name
 * that lang_fill_en_items wrote. Texts with %%1 or %%2 are templates to be filled before they are
 * shown, and '#' marks a line break. Where arrays belong together, such as LANG_MODE and
 * LANG_MODE_DEC, the shared index is their only link.
 */
#include "game/text/lang_en.h"

namespace vm {

namespace {

void buttons_and_words(__localize& t) {
    t.LANG_CONFIRM = "Confirm";
    t.LANG_YES = "Yes";
    t.LANG_NO = "No";
    t.LANG_BUY = "Buy";
    t.LANG_AMOUNT = "Amount";
    t.LANG_EQUIP = "Equip";
    t.LANG_UNEQUIP = "Unequip";
    t.LANG_SELECT = "Select";
    t.LANG_SELECTPOS = "Available";
    t.LANG_SELECTIMP = "Unavailable";
    t.LANG_GRADEUP = "Enchant";
    t.LANG_LEARN = "Learn";
    t.LANG_UPGRADE = "Upgrade";
    t.LANG_REVERT = "Revert";
    t.LANG_STAT_CONFIRM = "Stat Confirm";
    t.LANG_STAT_POINT = "Stat Point";
    t.LANG_CHANGE = "Change ";
    // The colon and both blanks belong to the text, so a count can follow directly, as in
    // "Inventory : 12". LANG_LV has no closing blank and gives "Lv.12".
    t.LANG_HAVEITEM = "Inventory : ";
    t.LANG_LEVEL = "Level";
    t.LANG_LV = "Lv.";
    t.LANG_REQUIRES = "%%1 Requires";
    t.LANG_RETRY = "Retry";
    t.LANG_EXIT = "Exit";
    t.LANG_RESUME = "Continue";
    t.LANG_START = "Start";
    t.LANG_TAKE = "Receive";
    t.LANG_COMPLETE = "Completed";
    t.LANG_REWARD_HEAD = "All Clear Reward";
    t.LANG_REWARD_DEC = "EXP, Stat Point";
    t.LANG_TOUCHSCREEN = "Touch the Screen";
    t.LANG_TUTORIAL = "Tutorial";
    t.LANG_QNA = "Q&A";
    t.LANG_SHOW_AGREEMENT = "User Agreement";

    t.LANG_SETTING = "Settings";
    t.LANG_ADVENTURE = "Map";
    t.LANG_CHARACTER = "Character";
    t.LANG_SKILL = "Skill";
    t.LANG_INVENTORY = "Inventory";
    // popups copies this word into the title of the potion purchase, so a new wording changes that
    // title too.
    t.LANG_SHOP = "Shop";
    t.LANG_NEW_SHOP_ITEM = "New Item has arrived.";
    t.LANG_ITEM_RELOCATION = "Item List Reload";
    t.LANG_INVENTORY_EXPAND = "Inventory Expand";
    t.LANG_SELECT_CHAR = "Select a Character";

    t.LANG_WARNING = "Warning";
    t.LANG_ALLY_CALL = "Adventurer Appears";
    t.LANG_APPEARBOSS = "Boss Monster Appears!!";
    t.LANG_GET = "has acquired";
    t.LANG_BUFF = "Buff";
    t.LANG_UNLIMIT = "Unlimited";
    t.LANG_AUTO_POTION = "Potion Auto Use";
    t.LANG_CLEAR = "Clear";
    t.LANG_STAGE = "Stage";
}

// The titles and the texts are numbered independently. Title 3 and text 3 both speak of something
// lacking, but title 0 is "Reward" while text 0 reports a network error, so a popup needs an index
// for each array.
void popups(__localize& t) {
    t.LANG_POPUP_NAME[0] = "Reward";
    t.LANG_POPUP_NAME[1] = "Purchase";
    t.LANG_POPUP_NAME[2] = "Error";
    t.LANG_POPUP_NAME[3] = "%%1 Needed";
    t.LANG_POPUP_NAME[6] = "Over Items";
    t.LANG_POPUP_NAME[7] = "Notice";
    t.LANG_POPUP_NAME[8] = "Re-confirm";
    t.LANG_POPUP_NAME[10] = "Log Out";
    t.LANG_POPUP_NAME[12] = "Stat Reset";
    t.LANG_POPUP_NAME[13] = "Gift";

    t.LANG_POPUP_DEC[0] = "A network error has occurred.";
    t.LANG_POPUP_DEC[1] = "Please try again later.";
    t.LANG_POPUP_DEC[2] = "You do not have enough Gems.";
    t.LANG_POPUP_DEC[3] = "You do not have enough %%1.#Do you want to go and get more?";
    t.LANG_POPUP_DEC[6] = "Your inventory is full. #Please check your inventory.";
    t.LANG_POPUP_DEC[9] = "The item has been sold.";
    // The limit comes in as %%1, while tip 11 of the story fill writes out 9 for each potion. A
    // new limit therefore needs an edit to the tip but not to this text.
    t.LANG_POPUP_DEC[10] = "You cannot have more than %%1 potion. Unable to buy more.";
    t.LANG_POPUP_DEC[14] = "The purchase is complete.";
    // %%1 is the thing bought and %%2 the price: "Mana Potion" and "100 Gold" give "Do you want to
    // buy Mana Potion with 100 Gold?"
    t.LANG_POPUP_DEC[15] = "Do you want to buy %%1 with %%2?";
    t.LANG_POPUP_DEC[17] = "Do you want to sell %%1 with %%2?";
    t.LANG_POPUP_DEC[20] = "Skill Slot";
    t.LANG_POPUP_DEC[21] = "The skill has been learned.";
    t.LANG_POPUP_DEC[22] = "Do you want to rest Stat Point %%1?";
    t.LANG_POPUP_DEC[23] = "Do you want to increase the stat point that's been invested?";
    t.LANG_POPUP_DEC[25] = "Do you want to exit the game?";
    t.LANG_POPUP_DEC[27] = "Do you want to exit the current stage?";
    t.LANG_POPUP_DEC[28] = "Do you want to log out?";
    t.LANG_POPUP_DEC[29] = "Do you want to withdraw from the game?";
    t.LANG_POPUP_DEC[30] = "The event has ended.";
    t.LANG_POPUP_DEC[34] = "Your mailbox is empty.";
    t.LANG_POPUP_DEC[35] = "You have received a gift.";
    t.LANG_POPUP_DEC[36] = "Please select an item first.";
    t.LANG_POPUP_DEC[41] = "Please Wait…";
    // From here to 50 the entries are words and not popup sentences. 42 to 45 name the
    // difficulties; 46 to 48 follow a number, as in "3 days left", while 49 and 50 stand alone.
    t.LANG_POPUP_DEC[42] = "Easy";
    t.LANG_POPUP_DEC[43] = "Normal";
    t.LANG_POPUP_DEC[44] = "Hard";
    t.LANG_POPUP_DEC[45] = "Hell";
    t.LANG_POPUP_DEC[46] = "days left";
    t.LANG_POPUP_DEC[47] = "hours left";
    t.LANG_POPUP_DEC[48] = "mins left";
    t.LANG_POPUP_DEC[49] = "Expired";
    t.LANG_POPUP_DEC[50] = "Permanent";
    // Only the price is filled in. The +5 is fixed text and has to be edited if the size of the
    // expansion changes.
    t.LANG_POPUP_DEC[51] = "Do you want to buy MAX Inventory slots +5 expansion for %%1?";
    t.LANG_POPUP_DEC[52] = "Expand";
    t.LANG_POPUP_DEC[53] = "The inventory cannot be expanded any further.";
    t.LANG_POPUP_DEC[55] = "You do not meet the item's requirement. Still buy?";

    t.LANG_POPUP_REWARD = "EXP and stat points have been rewarded for Stage Clear Reward.";
    t.LANG_POPUP_ITEM_RELOCATION = "Do you want to reload the item list using %%1?";
    t.LANG_POPUP_CHAR_SELECT = "Do you want to select this character?";
    t.LANG_POPUP_CHAR_SELECT_F =
        "The remaining characters can be received by clearing %%1 or purchased with Gold.";
    t.LANG_POPUP_CHAR_BUY = "Do you want to buy this character?";
    t.LANG_POPUP_TUTORIAL = "Do you want to start the tutorial?";
    t.LANG_POPUP_RUNE_LIMIT = "You cannot have more than %%1 runes. Unable to buy more.";
    // The potion and rune popups take their titles from the shop word and
    // the rune's name.
    t.LANG_POPUP_POTION_BUY = t.LANG_SHOP;
    // Item 50 is the Enchant Rune, written by lang_fill_en_items. lang_fill_en calls that fill
    // before this one; in the other order the title would take whatever the entry held before the
    // English name was written.
    t.LANG_POPUP_RUNE_BUY = t.LANG_ITEM[50];

    t.LANG_REFINE[0] = "Enchant Level";
    t.LANG_REFINE[1] = "Do you want to enchant %%1 with %%2?";
    t.LANG_REFINE[2] = "Success";
    t.LANG_REFINE[3] = "Fail";
    t.LANG_REFINE[4] = "The enchant has succeeded!";
    t.LANG_REFINE[5] = "The enchant has failed.";

    t.LANG_SYS_REVIVE[0] =
        "Try again with stronger weapon and Armor!#Do you want to revive?#Revival fee: %%1";
    t.LANG_SYS_RESULT[0] = "Result";
    t.LANG_SYS_RESULT[1] = "Play Time";
    t.LANG_SYS_RESULT[2] = "Total Score";
    t.LANG_SYS_RESULT[3] = "Clear EXP";
}

void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "System";
    t.LANG_OPTION_GAMEPLAY = "Gameplay";
    t.LANG_OPTION_LANGUAGE = "Language";
    t.LANG_OPTION_ETC = "Others";
    t.LANG_OPTION[0] = "Sound";
    t.LANG_OPTION[1] = "Music";
    t.LANG_OPTION[2] = "Game Graphic";
    t.LANG_OPTION[3] = "Haptic(vibration)";
    // Tip 8 of the story fill quotes this option by its name, so the two wordings have to change
    // together.
    t.LANG_OPTION[4] = "30 Frame Rate Mode";
    t.LANG_OPTION[5] = "Attack Key Switch";
    t.LANG_OPTION[6] = "Auto-Rapid Fire";
    t.LANG_OPTION[7] = "Bluetooth Pad";
    t.LANG_OPTION[8] = "HP Potion Auto Use";
    t.LANG_OPTION[9] = "MP Potion Auto Use";
    t.LANG_OPTION[10] = "Frame Skip";
    t.LANG_OPTION_UI_MOVE_SIZE = "Movement UI Size";
    t.LANG_OPTION_UI_ITEM_SIZE = "Item UI Size";
    t.LANG_OPTION_UI_BATTLE_SIZE = "Battle UI Size";
    t.LANG_OPTION_LANGUAGE_INFO = "A new language takes effect after the game is restarted.";

    // The number in the text is the index plus one: entry 7 reads "8 - Skill Change". The skills
    // are not in one run, as skills 1 and 2 sit at 3 and 4 but skill 3 at 8, so an entry cannot be
    // worked out from the skill's number.
    t.LANG_PAD_INFO[0] = "1 - Movement and command input";
    t.LANG_PAD_INFO[1] = "2 - Attack";
    t.LANG_PAD_INFO[2] = "3 - Jump";
    t.LANG_PAD_INFO[3] = "4 - Skill 1";
    t.LANG_PAD_INFO[4] = "5 - Skill 2";
    t.LANG_PAD_INFO[5] = "6 - HP Potion";
    t.LANG_PAD_INFO[6] = "7 - MP Potion";
    t.LANG_PAD_INFO[7] = "8 - Skill Change";
    t.LANG_PAD_INFO[8] = "9 - Skill 3";
    t.LANG_PAD_BACKSTEP = "Back Step: ↓ + Jump";
    t.LANG_PAD_BURST = "Fever: Attack + Jump + Skill Change";
    t.LANG_EVENT_NOTIFY = "Notice";
}

void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Act 1";
    t.LANG_ACT2 = "Act 2";
    t.LANG_ACT3 = "Act 3";
    t.LANG_ACT4 = "Act 4";
    t.LANG_ACT5 = "Act 5";
    // The index is one less than the act's number. With LANG_ACT4 as %%1, entry 3 reads "Act 4 -
    // Fortress", and LANG_STAGE_NAME[3] is the stage name that goes with it.
    t.LANG_ACT[0] = "%%1 - Forest";
    t.LANG_ACT[1] = "%%1 - Desert";
    t.LANG_ACT[2] = "%%1 - Dungeon";
    t.LANG_ACT[3] = "%%1 - Fortress";
    t.LANG_ACT[4] = "%%1 - Abyss";
    t.LANG_STAGE_NAME[0] = "Goblin Colony";
    t.LANG_STAGE_NAME[1] = "Scorching Sands";
    t.LANG_STAGE_NAME[2] = "Forgotten Depths";
    t.LANG_STAGE_NAME[3] = "Heretic's Bastion";
    t.LANG_STAGE_NAME[4] = "Gate of the Abyss";
    t.LANG_SP_STAGE[0] = "Challenge Mode";
    t.LANG_ADVENTURE_MODE = "Adventure Mode";
    t.LANG_MODE[0] = "Defense Mode";
    t.LANG_MODE[1] = "Survival Mode";
    t.LANG_MODE[2] = "Tower Mode";
    t.LANG_MODE_DEC[0] = "Defend the protection gem from the enemies";
    t.LANG_MODE_DEC[1] = "Last out by defeating desert monsters!";
    t.LANG_MODE_DEC[2] = "Climb the tower by defeating the monsters on every floor!";
    t.LANG_CUTSCENE_NEXT = "Touch to move to the next page.";
    t.LANG_CUTSCENE_START = "Touch to start the game.";

    // LANG_CHAR_CLASS, LANG_CHAR_TYPE and LANG_CHAR_DEC are indexed by character, like
    // LANG_CHAR_NAME in the items fill: index 2 is Lirael, with "Extra Class", "Elemental Archer"
    // and the text about arrows and a wisp.
    t.LANG_CHAR_CLASS[0] = "Magic Swordsman";
    t.LANG_CHAR_CLASS[1] = "Magic Swordswoman";
    t.LANG_CHAR_CLASS[2] = "Extra Class";
    t.LANG_CHAR_TYPE[0] = "Male";
    t.LANG_CHAR_TYPE[1] = "Female";
    t.LANG_CHAR_TYPE[2] = "Elemental Archer";
    t.LANG_CHAR_CLASS_DEC[0] =
        "Class Description: A versatile fighter who wields sword and magic alike.";
    // This entry speaks of the extra class, which is entry 2 of LANG_CHAR_CLASS, so this array
    // does not run in step with the character arrays around it.
    t.LANG_CHAR_CLASS_DEC[1] = "The extra class grows stronger with Gold instead of equipment.";
    t.LANG_CHAR_DEC[0] = "Fights up close with heavy sword strikes and fire, ice and lightning.";
    t.LANG_CHAR_DEC[1] = "Mixes swift sword strikes with spells of wind, frost, light and flame.";
    t.LANG_CHAR_DEC[2] = "Shoots arrows from afar and fights alongside an elemental wisp.";
    t.LANG_NEED_ACT_UNLOCK = "Clear %%1 and use this for free unlock.";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    t.LANG_CANCEL = "Cancel";
    t.LANG_SELL = "Sell";
    t.LANG_TREASURE_DETECT = "A treasure chest is nearby!";
    t.LANG_LOGOUT = "Log Out";
    t.LANG_MONSTERSUMMON = "Monsters have been summoned!";
    t.LANG_APPEARCHAMP = "Champion Monster Appears!!";
    t.LANG_EMPTY_ITEM[0] = "Empty";
    t.LANG_EMPTY_ITEM[1] = "There are no items.";
    t.LANG_POPUP_UNREGIST = "Do you want to unregister?";
    t.LANG_POPUP_TUTORIAL_FIRST = "Do you want to play the tutorial first?";
    t.LANG_REWARD[0] = "Reward";
    t.LANG_NEED_LV = "Level too low";
    t.LANG_USER = "User";
    t.LANG_WITHDRAW = "Withdraw";
    t.LANG_INVITE = "Invite";
    t.LANG_MAILBOX = "Mailbox";
    t.LANG_SHOW_EVENT = "Events";
    t.LANG_GROWTH = "Growth";
    t.LANG_FEEDING = "Feeding";
    t.LANG_NEW_STAT_GET = "New stat points acquired!";
    t.LANG_MODE_CTOWER_POS = "Position";
    t.LANG_MODE_CTOWER_FLOOR = "Floor";
    t.LANG_CHANGE_EQUIP_CLASS = "Change Equipment Class";
    // The same words stand in LANG_MODE[2], and "Log Out" is also in LANG_POPUP_NAME[10]; a
    // rewording has to cover both copies.
    t.LANG_TOWER_MODE = "Tower Mode";
}

}  // namespace

// buttons_and_words has to come before popups, which reads LANG_SHOP. The other three helpers
// write only literals and could stand anywhere. A new helper that borrows a word from the table
// has to follow the one that writes it.
void lang_fill_en_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
