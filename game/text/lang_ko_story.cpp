/*
 * Writes the longer Korean texts into the language table: the ticker tips, the tutorial captions
 * and the cutscene narration. The public function at the end calls one local function for each of
 * the three. Tips come from a list whose positions are the tip numbers, with one of them built
 * from the level cap, while captions and narration are assigned entry by entry. Captions take
 * inserted words through %%1 and %%2; the narration has no placeholders and spells its names out.
 */
#include "game/text/lang_ko.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// One sentence each, no line break: the ticker shows a tip on one line.
// Tip 13 is built from its lead-in, the level cap and its closing.
constexpr const char* kTips[] = {
    "점프나 백스텝으로 기본 공격을 캔슬할 수 있습니다.",
    "붉게 빛나는 몬스터는 슈퍼 아머 상태라서 공격을 받아도 경직되지 않습니다.",
    "공격 버튼으로 적의 투사체를 대부분 막아 낼 수 있습니다.",
    "강화 룬돌은 보스, 챔피언, 보상 상자에서 낮은 확률로 얻을 수 있습니다.",
    "맵 어딘가에 낮은 확률로 보물 상자가 나타납니다.",
    "점프 키를 짧게 누르면 낮게 점프합니다.",
    "스킬로 기본 공격을 캔슬할 수 있습니다.",
    "스테이지를 쉬움, 보통, 어려움 난이도로 모두 클리어하면 경험치와 스탯 포인트를 얻습니다.",
    "게임이 느리게 실행되면 설정에서 30프레임 모드를 켜고 그래픽 품질을 낮춰 보세요.",
    "포션 자동 사용은 설정에서 켤 수 있습니다.",
    "피버 상태에서는 슈퍼 아머가 적용되고 쿨타임이 빨라지며 HP와 MP가 회복됩니다.",
    "HP 포션과 MP 포션은 각각 최대 9개까지 가지고 다닐 수 있습니다.",
    "가끔 동료 모험가가 전투에 합류해 도와줍니다.",
    nullptr,
    "언어는 설정에서 변경할 수 있습니다.",
    "설치된 게임을 삭제하면 모든 게임 데이터가 사라집니다.",
    "게임패드는 설정에서 켜고 끌 수 있습니다.",
    "캐릭터를 변경한 뒤에는 상점 왼쪽 아래의 버튼으로 상점 목록을 갱신해 보세요.",
};

// The list holds tips 0 to 17, so 17 is the highest tip number of this table. A tip added at the
// end raises that number.
void tips(__localize& t) {
    int i = 0;
    for (const char* tip : kTips) {
        // The null at place 13 is skipped but still counted, which keeps the tips after it on
        // their own numbers: the language tip lands on 14.
        if (tip != nullptr) t.LANG_TIP[i] = tip;
        ++i;
    }
    // With the cap at 80 this gives "캐릭터의 최고 레벨은 80입니다." The lead-in ends in a space and the
    // closing starts without one, because the ending attaches to the number.
    lang_tip_13(t, "캐릭터의 최고 레벨은 ", "입니다.");
}

