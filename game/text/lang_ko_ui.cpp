/*
 * Fills the user-interface part of the Korean text table: buttons, popups, options, act and
 * character texts, and a group of strings that no screen displays. The entry point hands one
 * __localize object by reference to five helpers, and each helper writes string literals into
 * fields of its own, so none depends on another having run first. Several texts are templates with
 * the slots %%1 and %%2, and the wording around a slot depends on whether its filler brings a
 * particle or arrives bare. Array entries that no helper names keep whatever the table held before
 * the call.
 */
#include "game/text/lang_ko.h"

namespace vm {

namespace {

// A word a reader puts into a placeholder arrives with its particle already
// appended (object, subject, or the rune pair), so the texts go straight on
// after the placeholder; a price arrives bare.
void buttons_and_words(__localize& t) {
    // The right-hand sides here are string literals, which live as long as the program, so the
    // assignments hold whether the table keeps a pointer or copies the text.
    t.LANG_CONFIRM = "확인";
    t.LANG_YES = "예";
    t.LANG_NO = "아니요";
    t.LANG_BUY = "구매";
    // A counter word that Korean puts right after a number: 3 followed by this text reads "3개".
    t.LANG_AMOUNT = "개";
    t.LANG_EQUIP = "장착";
    t.LANG_UNEQUIP = "해제";
    t.LANG_SELECT = "선택";
    t.LANG_SELECTPOS = "선택 가능";
    t.LANG_SELECTIMP = "선택 불가";
    t.LANG_GRADEUP = "강화";
    t.LANG_LEARN = "배우기";
    t.LANG_UPGRADE = "레벨업";
    t.LANG_REVERT = "되돌리기";
    t.LANG_STAT_CONFIRM = "스탯 확정";
    t.LANG_STAT_POINT = "스탯 포인트";
    t.LANG_CHANGE = "변경";
    // Ends in a colon and a space so that a value can follow directly; trimming the space would
    // glue the two together.
    t.LANG_HAVEITEM = "인벤토리 : ";
    t.LANG_LEVEL = "레벨";
    t.LANG_LV = "Lv.";
    // Korean puts the predicate last, so the slot opens the text instead of closing it as in an
    // English "Requires ...".
    t.LANG_REQUIRES = "%%1 필요";
    t.LANG_RETRY = "재도전";
    t.LANG_EXIT = "나가기";
    t.LANG_RESUME = "계속하기";
    t.LANG_START = "시작";
    t.LANG_TAKE = "받기";
    t.LANG_COMPLETE = "완료";
    t.LANG_REWARD_HEAD = "올 클리어 보상";
    t.LANG_REWARD_DEC = "경험치, 스탯 포인트";
    t.LANG_TOUCHSCREEN = "화면을 터치하세요";
    t.LANG_TUTORIAL = "튜토리얼";
    t.LANG_QNA = "문의하기";
    t.LANG_SHOW_AGREEMENT = "이용약관";

    t.LANG_SETTING = "설정";
    t.LANG_ADVENTURE = "모험";
    t.LANG_CHARACTER = "캐릭터";
    t.LANG_SKILL = "스킬";
    t.LANG_INVENTORY = "인벤토리";
    t.LANG_SHOP = "상점";
    t.LANG_NEW_SHOP_ITEM = "새 아이템이 입고되었습니다.";
    t.LANG_ITEM_RELOCATION = "아이템 목록 갱신";
    t.LANG_INVENTORY_EXPAND = "인벤토리 확장";
    t.LANG_SELECT_CHAR = "캐릭터 선택";

    t.LANG_WARNING = "경고";
    t.LANG_ALLY_CALL = "모험가가 나타났습니다!";
    t.LANG_APPEARBOSS = "보스 몬스터 등장!!";
    t.LANG_GET = "획득!";
    t.LANG_BUFF = "버프";
    t.LANG_UNLIMIT = "무제한";
    t.LANG_AUTO_POTION = "포션 자동 사용";
    t.LANG_CLEAR = "클리어";
    t.LANG_STAGE = "스테이지";
}

void popups(__localize& t) {
    // The index is the popup's fixed number, not a running count: 4, 5, 9 and 11 are not set here,
    // and closing the gaps would put titles on the wrong popups.
    t.LANG_POPUP_NAME[0] = "보상";
    t.LANG_POPUP_NAME[1] = "구매";
    t.LANG_POPUP_NAME[2] = "오류";
    t.LANG_POPUP_NAME[3] = "%%1 필요";
    t.LANG_POPUP_NAME[6] = "아이템 초과";
    t.LANG_POPUP_NAME[7] = "알림";
    t.LANG_POPUP_NAME[8] = "재확인";
    t.LANG_POPUP_NAME[10] = "로그아웃";
    t.LANG_POPUP_NAME[12] = "스탯 초기화";
    t.LANG_POPUP_NAME[13] = "선물";

    t.LANG_POPUP_DEC[0] = "네트워크 오류가 발생했습니다.";
    t.LANG_POPUP_DEC[1] = "잠시 후 다시 시도해 주세요.";
    t.LANG_POPUP_DEC[2] = "보석이 부족합니다.";
    // With "보석이" in the slot this reads "보석이 부족합니다.", the same sentence as entry 2. The '#' stands
    // between the two sentences with no space around it.
    t.LANG_POPUP_DEC[3] = "%%1 부족합니다.#더 얻으러 가시겠습니까?";
    t.LANG_POPUP_DEC[6] = "인벤토리가 가득 찼습니다.#인벤토리를 확인해 주세요.";
    t.LANG_POPUP_DEC[9] = "아이템을 판매했습니다.";
    // The slot takes a bare number because the counter follows it: 10 gives "최대 10개까지".
    t.LANG_POPUP_DEC[10] = "포션은 최대 %%1개까지 보유할 수 있어 더 구매할 수 없습니다.";
    t.LANG_POPUP_DEC[14] = "구매가 완료되었습니다.";
    // Two slots under different rules: the first word brings its object particle, while the second
    // is a bare price because the text supplies "에" itself. A particle on the price would double
    // up.
    t.LANG_POPUP_DEC[15] = "%%1 %%2에 구매하시겠습니까?";
    t.LANG_POPUP_DEC[17] = "%%1 %%2에 판매하시겠습니까?";
    t.LANG_POPUP_DEC[20] = "스킬 슬롯";
    t.LANG_POPUP_DEC[21] = "스킬을 배웠습니다.";
    t.LANG_POPUP_DEC[22] = "스탯 포인트를 초기화하시겠습니까? (%%1)";
    t.LANG_POPUP_DEC[23] = "투자한 스탯 포인트를 확정하시겠습니까?";
    t.LANG_POPUP_DEC[25] = "게임을 종료하시겠습니까?";
    t.LANG_POPUP_DEC[27] = "현재 스테이지에서 나가시겠습니까?";
    t.LANG_POPUP_DEC[28] = "로그아웃하시겠습니까?";
    t.LANG_POPUP_DEC[29] = "게임에서 탈퇴하시겠습니까?";
    t.LANG_POPUP_DEC[30] = "이벤트가 종료되었습니다.";
    t.LANG_POPUP_DEC[34] = "우편함이 비어 있습니다.";
    t.LANG_POPUP_DEC[35] = "선물을 받았습니다.";
    t.LANG_POPUP_DEC[36] = "먼저 아이템을 선택해 주세요.";
    t.LANG_POPUP_DEC[41] = "잠시만 기다려 주세요…";
    t.LANG_POPUP_DEC[42] = "쉬움";
    t.LANG_POPUP_DEC[43] = "보통";
    t.LANG_POPUP_DEC[44] = "어려움";
    t.LANG_POPUP_DEC[45] = "지옥";
    // This and the next two entries open with the unit, so the number has to come first: 3 gives
    // "3일 남음". The two after them are complete words and take no number.
    t.LANG_POPUP_DEC[46] = "일 남음";
    t.LANG_POPUP_DEC[47] = "시간 남음";
    t.LANG_POPUP_DEC[48] = "분 남음";
    t.LANG_POPUP_DEC[49] = "기간 만료";
    t.LANG_POPUP_DEC[50] = "영구";
    // The step of 5 slots is written into the sentence and only the price is a slot, so a
    // different step size needs a new text here.
    t.LANG_POPUP_DEC[51] = "인벤토리 최대 슬롯을 5칸 확장하시겠습니까? (%%1)";
    t.LANG_POPUP_DEC[52] = "확장";
    t.LANG_POPUP_DEC[53] = "인벤토리를 더 이상 확장할 수 없습니다.";
    t.LANG_POPUP_DEC[55] = "현재 캐릭터가 착용할 수 없는 아이템입니다. 그래도 구매하시겠습니까?";

    // Names the same two rewards as LANG_REWARD_DEC, so a change to the reward has to reach both
    // texts.
    t.LANG_POPUP_REWARD = "스테이지 올 클리어 보상으로 경험치와 스탯 포인트를 받았습니다.";
    t.LANG_POPUP_ITEM_RELOCATION = "%%1에 아이템 목록을 갱신하시겠습니까?";
    t.LANG_POPUP_CHAR_SELECT = "이 캐릭터를 선택하시겠습니까?";
    t.LANG_POPUP_CHAR_SELECT_F =
        "나머지 캐릭터는 %%1 클리어하면 받을 수 있으며, 골드로 구매할 수도 있습니다.";
    t.LANG_POPUP_CHAR_BUY = "이 캐릭터를 구매하시겠습니까?";
    t.LANG_POPUP_TUTORIAL = "튜토리얼을 시작하시겠습니까?";
    t.LANG_POPUP_RUNE_LIMIT = "룬돌은 최대 %%1개까지 보유할 수 있어 더 구매할 수 없습니다.";
    t.LANG_POPUP_POTION_BUY = "물약 구입";
    t.LANG_POPUP_RUNE_BUY = "강화석 구입";

    t.LANG_REFINE[0] = "강화 레벨";
    // Neither slot is followed by a particle in the text, so both fillers must bring their own,
    // unlike the price in the purchase question.
    t.LANG_REFINE[1] = "%%1 %%2 강화하시겠습니까?";
    t.LANG_REFINE[2] = "성공";
    t.LANG_REFINE[3] = "실패";
    t.LANG_REFINE[4] = "강화에 성공했습니다!";
    t.LANG_REFINE[5] = "강화에 실패했습니다.";

    // Three sentences in one string, split by '#'. The cost comes last, after a colon, so it needs
    // no particle.
    t.LANG_SYS_REVIVE[0] =
        "더 강한 무기와 방어구로 다시 도전하세요!#부활하시겠습니까?#부활 비용: %%1";
    t.LANG_SYS_RESULT[0] = "결과";
    t.LANG_SYS_RESULT[1] = "플레이 시간";
    t.LANG_SYS_RESULT[2] = "총 점수";
    t.LANG_SYS_RESULT[3] = "클리어 경험치";
}

void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "시스템";
    t.LANG_OPTION_GAMEPLAY = "게임플레이";
    t.LANG_OPTION_LANGUAGE = "언어";
    t.LANG_OPTION_ETC = "기타";
    t.LANG_OPTION[0] = "효과음";
    t.LANG_OPTION[1] = "배경음악";
    t.LANG_OPTION[2] = "그래픽 품질";
    t.LANG_OPTION[3] = "진동";
    t.LANG_OPTION[4] = "30프레임 모드";
    t.LANG_OPTION[5] = "공격 키 전환";
    t.LANG_OPTION[6] = "자동 연사";
    t.LANG_OPTION[7] = "블루투스 패드";
    t.LANG_OPTION[8] = "HP 포션 자동 사용";
    t.LANG_OPTION[9] = "MP 포션 자동 사용";
    t.LANG_OPTION[10] = "프레임 스킵";
    t.LANG_OPTION_UI_MOVE_SIZE = "이동 UI 크기";
    t.LANG_OPTION_UI_ITEM_SIZE = "아이템 UI 크기";
    t.LANG_OPTION_UI_BATTLE_SIZE = "전투 UI 크기";
    t.LANG_OPTION_LANGUAGE_INFO = "변경한 언어는 게임을 다시 시작하면 적용됩니다.";

