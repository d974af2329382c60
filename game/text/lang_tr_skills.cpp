/*
 * Holds the Turkish skill texts as one constant table and writes them into the __localize table
 * together with the labels that describe a skill. A row of kSkills has the skill number, name,
 * description and key sequence; lang_fill_tr_skills sets the labels first and then hands the whole
 * array to lang_write_skill_rows. The numbers have gaps, so a row is known by the number it
 * carries and not by its place. A text split over several source lines is joined without a
 * separator, so the blank between two words has to stand inside one of the pieces.
 */
#include "game/text/lang_tr.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// The notation words keep their trailing blank, like the English notations.
constexpr SkillText kSkills[] = {
    {2, "Yukarı Saldırı", "Hedefi havaya fırlatır.", "Saldırı  > Saldırı  > ↑ + Saldırı "},
    {3, "Hücum Tekmesi",
     "Koşu saldırısına rakibi geri iten bir yan tekme ekler.#"
     "Yönü belirlemek için yön tuşunu kullan.",
     "(Koşarken) Saldırı  > Saldırı #(Saldırıdan sonra) → + Saldırı  > Saldırı "},
    {4, "Ek Saldırı ", "Normal yer saldırısına bir vuruş daha ekler.",
     "Saldırı  > Saldırı  > Saldırı  > Saldırı "},
    {5, "Kılıç Baskısı",
     "Havadan aşağı doğru bir darbeyle yere dalar.#"
     "Normal hava saldırısından sonra kullanılabilir.#"
     "Yönü belirlemek için yön tuşunu kullan.",
     "(Havada) ↓ + Saldırı "},
    {6, "Hava Atılışı", "Havada hızla ileri atılır.#Koşu saldırısına bağlanabilir.",
     "(Havada) ←← veya →→"},
    {7, "Toprak Kayası",
     "Havadan yere dengesiz bir büyülü kaya fırlatır.#"
     "Normal hava saldırısından sonra kullanılabilir.#"
     "Ardından bir hava hareketi daha yapılabilir.#"
     "Yönü belirlemek için yön tuşunu kullan.",
     "(Havada) ↓ + zıpla"},
    {8, "Büyülü Kılıç", "Kısa bir süre daha fazla hasar için silaha büyü yükler.",
     "(Basılı tut) Saldırı "},
    {10, "Yükselen Kesik", "Hedefi havaya fırlatırken kendisi de yükselir.", ""},
    {11, "Ateş Kalkanı",
     "Önünde saldırıları engelleyen ve saldıranları yakan bir ateş perdesi yükseltir.#"
     "Bir süre sürdürmek için tuşu basılı tut.",
     ""},
    {12, "Dönen Yarma", "Dönen kesiklerle yükselir, sonra yere çarpar.", ""},
    {13, "Karanlık Kapı",
     "Menzildeki hedefleri karanlık güçle içine çeker.#Yakındaki hedefler ayrıca hasar alır ve "
     "kısa süre sersemler.",
     ""},
    {14, "Seri Kesik", "Birkaç hızlı kesik, ardından bitirici bir darbe.", ""},
    {15, "Buz Kılıcı", "Düşmanları bir araya çeken bir buz bıçağı fırlatır.", ""},
    {16, "Kesik Hücumu",
     "Düşmanları keserek birkaç kez ileri atılır.#Yönü belirlemek için yön tuşunu kullan.", ""},
    {17, "Şimşek Dalgası", "Hedefe çarpıp onu iten devasa bir yıldırım kılıç dalgası fırlatır.",
     ""},
    {18, "Anlık Kesik", "Hedefi dümdüz yukarı fırlatır, sonra bir anda defalarca keser.", ""},
    {19, "Işık Getiren", "Silaha ışık yükler; belirli sayıda saldırı ek ışık hasarı verir.", ""},
    {20, "Ay Yaran", "İleri dönen bir kesik ve ardından yükselen bir kesik.", ""},
    {21, "Yıldırım Darbesi",
     "Öndeki geniş bir alana art arda yıldırımlar indirir.#"
     "Sürdürmek için tuşu basılı tut.",
     ""},
    {22, "Kılıç Rüzgârı",
     "Dönen kılıç, yakındaki hedefleri çekip ileri savuran bir rüzgâr estirir.", ""},
    {23, "Donmuş Küre",
     "Soğuk dalgalardan bir küre yakındaki hedeflere vurmayı sürdürür, sonra onları savurur.", ""},
    {24, "Fırtına Dönüşü",
     "İleri saplar, sonra düşmanları parçalayan dönen vuruşlarla yükselir.#"
     "Yükselmeyi durdurmak için aşağı tuşunu basılı tut.",
     ""},
    {25, "Işık Dikenleri", "Yavaşça ilerlerken yakındaki hedefleri sürekli yaralayan ışık yayar.",
     ""},
    {26, "Sarmal Saplama",
     "Dönerek öndeki her şeyi delip geçen hızlı bir atılış yapar.#Sürdürmek için tuşu basılı "
     "tut.",
     ""},
    {27, "Alev Mızrağı", "Kısa sürede birkaç alev mızrağı fırlatan bir büyü çemberi çizer.", ""},
    {28, "Demir Hale", "Dönen bıçaklar bedenin etrafında döner ve yakındaki hedefleri yaralar.",
     ""},
    {29, "Element Kesiği", "Rastgele elementlerle birkaç kez vuran kesikler.", ""},
    {31, "İğne Tekmesi",
     "Koşu saldırısına hedefi havaya fırlatan bir diz darbesi ekler.#"
     "Yönü belirlemek için yön tuşunu kullan.",
     "(Koşarken) Saldırı  > Saldırı "},
    {32, "Balta Topuğu",
     "Havadan dalış tekmesiyle yere iner.#"
     "Normal hava saldırısından sonra kullanılabilir.#"
     "Yönü belirlemek için yön tuşunu kullan.",
     "(Havada) ↓ + Saldırı "},
    {33, "Ek Saldırı ", "Normal yer ve hava saldırılarına daha fazla vuruş ekler.",
     "(Yerde) Saldırı  > Saldırı  > Saldırı  > Saldırı #(Havada) Saldırı  > Saldırı "},
    {34, "Mana Kalkanı", "Bir süre hasarı azaltan bir kalkan oluşturur.", "(Basılı tut) Saldırı "},
    {35, "Karşı Savunma",
     "Darbe alınca belli bir ihtimalle hasarı azaltır ve yakındaki saldıranları sarsar.#"
     "Süper zırh sırasında çalışmaz.",
     ""},
    {36, "Çift Zıplama", "Havada bir kez daha zıplar.", "(Havada) zıpla"},
    {50, "HP İksiri Ustalığı", "HP iksirinin iyileştirmesini artırır.", ""},
    {51, "MP İksiri Ustalığı", "MP iksirinin iyileştirmesini artırır.", ""},
    {52, "Meditasyon",
     "Aktif beceriye harcanan MP'nin bir kısmını belli bir ihtimalle geri kazandırır.", ""},
    {53, "Sarsılmazlık",
     "Darbe alınca belli bir ihtimalle sarsılmayı yok sayan süper zırh kazandırır.", ""},
    {54, "Mana Arıtma", "Bir vuruşun mana küresi oluşturma ihtimalini artırır.", ""},
    {55, "Takip", "Temel ve komut saldırılarında belli bir ihtimalle ek vuruş yapar.", ""},
    {56, "Muhafaza", "Darbe alınca belli bir ihtimalle hasarın bir kısmını azaltır.", ""},
    {57, "Geri Adım",
     "Saldırılardan kaçan hızlı ve alçak bir geri sıçrayış.#"
     "Her temel yer saldırısını iptal edebilir.#"
     "Yönü belirlemek için yön tuşunu kullan.",
     "Savaş Tuşu: Geri Adım"},
    {60, "Yukarı Tekme", "Hedefi havaya fırlatır.", "Saldırı  > Saldırı  > ↑ + Saldırı "},
    {61, "Hızlı Atış",
     "Dümdüz ileri ok atar.#"
     "Her üç oktan sonra güçlü bir atış gelir.#"
     "Yerde ve atılırken de kullanılabilir.",
     "↓ + Saldırı "},
    {62, "Çoklu Atış", "Aşağıya çapraz, yelpaze şeklinde aynı anda üç ok atar.",
     "(Havada) ↓ + Saldırı "},
    {63, "Peri Çağır",
     "Savaşta sana destek olan rastgele elementli bir peri çağırır.#"
     "Temel saldırı ve komut kullandığında uzaktan ateş eder.#"
     "Durum gücü senin element gücüne bağlıdır.",
     ""},
    {64, "Dans Eden Kılıç", "Bir anda yer değiştirir, yolundaki her hedefi birkaç kez keser.", ""},
    {65, "Ok Sağanağı", "Gökyüzüne bir demet büyülü ok atar; önüne ok yağar.", ""},
    {66, "Atılış", "Koşmak yerine ileri atılır.", "←← veya →→#(Havada) ←← veya →→"},
};

}  // namespace