// Names put into a caption stand in single quotes and are followed by a
// noun ("메뉴", "버튼", "스탯") or a particle that fits any word, so the
// caption reads right whatever the name ends with. The select template
// takes the word with its object particle already appended.
void tutorials(__localize& t) {
    t.LANG_TUTORIAL_M_0 = "이동 버튼으로 캐릭터를 움직이세요.";
    t.LANG_TUTORIAL_M_1 = "이동 버튼을 빠르게 두 번 누르고 유지하면 달립니다.";
    t.LANG_TUTORIAL_M_2 =
        "점프 버튼을 길게 누르면 높은 곳으로 뛰어오릅니다.#짧게 누르면 낮게 점프합니다.";
    t.LANG_TUTORIAL_M_3 = "이동 버튼과 점프 버튼으로 이곳을 지나가세요.";
    t.LANG_TUTORIAL_M_4 = "달리는 중에 점프하면 멀리 뛰어 건널 수 있습니다.";
    t.LANG_TUTORIAL_M_5 =
        "점프해서 통나무 다리 위로 올라가세요.#내려갈 때는 아래 버튼을 누른 뒤 점프하세요.";
    t.LANG_TUTORIAL_M_6 = "공격 버튼으로 적을 쓰러뜨리세요.";
    t.LANG_TUTORIAL_M_7 = "백스텝 버튼으로 적의 공격을 피하세요.";
    t.LANG_TUTORIAL_M_8 = "스킬 버튼을 누르면 MP를 소모해 강력한 공격을 펼칩니다.";
    // The first literal ends in a space that the joined sentence needs; without it two words would
    // run together. The other captions split in mid-sentence rely on the same thing.
    t.LANG_TUTORIAL_M_9 =
        "피버 게이지가 가득 차면 게이지를 터치하세요. 피버 상태가 되면 적을 쉽게 쓰러뜨릴 수 "
        "있습니다.";
    // The inserted word brings 을 or 를 with it, depending on its last sound: 무기 gives "무기를 선택하세요",
    // 펫 gives "펫을 선택하세요". The tab caption below takes the bare word, as in "무기 탭".
    t.LANG_TUTORIAL_MSGSELECT = "%%1 선택하세요";
    t.LANG_TUTORIAL_MSGTAB = "%%1 탭";

    t.LANG_TUTORIAL_MAP[0] = "베스미르의 세계에 오신 것을 환영합니다!";
    t.LANG_TUTORIAL_MAP[1] = "'%%1' 메뉴에서는 입장할 스테이지와 설정을 선택합니다.";
    // Entry 2 gets no text here, and the other tutorial arrays have similar gaps. The numbers
    // identify the captions, so they must not be closed up.
    t.LANG_TUTORIAL_MAP[3] =
        "선택한 스테이지의 정보가 이곳에 표시됩니다.#"
        "여기서 난이도와 스테이지 부스트를 고른 뒤 시작하세요.";
    t.LANG_TUTORIAL_MAP[4] = "'%%1' 난이도를 선택하세요.";
    t.LANG_TUTORIAL_MAP[5] =
        "난이도는 쉬움, 보통, 어려움이 있으며, 어려울수록 적이 강해지는 대신 드롭과 클리어 "
        "보상이 커집니다.";
    t.LANG_TUTORIAL_MAP[6] = "한 스테이지를 세 난이도로 모두 클리어하면 표시된 보상을 받습니다.";
    t.LANG_TUTORIAL_MAP[7] = "데미지 증가 부스트";
    t.LANG_TUTORIAL_MAP[8] =
        "스테이지 부스트는 골드로 구매합니다.#"
        "스테이지를 클리어하거나 캐릭터가 쓰러질 때까지 유지됩니다.";
    t.LANG_TUTORIAL_MAP[9] = "'%%1' 튜토리얼 완료!#시작 버튼을 눌러 스테이지를 시작하세요.";

    // The act number is fixed in the text, and so is the particle that follows it. 와 suits 2, read
    // 이, while the caption for entry 3 has 과 after 1, read 일. Another number may need the other
    // form.
    t.LANG_TUTORIAL_ACTNMODE[0] = "Act 2와 도전 모드가 열렸습니다!";
    t.LANG_TUTORIAL_ACTNMODE[1] =
        "이 버튼으로 액트를 선택합니다.#액트가 더 열리면 버튼도 늘어납니다.";
    t.LANG_TUTORIAL_ACTNMODE[3] =
        "Act 2의 스테이지 선택 화면입니다.#Act 1과 마찬가지로 입장할 스테이지를 선택하세요.";
    t.LANG_TUTORIAL_ACTNMODE[4] = "화살표 버튼을 눌러 도전 모드로 이동하세요.";
    t.LANG_TUTORIAL_ACTNMODE[5] = "도전 모드에서는 한계에 도전해 더 큰 보상을 얻을 수 있습니다.";
    t.LANG_TUTORIAL_ACTNMODE[7] =
        "디펜스 모드에서는 사방에서 몰려오는 적들로부터 수호 보석을 지켜야 합니다.#"
        "오래 버틸수록 적이 강해지고 보상도 커집니다.";
    t.LANG_TUTORIAL_ACTNMODE[8] = "Act 2와 도전 모드 튜토리얼 완료!";

    // The 2 stat points for a level are written into the sentence, so a change to that amount has
    // to be made here by hand.
    t.LANG_TUTORIAL_STAT[0] =
        "캐릭터의 레벨이 올랐습니다!#"
        "레벨이 오를 때마다 최대 HP가 늘어나고 분배할 수 있는 스탯 포인트 2개를 얻습니다.";

    t.LANG_TUTORIAL_STATM[0] =
        "'%%1' 메뉴에서는 장착한 아이템과 스탯을 확인할 수 있습니다.#"
        "이곳에서 캐릭터를 변경하고 스탯 포인트를 분배합니다.";
    t.LANG_TUTORIAL_STATM[1] = "'%%1' 스탯을 올리세요.";
    t.LANG_TUTORIAL_STATM[2] = "확정하기 전까지는 이 버튼으로 분배한 포인트를 되돌릴 수 있습니다.";
    // Word for word the same as entry 1. Both are needed, as each index is looked up on its own.
    t.LANG_TUTORIAL_STATM[3] = "'%%1' 스탯을 올리세요.";
    t.LANG_TUTORIAL_STATM[4] = "'%%1' 버튼을 눌러 분배한 포인트를 적용하세요.";
    // %%1 stands in both sentences, so filling in the first one alone would leave a bare mark on
    // screen.
    t.LANG_TUTORIAL_STATM[5] =
        "포인트를 처음부터 다시 분배하려면 유료인 '%%1' 기능이 필요합니다.#"
        "이제 '%%1' 기능을 직접 사용해 보세요.";
    t.LANG_TUTORIAL_STATM[6] =
        "'%%1' 튜토리얼 완료!#스탯 포인트를 현명하게 분배하며 모험을 이어 가세요.";

    t.LANG_TUTORIAL_SKILL[0] = "새로운 스킬을 배울 수 있습니다!";

    t.LANG_TUTORIAL_SKILLM[0] =
        "'%%1' 메뉴에서는 배운 스킬을 스킬 슬롯에 배치하고, 레벨 조건을 충족한 스킬을 골드로 "
        "배울 수 있습니다.";
    // The marks go by number, not by place: %%2, the button, comes first because Korean word order
    // wants it there, and %%1 is the skill.
    t.LANG_TUTORIAL_SKILLM[2] = "'%%2' 버튼을 선택해 '%%1' 스킬을 배우세요.";
    t.LANG_TUTORIAL_SKILLM[3] = "'%%1' 스킬을 배웠습니다!";
    // %%1 is a single skill and %%2 the kind it belongs to. Entry 6 uses the two marks the same
    // way.
    t.LANG_TUTORIAL_SKILLM[4] =
        "'%%1' 스킬은 커맨드 입력으로 사용하는 스킬입니다.#"
        "'%%2' 스킬은 스킬 슬롯과 MP가 필요 없지만, 스킬 레벨이 없습니다.";
    t.LANG_TUTORIAL_SKILLM[6] =
        "'%%1' 스킬은 항상 효과가 적용되며, '%%2' 스킬이라 한 번 배우면 모든 캐릭터가 "
        "사용합니다.";
    t.LANG_TUTORIAL_SKILLM[8] =
        "'%%1' 스킬은 스킬 슬롯에 장착해 사용하며, 사용할 때마다 MP를 소모하고 쿨타임이 "
        "적용됩니다.";
    t.LANG_TUTORIAL_SKILLM[9] = "'%%1' 튜토리얼 완료!";

    t.LANG_TUTORIAL_INVEN[0] =
        "'%%1' 메뉴입니다.#"
        "전투에서 얻거나 상점에서 구매한 아이템을 장착하고, 강화해서 더 강하게 만들고, 필요 "
        "없는 아이템은 판매할 수 있습니다.";
    // 에는, and 에서는 in entry 8, have one form after any word, so no choice of particle is needed for
    // the inserted tab name.
    t.LANG_TUTORIAL_INVEN[2] = "'%%1'에는 캐릭터의 공격력을 올려 주는 아이템이 있습니다.";
    t.LANG_TUTORIAL_INVEN[4] = "'%%1'에는 캐릭터의 방어력을 올려 주는 아이템이 있습니다.";
    t.LANG_TUTORIAL_INVEN[6] = "'%%1'에는 캐릭터를 지원하는 아이템이 있습니다.";
    t.LANG_TUTORIAL_INVEN[8] = "'%%1'에서는 캐릭터에게 남은 소모품을 확인할 수 있습니다.";
    t.LANG_TUTORIAL_INVEN[9] = "'%%1' 버튼으로 골드를 사용해 최대 슬롯 수를 늘릴 수 있습니다.";
    t.LANG_TUTORIAL_INVEN[10] = "'%%1' 튜토리얼 완료!";

    t.LANG_TUTORIAL_SHOP[0] =
        "'%%1' 메뉴입니다.#캐릭터를 강하게 만들어 줄 아이템을 구매할 수 있습니다.";
    t.LANG_TUTORIAL_SHOP[1] =
        "'%%1'의 상품은 스테이지를 클리어하거나 '%%2' 기능을 사용하면 새로 바뀝니다.#"
        "낮은 확률로 강력한 희귀 아이템이 등장합니다.";
    t.LANG_TUTORIAL_SHOP[3] =
        "'%%1' 탭에서는 공격력을 올려 주는 아이템을 판매합니다.#"
        "더 좋은 무기가 있으면 적을 더 쉽게 쓰러뜨릴 수 있습니다.";
    t.LANG_TUTORIAL_SHOP[5] =
        "'%%1' 탭에서는 방어력을 올려 주는 아이템을 판매합니다.#"
        "더 좋은 방어구가 있으면 공격을 더 오래 버틸 수 있습니다.";
    t.LANG_TUTORIAL_SHOP[7] = "'%%1' 탭에서는 전투에 유용한 소모품을 판매합니다.";
    t.LANG_TUTORIAL_SHOP[9] =
        "'%%1' 탭에서는 장비와 펫을 무작위로 얻는 스크롤을 판매합니다.#"
        "펫은 스크롤로만 얻을 수 있습니다.";
    t.LANG_TUTORIAL_SHOP[10] = "'%%1' 버튼으로 골드를 사용해 아이템 목록을 갱신할 수 있습니다.";
    // The same sentence as entry 9 of the inventory captions; reword the two together.
    t.LANG_TUTORIAL_SHOP[11] = "'%%1' 버튼으로 골드를 사용해 최대 슬롯 수를 늘릴 수 있습니다.";
    t.LANG_TUTORIAL_SHOP[12] = "'%%1' 튜토리얼 완료!";
}

