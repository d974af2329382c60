#pragma once

#include <span>
#include <string>

#include "engine/world/instance.h"
#include "game/text/lang_array.h"

namespace vm {

struct LanguageIdentity;
using LangFill = void (*)(class __localize&);

// The six text font slots a table sets, in the order it sets them: FONT_12,
// FONT_16, FONT_MOBNAME_12, FONT_BUFFNAME_16, FONT_DEFUALT_12,
// FONT_DEFUALT_16. They are fields of the global record, which installs the
// writer when it registers; without one a table's fonts go nowhere.
struct LangFontSlots final {
    int font_12;
    int font_16;
    int font_mobname_12;
    int font_buffname_16;
    int font_defualt_12;
    int font_defualt_16;
};
using LangFontSlotsWriter = void (*)(const LangFontSlots&);
void lang_set_font_slots_writer(LangFontSlotsWriter writer);
void lang_write_font_slots(const LangFontSlots& fonts);

// The text table: every text the game shows. Exactly one language object (a
// type derived from this one) exists; every reader takes its entries through
// loc(), as in loc().LANG_YES or loc().LANG_TIP[3].
//
// Declared here with the empty text. A language object's creation handler
// sets the language code, the six font slots of global2, every written
// entry, the derived entries and LANG_TIP_COUNT, in that order.
class __localize : public eng::Instance {
  public:
    __localize();
    __localize(const __localize&) = default;
    __localize& operator=(const __localize&) = default;
    ~__localize() override;

    // The creation handler. The base type's own one (which nothing runs for
    // the language objects) sets the Korean code and fonts, one empty tip and
    // the derived entries.
    void on_create() override;

    // Table identity, particles and symbols
    std::string LANG_TYPE;
    int LANG_TIP_COUNT = 0;
    LangArray LANG_TIP;
    LangArray LANG_LOCAL;
    std::string LANG_OPTION_GRADE_1;
    std::string LANG_OPTION_GRADE_2;

    // Skills
    LangSkillDb LANG_SKILL_DB;
    LangArray LANG_SYS_TYPE;
    std::string LANG_NORMAL;
    std::string LANG_PHYSICAL;
    std::string LANG_MAGICAL;
    std::string LANG_NORMAL_EFFECT;
    std::string LANG_ADD_EFFECT;
    std::string LANG_COMMAND;
    std::string LANG_COOLTIME;
    std::string LANG_COST_MP;
    std::string LANG_ATK;
    std::string LANG_ATK_TOTAL;
    std::string LANG_DURATION;
    std::string LANG_HARM_REDUCATION;
    std::string LANG_NUMBER_OF_HITS;
    std::string LANG_PULL_RANGE;
    std::string LANG_NUMBER_OF_TARGETS;
    std::string LANG_PROBABILITY;
    std::string LANG_RECOVERY_EFFECT;
    std::string LANG_SMASH;
    std::string LANG_BARRAGE;
    std::string LANG_INHALATION;
    std::string LANG_PROTECTION;
    std::string LANG_RETENTION;
    std::string LANG_WIDE;
    std::string LANG_TIME_SECONDS;
    std::string LANG_LEARN;
    std::string LANG_ACCOUNT_BOUND;

    // Items, stats and shop
    LangArray LANG_ITEM;
    LangArray LANG_ITEM_DEC;
    LangArray LANG_SYS_ITEM;
    LangArray LANG_ITEM_OPTION;
    LangArray LANG_EASY_STRING;
    LangArray LANG_STAT;
    LangArray LANG_ELEMENT;
    LangArray LANG_STATE;
    LangArray LANG_EPIC_EFFECT;
    LangArray LANG_PET_TYPE;
    LangArray LANG_COST;
    LangArray LANG_REFINE;
    LangArray LANG_CHAMP_OPTION;
    std::string LANG_GRADEUP;
    std::string LANG_EQUIPABLE;
    std::string LANG_ALL;
    std::string LANG_NEW_SHOP_ITEM;
    std::string LANG_ITEM_RELOCATION;
    std::string LANG_INVENTORY_EXPAND;
    std::string LANG_HAVEITEM;
    std::string LANG_BUFF;
    std::string LANG_UNLIMIT;
    std::string LANG_AUTO_POTION;

    // Characters and monsters
    LangArray LANG_CHAR_NAME;
    LangArray LANG_CHAR_CLASS;
    LangArray LANG_CHAR_TYPE;
    LangArray LANG_CHAR_CLASS_DEC;
    LangArray LANG_CHAR_DEC;
    LangArray LANG_MONSTER;
    std::string LANG_BOSS;
    std::string LANG_CHAMP;
    std::string LANG_APPEARBOSS;
    std::string LANG_LV;
    std::string LANG_LEVEL;
    std::string LANG_STAT_POINT;

