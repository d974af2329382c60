/*
 * Writes the Turkish captions of buttons, popups, options, acts, modes and characters into the
 * __localize table, mostly as literals assigned field by field. Two popup titles are instead read
 * back from t, which fixes the order: lang_fill_tr_items must have set LANG_ITEM[50], and
 * buttons_and_words must have set LANG_SHOP, before popups runs. Beyond that the helpers write
 * separate fields. Blanks at the edge of a text and lower-case openings belong to fragments that
 * are joined to a number or a name.
 */
#include "game/text/lang_tr.h"

namespace vm {

namespace {

// Button captions stay one or two short words: most buttons are 64 to 160
// pixels wide.
void buttons_and_words(__localize& t) {
    t.LANG_CONFIRM = "Tamam";
    t.LANG_YES = "Evet";
    t.LANG_NO = "Hayır";
    t.LANG_BUY = "Satın Al";
    // The blank in front separates the word from a number put before it: 3 gives "3 adet". Turkish
    // keeps the singular after a number, so one form is enough.
    t.LANG_AMOUNT = " adet";
    t.LANG_EQUIP = "Kuşan";
    t.LANG_UNEQUIP = "Çıkar";
    t.LANG_SELECT = "Seç";
    t.LANG_SELECTPOS = "Açılabilir";
    t.LANG_SELECTIMP = "Kullanılamaz";
    t.LANG_GRADEUP = "Güçlendir";
    t.LANG_LEARN = "Öğren";
    t.LANG_UPGRADE = "Yükselt";
    t.LANG_REVERT = "Geri Al";
    t.LANG_STAT_CONFIRM = "Stat Onayı";
    t.LANG_STAT_POINT = "Stat Puanı";
    t.LANG_CHANGE = "Değiştir ";
    // The blank after the colon keeps a value that follows from touching it; trimming the text
    // would join them.
    t.LANG_HAVEITEM = "Envanter : ";
    t.LANG_LEVEL = "Seviye";
    // The short form ends in a dot here, while item option 42 writes "Sv+" without one.
    t.LANG_LV = "Sv.";
    t.LANG_REQUIRES = "Gerekli: %%1";
    t.LANG_RETRY = "Tekrar Dene";
    t.LANG_EXIT = "Çıkış";
    t.LANG_RESUME = "Devam Et";
    t.LANG_START = "Başla";
    t.LANG_TAKE = "Al";
    // The passive past of "Al" above, so the pair reads as before and after taking a reward.
    t.LANG_COMPLETE = "Alındı";
    t.LANG_REWARD_HEAD = "Tam Temizleme Ödülü";
    t.LANG_REWARD_DEC = "TP, Stat Puanı";
    t.LANG_TOUCHSCREEN = "Ekrana Dokun";
    t.LANG_TUTORIAL = "Eğitim";
    t.LANG_QNA = "Soru-Cevap";
    t.LANG_SHOW_AGREEMENT = "Sözleşme";

    t.LANG_SETTING = "Ayarlar";
    t.LANG_ADVENTURE = "Harita";
    t.LANG_CHARACTER = "Karakter";
    t.LANG_SKILL = "Beceri";
    t.LANG_INVENTORY = "Envanter";
    t.LANG_SHOP = "Mağaza";
    t.LANG_NEW_SHOP_ITEM = "Yeni eşyalar geldi.";
    t.LANG_ITEM_RELOCATION = "Eşya Listesini Yenile";
    t.LANG_INVENTORY_EXPAND = "Envanteri Genişlet";
    t.LANG_SELECT_CHAR = "Karakter Seç";

    t.LANG_WARNING = "Uyarı";
    t.LANG_ALLY_CALL = "Bir Maceracı Geldi";
    t.LANG_APPEARBOSS = "Boss Canavar Geliyor!!";
    // Begins in lower case because a name comes first: "Demir Kılıç elde edildi".
    t.LANG_GET = "elde edildi";
    // The possessive ending needs a noun before it, as in "%50 Hasar Artışı Etkisi"; alone it
    // would be half a phrase.
    t.LANG_BUFF = "Etkisi";
    t.LANG_UNLIMIT = "Sınırsız";
    t.LANG_AUTO_POTION = "İksir Otomatik Kullanıldı";
    t.LANG_CLEAR = "Tamamlandı";
    t.LANG_STAGE = "Aşama";
}

// A placeholder is followed by a noun that carries the case ending
// ("%%1 öğesini", "%%2 karşılığında"), so any inserted word reads right.
void popups(__localize& t) {
    // Titles and messages are numbered separately, so title 3 does not belong to message 3 by
    // number. Slots 4, 5, 9 and 11 are not written.
    t.LANG_POPUP_NAME[0] = "Ödül";
    t.LANG_POPUP_NAME[1] = "Satın Alma";
    t.LANG_POPUP_NAME[2] = "Hata";
    t.LANG_POPUP_NAME[3] = "Gerekli: %%1";
    t.LANG_POPUP_NAME[6] = "Eşya Fazlası";
    t.LANG_POPUP_NAME[7] = "Duyuru";
    t.LANG_POPUP_NAME[8] = "Tekrar Onay";
    t.LANG_POPUP_NAME[10] = "Çıkış Yap";
    t.LANG_POPUP_NAME[12] = "Stat Sıfırla";
    t.LANG_POPUP_NAME[13] = "Hediye";

    t.LANG_POPUP_DEC[0] = "Bir ağ hatası oluştu.";
    t.LANG_POPUP_DEC[1] = "Lütfen daha sonra tekrar dene.";
    t.LANG_POPUP_DEC[2] = "Yeterli Mücevherin yok.";
    // The currency stands bare before "yok", which asks for no ending: "Yeterli miktarda Altın
    // yok."
    t.LANG_POPUP_DEC[3] = "Yeterli miktarda %%1 yok.#Daha fazlasını almaya gitmek ister misin?";
    t.LANG_POPUP_DEC[6] = "Envanterin dolu. #Lütfen envanterini kontrol et.";
    t.LANG_POPUP_DEC[9] = "Eşya satıldı.";
    // The limit is inserted here, but tip 11 has 9 written out, so a new limit needs an edit there
    // as well.
    t.LANG_POPUP_DEC[10] = "En fazla %%1 iksir taşıyabilirsin. Daha fazla satın alınamaz.";
    t.LANG_POPUP_DEC[14] = "Satın alma tamamlandı.";
    // %%1 is the item and %%2 the price. "Demir Kılıç" and "500 Altın" give "Demir Kılıç öğesini
    // 500 Altın karşılığında satın almak istiyor musun?"
    t.LANG_POPUP_DEC[15] = "%%1 öğesini %%2 karşılığında satın almak istiyor musun?";
    t.LANG_POPUP_DEC[17] = "%%1 öğesini %%2 karşılığında satmak istiyor musun?";
    t.LANG_POPUP_DEC[20] = "Beceri Yuvası";
    t.LANG_POPUP_DEC[21] = "Beceri öğrenildi.";
    t.LANG_POPUP_DEC[22] = "Stat puanlarını %%1 karşılığında sıfırlamak istiyor musun?";
    t.LANG_POPUP_DEC[23] = "Dağıtılan stat puanlarını onaylamak istiyor musun?";
    t.LANG_POPUP_DEC[25] = "Oyundan çıkmak istiyor musun?";
    t.LANG_POPUP_DEC[27] = "Bu aşamadan çıkmak istiyor musun?";
    t.LANG_POPUP_DEC[28] = "Oturumu kapatmak istiyor musun?";
    t.LANG_POPUP_DEC[29] = "Oyundan ayrılmak istiyor musun?";
    t.LANG_POPUP_DEC[30] = "Etkinlik sona erdi.";
    t.LANG_POPUP_DEC[34] = "Posta kutun boş.";
    t.LANG_POPUP_DEC[35] = "Bir hediye aldın.";
    t.LANG_POPUP_DEC[36] = "Lütfen önce bir eşya seç.";
    t.LANG_POPUP_DEC[41] = "Lütfen Bekle…";
    // Slots 42 to 45 run from the easiest difficulty to the hardest; the tutorial writes the first
    // three out in full.
    t.LANG_POPUP_DEC[42] = "Kolay";
    t.LANG_POPUP_DEC[43] = "Normal";
    t.LANG_POPUP_DEC[44] = "Zor";
    t.LANG_POPUP_DEC[45] = "Cehennem";
    // This and the next two follow a number, as in "3 gün kaldı", hence the lower case. The two
    // after them, for expired and permanent, stand alone and begin with a capital.
    t.LANG_POPUP_DEC[46] = "gün kaldı";
    t.LANG_POPUP_DEC[47] = "saat kaldı";
    t.LANG_POPUP_DEC[48] = "dk kaldı";
    t.LANG_POPUP_DEC[49] = "Süresi Doldu";
    t.LANG_POPUP_DEC[50] = "Kalıcı";
    // The price is inserted but the +5 slots are fixed text, so a different step size has to be
    // changed here too.
    t.LANG_POPUP_DEC[51] = "Envanteri %%1 karşılığında +5 yuva genişletmek istiyor musun?";
    t.LANG_POPUP_DEC[52] = "Genişlet";
    t.LANG_POPUP_DEC[53] = "Envanter daha fazla genişletilemez.";
    t.LANG_POPUP_DEC[55] = "Eşyanın gereksinimini karşılamıyorsun. Yine de satın alınsın mı?";

    t.LANG_POPUP_REWARD = "Aşama Temizleme Ödülü olarak TP ve stat puanı verildi.";
    t.LANG_POPUP_ITEM_RELOCATION = "Eşya listesini %%1 karşılığında yenilemek istiyor musun?";
    t.LANG_POPUP_CHAR_SELECT = "Bu karakteri seçmek istiyor musun?";
    t.LANG_POPUP_CHAR_SELECT_F =
        "Diğer karakterler %%1 tamamlanınca açılır ya da Altınla satın alınabilir.";
    t.LANG_POPUP_CHAR_BUY = "Bu karakteri satın almak istiyor musun?";
    t.LANG_POPUP_TUTORIAL = "Eğitimi başlatmak istiyor musun?";
    t.LANG_POPUP_RUNE_LIMIT = "En fazla %%1 rün taşıyabilirsin. Daha fazla satın alınamaz.";
    // The potion and rune popups take their titles from the shop word and
    // the rune's name.
    t.LANG_POPUP_POTION_BUY = t.LANG_SHOP;
    // Takes the "Güçlendirme Rünü" that the items part stored, so the popup and the item keep one
    // name. Were this to run before lang_fill_tr_items, the title would be whatever the slot held
    // until then.
    t.LANG_POPUP_RUNE_BUY = t.LANG_ITEM[50];

    // Slot 0 is a caption and 1 the question. The outcome comes twice, as a single word in 2 and 3
    // and as a sentence in 4 and 5.
    t.LANG_REFINE[0] = "Güçlendirme Seviyesi";
    t.LANG_REFINE[1] = "%%1 öğesini %%2 karşılığında güçlendirmek istiyor musun?";
    t.LANG_REFINE[2] = "Başarılı";
    t.LANG_REFINE[3] = "Başarısız";
    t.LANG_REFINE[4] = "Güçlendirme başarılı!";
    t.LANG_REFINE[5] = "Güçlendirme başarısız oldu.";

    // The price stands last, after a colon, so any amount and currency can follow without an
    // ending.
    t.LANG_SYS_REVIVE[0] =
        "Daha güçlü silah ve zırhla tekrar dene!#Dirilmek istiyor musun?#Diriliş ücreti: %%1";
    t.LANG_SYS_RESULT[0] = "Sonuç";
    t.LANG_SYS_RESULT[1] = "Oynama Süresi";
    t.LANG_SYS_RESULT[2] = "Toplam Puan";
    t.LANG_SYS_RESULT[3] = "Temizleme TP'si";
}

// Sets the option names and the gamepad help. The two grade marks, LANG_OPTION_GRADE_1 and
// LANG_OPTION_GRADE_2, are not here but in lang_fill_tr.
void options(__localize& t) {
    t.LANG_OPTION_SYSTEM = "Sistem";
    t.LANG_OPTION_GAMEPLAY = "Oynanış";
    t.LANG_OPTION_LANGUAGE = "Dil";
    t.LANG_OPTION_ETC = "Diğer";
    t.LANG_OPTION[0] = "Ses";
    t.LANG_OPTION[1] = "Müzik";
    t.LANG_OPTION[2] = "Oyun Grafiği";
    t.LANG_OPTION[3] = "Dokunsal(titreşim)";
    // Tip 8 sends the player to this option by name, as "30 FPS Modunu", so the two have to stay
    // alike.
    t.LANG_OPTION[4] = "30 FPS Modu";
    t.LANG_OPTION[5] = "Saldırı Tuşu Değişimi";
    t.LANG_OPTION[6] = "Otomatik Seri Atış";
    t.LANG_OPTION[7] = "Bluetooth Gamepad";
    t.LANG_OPTION[8] = "HP İksiri Otomatik";
    t.LANG_OPTION[9] = "MP İksiri Otomatik";
    t.LANG_OPTION[10] = "Kare Atlama";
    t.LANG_OPTION_UI_MOVE_SIZE = "Hareket Arayüzü Boyutu";
    t.LANG_OPTION_UI_ITEM_SIZE = "Eşya Arayüzü Boyutu";
    t.LANG_OPTION_UI_BATTLE_SIZE = "Savaş Arayüzü Boyutu";
    t.LANG_OPTION_LANGUAGE_INFO = "Yeni dil, oyun yeniden başlatıldıktan sonra geçerli olur.";

    // The printed number is the slot plus one: slot 3 reads "4 - Beceri 1". The skills are not in
    // a row, since "Beceri 3" comes last as number 9.
    t.LANG_PAD_INFO[0] = "1 - Hareket ve komut girişi";
    t.LANG_PAD_INFO[1] = "2 - Saldırı";
    t.LANG_PAD_INFO[2] = "3 - Zıplama";
    t.LANG_PAD_INFO[3] = "4 - Beceri 1";
    t.LANG_PAD_INFO[4] = "5 - Beceri 2";
    t.LANG_PAD_INFO[5] = "6 - HP İksiri";
    t.LANG_PAD_INFO[6] = "7 - MP İksiri";
    t.LANG_PAD_INFO[7] = "8 - Beceri Değiştir";
    t.LANG_PAD_INFO[8] = "9 - Beceri 3";
    t.LANG_PAD_BACKSTEP = "Geri Adım: ↓ + Zıplama";
    // Names three buttons by the words used in the list above; renaming one there means changing
    // it here.
    t.LANG_PAD_BURST = "Öfke: Saldırı + Zıplama + Beceri Değiştir";
    t.LANG_EVENT_NOTIFY = "Duyuru";
}

// Act captions are fields counted from 1, but LANG_ACT and LANG_STAGE_NAME count from 0, so act 3
// is LANG_ACT3 together with slot 2 of both lists.
void acts_and_characters(__localize& t) {
    t.LANG_ACT1 = "Bölüm 1";
    t.LANG_ACT2 = "Bölüm 2";
    t.LANG_ACT3 = "Bölüm 3";
    t.LANG_ACT4 = "Bölüm 4";
    t.LANG_ACT5 = "Bölüm 5";
    // The act caption fills the placeholder: "Bölüm 1" gives "Bölüm 1 - Orman".
    t.LANG_ACT[0] = "%%1 - Orman";
    t.LANG_ACT[1] = "%%1 - Çöl";
    t.LANG_ACT[2] = "%%1 - Zindan";
    t.LANG_ACT[3] = "%%1 - Kale";
    t.LANG_ACT[4] = "%%1 - Uçurum";
    t.LANG_STAGE_NAME[0] = "Goblin Kolonisi";
    t.LANG_STAGE_NAME[1] = "Kavurucu Kumlar";
    t.LANG_STAGE_NAME[2] = "Unutulmuş Derinlikler";
    t.LANG_STAGE_NAME[3] = "Sapkın Kalesi";
    t.LANG_STAGE_NAME[4] = "Uçurumun Kapısı";
    t.LANG_SP_STAGE[0] = "Meydan Okuma Modu";
    t.LANG_ADVENTURE_MODE = "Macera Modu";
    t.LANG_MODE[0] = "Savunma Modu";
    t.LANG_MODE[1] = "Hayatta Kalma Modu";
    t.LANG_MODE[2] = "Kule Modu";
    t.LANG_MODE_DEC[0] = "Koruma taşını düşmanlara karşı savun";
    t.LANG_MODE_DEC[1] = "Çöl canavarlarını yenerek hayatta kal!";
    t.LANG_MODE_DEC[2] = "Her kattaki canavarları yenerek kuleye tırman!";
    t.LANG_CUTSCENE_NEXT = "Sonraki sayfaya geçmek için dokun.";
    t.LANG_CUTSCENE_START = "Oyuna başlamak için dokun.";

    // Slots 0 and 1 are the two sword users, who share one class name, and slot 2 is the extra
    // class.
    t.LANG_CHAR_CLASS[0] = "Büyücü Kılıç Ustası";
    t.LANG_CHAR_CLASS[1] = "Büyücü Kılıç Ustası";
    t.LANG_CHAR_CLASS[2] = "Ek Sınıf";
    t.LANG_CHAR_TYPE[0] = "Erkek";
    t.LANG_CHAR_TYPE[1] = "Kadın";
    // Where the first two slots tell the shared class apart as male and female, this one names the
    // archer's own kind.
    t.LANG_CHAR_TYPE[2] = "Element Okçusu";
    t.LANG_CHAR_CLASS_DEC[0] =
        "Sınıf Açıklaması: Kılıcı da büyüyü de ustaca kullanan çok yönlü bir savaşçı.";
    // Class descriptions do not go by character: slot 0 suits both sword users and slot 1 is the
    // extra class. The LANG_CHAR_DEC texts below do go by character, 0 to 2.
    t.LANG_CHAR_CLASS_DEC[1] = "Ek sınıf, ekipman yerine Altınla güçlenir.";
    t.LANG_CHAR_DEC[0] = "Ağır kılıç darbeleri ile ateş, buz ve yıldırımla yakın mesafede savaşır.";
    t.LANG_CHAR_DEC[1] =
        "Hızlı kılıç darbelerini rüzgâr, ayaz, ışık ve alev büyüleriyle birleştirir.";
    t.LANG_CHAR_DEC[2] = "Uzaktan ok atar ve bir element perisiyle yan yana savaşır.";
    // With "Bölüm 2" this reads "Bölüm 2 tamamlanınca ücretsiz açılır."; the name is the subject
    // and so takes no ending.
    t.LANG_NEED_ACT_UNLOCK = "%%1 tamamlanınca ücretsiz açılır.";
}

// Carried by every table although no screen shows them.
void unshown(__localize& t) {
    t.LANG_CANCEL = "İptal";
    t.LANG_SELL = "Sat";
    t.LANG_TREASURE_DETECT = "Yakında bir hazine sandığı var!";
    t.LANG_LOGOUT = "Çıkış Yap";
    t.LANG_MONSTERSUMMON = "Canavarlar çağrıldı!";
    t.LANG_APPEARCHAMP = "Şampiyon Canavar Geliyor!!";
    t.LANG_EMPTY_ITEM[0] = "Boş";
    t.LANG_EMPTY_ITEM[1] = "Hiç eşya yok.";
    t.LANG_POPUP_UNREGIST = "Kaydını silmek istiyor musun?";
    t.LANG_POPUP_TUTORIAL_FIRST = "Önce eğitimi oynamak istiyor musun?";
    t.LANG_REWARD[0] = "Ödül";
    t.LANG_NEED_LV = "Seviye çok düşük";
    t.LANG_USER = "Kullanıcı";
    t.LANG_WITHDRAW = "Üyelikten Ayrıl";
    t.LANG_INVITE = "Davet Et";
    t.LANG_MAILBOX = "Posta Kutusu";
    t.LANG_SHOW_EVENT = "Etkinlikler";
    t.LANG_GROWTH = "Gelişim";
    t.LANG_FEEDING = "Besleme";
    t.LANG_NEW_STAT_GET = "Yeni stat puanları kazanıldı!";
    t.LANG_MODE_CTOWER_POS = "Konum";
    t.LANG_MODE_CTOWER_FLOOR = "Kat";
    t.LANG_CHANGE_EQUIP_CLASS = "Ekipman Sınıfını Değiştir";
    t.LANG_TOWER_MODE = "Kule Modu";
}

}  // namespace

// buttons_and_words has to come before popups, which copies LANG_SHOP into the potion title. The
// three helpers after them assign literals and could run in any order.
void lang_fill_tr_ui(__localize& t) {
    buttons_and_words(t);
    popups(t);
    options(t);
    acts_and_characters(t);
    unshown(t);
}

}  // namespace vm
