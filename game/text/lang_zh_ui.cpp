/*
 * Fills the Chinese interface texts: button captions, popup titles and questions, settings, act
 * and character labels, and some words that no screen shows. The entry point runs five helpers,
 * which are nearly all plain assignments. The popup helper is the exception, since it takes two
 * titles from fields filled earlier, one by the first helper and one by the item fill. Markers
 * such as %%1 stand for words put in later, and their numbers, not their place in the sentence,
 * say which word goes where.
 */
#include "game/text/lang_zh.h"

namespace vm {

namespace {

// Button captions stay at two to four characters so they fit the small
// row and popup buttons.
void buttons_and_words(__localize& t) {
    t.LANG_CONFIRM = "确认";
    t.LANG_YES = "是";
    t.LANG_NO = "否";
    t.LANG_BUY = "购买";
    // A measure word that follows a number, as in 9个.
    t.LANG_AMOUNT = "个";
    t.LANG_EQUIP = "装备";
    t.LANG_UNEQUIP = "卸下";
    t.LANG_SELECT = "选择";
    t.LANG_SELECTPOS = "可选择";
    t.LANG_SELECTIMP = "无法选择";
    t.LANG_GRADEUP = "强化";
    t.LANG_LEARN = "学习";
    t.LANG_UPGRADE = "升级";
    t.LANG_REVERT = "还原";
    t.LANG_STAT_CONFIRM = "确认属性";
    t.LANG_STAT_POINT = "属性点";
    t.LANG_CHANGE = "更换";
    // Ends in a full-width colon so that a value can follow, unlike LANG_INVENTORY, which is the
    // bare word.
    t.LANG_HAVEITEM = "背包：";
    t.LANG_LEVEL = "等级";
    t.LANG_LV = "Lv.";
    t.LANG_REQUIRES = "需要%%1";
    t.LANG_RETRY = "重试";
    t.LANG_EXIT = "退出";
    t.LANG_RESUME = "继续";
    t.LANG_START = "开始";
    t.LANG_TAKE = "领取";
    // Reads "already claimed", the state that follows 领取 in LANG_TAKE, rather than "completed".
    t.LANG_COMPLETE = "已领取";
    t.LANG_REWARD_HEAD = "全难度通关奖励";
    t.LANG_REWARD_DEC = "经验值、属性点";
    t.LANG_TOUCHSCREEN = "点击屏幕";
    t.LANG_TUTORIAL = "教程";
    t.LANG_QNA = "客服";
    t.LANG_SHOW_AGREEMENT = "用户协议";

    t.LANG_SETTING = "设置";
    t.LANG_ADVENTURE = "地图";
    t.LANG_CHARACTER = "角色";
    t.LANG_SKILL = "技能";
    t.LANG_INVENTORY = "背包";
    // The popup helper copies this word as a title, so it has to be set before that helper runs.
    t.LANG_SHOP = "商店";
    t.LANG_NEW_SHOP_ITEM = "新商品已上架！";
    t.LANG_ITEM_RELOCATION = "刷新商品";
    t.LANG_INVENTORY_EXPAND = "扩充背包";
    t.LANG_SELECT_CHAR = "选择角色";

    t.LANG_WARNING = "警告";
    t.LANG_ALLY_CALL = "冒险者前来助阵！";
    t.LANG_APPEARBOSS = "BOSS怪物出现！！";
    t.LANG_GET = "已获得";
    t.LANG_BUFF = "增益";
    t.LANG_UNLIMIT = "无限";
    t.LANG_AUTO_POTION = "已自动使用药水";
    t.LANG_CLEAR = "通关";
    t.LANG_STAGE = "关卡";
}

// The indices have gaps, such as 4 and 5 in the names or 4 and 5 in the descriptions. These slots
// are left as they were, and the numbers must not be closed up.
void popups(__localize& t) {
    t.LANG_POPUP_NAME[0] = "奖励";
    t.LANG_POPUP_NAME[1] = "购买";
    t.LANG_POPUP_NAME[2] = "错误";
    t.LANG_POPUP_NAME[3] = "需要%%1";
    t.LANG_POPUP_NAME[6] = "背包已满";
    t.LANG_POPUP_NAME[7] = "公告";
    t.LANG_POPUP_NAME[8] = "再次确认";
    t.LANG_POPUP_NAME[10] = "登出";
    t.LANG_POPUP_NAME[12] = "重置属性";
    t.LANG_POPUP_NAME[13] = "礼物";

    t.LANG_POPUP_DEC[0] = "发生网络错误。";
    t.LANG_POPUP_DEC[1] = "请稍后再试。";
    t.LANG_POPUP_DEC[2] = "宝石不足。";
    // With 金币 for %%1 the first line reads 金币不足。 and the question follows on the second.
    t.LANG_POPUP_DEC[3] = "%%1不足。#是否前往获取？";
    t.LANG_POPUP_DEC[6] = "背包已满。#请整理背包。";
    t.LANG_POPUP_DEC[9] = "物品已出售。";
    t.LANG_POPUP_DEC[10] = "药水最多只能持有%%1个，无法继续购买。";
    // The limit is a marker here, but tip 11 in the story file spells out 9 for potions, so a new
    // limit also means editing that tip.
    t.LANG_POPUP_DEC[14] = "购买成功。";
    // The item is %%1 and the price %%2, although the price comes first in the sentence: 铁剑 and
    // 100金币 give 是否花费100金币购买铁剑？ Swapping the numbers would offer to spend the sword.
    t.LANG_POPUP_DEC[15] = "是否花费%%2购买%%1？";
    t.LANG_POPUP_DEC[17] = "是否以%%2出售%%1？";
    t.LANG_POPUP_DEC[20] = "技能栏位";
    t.LANG_POPUP_DEC[21] = "已学会技能。";
    t.LANG_POPUP_DEC[22] = "是否花费%%1重置属性点？";
    t.LANG_POPUP_DEC[23] = "是否确认已分配的属性点？";
    t.LANG_POPUP_DEC[25] = "是否退出游戏？";
    t.LANG_POPUP_DEC[27] = "是否退出当前关卡？";
    t.LANG_POPUP_DEC[28] = "是否登出？";
    t.LANG_POPUP_DEC[29] = "是否注销游戏账号？";
    t.LANG_POPUP_DEC[30] = "活动已结束。";
    t.LANG_POPUP_DEC[34] = "邮箱为空。";
    t.LANG_POPUP_DEC[35] = "已收到礼物。";
    t.LANG_POPUP_DEC[36] = "请先选择物品。";
    t.LANG_POPUP_DEC[41] = "请稍候…";
    // LANG_TUTORIAL_MAP[5] and tip 7 in the story file spell out 简单, 普通 and 困难, so a renamed
    // difficulty has to be changed there too.
    t.LANG_POPUP_DEC[42] = "简单";
    t.LANG_POPUP_DEC[43] = "普通";
    t.LANG_POPUP_DEC[44] = "困难";
    t.LANG_POPUP_DEC[45] = "地狱";
    // This text and the next two begin with the time unit and need a number in front: 3 gives
    // 3天后到期. Slots 49 and 50 are complete on their own.
    t.LANG_POPUP_DEC[46] = "天后到期";
    t.LANG_POPUP_DEC[47] = "小时后到期";
    t.LANG_POPUP_DEC[48] = "分钟后到期";
    t.LANG_POPUP_DEC[49] = "已过期";
    t.LANG_POPUP_DEC[50] = "永久";
    // The 5 is plain text and has to match the number of slots an expansion adds; only the price
    // is a marker.
    t.LANG_POPUP_DEC[51] = "是否花费%%1将背包上限扩充5格？";
    t.LANG_POPUP_DEC[52] = "扩充";
    t.LANG_POPUP_DEC[53] = "背包已无法继续扩充。";
    t.LANG_POPUP_DEC[55] = "当前角色不满足该物品的装备条件，仍要购买吗？";

    t.LANG_POPUP_REWARD = "已获得关卡全难度通关奖励：经验值和属性点。";
    t.LANG_POPUP_ITEM_RELOCATION = "是否花费%%1刷新商品列表？";
    t.LANG_POPUP_CHAR_SELECT = "是否选择该角色？";
    t.LANG_POPUP_CHAR_SELECT_F = "其余角色可通过通关%%1获得，或使用金币购买。";
    t.LANG_POPUP_CHAR_BUY = "是否购买该角色？";
    t.LANG_POPUP_TUTORIAL = "是否开始教程？";
    t.LANG_POPUP_RUNE_LIMIT = "符文最多只能持有%%1个，无法继续购买。";
    // The potion and rune popups take their titles from the shop word and
    // the rune's name.
    t.LANG_POPUP_POTION_BUY = t.LANG_SHOP;
    // Takes the name as it is at this moment. lang_fill_zh runs the item fill first, so the slot
    // already holds 强化符文; in the opposite order the title would get whatever was there before.
    t.LANG_POPUP_RUNE_BUY = t.LANG_ITEM[50];

    t.LANG_REFINE[0] = "强化等级";
    // The item is %%1 and the rune %%2, so 铁剑 and 强化符文 give 是否使用强化符文强化铁剑？
    t.LANG_REFINE[1] = "是否使用%%2强化%%1？";
    t.LANG_REFINE[2] = "成功";
    t.LANG_REFINE[3] = "失败";
    t.LANG_REFINE[4] = "强化成功！";
    t.LANG_REFINE[5] = "强化失败。";

    // Two "#" marks make three lines: the advice, the question and the cost.
    t.LANG_SYS_REVIVE[0] = "换上更强的武器和防具再来挑战吧！#是否复活？#复活费用：%%1";
    t.LANG_SYS_RESULT[0] = "结算";
    t.LANG_SYS_RESULT[1] = "游戏时间";
    t.LANG_SYS_RESULT[2] = "总分";
    t.LANG_SYS_RESULT[3] = "通关经验";
}

void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "系统";
    t.LANG_OPTION_GAMEPLAY = "游戏";
    t.LANG_OPTION_LANGUAGE = "语言";
    t.LANG_OPTION_ETC = "其他";
    t.LANG_OPTION[0] = "音效";
    t.LANG_OPTION[1] = "音乐";
    t.LANG_OPTION[2] = "画面质量";
    t.LANG_OPTION[3] = "震动";
    t.LANG_OPTION[4] = "30帧模式";
    t.LANG_OPTION[5] = "攻击键切换";
    t.LANG_OPTION[6] = "自动连发";
    t.LANG_OPTION[7] = "蓝牙手柄";
    t.LANG_OPTION[8] = "自动使用HP药水";
    t.LANG_OPTION[9] = "自动使用MP药水";
    t.LANG_OPTION[10] = "跳帧";
    t.LANG_OPTION_UI_MOVE_SIZE = "移动UI大小";
    t.LANG_OPTION_UI_ITEM_SIZE = "道具UI大小";
    t.LANG_OPTION_UI_BATTLE_SIZE = "战斗UI大小";
    t.LANG_OPTION_LANGUAGE_INFO = "更改的语言将在重新启动游戏后生效。";