// The labels are plain literals and need nothing from the other parts of the Turkish fill. They do
// share terms with them: tips, tutorials and item options speak of the same cooldown, MP cost and
// damage, so a term changed in one place has to be changed in the others.
void lang_fill_tr_skills(__localize& t) {
    // Slot 0 is the kind that works all the time, 1 the kind made by a key sequence and 2 the kind
    // used from a skill slot for MP. LANG_TUTORIAL_SKILLM explains them in its slots 6, 4 and 8,
    // so the orders differ.
    t.LANG_SYS_TYPE[0] = "Pasif";
    t.LANG_SYS_TYPE[1] = "Aksiyon";
    t.LANG_SYS_TYPE[2] = "Aktif";

    // Stands beside the physical and magical kinds. LANG_STATE[0] and LANG_POPUP_DEC[43] hold the
    // same word for a state and a difficulty, but as separate fields that can be reworded alone.
    t.LANG_NORMAL = "Normal";
    t.LANG_PHYSICAL = "Fiziksel";
    t.LANG_MAGICAL = "Büyüsel";
    // A complete caption, as is the one below. LANG_BUFF, by contrast, is "Etkisi" with a
    // possessive ending and needs a name in front of it.
    t.LANG_NORMAL_EFFECT = "Temel Etki";
    t.LANG_ADD_EFFECT = "Ek Etki";
    // Rows 55 and 63 use "komut" for the same kind of input, so the label and those descriptions
    // have to keep one word.
    t.LANG_COMMAND = "Komut";
    // Tip 10 and LANG_TUTORIAL_SKILLM[8] call this "bekleme süreleri"; a different term here would
    // leave the player without the link.
    t.LANG_COOLTIME = "Bekleme Süresi";
    // Item option 16 lowers this value under the name "Beceri MP Bedeli Azaltma", so both have to
    // go on saying "MP Bedeli".
    t.LANG_COST_MP = "MP Bedeli";
    // The same word as LANG_STAT[4]. The next label differs from it by "Toplam" alone, and that
    // word is what tells one damage value from the sum.
    t.LANG_ATK = "Hasar";
    t.LANG_ATK_TOTAL = "Toplam Hasar";
    // Bare "Süre" is how long an effect lasts. The cooldown must keep its longer name, or two
    // labels would read alike.
    t.LANG_DURATION = "Süre";
    t.LANG_HARM_REDUCATION = "Hasar Azaltma";
    t.LANG_NUMBER_OF_HITS = "Vuruş Sayısı";
    // Shares its first word with LANG_INHALATION, "Çekme"; this one is the range of the pull and
    // that one the pull itself.
    t.LANG_PULL_RANGE = "Çekme Menzili";
    t.LANG_NUMBER_OF_TARGETS = "Hedef Sayısı";
    t.LANG_DISTANCE = "Mesafe";
    // Rows 35, 52, 53, 55 and 56 say "belli bir ihtimalle" and give no figure; this is the label
    // for such a chance.
    t.LANG_PROBABILITY = "Etkinleşme Şansı";
    t.LANG_RECOVERY_EFFECT = "İyileşme Etkisi";
    t.LANG_SMASH = "Ezme";
    t.LANG_BARRAGE = "Seri Vuruş";
    t.LANG_INHALATION = "Çekme";
    t.LANG_PROTECTION = "Koruma";
    t.LANG_RETENTION = "Sürdürme";
    t.LANG_WIDE = "Alan";
    // A bare unit with no blank of its own, so 5 followed by it reads "5s". LANG_AMOUNT is built
    // the other way, with the blank inside the text.
    t.LANG_TIME_SECONDS = "s";
    t.LANG_EQUIPABLE = "Kuşanılabilir";
    t.LANG_ALL = "Tümü";
    // "Özel" closes this label and the next, and the dative before it says to whom the skill or
    // item is tied. "Hesaba Özel" also fits the second placeholder of LANG_TUTORIAL_SKILLM[6],
    // where "niteliğindedir" carries the ending.
    t.LANG_CHAR_BOUND = "Karaktere Özel";
    t.LANG_ACCOUNT_BOUND = "Hesaba Özel";

    // Nothing has to be written for the missing numbers 9, 30, 37 to 49, 58 and 59, since rows
    // bring their own: skill 6 is the fifth row and is still skill 6. Within a text '#' parts
    // sentences or alternative inputs, as in row 66, with the ground input before the mark and the
    // air input after it. Rows 4 and 33 share a name, but 33 adds air hits too, so go by the
    // number when editing one of them.
    lang_write_skill_rows(t, kSkills);
}

}  // namespace vm