    // Buttons and common words
    std::string LANG_CONFIRM;
    std::string LANG_BUY;
    std::string LANG_YES;
    std::string LANG_NO;
    std::string LANG_AMOUNT;
    std::string LANG_EQUIP;
    std::string LANG_UNEQUIP;
    std::string LANG_GET;
    std::string LANG_REVERT;
    std::string LANG_WARNING;
    std::string LANG_RETRY;
    std::string LANG_EXIT;
    std::string LANG_RESUME;
    std::string LANG_REQUIRES;
    std::string LANG_QNA;
    std::string LANG_START;
    std::string LANG_TUTORIAL;
    std::string LANG_COMPLETE;
    std::string LANG_SELECT;
    std::string LANG_STAT_CONFIRM;
    std::string LANG_CLEAR;
    std::string LANG_CHANGE;
    std::string LANG_TAKE;
    std::string LANG_SELECTIMP;
    std::string LANG_UPGRADE;
    std::string LANG_SELECTPOS;
    std::string LANG_WAVE;

    // Popups
    LangArray LANG_POPUP_NAME;
    LangArray LANG_POPUP_DEC;
    std::string LANG_POPUP_REWARD;
    std::string LANG_POPUP_ITEM_RELOCATION;
    std::string LANG_POPUP_CHAR_SELECT;
    std::string LANG_POPUP_CHAR_SELECT_F;
    std::string LANG_POPUP_CHAR_BUY;
    std::string LANG_POPUP_TUTORIAL;
    // The rune popup's holding-limit notice ("%%1" = 999). The rune popup
    // shows this one, not LANG_POPUP_DEC[10], whose words speak of potions.
    std::string LANG_POPUP_RUNE_LIMIT;
    // The titles of the potion and rune popups.
    std::string LANG_POPUP_POTION_BUY;
    std::string LANG_POPUP_RUNE_BUY;

    // Options
    std::string LANG_SETTING;
    LangArray LANG_OPTION;
    std::string LANG_OPTION_UI_MOVE_SIZE;
    std::string LANG_OPTION_UI_BATTLE_SIZE;
    std::string LANG_OPTION_UI_ITEM_SIZE;
    std::string LANG_OPTION_GAMEPLAY;
    std::string LANG_OPTION_SYSTEM;
    std::string LANG_OPTION_ETC;
    std::string LANG_OPTION_LANGUAGE;
    std::string LANG_OPTION_LANGUAGE_INFO;
    LangArray LANG_PAD_INFO;
    std::string LANG_PAD_BURST;
    std::string LANG_PAD_BACKSTEP;
    std::string LANG_SHOW_AGREEMENT;
    std::string LANG_EVENT_NOTIFY;

    // Stages, acts and modes
    std::string LANG_ACT1;
    std::string LANG_ACT2;
    std::string LANG_ACT3;
    std::string LANG_ACT4;
    LangArray LANG_ACT;
    LangArray LANG_STAGE_NAME;
    std::string LANG_STAGE;
    LangArray LANG_SP_STAGE;
    std::string LANG_ADVENTURE_MODE;
    LangArray LANG_MODE;
    LangArray LANG_MODE_DEC;
    std::string LANG_NEED_ACT_UNLOCK;
    std::string LANG_ALLY_CALL;
    std::string LANG_REWARD_HEAD;
    std::string LANG_REWARD_DEC;
    LangArray LANG_SYS_REVIVE;
    LangArray LANG_SYS_RESULT;

    // Lobby and front end
    std::string LANG_TOUCHSCREEN;
    std::string LANG_ADVENTURE;
    std::string LANG_CHARACTER;
    std::string LANG_SKILL;
    std::string LANG_INVENTORY;
    std::string LANG_SHOP;
    std::string LANG_SELECT_CHAR;
    std::string LANG_CUTSCENE_NEXT;
    std::string LANG_CUTSCENE_START;

    // Tips and tutorials
    std::string LANG_TUTORIAL_M_0;
    std::string LANG_TUTORIAL_M_1;
    std::string LANG_TUTORIAL_M_2;
    std::string LANG_TUTORIAL_M_3;
    std::string LANG_TUTORIAL_M_4;
    std::string LANG_TUTORIAL_M_5;
    std::string LANG_TUTORIAL_M_6;
    std::string LANG_TUTORIAL_M_7;
    std::string LANG_TUTORIAL_M_8;
    std::string LANG_TUTORIAL_M_9;
    std::string LANG_TUTORIAL_MSGSELECT;
    std::string LANG_TUTORIAL_MSGTAB;
    LangArray LANG_TUTORIAL_MAP;
    LangArray LANG_TUTORIAL_ACTNMODE;
    LangArray LANG_TUTORIAL_STAT;
    LangArray LANG_TUTORIAL_STATM;
    LangArray LANG_TUTORIAL_SKILL;
    LangArray LANG_TUTORIAL_SKILLM;
    LangArray LANG_TUTORIAL_INVEN;
    LangArray LANG_TUTORIAL_SHOP;

