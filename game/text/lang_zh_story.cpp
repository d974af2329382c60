/*
 * Fills the tips, the tutorial captions and the cutscene narration of the Chinese table. Tips come
 * from a list by position, with a null entry holding the place of the one that a shared helper
 * builds. The tutorial and scene texts are assigned field by field. In these texts "#" breaks the
 * line and %%1 or %%2 marks a word to be put in, so both have to survive any rewording.
 */
#include "game/text/lang_zh.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// Fifteen tips, one sentence each on one line; tip 13 is built from its
// lead-in and the level cap.
constexpr const char* kTips[] = {
    "跳跃或后撤步可以取消基本攻击。",
    "身上泛着红光的怪物处于霸体状态，攻击无法使其硬直。",
    "攻击键可以挡下大部分敌方飞行道具。",
    "强化符文偶尔会从BOSS、精英怪物和奖励宝箱中掉落。",
    "地图中的某处偶尔会出现宝箱。",
    "短按跳跃键可以进行小跳。",
    "技能可以取消基本攻击。",
    "以简单、普通和困难难度通关关卡，可获得经验值和属性点。",
    "如果游戏运行不流畅，请在设置中开启30帧模式并降低画面质量。",
    "可以在设置中开启自动使用药水。",
    "狂热状态下可获得霸体、缩短技能冷却，并回复HP和MP。",
    "HP药水和MP药水最多各可携带9个。",
    "战斗中有时会有同伴加入，助你一臂之力。",
    nullptr,
    "可以在设置中更改语言。",
};

// The position in kTips is the tip index, which is why the list keeps a null entry at 13 instead
// of leaving that tip out.
void tips(__localize& t) {
    int i = 0;
    for (const char* tip : kTips) {
        // Assigning a null pointer to a string is undefined behaviour, so the placeholder must be
        // skipped.
        if (tip != nullptr) t.LANG_TIP[i] = tip;
        // Counts the null entry too. If this moved inside the condition, the language tip would
        // land in slot 13 instead of 14.
        ++i;
    }
    // The lead-in means "the highest character level is", so the number can follow it directly.
    lang_tip_13(t, "角色的最高等级为", "");
}

