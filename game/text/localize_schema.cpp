/*
 * Describes the text table as data, so that code can visit its entries by name without spelling
 * out each field. Single texts are pairs of a name and a pointer to member; arrays add the index
 * ranges that carry texts, and skills have id ranges of their own. The three functions at the end
 * hand these static lists out as spans. Nothing here touches a table: a caller applies the member
 * pointer to the object it wants to read or write. A new text needs its field in the class and its
 * row here, and nothing links the two automatically.
 */
#include "game/text/localize.h"

namespace vm {

namespace {

// The schema as a table: the names and index sets of every entry.
const LangSingleEntry kLangSingles[] = {
    {"LANG_OPTION_GRADE_1", &__localize::LANG_OPTION_GRADE_1},
    {"LANG_OPTION_GRADE_2", &__localize::LANG_OPTION_GRADE_2},
    {"LANG_NORMAL", &__localize::LANG_NORMAL},
    {"LANG_PHYSICAL", &__localize::LANG_PHYSICAL},
    {"LANG_MAGICAL", &__localize::LANG_MAGICAL},
    {"LANG_NORMAL_EFFECT", &__localize::LANG_NORMAL_EFFECT},
    {"LANG_ADD_EFFECT", &__localize::LANG_ADD_EFFECT},
    {"LANG_COMMAND", &__localize::LANG_COMMAND},
    {"LANG_COOLTIME", &__localize::LANG_COOLTIME},
    {"LANG_COST_MP", &__localize::LANG_COST_MP},
    {"LANG_ATK", &__localize::LANG_ATK},
    {"LANG_ATK_TOTAL", &__localize::LANG_ATK_TOTAL},
    {"LANG_DURATION", &__localize::LANG_DURATION},
    {"LANG_HARM_REDUCATION", &__localize::LANG_HARM_REDUCATION},
    {"LANG_NUMBER_OF_HITS", &__localize::LANG_NUMBER_OF_HITS},
    {"LANG_PULL_RANGE", &__localize::LANG_PULL_RANGE},
    {"LANG_NUMBER_OF_TARGETS", &__localize::LANG_NUMBER_OF_TARGETS},
    {"LANG_PROBABILITY", &__localize::LANG_PROBABILITY},
    {"LANG_RECOVERY_EFFECT", &__localize::LANG_RECOVERY_EFFECT},
    {"LANG_SMASH", &__localize::LANG_SMASH},
    {"LANG_BARRAGE", &__localize::LANG_BARRAGE},
    {"LANG_INHALATION", &__localize::LANG_INHALATION},
    {"LANG_PROTECTION", &__localize::LANG_PROTECTION},
    {"LANG_RETENTION", &__localize::LANG_RETENTION},
    {"LANG_WIDE", &__localize::LANG_WIDE},
    {"LANG_TIME_SECONDS", &__localize::LANG_TIME_SECONDS},
    {"LANG_LEARN", &__localize::LANG_LEARN},
    {"LANG_ACCOUNT_BOUND", &__localize::LANG_ACCOUNT_BOUND},
    {"LANG_GRADEUP", &__localize::LANG_GRADEUP},
    {"LANG_EQUIPABLE", &__localize::LANG_EQUIPABLE},
    {"LANG_ALL", &__localize::LANG_ALL},
    {"LANG_NEW_SHOP_ITEM", &__localize::LANG_NEW_SHOP_ITEM},
    {"LANG_ITEM_RELOCATION", &__localize::LANG_ITEM_RELOCATION},
    {"LANG_INVENTORY_EXPAND", &__localize::LANG_INVENTORY_EXPAND},
    {"LANG_HAVEITEM", &__localize::LANG_HAVEITEM},
    {"LANG_BUFF", &__localize::LANG_BUFF},
    {"LANG_UNLIMIT", &__localize::LANG_UNLIMIT},
    {"LANG_AUTO_POTION", &__localize::LANG_AUTO_POTION},
    {"LANG_BOSS", &__localize::LANG_BOSS},
    {"LANG_CHAMP", &__localize::LANG_CHAMP},
    {"LANG_APPEARBOSS", &__localize::LANG_APPEARBOSS},
    {"LANG_LV", &__localize::LANG_LV},
    {"LANG_LEVEL", &__localize::LANG_LEVEL},
    {"LANG_STAT_POINT", &__localize::LANG_STAT_POINT},
    {"LANG_CONFIRM", &__localize::LANG_CONFIRM},
    {"LANG_BUY", &__localize::LANG_BUY},
    {"LANG_YES", &__localize::LANG_YES},
    {"LANG_NO", &__localize::LANG_NO},
    {"LANG_AMOUNT", &__localize::LANG_AMOUNT},
    {"LANG_EQUIP", &__localize::LANG_EQUIP},
    {"LANG_UNEQUIP", &__localize::LANG_UNEQUIP},
    {"LANG_GET", &__localize::LANG_GET},
    {"LANG_REVERT", &__localize::LANG_REVERT},
    {"LANG_WARNING", &__localize::LANG_WARNING},
    {"LANG_RETRY", &__localize::LANG_RETRY},
    {"LANG_EXIT", &__localize::LANG_EXIT},
    {"LANG_RESUME", &__localize::LANG_RESUME},
    {"LANG_REQUIRES", &__localize::LANG_REQUIRES},
    {"LANG_QNA", &__localize::LANG_QNA},
    {"LANG_START", &__localize::LANG_START},
    {"LANG_TUTORIAL", &__localize::LANG_TUTORIAL},
    {"LANG_COMPLETE", &__localize::LANG_COMPLETE},
    {"LANG_SELECT", &__localize::LANG_SELECT},
    {"LANG_STAT_CONFIRM", &__localize::LANG_STAT_CONFIRM},
    {"LANG_CLEAR", &__localize::LANG_CLEAR},
    {"LANG_CHANGE", &__localize::LANG_CHANGE},
    {"LANG_TAKE", &__localize::LANG_TAKE},
    {"LANG_SELECTIMP", &__localize::LANG_SELECTIMP},
    {"LANG_UPGRADE", &__localize::LANG_UPGRADE},
    {"LANG_SELECTPOS", &__localize::LANG_SELECTPOS},
    {"LANG_WAVE", &__localize::LANG_WAVE},
    {"LANG_POPUP_REWARD", &__localize::LANG_POPUP_REWARD},
    {"LANG_POPUP_ITEM_RELOCATION", &__localize::LANG_POPUP_ITEM_RELOCATION},
    {"LANG_POPUP_CHAR_SELECT", &__localize::LANG_POPUP_CHAR_SELECT},
    {"LANG_POPUP_CHAR_SELECT_F", &__localize::LANG_POPUP_CHAR_SELECT_F},
    {"LANG_POPUP_CHAR_BUY", &__localize::LANG_POPUP_CHAR_BUY},
    {"LANG_POPUP_TUTORIAL", &__localize::LANG_POPUP_TUTORIAL},
    {"LANG_SETTING", &__localize::LANG_SETTING},
    {"LANG_OPTION_UI_MOVE_SIZE", &__localize::LANG_OPTION_UI_MOVE_SIZE},
    {"LANG_OPTION_UI_BATTLE_SIZE", &__localize::LANG_OPTION_UI_BATTLE_SIZE},
    {"LANG_OPTION_UI_ITEM_SIZE", &__localize::LANG_OPTION_UI_ITEM_SIZE},
    {"LANG_OPTION_GAMEPLAY", &__localize::LANG_OPTION_GAMEPLAY},
    {"LANG_OPTION_SYSTEM", &__localize::LANG_OPTION_SYSTEM},
    {"LANG_OPTION_ETC", &__localize::LANG_OPTION_ETC},
    {"LANG_OPTION_LANGUAGE", &__localize::LANG_OPTION_LANGUAGE},
    {"LANG_OPTION_LANGUAGE_INFO", &__localize::LANG_OPTION_LANGUAGE_INFO},
    {"LANG_PAD_BURST", &__localize::LANG_PAD_BURST},
    {"LANG_PAD_BACKSTEP", &__localize::LANG_PAD_BACKSTEP},
    {"LANG_SHOW_AGREEMENT", &__localize::LANG_SHOW_AGREEMENT},
    {"LANG_EVENT_NOTIFY", &__localize::LANG_EVENT_NOTIFY},
    {"LANG_ACT1", &__localize::LANG_ACT1},
    {"LANG_ACT2", &__localize::LANG_ACT2},
    {"LANG_ACT3", &__localize::LANG_ACT3},
    {"LANG_ACT4", &__localize::LANG_ACT4},
    {"LANG_STAGE", &__localize::LANG_STAGE},
    {"LANG_ADVENTURE_MODE", &__localize::LANG_ADVENTURE_MODE},
    {"LANG_NEED_ACT_UNLOCK", &__localize::LANG_NEED_ACT_UNLOCK},
    {"LANG_ALLY_CALL", &__localize::LANG_ALLY_CALL},
    {"LANG_REWARD_HEAD", &__localize::LANG_REWARD_HEAD},
    {"LANG_REWARD_DEC", &__localize::LANG_REWARD_DEC},
    {"LANG_TOUCHSCREEN", &__localize::LANG_TOUCHSCREEN},
    {"LANG_ADVENTURE", &__localize::LANG_ADVENTURE},
    {"LANG_CHARACTER", &__localize::LANG_CHARACTER},
    {"LANG_SKILL", &__localize::LANG_SKILL},
    {"LANG_INVENTORY", &__localize::LANG_INVENTORY},
    {"LANG_SHOP", &__localize::LANG_SHOP},
    {"LANG_SELECT_CHAR", &__localize::LANG_SELECT_CHAR},
    {"LANG_CUTSCENE_NEXT", &__localize::LANG_CUTSCENE_NEXT},
    {"LANG_CUTSCENE_START", &__localize::LANG_CUTSCENE_START},
    {"LANG_TUTORIAL_M_0", &__localize::LANG_TUTORIAL_M_0},
    {"LANG_TUTORIAL_M_1", &__localize::LANG_TUTORIAL_M_1},
    {"LANG_TUTORIAL_M_2", &__localize::LANG_TUTORIAL_M_2},
    {"LANG_TUTORIAL_M_3", &__localize::LANG_TUTORIAL_M_3},
    {"LANG_TUTORIAL_M_4", &__localize::LANG_TUTORIAL_M_4},
    {"LANG_TUTORIAL_M_5", &__localize::LANG_TUTORIAL_M_5},
    {"LANG_TUTORIAL_M_6", &__localize::LANG_TUTORIAL_M_6},
    {"LANG_TUTORIAL_M_7", &__localize::LANG_TUTORIAL_M_7},
    {"LANG_TUTORIAL_M_8", &__localize::LANG_TUTORIAL_M_8},
    {"LANG_TUTORIAL_M_9", &__localize::LANG_TUTORIAL_M_9},
    {"LANG_TUTORIAL_MSGSELECT", &__localize::LANG_TUTORIAL_MSGSELECT},
    {"LANG_TUTORIAL_MSGTAB", &__localize::LANG_TUTORIAL_MSGTAB},
    {"LANG_SCENE_A1_S_PC0_1", &__localize::LANG_SCENE_A1_S_PC0_1},
    {"LANG_SCENE_A1_S_PC0_2", &__localize::LANG_SCENE_A1_S_PC0_2},
    {"LANG_SCENE_A1_S_PC0_3", &__localize::LANG_SCENE_A1_S_PC0_3},
    {"LANG_SCENE_A1_S_PC0_4", &__localize::LANG_SCENE_A1_S_PC0_4},
    {"LANG_SCENE_A1_S_PC0_5", &__localize::LANG_SCENE_A1_S_PC0_5},
    {"LANG_SCENE_A1_E_PC0_1", &__localize::LANG_SCENE_A1_E_PC0_1},
    {"LANG_SCENE_A1_E_PC0_2", &__localize::LANG_SCENE_A1_E_PC0_2},
    {"LANG_SCENE_A1_E_PC0_3", &__localize::LANG_SCENE_A1_E_PC0_3},
    {"LANG_SCENE_A2_E_PC0_1", &__localize::LANG_SCENE_A2_E_PC0_1},
    {"LANG_SCENE_A2_E_PC0_2", &__localize::LANG_SCENE_A2_E_PC0_2},
    {"LANG_SCENE_A3_E_PC0_1", &__localize::LANG_SCENE_A3_E_PC0_1},
    {"LANG_SCENE_A3_E_PC0_2", &__localize::LANG_SCENE_A3_E_PC0_2},
    {"LANG_SCENE_A4_E_PC0_1", &__localize::LANG_SCENE_A4_E_PC0_1},
    {"LANG_SCENE_A4_E_PC0_2", &__localize::LANG_SCENE_A4_E_PC0_2},
    {"LANG_SCENE_A4_E_PC0_3", &__localize::LANG_SCENE_A4_E_PC0_3},
    {"LANG_SCENE_A1_S_PC1_1", &__localize::LANG_SCENE_A1_S_PC1_1},
    {"LANG_SCENE_A1_S_PC1_2", &__localize::LANG_SCENE_A1_S_PC1_2},
    {"LANG_SCENE_A1_S_PC1_3", &__localize::LANG_SCENE_A1_S_PC1_3},
    {"LANG_SCENE_A1_S_PC1_4", &__localize::LANG_SCENE_A1_S_PC1_4},
    {"LANG_SCENE_A1_E_PC1_1", &__localize::LANG_SCENE_A1_E_PC1_1},
    {"LANG_SCENE_A1_E_PC1_2", &__localize::LANG_SCENE_A1_E_PC1_2},
    {"LANG_SCENE_A1_E_PC1_3", &__localize::LANG_SCENE_A1_E_PC1_3},
    {"LANG_SCENE_A2_E_PC1_1", &__localize::LANG_SCENE_A2_E_PC1_1},
    {"LANG_SCENE_A2_E_PC1_2", &__localize::LANG_SCENE_A2_E_PC1_2},
    {"LANG_SCENE_A2_E_PC1_3", &__localize::LANG_SCENE_A2_E_PC1_3},
    {"LANG_SCENE_A3_E_PC1_1", &__localize::LANG_SCENE_A3_E_PC1_1},
    {"LANG_SCENE_A3_E_PC1_2", &__localize::LANG_SCENE_A3_E_PC1_2},
    {"LANG_SCENE_A4_E_PC1_1", &__localize::LANG_SCENE_A4_E_PC1_1},
    {"LANG_SCENE_A4_E_PC1_2", &__localize::LANG_SCENE_A4_E_PC1_2},
    {"LANG_SCENE_A4_E_PC1_3", &__localize::LANG_SCENE_A4_E_PC1_3},
    {"LANG_DISTANCE", &__localize::LANG_DISTANCE},
    {"LANG_CHAR_BOUND", &__localize::LANG_CHAR_BOUND},
    {"LANG_CANCEL", &__localize::LANG_CANCEL},
    {"LANG_SELL", &__localize::LANG_SELL},
    {"LANG_TREASURE_DETECT", &__localize::LANG_TREASURE_DETECT},
    {"LANG_LOGOUT", &__localize::LANG_LOGOUT},
    {"LANG_MONSTERSUMMON", &__localize::LANG_MONSTERSUMMON},
    {"LANG_APPEARCHAMP", &__localize::LANG_APPEARCHAMP},
    {"LANG_POPUP_RUNE_LIMIT", &__localize::LANG_POPUP_RUNE_LIMIT},
    {"LANG_POPUP_POTION_BUY", &__localize::LANG_POPUP_POTION_BUY},
    {"LANG_POPUP_RUNE_BUY", &__localize::LANG_POPUP_RUNE_BUY},
    {"LANG_POPUP_UNREGIST", &__localize::LANG_POPUP_UNREGIST},
    {"LANG_POPUP_TUTORIAL_FIRST", &__localize::LANG_POPUP_TUTORIAL_FIRST},
    {"LANG_NEED_LV", &__localize::LANG_NEED_LV},
    {"LANG_USER", &__localize::LANG_USER},
    {"LANG_WITHDRAW", &__localize::LANG_WITHDRAW},
    {"LANG_INVITE", &__localize::LANG_INVITE},
    {"LANG_MAILBOX", &__localize::LANG_MAILBOX},
    {"LANG_SHOW_EVENT", &__localize::LANG_SHOW_EVENT},
    {"LANG_GROWTH", &__localize::LANG_GROWTH},
    {"LANG_FEEDING", &__localize::LANG_FEEDING},
    {"LANG_NEW_STAT_GET", &__localize::LANG_NEW_STAT_GET},
    {"LANG_MODE_CTOWER_POS", &__localize::LANG_MODE_CTOWER_POS},
    {"LANG_MODE_CTOWER_FLOOR", &__localize::LANG_MODE_CTOWER_FLOOR},
    {"LANG_CHANGE_EQUIP_CLASS", &__localize::LANG_CHANGE_EQUIP_CLASS},
    {"LANG_TOWER_MODE", &__localize::LANG_TOWER_MODE},
    {"LANG_ACT5", &__localize::LANG_ACT5},
    {"LANG_POPUP_SERVICE", &__localize::LANG_POPUP_SERVICE},
};

// In all these ranges both ends belong to the range, so {0, 7} stands for eight entries. A walker
// has to loop with <= on last.
constexpr IndexRange kLocal[] = {{0, 7}};
// Three entries, 0 to 2.
constexpr IndexRange kSysType[] = {{0, 2}};
// Item ids are sparse, so the ranges list only the ids that carry a name: 14 below 10000 and 46
// from there up, 60 in all. Looping from the first id to the last instead would visit some thirty
// thousand indices.
constexpr IndexRange kItem[] = {{1, 2},         {5, 8},         {50, 50},
                                {100, 103},     {106, 108},     {10000, 10011},
                                {10100, 10111}, {20000, 20011}, {30000, 30009}};
// The same 14 ids as the first five ranges of kItem. The ids from 10000 up have a name but no
// description in the schema, so a new low item normally needs both lists changed.
constexpr IndexRange kItemDec[] = {{1, 2}, {5, 8}, {50, 50}, {100, 103}, {106, 108}};
constexpr IndexRange kSysItem[] = {{0, 4}};
// 21 entries and then 4. Indices 3 to 15 are rewritten by set_derived_entries from LANG_STAT, so a
// text that a fill puts there does not last; 16 to 23 and 42 to 45 keep what was written.
constexpr IndexRange kItemOption[] = {{3, 23}, {42, 45}};
// Entries 0 and 2 are replaced with stats 4 and 5 when the table is finished; the other four keep
// their written text.
constexpr IndexRange kEasyString[] = {{0, 5}};
// Indices 8 and 9 are not used. The 11 that remain are exactly the stats that kOptionStats copies
// into the item options, so dropping one here would leave an option built from a stat outside the
// schema.
constexpr IndexRange kStat[] = {{0, 7}, {10, 12}};
// Entry 0 is part of the range although finish_table blanks it in every language object, so a
// check for non-empty texts has to allow for it.
constexpr IndexRange kElement[] = {{0, 7}};
constexpr IndexRange kState[] = {{0, 6}};
// This array and the next four have no gaps, so one range is enough and the entry count is last
// plus one: {0, 5} in kRefine means six.
constexpr IndexRange kEpicEffect[] = {{0, 3}};
constexpr IndexRange kPetType[] = {{0, 2}};
constexpr IndexRange kCost[] = {{0, 3}};
constexpr IndexRange kRefine[] = {{0, 5}};
constexpr IndexRange kChampOption[] = {{0, 3}};
// Three entries, as in the class, type and description arrays of the characters; only
// kCharClassDec is shorter.
constexpr IndexRange kCharName[] = {{0, 2}};
constexpr IndexRange kCharClass[] = {{0, 2}};
constexpr IndexRange kCharType[] = {{0, 2}};
// One entry fewer than kCharClass: index 2 has a class name but no class description here.
constexpr IndexRange kCharClassDec[] = {{0, 1}};
constexpr IndexRange kCharDec[] = {{0, 2}};
// The longest run without a gap, 37 entries. A monster added at the end needs last raised, or
// walkers will pass over its name.
constexpr IndexRange kMonster[] = {{0, 36}};
// Ten titles, with 4, 5, 9 and 11 left out.
constexpr IndexRange kPopupName[] = {{0, 3}, {6, 8}, {10, 10}, {12, 13}};
// 36 texts in eleven ranges. The indices do not pair with kPopupName: 7, 8, 12 and 13 have a title
// and no text here, while 9 has a text and no title. A walker must therefore treat the two arrays
// separately.
constexpr IndexRange kPopupDec[] = {{0, 3},   {6, 6},   {9, 10},  {14, 15}, {17, 17}, {20, 23},
                                    {25, 25}, {27, 30}, {34, 36}, {41, 53}, {55, 55}};
// Eleven entries, 0 to 10.
constexpr IndexRange kOption[] = {{0, 10}};
constexpr IndexRange kPadInfo[] = {{0, 8}};
// Five entries; the singles LANG_ACT1 to LANG_ACT5 are separate fields, and changing one does not
// change the other.
constexpr IndexRange kAct[] = {{0, 4}};
constexpr IndexRange kStageName[] = {{0, 4}};
// An array with a single text is still given as a range, so walkers need no special case for it.
// The same holds for the other {0, 0} lists below.
constexpr IndexRange kSpStage[] = {{0, 0}};
// Unlike the popups, modes and their descriptions cover the same indices, 0 to 2, so each mode has
// both.
constexpr IndexRange kMode[] = {{0, 2}};
constexpr IndexRange kModeDec[] = {{0, 2}};
constexpr IndexRange kSysRevive[] = {{0, 0}};
constexpr IndexRange kSysResult[] = {{0, 3}};
// Index 2 is skipped, which leaves nine entries. The tutorial arrays below have gaps too, and a
// gap means that the schema expects no text there, not that one is waiting to be written.
constexpr IndexRange kTutorialMap[] = {{0, 1}, {3, 9}};
// Seven entries, without 2 and 6.
constexpr IndexRange kTutorialActnmode[] = {{0, 1}, {3, 5}, {7, 8}};
constexpr IndexRange kTutorialStat[] = {{0, 0}};
// Seven entries in one run, while kTutorialStat beside it has just entry 0; the two arrays are
// walked on their own.
constexpr IndexRange kTutorialStatm[] = {{0, 6}};
constexpr IndexRange kTutorialSkill[] = {{0, 0}};
// Seven entries, without 1, 5 and 7. Closing the gaps would shift the indices under which the
// texts are stored.
constexpr IndexRange kTutorialSkillm[] = {{0, 0}, {2, 4}, {6, 6}, {8, 9}};
// Also seven entries: the even indices from 0 to 10, and 9.
constexpr IndexRange kTutorialInven[] = {{0, 0}, {2, 2}, {4, 4}, {6, 6}, {8, 10}};
// Nine entries, with 2, 4, 6 and 8 left out.
constexpr IndexRange kTutorialShop[] = {{0, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 12}};
constexpr IndexRange kEmptyItem[] = {{0, 1}};
constexpr IndexRange kReward[] = {{0, 0}};

// Each row names its array twice, as a string and as a member, and then its ranges. The compiler
// rejects a member that does not exist, but not a string or a range list taken from a neighbouring
// row, so compare all three when adding one. The span takes its length from the range array, which
// is why no count is written. The range arrays live as long as the program, so the spans stored
// here stay valid.
const LangArrayEntry kLangArrays[] = {
    {"LANG_LOCAL", &__localize::LANG_LOCAL, kLocal},
    {"LANG_SYS_TYPE", &__localize::LANG_SYS_TYPE, kSysType},
    {"LANG_ITEM", &__localize::LANG_ITEM, kItem},
    {"LANG_ITEM_DEC", &__localize::LANG_ITEM_DEC, kItemDec},
    {"LANG_SYS_ITEM", &__localize::LANG_SYS_ITEM, kSysItem},
    {"LANG_ITEM_OPTION", &__localize::LANG_ITEM_OPTION, kItemOption},
    {"LANG_EASY_STRING", &__localize::LANG_EASY_STRING, kEasyString},
    {"LANG_STAT", &__localize::LANG_STAT, kStat},
    {"LANG_ELEMENT", &__localize::LANG_ELEMENT, kElement},
    {"LANG_STATE", &__localize::LANG_STATE, kState},
    {"LANG_EPIC_EFFECT", &__localize::LANG_EPIC_EFFECT, kEpicEffect},
    {"LANG_PET_TYPE", &__localize::LANG_PET_TYPE, kPetType},
    {"LANG_COST", &__localize::LANG_COST, kCost},
    {"LANG_REFINE", &__localize::LANG_REFINE, kRefine},
    {"LANG_CHAMP_OPTION", &__localize::LANG_CHAMP_OPTION, kChampOption},
    {"LANG_CHAR_NAME", &__localize::LANG_CHAR_NAME, kCharName},
    {"LANG_CHAR_CLASS", &__localize::LANG_CHAR_CLASS, kCharClass},
    {"LANG_CHAR_TYPE", &__localize::LANG_CHAR_TYPE, kCharType},
    {"LANG_CHAR_CLASS_DEC", &__localize::LANG_CHAR_CLASS_DEC, kCharClassDec},
    {"LANG_CHAR_DEC", &__localize::LANG_CHAR_DEC, kCharDec},
    {"LANG_MONSTER", &__localize::LANG_MONSTER, kMonster},
    {"LANG_POPUP_NAME", &__localize::LANG_POPUP_NAME, kPopupName},
    {"LANG_POPUP_DEC", &__localize::LANG_POPUP_DEC, kPopupDec},
    {"LANG_OPTION", &__localize::LANG_OPTION, kOption},
    {"LANG_PAD_INFO", &__localize::LANG_PAD_INFO, kPadInfo},
    {"LANG_ACT", &__localize::LANG_ACT, kAct},
    {"LANG_STAGE_NAME", &__localize::LANG_STAGE_NAME, kStageName},
    {"LANG_SP_STAGE", &__localize::LANG_SP_STAGE, kSpStage},
    {"LANG_MODE", &__localize::LANG_MODE, kMode},
    {"LANG_MODE_DEC", &__localize::LANG_MODE_DEC, kModeDec},
    {"LANG_SYS_REVIVE", &__localize::LANG_SYS_REVIVE, kSysRevive},
    {"LANG_SYS_RESULT", &__localize::LANG_SYS_RESULT, kSysResult},
    {"LANG_TUTORIAL_MAP", &__localize::LANG_TUTORIAL_MAP, kTutorialMap},
    {"LANG_TUTORIAL_ACTNMODE", &__localize::LANG_TUTORIAL_ACTNMODE, kTutorialActnmode},
    {"LANG_TUTORIAL_STAT", &__localize::LANG_TUTORIAL_STAT, kTutorialStat},
    {"LANG_TUTORIAL_STATM", &__localize::LANG_TUTORIAL_STATM, kTutorialStatm},
    {"LANG_TUTORIAL_SKILL", &__localize::LANG_TUTORIAL_SKILL, kTutorialSkill},
    {"LANG_TUTORIAL_SKILLM", &__localize::LANG_TUTORIAL_SKILLM, kTutorialSkillm},
    {"LANG_TUTORIAL_INVEN", &__localize::LANG_TUTORIAL_INVEN, kTutorialInven},
    {"LANG_TUTORIAL_SHOP", &__localize::LANG_TUTORIAL_SHOP, kTutorialShop},
    {"LANG_EMPTY_ITEM", &__localize::LANG_EMPTY_ITEM, kEmptyItem},
    {"LANG_REWARD", &__localize::LANG_REWARD, kReward},
};

// 7, 27 and 17 ids make 51, and with three columns each 153 texts; 9 and 37 to 49 are left out.
// Every id that set_derived_entries touches lies inside these ranges. For many of them column 2,
// and for 30, 58 and 59 the whole row, is replaced after the fills have run, so the final text can
// differ from the written one.
constexpr IndexRange kSkillIds[] = {{2, 8}, {10, 36}, {50, 66}};

}  // namespace

// Three of these singles are set again by finish_table: LANG_WAVE and LANG_POPUP_SERVICE in every
// language, LANG_LV where the identity has a late value. LANG_TYPE is a string field too but has
// no row, since it holds the code from the identity and not a text to show.
std::span<const LangSingleEntry> lang_single_entries() {
    return kLangSingles;
}
// A walker takes each row, goes through its ranges and reads (table.*field)[index] for every index
// from first to last. LANG_TIP has to be handled apart, with LANG_TIP_COUNT as its last index.
std::span<const LangArrayEntry> lang_array_entries() {
    return kLangArrays;
}
// These are ids only; the caller supplies the column, 0 to 2, itself. Skill 10, for example,
// stands for LANG_SKILL_DB[10][0], [10][1] and [10][2].
std::span<const IndexRange> lang_skill_ids() {
    return kSkillIds;
}

}  // namespace vm