// Narration of the cutscene pages, character 0 (로완) then character 1
// (셀리아), scene by scene, in the plain narrative past.
void scenes(__localize& t) {
    // The names are written out because their particles depend on them: 로완은 ends in a consonant
    // before 은, 셀리아는 in a vowel before 는. A new name may need other particles throughout its
    // pages.
    t.LANG_SCENE_A1_S_PC0_1 = "떠돌이 마검사 로완은 해 질 무렵 고요한 숲속 마을에 다다랐다.";
    t.LANG_SCENE_A1_S_PC0_2 = "그러나 마을은 불타고 있었고, 몬스터들이 사람들을 끌고 가고 있었다.";
    t.LANG_SCENE_A1_S_PC0_3 = "숲에서 쏟아져 나온 고블린들이 울부짖으며 시장을 휩쓸었다.";
    t.LANG_SCENE_A1_S_PC0_4 = "로완은 검을 뽑아 앞을 가로막는 약탈자들을 모조리 베어 넘겼다.";
    t.LANG_SCENE_A1_S_PC0_5 = "살아남은 고블린들은 숲속으로 달아났다.#로완은 그 뒤를 쫓았다.";
    t.LANG_SCENE_A1_E_PC0_1 = "고블린 족장이 쓰러지자, 그 허리춤에서 구겨진 지도 한 장이 떨어졌다.";
    t.LANG_SCENE_A1_E_PC0_2 = "지도에는 숲 너머 멀리 떨어진 사막의 한 장소가 표시되어 있었다.";
    t.LANG_SCENE_A1_E_PC0_3 = "표시 옆에는 누군가가 강대한 힘을 지닌 물건에 대해 적어 두었다.";
    t.LANG_SCENE_A2_E_PC0_1 = "사막의 지배자들에게 쫓기던 로완은 지도에 표시된 동굴로 몸을 피했다.";
    t.LANG_SCENE_A2_E_PC0_2 = "깊은 곳으로 내려갈수록 등 뒤로 어둠이 짙게 내려앉았다.";
    t.LANG_SCENE_A3_E_PC0_1 = "던전의 가장 깊은 곳에서, 로완은 보물 뒤에 도사린 악을 마주했다.";
    t.LANG_SCENE_A3_E_PC0_2 = "악이 쓰러지자, 그의 앞에 거대한 문이 열렸다.";
    t.LANG_SCENE_A4_E_PC0_1 = "마지막 전투가 끝나고, 요새에는 정적이 내려앉았다.";
    t.LANG_SCENE_A4_E_PC0_2 = "폐허 속에서 로완은 돌에 새겨진 마법 문양을 발견했다.";
    t.LANG_SCENE_A4_E_PC0_3 =
        "그것은 이단자의 표식이었고, 추적은 아직 끝나지 않았다.#로완은 검을 거두고 다시 길을 "
        "나섰다.";

    // The two characters do not have matching pages: this opening has four against five for the
    // first character, and the second act's scene has three against two. A page cannot be
    // translated or moved by its number alone.
    t.LANG_SCENE_A1_S_PC1_1 = "젊은 마검사 셀리아는 보급품을 구하러 숲속 마을을 찾았다.";
    t.LANG_SCENE_A1_S_PC1_2 = "지붕 위로 연기가 피어올랐다. 몬스터들이 마을을 덮친 것이다.";
    t.LANG_SCENE_A1_S_PC1_3 = "셀리아는 검과 마법으로 거리를 헤치며 싸워 나갔다.";
    t.LANG_SCENE_A1_S_PC1_4 = "몬스터들은 숲속으로 달아났다.#셀리아는 그 흔적을 뒤쫓았다.";
    t.LANG_SCENE_A1_E_PC1_1 =
        "고블린 족장을 쓰러뜨린 셀리아는 그 발톱에 쥐여 있던 지도를 발견했다.";
    t.LANG_SCENE_A1_E_PC1_2 = "지도의 표시는 사막 너머의 숨겨진 동굴을 가리키고 있었다.";
    t.LANG_SCENE_A1_E_PC1_3 = "그곳에는 누군가가 무시무시한 힘을 지닌 물건에 대해 적어 두었다.";
    t.LANG_SCENE_A2_E_PC1_1 = "모래 폭풍과 몬스터들이 사방에서 셀리아를 몰아붙였다.";
    t.LANG_SCENE_A2_E_PC1_2 = "셀리아는 지도에 표시된 동굴 입구로 몸을 피했다.";
    t.LANG_SCENE_A2_E_PC1_3 = "동굴의 통로는 보물을 향해 땅속 깊이 이어져 있었다.";
    t.LANG_SCENE_A3_E_PC1_1 = "보물은 미끼였다. 몬스터보다 훨씬 오래된 악이 놓은 덫이었다.";
    t.LANG_SCENE_A3_E_PC1_2 = "셀리아가 그 수호자를 쓰러뜨리자, 봉인된 문이 그녀 앞에서 열렸다.";
    t.LANG_SCENE_A4_E_PC1_1 = "마지막 전투가 끝나고, 요새는 고요해졌다.";
    t.LANG_SCENE_A4_E_PC1_2 = "요새의 가장 깊은 방에서 셀리아는 이단자의 마법 문양을 발견했다.";
    t.LANG_SCENE_A4_E_PC1_3 =
        "그것을 그린 자는 아직 어딘가에 있다.#셀리아는 검을 치켜들고 다시 길을 떠났다.";
}

}  // namespace

// The three parts write separate entries and read nothing back from the table, so their order does
// not matter.
void lang_fill_ko_story(__localize& t) {
    tips(t);
    tutorials(t);
    scenes(t);
}

}  // namespace vm
