/*
 * Fills the Russian interface words through one entry function and five helpers that share the
 * passed table. Russian nouns change with case, gender and number, so many texts are built to take
 * an inserted word as it is: item names stand in quotes, a required thing or a cost after a colon,
 * and counted units are abbreviated. The popups read back the shop word and an item name, so they
 * rely on the button words being set first and on lang_fill_ru() running the item part before this
 * one.
 */
#include "game/text/lang_ru.h"

namespace vm {

namespace {

// Button captions are kept to a word that fits its button at the small
// font (the reward button is only 64 px wide).
void buttons_and_words(__localize& t) {
    t.LANG_CONFIRM = "ОК";
    t.LANG_YES = "Да";
    t.LANG_NO = "Нет";
    t.LANG_BUY = "Купить";
    // The count comes straight before it, so the word brings its own blank:
    // "Зелье маны 5 шт.".
    t.LANG_AMOUNT = " шт.";
    t.LANG_EQUIP = "Надеть";
    t.LANG_UNEQUIP = "Снять";
    t.LANG_SELECT = "Выбрать";
    // Impersonal neuter forms, here and in the next field, so they name no gender for the thing
    // they describe.
    t.LANG_SELECTPOS = "Доступно";
    t.LANG_SELECTIMP = "Недоступно";
    // The root returns in the LANG_REFINE texts, which ask about this action and report its
    // outcome. LANG_UPGRADE is a different action and needs a different verb.
    t.LANG_GRADEUP = "Усилить";
    t.LANG_LEARN = "Изучить";
    t.LANG_UPGRADE = "Улучшить";
    t.LANG_REVERT = "Отменить";
    // Opens question 23 of LANG_POPUP_DEC as well, so the button and its question use one verb.
    t.LANG_STAT_CONFIRM = "Применить";
    t.LANG_STAT_POINT = "Свободные очки";
    t.LANG_CHANGE = "Сменить";
    // The closing blank parts the caption from what is joined on: 12 gives "Инвентарь : 12".
    t.LANG_HAVEITEM = "Инвентарь : ";
    t.LANG_LEVEL = "Уровень";
    // Replaced by "Lv." once the fill is done; see the language object.
    t.LANG_LV = "Ур.";
    // After the colon the inserted words can stay in their dictionary form; straight after the
    // verb they would have to agree with it.
    t.LANG_REQUIRES = "Требуется: %%1";
    t.LANG_RETRY = "Повторить";
    t.LANG_EXIT = "Выход";
    t.LANG_RESUME = "Продолжить";
    // A noun, so it also reads as the banner "Wave 3 Старт".
    t.LANG_START = "Старт";
    t.LANG_TAKE = "Взять";
    t.LANG_COMPLETE = "Готово";
    t.LANG_REWARD_HEAD = "Награда за все сложности";
    t.LANG_REWARD_DEC = "Опыт, очки характеристик";
    t.LANG_TOUCHSCREEN = "Коснитесь экрана";
    t.LANG_TUTORIAL = "Обучение";
    t.LANG_QNA = "Поддержка";
    t.LANG_SHOW_AGREEMENT = "Соглашение";

    t.LANG_SETTING = "Настройки";
    // The menu word means map; the adventure mode has its own name in LANG_ADVENTURE_MODE.
    t.LANG_ADVENTURE = "Карта";
    t.LANG_CHARACTER = "Персонаж";
    t.LANG_SKILL = "Навыки";
    t.LANG_INVENTORY = "Инвентарь";
    // popups() takes a title from this field, so it must be written before that helper runs.
    t.LANG_SHOP = "Магазин";
    t.LANG_NEW_SHOP_ITEM = "В магазине новые товары!";
    // This and the next two are nouns of action, fit for headings. The verb for expanding,
    // "Расширить", is kept in LANG_POPUP_DEC[52].
    t.LANG_ITEM_RELOCATION = "Обновление товаров";
    t.LANG_INVENTORY_EXPAND = "Расширение инвентаря";
    t.LANG_SELECT_CHAR = "Выбор персонажа";

    t.LANG_WARNING = "Внимание";
    t.LANG_ALLY_CALL = "На помощь пришёл соратник!";
    t.LANG_APPEARBOSS = "Появился босс!";
    // Follows the item's name: "Зелье маны — получено".
    t.LANG_GET = "— получено";
    // Follows a boost's description: "Увеличение урона на 50% действует(5с)".
    t.LANG_BUFF = "действует";
    // Lower case, while LANG_POPUP_DEC[50] holds the same word with a capital, so the two cannot
    // stand in for each other.
    t.LANG_UNLIMIT = "бессрочно";
    t.LANG_AUTO_POTION = "Зелье использовано автоматически";
    t.LANG_CLEAR = "Пройдено";
    t.LANG_STAGE = "Этап";
}

// Names put into a question stand in «», so they keep the form they have.
void popups(__localize& t) {
    // A title's index does not give the index of its body: title 12, about resetting points, suits
    // question 22, and title 13, the gift, suits body 35.
    t.LANG_POPUP_NAME[0] = "Награда";
    t.LANG_POPUP_NAME[1] = "Покупка";
    t.LANG_POPUP_NAME[2] = "Ошибка";
    t.LANG_POPUP_NAME[3] = "Нужно больше %%1";
    t.LANG_POPUP_NAME[6] = "Инвентарь полон";
    t.LANG_POPUP_NAME[7] = "Уведомление";
    t.LANG_POPUP_NAME[8] = "Подтверждение";
    t.LANG_POPUP_NAME[10] = "Выход из аккаунта";
    t.LANG_POPUP_NAME[12] = "Сброс очков";
    t.LANG_POPUP_NAME[13] = "Подарок";

    t.LANG_POPUP_DEC[0] = "Произошла ошибка сети.";
    t.LANG_POPUP_DEC[1] = "Пожалуйста, повторите попытку позже.";
    t.LANG_POPUP_DEC[2] = "Недостаточно самоцветов.";
    t.LANG_POPUP_DEC[3] = "Не хватает %%1.#Перейти туда, где можно получить ещё?";
    t.LANG_POPUP_DEC[6] = "Инвентарь заполнен.#Проверьте инвентарь.";
    t.LANG_POPUP_DEC[9] = "Предмет продан.";
    // "больше" calls for the genitive, and the plural "зелий" fits a limit such as 9. A limit
    // ending in 1, other than 11, would need the singular "зелья".
    t.LANG_POPUP_DEC[10] = "Нельзя иметь больше %%1 зелий. Покупка невозможна.";
    t.LANG_POPUP_DEC[14] = "Покупка завершена.";
    // Without the quotes the name would have to take the accusative: "Руна" would become "Руну".
    // Quoted, it goes in unchanged. Question 17 takes the item and the price in the same order.
    t.LANG_POPUP_DEC[15] = "Купить «%%1» за %%2?";
    t.LANG_POPUP_DEC[17] = "Продать «%%1» за %%2?";
    t.LANG_POPUP_DEC[20] = "Ячейка навыка";
    t.LANG_POPUP_DEC[21] = "Навык изучен.";
    t.LANG_POPUP_DEC[22] = "Сбросить очки характеристик за %%1?";
    t.LANG_POPUP_DEC[23] = "Применить распределённые очки характеристик?";
    t.LANG_POPUP_DEC[25] = "Выйти из игры?";
    t.LANG_POPUP_DEC[27] = "Покинуть текущий этап?";
    t.LANG_POPUP_DEC[28] = "Выйти из аккаунта?";
    t.LANG_POPUP_DEC[29] = "Удалить игровой аккаунт?";
    t.LANG_POPUP_DEC[30] = "Событие завершено.";
    t.LANG_POPUP_DEC[34] = "Почтовый ящик пуст.";
    t.LANG_POPUP_DEC[35] = "Вы получили подарок.";
    t.LANG_POPUP_DEC[36] = "Сначала выберите предмет.";
    t.LANG_POPUP_DEC[41] = "Подождите…";
    // Masculine, a mode understood: "Акт 3 - Подземелье(Обычный)".
    t.LANG_POPUP_DEC[42] = "Лёгкий";
    t.LANG_POPUP_DEC[43] = "Обычный";
    t.LANG_POPUP_DEC[44] = "Сложный";
    t.LANG_POPUP_DEC[45] = "Адский";
    // Entries 46 to 48 follow a number. Written out, days would need "день" for 1, "дня" for 2 and
    // "дней" for 5; "дн." serves all three, and "ч" and "мин" do the same for hours and minutes.
    t.LANG_POPUP_DEC[46] = "дн. осталось";
    t.LANG_POPUP_DEC[47] = "ч осталось";
    t.LANG_POPUP_DEC[48] = "мин осталось";
    t.LANG_POPUP_DEC[49] = "Срок истёк";
    t.LANG_POPUP_DEC[50] = "Бессрочно";
    // "ячеек" is the form that goes with 5. The number is part of the text, and a change to 3
    // would also need "ячейки".
    t.LANG_POPUP_DEC[51] = "Купить +5 ячеек инвентаря за %%1?";
    t.LANG_POPUP_DEC[52] = "Расширить";
    t.LANG_POPUP_DEC[53] = "Инвентарь больше нельзя расширить.";
    t.LANG_POPUP_DEC[55] = "Персонаж не соответствует требованиям предмета. Всё равно купить?";

    t.LANG_POPUP_REWARD = "Награда за прохождение этапа: получены опыт и очки характеристик.";
    t.LANG_POPUP_ITEM_RELOCATION = "Обновить список товаров за %%1?";
    t.LANG_POPUP_CHAR_SELECT = "Выбрать этого персонажа?";
    // "пройдя" takes the accusative, which for "Акт" looks the same as the dictionary form, so
    // "Акт 1" can go in as it is. LANG_NEED_ACT_UNLOCK relies on this too.
    t.LANG_POPUP_CHAR_SELECT_F =
        "Остальных персонажей можно получить, пройдя %%1, или купить за золото.";
    t.LANG_POPUP_CHAR_BUY = "Купить этого персонажа?";
    t.LANG_POPUP_TUTORIAL = "Начать обучение?";
    // Built like the potion limit in body 10, so the same rule about the number's last digit holds
    // for "рун".
    t.LANG_POPUP_RUNE_LIMIT = "Нельзя иметь больше %%1 рун. Покупка невозможна.";
    // The potion and rune popups take their titles from the shop word and
    // the rune's name.
    t.LANG_POPUP_POTION_BUY = t.LANG_SHOP;
    // Relies on lang_fill_ru() calling the item part before this one. In the other order the title
    // would take what slot 50 held before the Russian item names were written.
    t.LANG_POPUP_RUNE_BUY = t.LANG_ITEM[50];

    t.LANG_REFINE[0] = "Уровень усиления";
    // The rune count and name stand after a colon, where they need no case.
    t.LANG_REFINE[1] = "Усилить «%%1»? Расход: %%2.";
    // Short outcomes in 2 and 3, full sentences in 4 and 5, success first in both pairs; swapping
    // a pair would report the wrong outcome.
    t.LANG_REFINE[2] = "Успех";
    t.LANG_REFINE[3] = "Неудача";
    t.LANG_REFINE[4] = "Усиление прошло успешно!";
    t.LANG_REFINE[5] = "Усиление не удалось.";

    // Two # marks make three lines: advice, question, price. The Portuguese text has two, so the
    // line count differs by language. The price follows a colon and needs no case.
    t.LANG_SYS_REVIVE[0] =
        "Попробуйте снова с оружием и бронёй получше!#Воскреснуть?#Цена воскрешения: %%1";
    t.LANG_SYS_RESULT[0] = "Итоги";
    t.LANG_SYS_RESULT[1] = "Время игры";
    t.LANG_SYS_RESULT[2] = "Общий счёт";
    t.LANG_SYS_RESULT[3] = "Опыт за этап";
}

// Option names sit in under 190 px beside their switches.
void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "Система";
    t.LANG_OPTION_GAMEPLAY = "Игра";
    t.LANG_OPTION_LANGUAGE = "Язык";
    t.LANG_OPTION_ETC = "Прочее";
    t.LANG_OPTION[0] = "Звук";
    t.LANG_OPTION[1] = "Музыка";
    t.LANG_OPTION[2] = "Графика";
    t.LANG_OPTION[3] = "Вибрация";
    t.LANG_OPTION[4] = "Режим 30 кадров";
    t.LANG_OPTION[5] = "Смена кнопки атаки";
    t.LANG_OPTION[6] = "Автоповтор атаки";
    t.LANG_OPTION[7] = "Bluetooth-геймпад";
    t.LANG_OPTION[8] = "Автозелье HP";
    t.LANG_OPTION[9] = "Автозелье MP";
    t.LANG_OPTION[10] = "Пропуск кадров";
    t.LANG_OPTION_UI_MOVE_SIZE = "Размер джойстика";
    // Names the potion buttons outright, where the Portuguese caption has the wider word "Itens".
    t.LANG_OPTION_UI_ITEM_SIZE = "Размер кнопок зелий";
    t.LANG_OPTION_UI_BATTLE_SIZE = "Размер кнопок боя";
    t.LANG_OPTION_LANGUAGE_INFO = "Новый язык вступит в силу после перезапуска игры.";