    // The number inside each text is its index plus one, from "1" in slot 0 to "9" in slot 8.
    // Moving a line to another slot means changing that number as well.
    t.LANG_PAD_INFO[0] = "1 - 移动与指令输入";
    t.LANG_PAD_INFO[1] = "2 - 攻击";
    t.LANG_PAD_INFO[2] = "3 - 跳跃";
    t.LANG_PAD_INFO[3] = "4 - 技能1";
    t.LANG_PAD_INFO[4] = "5 - 技能2";
    t.LANG_PAD_INFO[5] = "6 - HP药水";
    t.LANG_PAD_INFO[6] = "7 - MP药水";
    t.LANG_PAD_INFO[7] = "8 - 切换技能";
    t.LANG_PAD_INFO[8] = "9 - 技能3";
    t.LANG_PAD_BACKSTEP = "后撤步：↓ + 跳跃";
    t.LANG_PAD_BURST = "狂热：攻击 + 跳跃 + 切换技能";
    t.LANG_EVENT_NOTIFY = "公告";
}

// The act labels keep their English form in this table.
void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Act 1";
    t.LANG_ACT2 = "Act 2";
    t.LANG_ACT3 = "Act 3";
    t.LANG_ACT4 = "Act 4";
    t.LANG_ACT5 = "Act 5";
    // The label is put in for %%1, so LANG_ACT1 gives "Act 1 - 森林". The template does not hold the
    // act number, so each slot must be paired with the label of the same act: slot 1 with
    // LANG_ACT2, and so on.
    t.LANG_ACT[0] = "%%1 - 森林";
    t.LANG_ACT[1] = "%%1 - 沙漠";
    t.LANG_ACT[2] = "%%1 - 地牢";
    t.LANG_ACT[3] = "%%1 - 要塞";
    t.LANG_ACT[4] = "%%1 - 深渊";
    t.LANG_STAGE_NAME[0] = "哥布林部落";
    t.LANG_STAGE_NAME[1] = "灼热沙海";
    t.LANG_STAGE_NAME[2] = "遗忘地窟";
    t.LANG_STAGE_NAME[3] = "异端堡垒";
    t.LANG_STAGE_NAME[4] = "深渊之门";
    t.LANG_SP_STAGE[0] = "挑战模式";
    t.LANG_ADVENTURE_MODE = "冒险模式";
    t.LANG_MODE[0] = "防御模式";
    t.LANG_MODE[1] = "生存模式";
    // LANG_TOWER_MODE below holds the same words, so keep the two alike.
    t.LANG_MODE[2] = "爬塔模式";
    t.LANG_MODE_DEC[0] = "保护守护宝石不被敌人摧毁";
    t.LANG_MODE_DEC[1] = "击败沙漠怪物，坚持到最后！";
    t.LANG_MODE_DEC[2] = "击败每一层的怪物，向塔顶进发！";
    t.LANG_CUTSCENE_NEXT = "点击进入下一页。";
    t.LANG_CUTSCENE_START = "点击开始游戏。";