    // The number in the text is the index plus one: entry 0 starts with "1" and entry 8 with "9".
    // Moving an entry means rewriting its number too.
    t.LANG_PAD_INFO[0] = "1 - 이동 및 커맨드 입력";
    t.LANG_PAD_INFO[1] = "2 - 공격";
    t.LANG_PAD_INFO[2] = "3 - 점프";
    t.LANG_PAD_INFO[3] = "4 - 스킬 1";
    t.LANG_PAD_INFO[4] = "5 - 스킬 2";
    t.LANG_PAD_INFO[5] = "6 - HP 포션";
    t.LANG_PAD_INFO[6] = "7 - MP 포션";
    t.LANG_PAD_INFO[7] = "8 - 스킬 전환";
    t.LANG_PAD_INFO[8] = "9 - 스킬 3";
    // The two combinations reuse the action words of LANG_PAD_INFO, "점프", "공격" and "스킬 전환", so the
    // player can match them to the buttons; rename them together.
    t.LANG_PAD_BACKSTEP = "백스텝: ↓ + 점프";
    t.LANG_PAD_BURST = "피버: 공격 + 점프 + 스킬 전환";
    t.LANG_EVENT_NOTIFY = "알림";
}

// The act labels keep the English form; a label ending in a digit takes
// the after-consonant particle.
void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Act 1";
    t.LANG_ACT2 = "Act 2";
    t.LANG_ACT3 = "Act 3";
    t.LANG_ACT4 = "Act 4";
    t.LANG_ACT5 = "Act 5";
    // The index runs one behind the act number: entry 0 belongs with LANG_ACT1 and gives "Act 1 -
    // 숲". The label goes in bare, since a dash follows it.
    t.LANG_ACT[0] = "%%1 - 숲";
    t.LANG_ACT[1] = "%%1 - 사막";
    t.LANG_ACT[2] = "%%1 - 던전";
    t.LANG_ACT[3] = "%%1 - 요새";
    t.LANG_ACT[4] = "%%1 - 심연";
    t.LANG_STAGE_NAME[0] = "고블린 서식지";
    t.LANG_STAGE_NAME[1] = "타오르는 모래사막";
    t.LANG_STAGE_NAME[2] = "잊혀진 심층부";
    t.LANG_STAGE_NAME[3] = "이단의 보루";
    t.LANG_STAGE_NAME[4] = "심연의 문";
    t.LANG_SP_STAGE[0] = "도전 모드";
    t.LANG_ADVENTURE_MODE = "모험 모드";
    t.LANG_MODE[0] = "디펜스 모드";
    t.LANG_MODE[1] = "서바이벌 모드";
    t.LANG_MODE[2] = "타워 모드";
    // Each description shares its index with the mode name above: 0 defence, 1 survival, 2 tower.
    t.LANG_MODE_DEC[0] = "적들로부터 수호 보석을 지켜 내세요";
    t.LANG_MODE_DEC[1] = "사막의 몬스터를 물리치며 끝까지 살아남으세요!";
    t.LANG_MODE_DEC[2] = "층마다 몬스터를 물리치며 탑을 오르세요!";
    t.LANG_CUTSCENE_NEXT = "화면을 터치하면 다음 페이지로 넘어갑니다.";
    t.LANG_CUTSCENE_START = "화면을 터치하면 게임이 시작됩니다.";