    // The number in the text is the slot plus one. Skills 1 and 2 have numbers 4 and 5 but skill 3
    // has 9, so the lines follow the control numbers, not the skills.
    t.LANG_PAD_INFO[0] = "1 - Движение и ввод команд";
    t.LANG_PAD_INFO[1] = "2 - Атака";
    t.LANG_PAD_INFO[2] = "3 - Прыжок";
    t.LANG_PAD_INFO[3] = "4 - Навык 1";
    t.LANG_PAD_INFO[4] = "5 - Навык 2";
    t.LANG_PAD_INFO[5] = "6 - Зелье HP";
    t.LANG_PAD_INFO[6] = "7 - Зелье MP";
    t.LANG_PAD_INFO[7] = "8 - Смена навыков";
    t.LANG_PAD_INFO[8] = "9 - Навык 3";
    t.LANG_PAD_BACKSTEP = "Отскок: ↓ + Прыжок";
    // Names three controls from the list above by the same words, so a change there has to be
    // repeated here. The backstep line depends on "Прыжок" in the same way.
    t.LANG_PAD_BURST = "Ярость: Атака + Прыжок + Смена навыков";
    t.LANG_EVENT_NOTIFY = "Уведомление";
}

// The five act fields count from 1, the arrays from 0: LANG_ACT5 put into LANG_ACT[4] gives "Акт 5
// - Бездна", and stage name 4, "Врата Бездны", stands at the same index.
void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Акт 1";
    t.LANG_ACT2 = "Акт 2";
    t.LANG_ACT3 = "Акт 3";
    t.LANG_ACT4 = "Акт 4";
    t.LANG_ACT5 = "Акт 5";
    t.LANG_ACT[0] = "%%1 - Лес";
    t.LANG_ACT[1] = "%%1 - Пустыня";
    t.LANG_ACT[2] = "%%1 - Подземелье";
    t.LANG_ACT[3] = "%%1 - Крепость";
    t.LANG_ACT[4] = "%%1 - Бездна";
    t.LANG_STAGE_NAME[0] = "Поселение гоблинов";
    t.LANG_STAGE_NAME[1] = "Палящие пески";
    t.LANG_STAGE_NAME[2] = "Забытые глубины";
    t.LANG_STAGE_NAME[3] = "Бастион еретиков";
    t.LANG_STAGE_NAME[4] = "Врата Бездны";
    t.LANG_SP_STAGE[0] = "Режим испытаний";
    t.LANG_ADVENTURE_MODE = "Режим приключений";
    t.LANG_MODE[0] = "Режим обороны";
    t.LANG_MODE[1] = "Режим выживания";
    t.LANG_MODE[2] = "Режим башни";
    // Descriptions follow the order of LANG_MODE, so entry 0 explains the defence mode and entry 2
    // the tower.
    t.LANG_MODE_DEC[0] = "Не дайте врагам разрушить кристалл защиты";
    t.LANG_MODE_DEC[1] = "Продержитесь как можно дольше, побеждая монстров пустыни!";
    t.LANG_MODE_DEC[2] = "Поднимайтесь на вершину башни, побеждая монстров на каждом этаже!";
    t.LANG_CUTSCENE_NEXT = "Коснитесь, чтобы перейти к следующей странице.";
    t.LANG_CUTSCENE_START = "Коснитесь, чтобы начать игру.";

