/*
 * Fills the Chinese names and short labels for items, monsters, stats, states and equipment
 * options. Monster names are placed by their position in a list, while items and their
 * descriptions carry an id, because those ids are sparse. The one entry point copies these lists
 * into the table and assigns the short groups directly. It only writes to the table, but the popup
 * fill in the UI file later reads an item name from it, so this fill has to come first.
 */
#include "game/text/lang_zh.h"

namespace vm {

namespace {

// Pairs a text with the slot it belongs to, so a list can leave gaps: kItems jumps from 8 to 50
// and from 108 to 10000.
struct Indexed final {
    int index;
    const char* text;
};

// Same entries as the English list: act 1 forest, act 2 desert, act 3
// dungeon, act 4 heretics' fortress, then the defence mode's allies.
constexpr const char* kMonsters[] = {
    "哥布林",        // 0
    "哥布林战士",    // 1
    "哥布林弓箭手",  // 2
    "森林野猪",      // 3
    "蘑菇食人魔",    // 4
    "哥布林萨满",    // 5
    "哥布林队长",    // 6
    "哥布林酋长",    // 7
    "沙漠哥布林",    // 8
    "沙漠毒蝎",      // 9
    "沙虫",          // 10
    "仙人掌魔",      // 11
    "尘沙蝙蝠",      // 12
    "木乃伊守卫",    // 13
    "沙漠军阀",      // 14
    "黄沙法老",      // 15
    "骷髅士兵",      // 16
    "洞穴蝙蝠",      // 17
    "地牢史莱姆",    // 18
    "骷髅法师",      // 19
    "岩石魔像",      // 20
    "食尸鬼",        // 21
    "死亡骑士",      // 22
    "巫妖祭司",      // 23
    "要塞守卫",      // 24
    "火焰术士",      // 25
    "钻头炮台",      // 26
    "异端信徒",      // 27
    "钢铁猎犬",      // 28
    "黑暗圣骑士",    // 29
    "异端指挥官",    // 30
    "异端大祭司",    // 31
    "哥布林卫兵",    // 32
    "哥布林射手",    // 33
    "守护宝石",      // 34
    "暗影幽魂",      // 35
    "远古守护者",    // 36
};

// Written under the same ids as English, so the records that show another
// id's entry still get a name that fits their act.
constexpr Indexed kItems[] = {
    {1, "生命药水"},           {2, "魔力药水"},           {5, "破坏药水"},
    {6, "守护药水"},           {7, "经验药水"},           {8, "冒险者召唤卷轴"},
    {50, "强化符文"},          {100, "武器随机卷轴"},     {101, "防具随机卷轴"},
    {102, "宠物随机卷轴"},     {103, "活动随机卷轴"},     {106, "高级武器随机卷轴"},
    {107, "高级防具随机卷轴"}, {108, "高级宠物随机卷轴"}, {10000, "铁剑"},
    {10001, "钢剑"},           {10002, "唤雷之刃"},       {10003, "沙漠弯刀"},
    {10004, "日铸之剑"},       {10005, "不屈巨剑"},       {10006, "碎骨砍刀"},
    {10007, "符文阔剑"},       {10008, "军团之刃"},       {10009, "要塞长剑"},
    {10010, "圣殿骑士剑"},     {10011, "时空之刃"},       {10100, "橡木细剑"},
    {10101, "白银细剑"},       {10102, "电光军刀"},       {10103, "墓穴细剑"},
    {10104, "月影军刀"},       {10105, "女武神军刀"},     {10106, "骑士细剑"},
    {10107, "星辰军刀"},       {10108, "召唤者军刀"},     {10109, "黄沙细剑"},
    {10110, "幻影军刀"},       {10111, "万古军刀"},       {20000, "皮甲"},
    {20001, "游侠锁甲"},       {20002, "雷卫铠甲"},       {20003, "沙漠长袍"},
    {20004, "鳞甲"},           {20005, "堡垒板甲"},       {20006, "骸骨锁甲"},
    {20007, "暗影板甲"},       {20008, "召唤师法衣"},     {20009, "要塞板甲"},
    {20010, "圣殿骑士铠甲"},   {20011, "永恒铠甲"},       {30000, "战斗妖精"},
    {30001, "防御妖精"},       {30002, "辅助妖精"},       {30003, "火焰龙"},
    {30004, "鲸鱼船长"},       {30005, "皇家狮鹫"},       {30006, "大地龟"},
    {30007, "暗夜猫"},         {30008, "神圣绵羊"},       {30009, "谐律妖灵"},
};

// One line in the lists; the boost messages put " 增益(...)" or "(...)"
// straight after 5 to 8, so those carry no full stop.
constexpr Indexed kItemDescriptions[] = {
    {1, "恢复最大HP的30%。"},
    {2, "恢复最大MP的30%。"},
    {5, "伤害提升50%"},
    {6, "防御提升50%"},
    {7, "怪物经验值提升"},
    {8, "100%召唤冒险者"},
    {50, "强化装备时消耗此符文。"},
    {100, "随机获得一件武器，有低概率获得史诗武器。"},
    {101, "随机获得一件防具，有低概率获得史诗防具。"},
    {102, "随机获得一只宠物，有低概率获得史诗宠物。"},
    {103, "随机获得任意种类的装备，有低概率获得稀有物品。"},
    {106, "必定获得稀有及以上品质的武器，有高概率获得史诗武器。"},
    {107, "必定获得稀有及以上品质的防具，有高概率获得史诗防具。"},
    {108, "必定获得稀有及以上品质的宠物，有高概率获得史诗宠物。"},
};

}  // namespace

// Slots that are not assigned here keep whatever the table held before the call, so the gaps in
// the index runs below are left untouched rather than cleared.
void lang_fill_zh_items(__localize& t) {
    t.LANG_SYS_ITEM[0] = "武器";
    t.LANG_SYS_ITEM[1] = "防具";
    t.LANG_SYS_ITEM[2] = "宠物";
    t.LANG_SYS_ITEM[3] = "消耗品";
    t.LANG_SYS_ITEM[4] = "卷轴";

    // The cutscenes in the story file spell 罗恩 and 塞莉亚 out, so renaming either one means editing
    // those texts as well.
    t.LANG_CHAR_NAME[0] = "罗恩";
    t.LANG_CHAR_NAME[1] = "塞莉亚";
    t.LANG_CHAR_NAME[2] = "莉瑞尔";

    t.LANG_BOSS = "BOSS";
    t.LANG_CHAMP = "精英";

    // The position in kMonsters is the monster index: 37 names fill slots 0 to 36. A name inserted
    // in the middle would shift each one after it, and the numbers written beside the names would
    // not prevent that.
    int monster = 0;
    for (const char* name : kMonsters) t.LANG_MONSTER[monster++] = name;
    // Each entry brings its own id, so the order of the list does not matter; if an id appeared
    // twice, the later text would win.
    for (const auto& item : kItems) t.LANG_ITEM[item.index] = item.text;
    // Only ids from 1 to 108 have descriptions in this list. The equipment and pets from 10000 up
    // get a name here but no description.
    for (const auto& item : kItemDescriptions) t.LANG_ITEM_DEC[item.index] = item.text;

    t.LANG_COST[0] = "金币";
    t.LANG_COST[1] = "剑币";
    t.LANG_COST[2] = "宝石";
    t.LANG_COST[3] = "友情点数";

    t.LANG_STAT[0] = "力量";
    t.LANG_STAT[1] = "体力";
    t.LANG_STAT[2] = "敏捷";
    t.LANG_STAT[3] = "智力";
    t.LANG_STAT[4] = "攻击力";
    t.LANG_STAT[5] = "防御力";
    t.LANG_STAT[6] = "最大HP";
    t.LANG_STAT[7] = "最大MP";
    // The index jumps from 7 to 10; slots 8 and 9 are not set here.
    t.LANG_STAT[10] = "攻击速度";
    t.LANG_STAT[11] = "移动速度";
    t.LANG_STAT[12] = "暴击率";

    // Elements start at 1, unlike the states below, where slot 0 holds the normal state.
    t.LANG_ELEMENT[1] = "火";
    t.LANG_ELEMENT[2] = "水";
    t.LANG_ELEMENT[3] = "风";
    t.LANG_ELEMENT[4] = "土";
    t.LANG_ELEMENT[5] = "暗";
    t.LANG_ELEMENT[6] = "光";
    t.LANG_ELEMENT[7] = "???";

    t.LANG_STATE[0] = "正常";
    t.LANG_STATE[1] = "灼烧";
    t.LANG_STATE[2] = "冰冻";
    t.LANG_STATE[3] = "感电";
    t.LANG_STATE[4] = "中毒";
    t.LANG_STATE[5] = "诅咒";
    t.LANG_STATE[6] = "眩晕";

    t.LANG_EPIC_EFFECT[0] = "落雷";
    t.LANG_EPIC_EFFECT[1] = "霸体";
    t.LANG_EPIC_EFFECT[2] = "召唤怪物";
    t.LANG_EPIC_EFFECT[3] = "时间波动";

    t.LANG_PET_TYPE[0] = "攻击";
    t.LANG_PET_TYPE[1] = "防御";
    t.LANG_PET_TYPE[2] = "辅助";

    // Labels 22 and 23 open with the condition, as Chinese phrases it.
    t.LANG_ITEM_OPTION[16] = "技能MP消耗%%1";
    t.LANG_ITEM_OPTION[17] = "HP球回复量";
    t.LANG_ITEM_OPTION[18] = "MP球回复量";
    t.LANG_ITEM_OPTION[19] = "怪物金币掉落";
    t.LANG_ITEM_OPTION[20] = "怪物经验掉落";
    t.LANG_ITEM_OPTION[21] = "道具吸附";
    // Both markers must stay in the text: with 10% for %%1 and 落雷 for %%2 it reads 攻击时10%几率触发落雷.
    t.LANG_ITEM_OPTION[22] = "攻击时%%1几率触发%%2";
    t.LANG_ITEM_OPTION[23] = "受到攻击时%%1几率触发%%2";
    // The next label is at 42; nothing is set for 24 to 41.
    t.LANG_ITEM_OPTION[42] = "%%1特性Lv+%%2";
    t.LANG_ITEM_OPTION[43] = "%%1刻印";
    t.LANG_ITEM_OPTION[44] = "%%1属性影响（%%2）";
    t.LANG_ITEM_OPTION[45] = "硬直恢复率%%1";

    t.LANG_EASY_STRING[1] = "提升角色的攻击力。";
    t.LANG_EASY_STRING[3] = "提升角色的防御力。";
    t.LANG_EASY_STRING[4] = "元素之力";
    t.LANG_EASY_STRING[5] = "影响精灵召唤技能的元素之力。";

    t.LANG_CHAMP_OPTION[0] = "铁壁";
    t.LANG_CHAMP_OPTION[1] = "追击";
    t.LANG_CHAMP_OPTION[2] = "恢复";
    // The only champion label with a marker: 火 for %%1 gives 火属性.
    t.LANG_CHAMP_OPTION[3] = "%%1属性";
}

}  // namespace vm