// Names put into a caption stand in 【】; the two templates put the word in
// bare. The act tutorial's button line is broken in two, as Chinese lays it.
void tutorials(__localize& t) {
    t.LANG_TUTORIAL_M_0 = "使用移动按钮移动角色。";
    t.LANG_TUTORIAL_M_1 = "连按两次移动按钮并按住即可奔跑。";
    t.LANG_TUTORIAL_M_2 = "按住跳跃按钮可以跳上高处。#轻点则是小跳。";
    t.LANG_TUTORIAL_M_3 = "使用移动和跳跃按钮通过这里。";
    t.LANG_TUTORIAL_M_4 = "奔跑中按跳跃键，远跳越过去。";
    t.LANG_TUTORIAL_M_5 = "跳跃即可登上木桥。#按住下方向键再跳跃就能下来。";
    t.LANG_TUTORIAL_M_6 = "使用攻击按钮击败敌人。";
    t.LANG_TUTORIAL_M_7 = "使用后撤步按钮躲避敌人的攻击。";
    t.LANG_TUTORIAL_M_8 = "技能按钮会消耗MP，发动更强力的攻击。";
    t.LANG_TUTORIAL_M_9 = "狂热槽蓄满后点击即可进入狂热状态，轻松击倒敌人。";
    // With 技能 for %%1 this reads 请选择技能, and with 武器 the next one reads 武器栏.
    t.LANG_TUTORIAL_MSGSELECT = "请选择%%1";
    t.LANG_TUTORIAL_MSGTAB = "%%1栏";

    t.LANG_TUTORIAL_MAP[0] = "欢迎来到Vesmire的世界！";
    t.LANG_TUTORIAL_MAP[1] = "在【%%1】菜单中，可以选择要进入的关卡并进行设置。";
    // Slot 2 is not assigned; the captions keep their own indices, so they must not be renumbered
    // to close such gaps.
    t.LANG_TUTORIAL_MAP[3] = "这里显示所选关卡的信息。#在此选择难度和关卡增益，然后开始挑战。";
    t.LANG_TUTORIAL_MAP[4] = "请选择【%%1】难度。";
    t.LANG_TUTORIAL_MAP[5] =
        "难度分为简单、普通和困难：难度越高，敌人越强，掉落和通关奖励也越丰厚。";
    t.LANG_TUTORIAL_MAP[6] = "以全部三种难度通关关卡，即可获得所示奖励。";
    t.LANG_TUTORIAL_MAP[7] = "伤害提升增益";
    t.LANG_TUTORIAL_MAP[8] = "关卡增益需花费金币购买。#效果持续到通关或角色死亡为止。";
    t.LANG_TUTORIAL_MAP[9] = "【%%1】教程完成！#点击开始按钮进入关卡。";

    // "Act 2" is spelled out here and in the captions below, not taken from LANG_ACT2, so a new
    // act label has to be changed in both places.
    t.LANG_TUTORIAL_ACTNMODE[0] = "Act 2和挑战模式已开放！";
    t.LANG_TUTORIAL_ACTNMODE[1] = "这些按钮用于选择章节，#开放的章节越多，按钮也越多。";
    t.LANG_TUTORIAL_ACTNMODE[3] = "这里是Act 2的关卡选择。#和Act 1一样，选择想要进入的关卡即可。";
    t.LANG_TUTORIAL_ACTNMODE[4] = "点击箭头按钮前往挑战模式。";
    t.LANG_TUTORIAL_ACTNMODE[5] = "挑战模式将考验你的极限，并提供更丰厚的奖励。";
    // The two adjacent literals join into one text, with the "#" between the sentences as its only
    // line break.
    t.LANG_TUTORIAL_ACTNMODE[7] =
        "在防御模式中，需要守住守护宝石，抵御来自四面八方的敌人。#"
        "坚持得越久，敌人越强，奖励也越丰厚。";
    t.LANG_TUTORIAL_ACTNMODE[8] = "Act 2与挑战模式教程完成！";

    // The 2 is plain text. If the points granted per level change, this sentence has to be edited
    // by hand.
    t.LANG_TUTORIAL_STAT[0] = "角色升级了！#每次升级都会提升最大HP，并获得2个属性点。";

    t.LANG_TUTORIAL_STATM[0] =
        "在【%%1】菜单中，可以查看已装备的物品和属性。#在这里可以切换角色并分配属性点。";
    // Same template as slot 3, so only the word put in tells the two apart: 力量 gives 提升【力量】。
    t.LANG_TUTORIAL_STATM[1] = "提升【%%1】。";
    t.LANG_TUTORIAL_STATM[2] = "在确认之前，可以用这个按钮收回已分配的点数。";
    t.LANG_TUTORIAL_STATM[3] = "提升【%%1】。";
    t.LANG_TUTORIAL_STATM[4] = "点击【%%1】应用已分配的点数。";
    // %%1 occurs twice, so both places must receive the same name.
    t.LANG_TUTORIAL_STATM[5] = "如需重新分配全部点数，需要付费使用【%%1】。#现在来试试【%%1】吧。";
    t.LANG_TUTORIAL_STATM[6] = "【%%1】教程完成！#请合理分配属性点，继续你的冒险吧。";

    t.LANG_TUTORIAL_SKILL[0] = "可以学习新技能了！";

    t.LANG_TUTORIAL_SKILLM[0] =
        "在【%%1】菜单中，可以将已学会的技能放入技能栏，也可以花费金币学习已达到等级要求的技能。";
    // The markers stand in reverse order, because Chinese names the button first: with 火球 for %%1
    // and 学习 for %%2 it reads 点击【学习】学习【火球】。
    t.LANG_TUTORIAL_SKILLM[2] = "点击【%%2】学习【%%1】。";
    t.LANG_TUTORIAL_SKILLM[3] = "已学会【%%1】！";
    t.LANG_TUTORIAL_SKILLM[4] =
        "【%%1】是通过指令输入施放的技能。#【%%2】技能不占用技能栏，也不消耗MP，但没有技能等级。";
    t.LANG_TUTORIAL_SKILLM[6] = "【%%1】技能始终生效，且为【%%2】：学习一次，所有角色通用。";
    t.LANG_TUTORIAL_SKILLM[8] = "【%%1】技能需放入技能栏使用，会消耗MP，每次使用后需要冷却。";
    t.LANG_TUTORIAL_SKILLM[9] = "【%%1】教程完成！";

    t.LANG_TUTORIAL_INVEN[0] =
        "这里是【%%1】菜单。#"
        "可以装备战斗中获得或在商店购买的物品，强化物品使其更强，并出售不需要的物品。";
    t.LANG_TUTORIAL_INVEN[2] = "【%%1】中存放提升角色攻击力的物品。";
    t.LANG_TUTORIAL_INVEN[4] = "【%%1】中存放提升角色防御力的物品。";
    t.LANG_TUTORIAL_INVEN[6] = "【%%1】中存放辅助角色的物品。";
    t.LANG_TUTORIAL_INVEN[8] = "【%%1】中显示角色剩余的消耗品。";
    // The shop caption in LANG_TUTORIAL_SHOP[11] has the same wording, so change the two together.
    t.LANG_TUTORIAL_INVEN[9] = "花费金币使用【%%1】，可以提升栏位上限。";
    t.LANG_TUTORIAL_INVEN[10] = "【%%1】教程完成！";

    t.LANG_TUTORIAL_SHOP[0] = "这里是【%%1】菜单。#可以购买让角色变强的物品。";
    // %%2 comes before %%1 here as well: 商店 for %%1 and 刷新商品 for %%2 give
    // 通关关卡或使用【刷新商品】时，【商店】的商品会刷新。
    t.LANG_TUTORIAL_SHOP[1] =
        "通关关卡或使用【%%2】时，【%%1】的商品会刷新。#稀有的强力物品会以低概率出现。";
    t.LANG_TUTORIAL_SHOP[3] = "【%%1】出售提升攻击力的物品。#更好的武器能让你更轻松地击败敌人。";
    t.LANG_TUTORIAL_SHOP[5] = "【%%1】出售提升防御力的物品。#更好的防具能让你在攻击下坚持更久。";
    t.LANG_TUTORIAL_SHOP[7] = "【%%1】出售战斗中实用的消耗品。";
    t.LANG_TUTORIAL_SHOP[9] = "【%%1】出售可随机获得装备和宠物的卷轴。#宠物只能通过卷轴获得。";
    t.LANG_TUTORIAL_SHOP[10] = "花费金币使用【%%1】，可以刷新商品列表。";
    t.LANG_TUTORIAL_SHOP[11] = "花费金币使用【%%1】，可以提升栏位上限。";
    t.LANG_TUTORIAL_SHOP[12] = "【%%1】教程完成！";
}

