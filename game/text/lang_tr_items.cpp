/*
 * Writes the Turkish names and descriptions of items, monsters, characters, stats, elements and
 * states into the shared __localize table. Monster names sit in a plain array where the position
 * is the number, while item texts carry their own id because the ids leave wide gaps.
 * lang_fill_tr_items assigns these arrays in three loops and sets the shorter lists slot by slot,
 * reading nothing back from t. It has to run before lang_fill_tr_ui, which takes the title of the
 * rune popup from LANG_ITEM[50] written here.
 */
#include "game/text/lang_tr.h"

namespace vm {

namespace {

// Pairs a text with its slot, for lists too sparse for a plain array: the item ids jump from 108
// to 10000 and from 10111 to 20000. Rows can be reordered freely, but an id listed twice would end
// up with the text of the later row.
struct Indexed final {
    // Used as the subscript of LANG_ITEM or LANG_ITEM_DEC as it stands, with no offset, so it has
    // to be the real item id.
    int index;
    // Points at a string literal, which lives as long as the program, so nobody has to own or free
    // it.
    const char* text;
};

// Monster names by entry: the forest goblins of act 1, the desert of act 2,
// the dungeon of act 3, the heretics' fortress of act 4, then the allies of
// the defence mode.
constexpr const char* kMonsters[] = {
    "Goblin",             // 0
    "Goblin Savaşçı",     // 1
    "Goblin Okçu",        // 2
    "Orman Domuzu",       // 3
    "Mantar Dev",         // 4
    "Goblin Şaman",       // 5
    "Goblin Yüzbaşı",     // 6
    "Goblin Reisi",       // 7
    "Kum Goblini",        // 8
    "Çöl Akrebi",         // 9
    "Kum Solucanı",       // 10
    "Kaktüs İblisi",      // 11
    "Toz Yarasası",       // 12
    "Mumya Muhafız",      // 13
    "Çöl Savaş Beyi",     // 14
    "Kumların Firavunu",  // 15
    "İskelet Asker",      // 16
    "Mağara Yarasası",    // 17
    "Zindan Balçığı",     // 18
    "İskelet Büyücü",     // 19
    "Taş Golem",          // 20
    "Gulyabani",          // 21
    "Ölüm Şövalyesi",     // 22
    "Liç Rahip",          // 23
    "Kale Muhafızı",      // 24
    "Alev Büyücüsü",      // 25
    "Matkap Taret",       // 26
    "Sapkın Tarikatçı",   // 27
    "Demir Tazı",         // 28
    "Kara Paladin",       // 29
    "Sapkın Komutan",     // 30
    "Sapkın Başrahip",    // 31
    "Goblin Muhafız",     // 32
    "Goblin Yaycı",       // 33
    "Koruma Taşı",        // 34
    "Gölge Hortlak",      // 35
    "Kadim Koruyucu",     // 36
};

// Equipment names by item id; each name fits the act its record belongs to,
// as in the English table.
constexpr Indexed kItems[] = {
    {1, "Can İksiri"},
    {2, "Mana İksiri"},
    {5, "Yıkım İksiri"},
    {6, "Koruma İksiri"},
    {7, "TP İksiri"},
    {8, "Maceracı Çağırma Parşömeni"},
    {50, "Güçlendirme Rünü"},
    {100, "Rastgele Silah Parşömeni"},
    {101, "Rastgele Zırh Parşömeni"},
    {102, "Rastgele Evcil Parşömeni"},
    {103, "Rastgele Etkinlik Parşömeni"},
    {106, "Premium Rastgele Silah Parşömeni"},
    {107, "Premium Rastgele Zırh Parşömeni"},
    {108, "Premium Rastgele Evcil Parşömeni"},
    {10000, "Demir Kılıç"},
    {10001, "Çelik Kılıç"},
    {10002, "Fırtınaçağıran Kılıç"},
    {10003, "Çöl Palası"},
    {10004, "Güneşte Dövülmüş Kılıç"},
    {10005, "Yılmaz Büyük Kılıç"},
    {10006, "Kemik Satır"},
    {10007, "Rünlü Geniş Kılıç"},
    {10008, "Lejyon Kılıcı"},
    {10009, "Kale Uzun Kılıcı"},
    {10010, "Tapınakçı Kılıcı"},
    {10011, "Zaman Kılıcı"},
    {10100, "Meşe Meç"},
    {10101, "Gümüş Meç"},
    {10102, "Kıvılcım Kılıcı"},
    {10103, "Mahzen Meçi"},
    {10104, "Ay Kılıcı"},
    {10105, "Valkür Kılıcı"},
    {10106, "Şövalye Meçi"},
    {10107, "Yıldız Kılıcı"},
    {10108, "Çağırıcı Kılıcı"},
    {10109, "Kum Meçi"},
    {10110, "Serap Kılıcı"},
    {10111, "Çağların Kılıcı"},
    {20000, "Deri Zırh"},
    {20001, "Korucu Zırhı"},
    {20002, "Gökgürültüsü Zırhı"},
    {20003, "Çöl Pelerini"},
    {20004, "Pullu Zırh"},
    {20005, "Kale Plakası"},
    {20006, "Kemik Zırh"},
    {20007, "Gölge Plakası"},
    {20008, "Çağırıcı Cübbesi"},
    {20009, "Kale Zırhı"},
    {20010, "Tapınakçı Zırhı"},
    {20011, "Sonsuzluk Zırhı"},
    {30000, "Savaş Perisi"},
    {30001, "Savunma Perisi"},
    {30002, "Destek Perisi"},
    {30003, "Alev Ejderi"},
    {30004, "Kaptan Balina"},
    {30005, "Kraliyet Griffonu"},
    {30006, "Toprak Kaplumbağası"},
    {30007, "Gece Kedisi"},
    {30008, "Kutsal Koyun"},
    {30009, "Ahenkli Peri"},
};

// Shown on one line in the lists; the boosts' messages put " Buff(...)" or
// "(...)" straight after 5 to 8, so those read as noun phrases.
constexpr Indexed kItemDescriptions[] = {
    {1, "Azami HP'nin %30'unu yeniler."},
    {2, "Azami MP'nin %30'unu yeniler."},
    {5, "%50 Hasar Artışı"},
    {6, "%50 Savunma Artışı"},
    {7, "Canavar TP Artışı"},
    {8, "%100 Maceracı Çağırma Şansı"},
    {50, "Ekipman güçlendirmek bu rünü tüketir."},
    {100, "Rastgele bir silah verir. Nadiren destansı bir silah verir."},
    {101, "Rastgele bir zırh verir. Nadiren destansı bir zırh verir."},
    {102, "Rastgele bir evcil hayvan verir. Nadiren destansı bir evcil hayvan verir."},
    {103, "Her türden rastgele ekipman verir. Nadiren nadir bir eşya verir."},
    {106, "Nadir veya daha iyi derecede bir silah verir; destansı silah şansı yüksektir."},
    {107, "Nadir veya daha iyi derecede bir zırh verir; destansı zırh şansı yüksektir."},
    {108,
     "Nadir veya daha iyi derecede bir evcil hayvan verir; destansı evcil hayvan şansı "
     "yüksektir."},
};

}  // namespace

// Touches just the slots it names; a gap in the numbering, such as LANG_STAT 8 and 9, keeps
// whatever t held before the call.
void lang_fill_tr_items(__localize& t) {
    // The kinds follow the id ranges of kItems: weapons from 10000, armour from 20000, pets from
    // 30000, then the consumables up to 50 and the scrolls from 100 to 108.
    t.LANG_SYS_ITEM[0] = "Silah";
    t.LANG_SYS_ITEM[1] = "Zırh";
    t.LANG_SYS_ITEM[2] = "Evcil";
    t.LANG_SYS_ITEM[3] = "Sarf Malzemesi";
    t.LANG_SYS_ITEM[4] = "Parşömen";

    // The cutscene texts spell Rowan and Selia out, with case endings attached where needed
    // ("Selia'yı"), so a name changed here has to be changed there by hand.
    t.LANG_CHAR_NAME[0] = "Rowan";
    t.LANG_CHAR_NAME[1] = "Selia";
    t.LANG_CHAR_NAME[2] = "Lirael";

    t.LANG_BOSS = "Boss";
    t.LANG_CHAMP = "Şampiyon";

    // The counter runs beside the loop, which makes the place in kMonsters the monster number:
    // "Goblin" goes to slot 0 and "Kadim Koruyucu" to slot 36. A name inserted or dropped in the
    // middle would shift the later ones onto other monsters.
    int monster = 0;
    for (const char* name : kMonsters) t.LANG_MONSTER[monster++] = name;
    // Here the row brings its own slot: {10003, "Çöl Palası"} sets LANG_ITEM[10003] wherever it
    // stands in the array.
    for (const auto& item : kItems) t.LANG_ITEM[item.index] = item.text;
    // Descriptions cover the ids 1 to 108; equipment from 10000 up gets none here, so its slots in
    // LANG_ITEM_DEC stay as they were.
    for (const auto& item : kItemDescriptions) t.LANG_ITEM_DEC[item.index] = item.text;

    // Tutorials and popups also write "Altınla" and "Mücevherin" as fixed words, so a currency
    // renamed here has to be followed up there.
    t.LANG_COST[0] = "Altın";
    t.LANG_COST[1] = "Kılıç";
    t.LANG_COST[2] = "Mücevher";
    t.LANG_COST[3] = "Dostluk Puanı";

    t.LANG_STAT[0] = "Güç";
    t.LANG_STAT[1] = "Dayanıklılık";
    t.LANG_STAT[2] = "Çeviklik";
    t.LANG_STAT[3] = "Zekâ";
    t.LANG_STAT[4] = "Hasar";
    // The blank at the end belongs to the text. LANG_PET_TYPE[1] has the same word without it, so
    // the two are not interchangeable.
    t.LANG_STAT[5] = "Savunma ";
    t.LANG_STAT[6] = "Azami HP";
    t.LANG_STAT[7] = "Azami MP";
    t.LANG_STAT[10] = "Saldırı Hızı";
    t.LANG_STAT[11] = "Hareket Hızı";
    t.LANG_STAT[12] = "Kritik Oranı";

    // Elements count from 1, unlike the states below, which count from 0; slot 0 is left alone.
    t.LANG_ELEMENT[1] = "Ateş";
    t.LANG_ELEMENT[2] = "Su";
    t.LANG_ELEMENT[3] = "Hava";
    t.LANG_ELEMENT[4] = "Toprak";
    t.LANG_ELEMENT[5] = "Karanlık";
    t.LANG_ELEMENT[6] = "Işık";
    t.LANG_ELEMENT[7] = "???";

    t.LANG_STATE[0] = "Normal";
    t.LANG_STATE[1] = "Yanma  ";
    t.LANG_STATE[2] = "Donma";
    t.LANG_STATE[3] = "Elektrik Çarpması";
    t.LANG_STATE[4] = "Zehirlenme";
    t.LANG_STATE[5] = "Lanet";
    t.LANG_STATE[6] = "Sersemleme";

    t.LANG_EPIC_EFFECT[0] = "Yıldırım";
    t.LANG_EPIC_EFFECT[1] = "Süper Zırh";
    t.LANG_EPIC_EFFECT[2] = "Canavar Çağırma";
    t.LANG_EPIC_EFFECT[3] = "Zaman Dalgası";

    t.LANG_PET_TYPE[0] = "Saldırı";
    t.LANG_PET_TYPE[1] = "Savunma";
    t.LANG_PET_TYPE[2] = "Destek";

    // Option 22 opens with its condition, as Turkish word order wants.
    t.LANG_ITEM_OPTION[16] = "Beceri MP Bedeli Azaltma %%1";
    t.LANG_ITEM_OPTION[17] = "HP Küresi İyileşmesi";
    t.LANG_ITEM_OPTION[18] = "MP Küresi İyileşmesi";
    t.LANG_ITEM_OPTION[19] = "Canavar Altın Düşürme";
    t.LANG_ITEM_OPTION[20] = "Canavar TP Düşürme";
    t.LANG_ITEM_OPTION[21] = "Eşya Mıknatısı";
    // %%1 is the chance and %%2 the effect: "%10" and "Yıldırım" give "Saldırı sırasında %10
    // şansla Yıldırım".
    t.LANG_ITEM_OPTION[22] = "Saldırı sırasında %%1 şansla %%2";
    t.LANG_ITEM_OPTION[23] = "%%1 şansla %%2 (saldırı alınca)";
    t.LANG_ITEM_OPTION[42] = "%%1 Özelliği Sv+%%2";
    t.LANG_ITEM_OPTION[43] = "Kazınmış: %%1";
    // The bracket follows the noun with no blank, so "Yıldırım" and 3 give "Yıldırım Etkisi(3)".
    t.LANG_ITEM_OPTION[44] = "%%1 Etkisi(%%2)";
    t.LANG_ITEM_OPTION[45] = "Sarsılma Sonrası Toparlanma %%1";

    t.LANG_EASY_STRING[1] = "Karakterin hasarını artırır.";
    t.LANG_EASY_STRING[3] = "Karakterin savunmasını artırır. ";
    t.LANG_EASY_STRING[4] = "Element Gücü";
    t.LANG_EASY_STRING[5] = "Peri çağırma becerilerinin element gücünü etkiler. ";

    t.LANG_CHAMP_OPTION[0] = "Demir Duvar";
    t.LANG_CHAMP_OPTION[1] = "Takip";
    t.LANG_CHAMP_OPTION[2] = "İyileşme ";
    // "Ateş" gives "Ateş Elementi"; the ending sits on the fixed noun, so any element name fits.
    t.LANG_CHAMP_OPTION[3] = "%%1 Elementi";
}

}  // namespace vm