    t.LANG_CHAR_CLASS[0] = "魔剑士";
    t.LANG_CHAR_CLASS[1] = "女魔剑士";
    t.LANG_CHAR_CLASS[2] = "特殊职业";
    t.LANG_CHAR_TYPE[0] = "男";
    t.LANG_CHAR_TYPE[1] = "女";
    t.LANG_CHAR_TYPE[2] = "元素弓手";
    // There are two descriptions for three class labels: slot 1 speaks of 特殊职业, which is slot 2 of
    // LANG_CHAR_CLASS, so the class index cannot be used here directly.
    t.LANG_CHAR_CLASS_DEC[0] = "职业介绍：剑与魔法兼修的全能战士。";
    t.LANG_CHAR_CLASS_DEC[1] = "特殊职业依靠金币而非装备来提升实力。";
    // These follow the order of LANG_CHAR_NAME: 罗恩, 塞莉亚, 莉瑞尔.
    t.LANG_CHAR_DEC[0] = "以沉重的剑击和火、冰、雷之力近身作战。";
    t.LANG_CHAR_DEC[1] = "将迅捷的剑击与风、霜、光、火之术融为一体。";
    t.LANG_CHAR_DEC[2] = "从远处射箭，与元素精灵并肩作战。";
    // With "Act 2" for %%1 this reads 通关Act 2即可免费解锁。
    t.LANG_NEED_ACT_UNLOCK = "通关%%1即可免费解锁。";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    t.LANG_CANCEL = "取消";
    t.LANG_SELL = "出售";
    t.LANG_TREASURE_DETECT = "附近有宝箱！";
    t.LANG_LOGOUT = "登出";
    t.LANG_MONSTERSUMMON = "怪物被召唤出来了！";
    t.LANG_APPEARCHAMP = "精英怪物出现！！";
    t.LANG_EMPTY_ITEM[0] = "空";
    t.LANG_EMPTY_ITEM[1] = "没有物品。";
    t.LANG_POPUP_UNREGIST = "是否注销？";
    t.LANG_POPUP_TUTORIAL_FIRST = "是否先进行教程？";
    t.LANG_REWARD[0] = "奖励";
    t.LANG_NEED_LV = "等级不足";
    t.LANG_USER = "用户";
    t.LANG_WITHDRAW = "注销";
    t.LANG_INVITE = "邀请";
    t.LANG_MAILBOX = "邮箱";
    t.LANG_SHOW_EVENT = "活动";
    t.LANG_GROWTH = "成长";
    t.LANG_FEEDING = "喂养";
    t.LANG_NEW_STAT_GET = "获得了新的属性点！";
    t.LANG_MODE_CTOWER_POS = "位置";
    t.LANG_MODE_CTOWER_FLOOR = "层";
    t.LANG_CHANGE_EQUIP_CLASS = "更改装备职业";
    t.LANG_TOWER_MODE = "爬塔模式";
}

}  // namespace

// buttons_and_words must come before popups, which copies LANG_SHOP into the potion title. The
// last three helpers read nothing from the table and could run in any order.
void lang_fill_zh_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