    // Korean names the class without a gender, so both swordfighters share it.
    t.LANG_CHAR_CLASS[0] = "마검사";
    t.LANG_CHAR_CLASS[1] = "마검사";
    t.LANG_CHAR_CLASS[2] = "특수 클래스";
    // Tells the two swordfighters apart, as their class name is the same; entry 2 holds a fighting
    // style instead of a gender.
    t.LANG_CHAR_TYPE[0] = "남성";
    t.LANG_CHAR_TYPE[1] = "여성";
    t.LANG_CHAR_TYPE[2] = "원소 궁수";
    // Two descriptions serve three characters: entry 0 covers both swordfighters and entry 1 the
    // special class, so a character's index does not fit here.
    t.LANG_CHAR_CLASS_DEC[0] = "클래스 설명: 검과 마법을 함께 다루는 만능 전사입니다.";
    t.LANG_CHAR_CLASS_DEC[1] = "특수 클래스는 장비 대신 골드로 성장합니다.";
    t.LANG_CHAR_DEC[0] = "묵직한 검격과 화염, 얼음, 번개의 힘으로 근접전을 펼칩니다.";
    t.LANG_CHAR_DEC[1] = "빠른 검격에 바람, 냉기, 빛, 화염 마법을 섞어 싸웁니다.";
    t.LANG_CHAR_DEC[2] = "멀리서 화살을 쏘며 원소 위습과 함께 싸웁니다.";
    t.LANG_NEED_ACT_UNLOCK = "%%1 클리어하면 무료로 잠금 해제할 수 있습니다.";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    t.LANG_CANCEL = "취소";
    t.LANG_SELL = "판매";
    t.LANG_TREASURE_DETECT = "근처에 보물 상자가 있습니다!";
    t.LANG_LOGOUT = "로그아웃";
    t.LANG_MONSTERSUMMON = "몬스터가 소환되었습니다!";
    t.LANG_APPEARCHAMP = "챔피언 몬스터 등장!!";
    t.LANG_EMPTY_ITEM[0] = "비어 있음";
    t.LANG_EMPTY_ITEM[1] = "아이템이 없습니다.";
    t.LANG_POPUP_UNREGIST = "회원 탈퇴하시겠습니까?";
    t.LANG_POPUP_TUTORIAL_FIRST = "튜토리얼을 먼저 진행하시겠습니까?";
    t.LANG_REWARD[0] = "보상";
    t.LANG_NEED_LV = "레벨이 부족합니다";
    t.LANG_USER = "사용자";
    t.LANG_WITHDRAW = "탈퇴";
    t.LANG_INVITE = "초대";
    t.LANG_MAILBOX = "우편함";
    t.LANG_SHOW_EVENT = "이벤트";
    t.LANG_GROWTH = "성장";
    t.LANG_FEEDING = "먹이 주기";
    t.LANG_NEW_STAT_GET = "새 스탯 포인트를 획득했습니다!";
    t.LANG_MODE_CTOWER_POS = "위치";
    t.LANG_MODE_CTOWER_FLOOR = "층";
    t.LANG_CHANGE_EQUIP_CLASS = "장비 클래스 변경";
    // Same words as LANG_MODE[2]; a new name for the mode has to be entered in both places.
    t.LANG_TOWER_MODE = "타워 모드";
}

}  // namespace

// A new helper takes effect only once it is called here, because the helpers sit in an unnamed
// namespace and cannot be reached from another source file.
void lang_fill_ko_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