    // Entries 0 and 1 are the male and female forms of one class, in the same order as the first
    // two entries of LANG_CHAR_TYPE.
    t.LANG_CHAR_CLASS[0] = "Маг-мечник";
    t.LANG_CHAR_CLASS[1] = "Маг-мечница";
    t.LANG_CHAR_CLASS[2] = "Особый класс";
    t.LANG_CHAR_TYPE[0] = "Мужчина";
    t.LANG_CHAR_TYPE[1] = "Женщина";
    t.LANG_CHAR_TYPE[2] = "Лучница стихий";
    // Serves both sword characters. "боец" can be said of a man or a woman, so one text will do,
    // and the extra class takes entry 1.
    t.LANG_CHAR_CLASS_DEC[0] = "Описание класса: универсальный боец, владеющий и мечом, и магией.";
    t.LANG_CHAR_CLASS_DEC[1] = "Особый класс набирает силу за счёт золота, а не снаряжения.";
    // One line per character. The verbs are in the present tense, which shows no gender in
    // Russian; a past tense would need separate forms for the man and the women.
    t.LANG_CHAR_DEC[0] = "Бьётся вблизи: мощные удары меча, огонь, лёд и молния.";
    t.LANG_CHAR_DEC[1] = "Сочетает быстрые удары меча с чарами ветра, холода, света и пламени.";
    t.LANG_CHAR_DEC[2] = "Стреляет издалека и сражается бок о бок с духом стихии.";
    t.LANG_NEED_ACT_UNLOCK = "Пройдите %%1, чтобы открыть бесплатно.";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    t.LANG_CANCEL = "Отмена";
    t.LANG_SELL = "Продать";
    t.LANG_TREASURE_DETECT = "Поблизости сундук с сокровищами!";
    // A verb, while the popup title for the same action, LANG_POPUP_NAME[10], is a noun phrase.
    t.LANG_LOGOUT = "Выйти";
    t.LANG_MONSTERSUMMON = "Призваны монстры!";
    t.LANG_APPEARCHAMP = "Появился чемпион!";
    t.LANG_EMPTY_ITEM[0] = "Пусто";
    t.LANG_EMPTY_ITEM[1] = "Предметов нет.";
    t.LANG_POPUP_UNREGIST = "Отменить регистрацию?";
    t.LANG_POPUP_TUTORIAL_FIRST = "Сначала пройти обучение?";
    t.LANG_REWARD[0] = "Награда";
    t.LANG_NEED_LV = "Слишком низкий уровень";
    t.LANG_USER = "Игрок";
    t.LANG_WITHDRAW = "Удалить аккаунт";
    t.LANG_INVITE = "Пригласить";
    t.LANG_MAILBOX = "Почта";
    t.LANG_SHOW_EVENT = "События";
    t.LANG_GROWTH = "Рост";
    t.LANG_FEEDING = "Кормление";
    t.LANG_NEW_STAT_GET = "Получены новые очки характеристик!";
    t.LANG_MODE_CTOWER_POS = "Позиция";
    t.LANG_MODE_CTOWER_FLOOR = "Этаж";
    t.LANG_CHANGE_EQUIP_CLASS = "Сменить класс снаряжения";
    // Same text as LANG_MODE[2] but a separate field, so a new name for the mode has to be entered
    // in both.
    t.LANG_TOWER_MODE = "Режим башни";
}

}  // namespace

// Runs buttons_and_words() before popups(), which reads the shop word back; the remaining helpers
// read nothing from the table. The "Ур." prefix written here is not final, so code that runs
// during the fill should not rely on it.
void lang_fill_ru_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