// Narration of the cutscene pages, character 0 (罗恩) then character 1
// (塞莉亚), scene by scene.
void scenes(__localize& t) {
    t.LANG_SCENE_A1_S_PC0_1 = "黄昏时分，流浪的魔剑士罗恩来到了一座宁静的森林小镇。";
    t.LANG_SCENE_A1_S_PC0_2 = "然而小镇正燃起熊熊大火，怪物们正将镇民一个个掳走。";
    t.LANG_SCENE_A1_S_PC0_3 = "哥布林从森林中蜂拥而出，嚎叫着冲进集市大肆破坏。";
    t.LANG_SCENE_A1_S_PC0_4 = "罗恩拔剑出鞘，将挡路的袭击者尽数斩倒。";
    t.LANG_SCENE_A1_S_PC0_5 = "残存的哥布林逃进了树林。#罗恩随即追了上去。";
    t.LANG_SCENE_A1_E_PC0_1 = "哥布林酋长倒下了，一张皱巴巴的地图从它腰间滑落。";
    t.LANG_SCENE_A1_E_PC0_2 = "地图上标记着森林远方、沙漠之中的某个地点。";
    t.LANG_SCENE_A1_E_PC0_3 = "标记旁边，有人写下了关于一件强大道具的记载。";
    t.LANG_SCENE_A2_E_PC0_1 = "被沙漠的霸主们一路追杀，罗恩逃进了地图所示的洞窟。";
    t.LANG_SCENE_A2_E_PC0_2 = "他向地底深处走去，黑暗在身后悄然合拢。";
    t.LANG_SCENE_A3_E_PC0_1 = "在地牢的最深处，罗恩发现了潜藏在宝藏背后的邪恶。";
    t.LANG_SCENE_A3_E_PC0_2 = "邪恶倒下之际，一扇巨大的门在他面前缓缓开启。";
    t.LANG_SCENE_A4_E_PC0_1 = "最后的战斗结束了，要塞重归沉寂。";
    t.LANG_SCENE_A4_E_PC0_2 = "在废墟之中，罗恩发现了一个烙印在石头上的魔法符文。";
    t.LANG_SCENE_A4_E_PC0_3 = "那是异端的印记，追猎远未结束。#罗恩收剑入鞘，继续前行。";

    // The two characters do not have matching page counts: act 1 opens with five pages for
    // character 0 and four for character 1, while act 2 ends with two and three. A page added for
    // one character does not call for one in the other set.
    t.LANG_SCENE_A1_S_PC1_1 = "年轻的女魔剑士塞莉亚来到一座森林小镇补充物资。";
    t.LANG_SCENE_A1_S_PC1_2 = "屋顶上浓烟滚滚——怪物已经占领了小镇。";
    t.LANG_SCENE_A1_S_PC1_3 = "她手持剑与魔法，在街巷中杀出一条血路。";
    t.LANG_SCENE_A1_S_PC1_4 = "怪物们逃进了森林。#塞莉亚循着它们的踪迹追了过去。";
    t.LANG_SCENE_A1_E_PC1_1 = "击败哥布林酋长后，塞莉亚发现它的爪中紧攥着一张地图。";
    t.LANG_SCENE_A1_E_PC1_2 = "地图上的标记穿过沙漠，指向一处隐秘的洞窟。";
    t.LANG_SCENE_A1_E_PC1_3 = "有人在那里写下了关于一件拥有可怕力量之物的记载。";
    t.LANG_SCENE_A2_E_PC1_1 = "沙暴与怪物从四面八方向塞莉亚逼来。";
    t.LANG_SCENE_A2_E_PC1_2 = "她逃进了地图上所标记的洞窟入口。";
    t.LANG_SCENE_A2_E_PC1_3 = "洞中的通道蜿蜒深入地底，通往宝藏所在之处。";
    t.LANG_SCENE_A3_E_PC1_1 = "宝藏不过是诱饵，布下它的是远比怪物古老的邪恶。";
    t.LANG_SCENE_A3_E_PC1_2 = "塞莉亚击倒守护者的那一刻，一扇封印之门在她面前缓缓开启。";
    t.LANG_SCENE_A4_E_PC1_1 = "最终决战过后，要塞陷入一片寂静。";
    t.LANG_SCENE_A4_E_PC1_2 = "在要塞最深处的大厅里，塞莉亚发现了异端的魔法符文。";
    t.LANG_SCENE_A4_E_PC1_3 = "绘下它的人依然逍遥在外。#塞莉亚举起长剑，再次踏上旅途。";
}

}  // namespace

// The assignments in the three helpers go to separate groups of fields and read nothing back, so
// their order is free.
void lang_fill_zh_story(__localize& t) {
    tips(t);
    tutorials(t);
    scenes(t);
}

}  // namespace vm
