/*
 * Writes the Korean names and descriptions of items and monsters into the language table, along
 * with the words for stats, elements, states and item options. The long lists are constant tables
 * that the one public function copies in with three loops; the short ones are assigned directly.
 * Monsters are numbered by their position in the list, items by a number stored beside the text.
 * Other Korean texts insert or repeat many of these words, so a changed ending can affect the
 * grammar elsewhere.
 */
#include "game/text/lang_ko.h"

namespace vm {

namespace {

// Pairs a text with its entry number, because item numbers are sparse: they jump from 108 to 10000
// and end at 30009.
struct Indexed final {
    int index;
    const char* text;
};

// Monster names by entry, in the same act order as the English table.
constexpr const char* kMonsters[] = {
    "고블린",         // 0
    "고블린 전사",    // 1
    "고블린 궁수",    // 2
    "숲 멧돼지",      // 3
    "버섯 오우거",    // 4
    "고블린 주술사",  // 5
    "고블린 대장",    // 6
    "고블린 족장",    // 7
    "모래 고블린",    // 8
    "사막 전갈",      // 9
    "샌드웜",         // 10
    "선인장 악마",    // 11
    "먼지 박쥐",      // 12
    "미라 경비병",    // 13
    "사막 군주",      // 14
    "모래의 파라오",  // 15
    "해골 병사",      // 16
    "동굴 박쥐",      // 17
    "던전 슬라임",    // 18
    "해골 마법사",    // 19
    "스톤 골렘",      // 20
    "구울",           // 21
    "데스 나이트",    // 22
    "리치 사제",      // 23
    "요새 경비병",    // 24
    "화염술사",       // 25
    "드릴 포탑",      // 26
    "이단 신도",      // 27
    "강철 사냥개",    // 28
    "암흑 성기사",    // 29
    "이단 사령관",    // 30
    "이단 대사제",    // 31
    "고블린 경비병",  // 32
    "고블린 사수",    // 33
    "수호 보석",      // 34
    "그림자 망령",    // 35
    "고대 수호자",    // 36
};

// The enchant rune is a rune stone ("룬돌"): the enchant question appends
// "로" after the rune's name, which reads right only after a final ㄹ.
constexpr Indexed kItems[] = {
    {1, "HP 포션"},
    {2, "MP 포션"},
    {5, "파괴의 포션"},
    {6, "보호의 포션"},
    {7, "경험치 포션"},
    {8, "모험가 소환 스크롤"},
    {50, "강화 룬돌"},
    {100, "무기 랜덤 스크롤"},
    {101, "방어구 랜덤 스크롤"},
    {102, "펫 랜덤 스크롤"},
    {103, "이벤트 랜덤 스크롤"},
    {106, "프리미엄 무기 랜덤 스크롤"},
    {107, "프리미엄 방어구 랜덤 스크롤"},
    {108, "프리미엄 펫 랜덤 스크롤"},
    {10000, "철검"},
    {10001, "강철검"},
    {10002, "폭풍을 부르는 검"},
    {10003, "사막의 시미터"},
    {10004, "태양으로 벼린 검"},
    {10005, "불굴의 대검"},
    {10006, "본 클리버"},
    {10007, "룬 브로드소드"},
    {10008, "군단의 검"},
    {10009, "요새의 롱소드"},
    {10010, "템플러 소드"},
    {10011, "크로노 엣지"},
    {10100, "떡갈나무 레이피어"},
    {10101, "은빛 레이피어"},
    {10102, "스파크 세이버"},
    {10103, "지하묘지 레이피어"},
    {10104, "달의 세이버"},
    {10105, "발키리 세이버"},
    {10106, "기사의 레이피어"},
    {10107, "별의 세이버"},
    {10108, "소환사의 세이버"},
    {10109, "모래의 레이피어"},
    {10110, "신기루 세이버"},
    {10111, "세월의 세이버"},
    {20000, "가죽 갑옷"},
    {20001, "레인저 메일"},
    {20002, "뇌격 수호 갑옷"},
    {20003, "사막의 코트"},
    {20004, "비늘 갑옷"},
    {20005, "성채 판금 갑옷"},
    {20006, "뼈 갑옷"},
    {20007, "그림자 판금 갑옷"},
    {20008, "소환사의 예복"},
    {20009, "요새 판금 갑옷"},
    {20010, "템플러 갑옷"},
    {20011, "영원의 갑옷"},
    {30000, "전투 요정"},
    {30001, "방어 요정"},
    {30002, "지원 요정"},
    {30003, "화염 드래곤"},
    {30004, "캡틴 고래"},
    {30005, "로열 그리핀"},
    {30006, "대지 거북"},
    {30007, "밤고양이"},
    {30008, "신성한 양"},
    {30009, "하모닉 페어리콘"},
};

// Shown on one line in the lists; the boosts' messages put " 버프(...)" or
// "(...)" straight after 5 to 8.
constexpr Indexed kItemDescriptions[] = {
    {1, "최대 HP의 30%를 회복합니다."},
    {2, "최대 MP의 30%를 회복합니다."},
    {5, "데미지 50% 증가"},
    {6, "방어력 50% 증가"},
    {7, "몬스터 경험치 증가"},
    {8, "모험가 소환 확률 100%"},
    {50, "장비를 강화할 때 이 룬돌을 소모합니다."},
    {100, "무기를 무작위로 얻습니다. 낮은 확률로 에픽 무기가 나옵니다."},
    {101, "방어구를 무작위로 얻습니다. 낮은 확률로 에픽 방어구가 나옵니다."},
    {102, "펫을 무작위로 얻습니다. 낮은 확률로 에픽 펫이 나옵니다."},
    {103, "종류에 상관없이 장비를 무작위로 얻습니다. 낮은 확률로 희귀 아이템이 나옵니다."},
    {106, "레어 등급 이상의 무기를 얻으며, 높은 확률로 에픽 무기가 나옵니다."},
    {107, "레어 등급 이상의 방어구를 얻으며, 높은 확률로 에픽 방어구가 나옵니다."},
    {108, "레어 등급 이상의 펫을 얻으며, 높은 확률로 에픽 펫이 나옵니다."},
};

}  // namespace

void lang_fill_ko_items(__localize& t) {
    t.LANG_SYS_ITEM[0] = "무기";
    t.LANG_SYS_ITEM[1] = "방어구";
    t.LANG_SYS_ITEM[2] = "펫";
    t.LANG_SYS_ITEM[3] = "소모품";
    t.LANG_SYS_ITEM[4] = "스크롤";

    // The cutscene narration spells out the first two names with their particles attached, so
    // renaming 로완 or 셀리아 here means rewriting those pages too.
    t.LANG_CHAR_NAME[0] = "로완";
    t.LANG_CHAR_NAME[1] = "셀리아";
    t.LANG_CHAR_NAME[2] = "리라엘";

    t.LANG_BOSS = "보스";
    t.LANG_CHAMP = "챔피언";

    int monster = 0;
    // The position in the list is the entry number, and the numbers noted beside the names are not
    // checked. A name inserted in the middle would move the later ones onto the wrong monsters.
    for (const char* name : kMonsters) t.LANG_MONSTER[monster++] = name;
    for (const auto& item : kItems) t.LANG_ITEM[item.index] = item.text;
    // The descriptions cover the same fourteen numbers as the items below 10000. Equipment and
    // pets, from 10000 up, get a name but no description here.
    for (const auto& item : kItemDescriptions) t.LANG_ITEM_DEC[item.index] = item.text;

    t.LANG_COST[0] = "골드";
    t.LANG_COST[1] = "검";
    t.LANG_COST[2] = "보석";
    t.LANG_COST[3] = "우정 포인트";

    t.LANG_STAT[0] = "힘";
    t.LANG_STAT[1] = "체력";
    t.LANG_STAT[2] = "민첩";
    t.LANG_STAT[3] = "지능";
    t.LANG_STAT[4] = "공격력";
    t.LANG_STAT[5] = "방어력";
    t.LANG_STAT[6] = "최대 HP";
    t.LANG_STAT[7] = "최대 MP";
    // Entries 8 and 9 get no text here. Closing the gap would move the last three labels onto
    // other stats.
    t.LANG_STAT[10] = "공격 속도";
    t.LANG_STAT[11] = "이동 속도";
    t.LANG_STAT[12] = "치명타 확률";

    // Numbering starts at 1, since element 0 has no name and the check for unwritten entries
    // leaves it out.
    t.LANG_ELEMENT[1] = "화염";
    t.LANG_ELEMENT[2] = "물";
    t.LANG_ELEMENT[3] = "바람";
    t.LANG_ELEMENT[4] = "대지";
    t.LANG_ELEMENT[5] = "암흑";
    t.LANG_ELEMENT[6] = "빛";
    // The question marks are the text itself, so this entry counts as written.
    t.LANG_ELEMENT[7] = "???";

    t.LANG_STATE[0] = "정상";
    t.LANG_STATE[1] = "화상";
    t.LANG_STATE[2] = "빙결";
    t.LANG_STATE[3] = "감전";
    t.LANG_STATE[4] = "중독";
    t.LANG_STATE[5] = "저주";
    t.LANG_STATE[6] = "기절";

    t.LANG_EPIC_EFFECT[0] = "번개";
    t.LANG_EPIC_EFFECT[1] = "슈퍼 아머";
    t.LANG_EPIC_EFFECT[2] = "몬스터 소환";
    t.LANG_EPIC_EFFECT[3] = "타임 웨이브";

    t.LANG_PET_TYPE[0] = "공격";
    t.LANG_PET_TYPE[1] = "방어";
    t.LANG_PET_TYPE[2] = "지원";

    // Labels 22 and 23 open with the condition, as Korean puts it first.
    t.LANG_ITEM_OPTION[16] = "스킬 MP 소모량 %%1";
    // Options 3 to 15 are not written here because they are built from the stat words above; a
    // change to a stat word shows up in them as well.
    t.LANG_ITEM_OPTION[17] = "HP 오브 회복량";
    t.LANG_ITEM_OPTION[18] = "MP 오브 회복량";
    t.LANG_ITEM_OPTION[19] = "몬스터 골드 드롭";
    t.LANG_ITEM_OPTION[20] = "몬스터 경험치 드롭";
    t.LANG_ITEM_OPTION[21] = "아이템 자석";
    // The chance comes first and the effect last: with 5% and 화상 inserted this reads "공격 시 5% 확률로
    // 화상". The effect closes the label, so it needs no particle.
    t.LANG_ITEM_OPTION[22] = "공격 시 %%1 확률로 %%2";
    t.LANG_ITEM_OPTION[23] = "피격 시 %%1 확률로 %%2";
    t.LANG_ITEM_OPTION[42] = "%%1 특성 Lv+%%2";
    t.LANG_ITEM_OPTION[43] = "%%1 각인";
    t.LANG_ITEM_OPTION[44] = "%%1 영향력(%%2)";
    t.LANG_ITEM_OPTION[45] = "경직 회복률 %%1";

    // Entries 0 and 2 are missing on purpose: they belong to the derived ones that the check for
    // unwritten entries skips.
    t.LANG_EASY_STRING[1] = "캐릭터의 공격력을 올립니다.";
    t.LANG_EASY_STRING[3] = "캐릭터의 방어력을 올립니다.";
    t.LANG_EASY_STRING[4] = "속성력";
    t.LANG_EASY_STRING[5] = "위습 소환 스킬의 속성력에 영향을 줍니다.";

    t.LANG_CHAMP_OPTION[0] = "철벽";
    t.LANG_CHAMP_OPTION[1] = "추격";
    t.LANG_CHAMP_OPTION[2] = "회복";
    // Unlike the three before it, this one is a template: with 화염 inserted it reads "화염 속성".
    t.LANG_CHAMP_OPTION[3] = "%%1 속성";
}

}  // namespace vm