    // Cutscene pages: act, S opening or E end, character, page
    std::string LANG_SCENE_A1_S_PC0_1;
    std::string LANG_SCENE_A1_S_PC0_2;
    std::string LANG_SCENE_A1_S_PC0_3;
    std::string LANG_SCENE_A1_S_PC0_4;
    std::string LANG_SCENE_A1_S_PC0_5;
    std::string LANG_SCENE_A1_E_PC0_1;
    std::string LANG_SCENE_A1_E_PC0_2;
    std::string LANG_SCENE_A1_E_PC0_3;
    std::string LANG_SCENE_A2_E_PC0_1;
    std::string LANG_SCENE_A2_E_PC0_2;
    std::string LANG_SCENE_A3_E_PC0_1;
    std::string LANG_SCENE_A3_E_PC0_2;
    std::string LANG_SCENE_A4_E_PC0_1;
    std::string LANG_SCENE_A4_E_PC0_2;
    std::string LANG_SCENE_A4_E_PC0_3;
    std::string LANG_SCENE_A1_S_PC1_1;
    std::string LANG_SCENE_A1_S_PC1_2;
    std::string LANG_SCENE_A1_S_PC1_3;
    std::string LANG_SCENE_A1_S_PC1_4;
    std::string LANG_SCENE_A1_E_PC1_1;
    std::string LANG_SCENE_A1_E_PC1_2;
    std::string LANG_SCENE_A1_E_PC1_3;
    std::string LANG_SCENE_A2_E_PC1_1;
    std::string LANG_SCENE_A2_E_PC1_2;
    std::string LANG_SCENE_A2_E_PC1_3;
    std::string LANG_SCENE_A3_E_PC1_1;
    std::string LANG_SCENE_A3_E_PC1_2;
    std::string LANG_SCENE_A4_E_PC1_1;
    std::string LANG_SCENE_A4_E_PC1_2;
    std::string LANG_SCENE_A4_E_PC1_3;

    // Carried by every table and read by nothing
    std::string LANG_DISTANCE;
    std::string LANG_CHAR_BOUND;
    std::string LANG_CANCEL;
    std::string LANG_SELL;
    std::string LANG_TREASURE_DETECT;
    std::string LANG_LOGOUT;
    std::string LANG_MONSTERSUMMON;
    std::string LANG_APPEARCHAMP;
    LangArray LANG_EMPTY_ITEM;
    std::string LANG_POPUP_UNREGIST;
    std::string LANG_POPUP_TUTORIAL_FIRST;
    LangArray LANG_REWARD;
    std::string LANG_NEED_LV;
    std::string LANG_USER;
    std::string LANG_WITHDRAW;
    std::string LANG_INVITE;
    std::string LANG_MAILBOX;
    std::string LANG_SHOW_EVENT;
    std::string LANG_GROWTH;
    std::string LANG_FEEDING;
    std::string LANG_NEW_STAT_GET;
    std::string LANG_MODE_CTOWER_POS;
    std::string LANG_MODE_CTOWER_FLOOR;
    std::string LANG_CHANGE_EQUIP_CLASS;
    std::string LANG_TOWER_MODE;
    std::string LANG_ACT5;
    std::string LANG_POPUP_SERVICE;

  protected:
    // The creation handler of a language object: code, fonts, the written
    // entries (the identity's fill, English where it wrote none), then
    // finish_table.
    void build_table(const LanguageIdentity& identity);
    // Steps 4-8 of building a table, after the written entries: the tip
    // lines of the two tutorials (Korean and English only), element 0, the
    // derived entries, the closing entries and the tip count.
    void finish_table(bool tips_in_tutorial, const char* late_lv);
    // The entries built from other entries of the same table.
    void set_derived_entries();
};

// One single-text entry or one array of the schema, for code that walks the
// whole table (the stand-in texts, the schema checks).
struct LangSingleEntry final {
    const char* name;
    std::string __localize::*field;
};
struct IndexRange final {
    int first;
    int last;
};
struct LangArrayEntry final {
    const char* name;
    LangArray __localize::*field;
    std::span<const IndexRange> indices;
};
// Every single text and every array but LANG_TIP (whose length differs per
// language) and LANG_SKILL_DB (below).
std::span<const LangSingleEntry> lang_single_entries();
std::span<const LangArrayEntry> lang_array_entries();
// Skill ids that carry texts: 2-8, 10-36, 50-66; three columns each.
std::span<const IndexRange> lang_skill_ids();

}  // namespace vm
