/*
 * Writes the longer Turkish texts: the ticker tips, the tutorial captions and the cutscene
 * narration. lang_fill_tr_story calls one helper for each of these, and they write separate groups
 * of fields. Tips come from an array by position, with number 13 left to lang_tip_13 after the
 * loop, while captions and narration are direct assignments. Several caption lists have gaps in
 * their numbers, and a slot not named here stays as it was. In captions and narration '#' parts
 * two sentences; the tips do without it.
 */
#include "game/text/lang_tr.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// One sentence each, no line break: the ticker shows a tip on one line.
// Tip 13 is built from its lead-in and the level cap.
constexpr const char* kTips[] = {
    "Zıplama veya geri adım temel saldırıyı iptal eder.",
    "Kırmızı parlayan canavarın süper zırhı vardır ve vuruşlarını umursamaz.",
    "Saldırı düğmesi düşman mermilerinin çoğunu engeller.",
    "Güçlendirme Rünleri nadiren bosslardan, şampiyonlardan ve ödül kutularından düşer.",
    "Haritanın bir yerinde nadiren bir hazine sandığı ortaya çıkar.",
    "Zıplama tuşuna kısa basmak alçak bir zıplama sağlar.",
    "Beceriler temel saldırıyı iptal eder.",
    "TP ve stat puanı kazanmak için bir aşamayı Kolay, Normal ve Zor zorlukta tamamla.",
    "Oyun yavaş çalışıyorsa ayarlardan 30 FPS Modunu aç ve grafikleri düşür.",
    "Otomatik iksir kullanımı ayarlardan açılabilir.",
    "Öfke durumu süper zırh, daha kısa bekleme süreleri ve HP ile MP yenilenmesi sağlar.",
    "En fazla 9 HP iksiri ve 9 MP iksiri taşıyabilirsin.",
    "Bazen bir yoldaş sana yardım etmek için savaşa katılır.",
    nullptr,
    "Dil ayarlardan değiştirilebilir.",
    "Yüklü oyunu kaldırmak tüm oyun verilerini siler.",
};

// The place in kTips is the tip number, so the null entry has to stay: without it "Dil ayarlardan
// değiştirilebilir." would move from 14 to 13. New tips belong at the end, since one put in the
// middle renumbers those after it.
void tips(__localize& t) {
    int i = 0;
    for (const char* tip : kTips) {
        // The null entry is passed over, so no null pointer is assigned to LANG_TIP[13], which the
        // call after the loop looks after.
        if (tip != nullptr) t.LANG_TIP[i] = tip;
        // Counts the skipped entry as well. Moved inside the condition, it would store the last
        // two tips as 13 and 14 instead of 14 and 15.
        ++i;
    }
    // The lead-in ends in a colon and a blank, so the number can follow bare: a cap of 50 gives
    // "En yüksek karakter seviyesi: 50". Turkish endings depend on how a number is spoken, so a
    // sentence that put an ending on it would suit some caps and not others.
    lang_tip_13(t, "En yüksek karakter seviyesi: ", "");
}

// Names put into a caption stand in single quotes and are followed by a noun
// that takes the case ending ("'%%1' menüsünde"), never by a bare suffix.
void tutorials(__localize& t) {
    // The captions 0 to 9 have no placeholder. They name the controls in ordinary words, which can
    // therefore carry their own endings, as "zıplama düğmesini" does.
    t.LANG_TUTORIAL_M_0 = "Karakterini hareket ettirmek için hareket düğmelerini kullan.";
    t.LANG_TUTORIAL_M_1 = "Koşmak için bir hareket düğmesine iki kez bas ve basılı tut.";
    t.LANG_TUTORIAL_M_2 =
        "Yüksek bir yere çıkmak için zıplama düğmesini basılı tut.#Alçak zıplama için kısa dokun.";
    t.LANG_TUTORIAL_M_3 = "Bu noktayı geçmek için hareket ve zıplama düğmelerini kullan.";
    t.LANG_TUTORIAL_M_4 = "Uzun bir atlayışla geçmek için koşarken zıpla.";
    t.LANG_TUTORIAL_M_5 =
        "Kütük köprüye çıkmak için zıpla.#Geri inmek için aşağıya bas, ardından zıpla.";
    t.LANG_TUTORIAL_M_6 = "Saldırı düğmesiyle düşmanı yen.";
    t.LANG_TUTORIAL_M_7 = "Düşman saldırılarından geri adım düğmesiyle kaç.";
    t.LANG_TUTORIAL_M_8 = "Beceri düğmesi MP harcayarak daha güçlü bir saldırı yapar.";
    // "Öfke" is also the name used in tip 10 and LANG_PAD_BURST, and the three have to agree.
    t.LANG_TUTORIAL_M_9 =
        "Öfke göstergesi dolunca ona dokunarak düşmanların kolayca düştüğü öfke durumuna geç.";
    // The colon spares the inserted word an ending: "Silah" gives "Seç: Silah", where a full
    // sentence would need "Silahı seç".
    t.LANG_TUTORIAL_MSGSELECT = "Seç: %%1";
    t.LANG_TUTORIAL_MSGTAB = "%%1 sekmesi";

    t.LANG_TUTORIAL_MAP[0] = "Vesmire dünyasına hoş geldin!";
    t.LANG_TUTORIAL_MAP[1] = "Bu '%%1' menüsünde gireceğin aşamayı ve ayarlarını seçersin.";
    // Slot 2 is not written here, so the list goes from 1 to 3; closing the gap would put the
    // later captions on other steps.
    t.LANG_TUTORIAL_MAP[3] =
        "Seçilen aşamanın bilgileri burada gösterilir.#"
        "Zorluğu ve aşama takviyelerini burada seç, sonra başla.";
    // With "Kolay" this reads "'Kolay' zorluğunu seç.": the accusative is on the fixed noun, so
    // the quoted word may end in any sound.
    t.LANG_TUTORIAL_MAP[4] = "'%%1' zorluğunu seç.";
    // The three difficulty names are fixed text and have to match LANG_POPUP_DEC 42 to 44.
    // "Cehennem", slot 45 there, is not mentioned.
    t.LANG_TUTORIAL_MAP[5] =
        "Kolay, Normal ve Zor zorluklar vardır: zorluk arttıkça düşmanlar güçlenir, düşen "
        "eşyalar ve temizleme ödülleri büyür.";
    t.LANG_TUTORIAL_MAP[6] = "Gösterilen ödülü kazanmak için bir aşamayı üç zorlukta da tamamla.";
    t.LANG_TUTORIAL_MAP[7] = "Hasar Artışı Takviyesi";
    t.LANG_TUTORIAL_MAP[8] =
        "Aşama takviyeleri Altınla ödenir.#"
        "Aşama tamamlanana ya da karakterin ölene dek sürerler.";
    // The button is named by its caption and not by a placeholder, so this has to follow
    // LANG_START. The ending "'ya" suits "Başla" and would change with another caption, for
    // example to "'ye" or "'a".
    t.LANG_TUTORIAL_MAP[9] = "'%%1' eğitimi tamamlandı!#Aşamaya başlamak için Başla'ya bas.";

    // Act and mode names are written out in this group, so they have to match LANG_ACT2,
    // LANG_SP_STAGE[0] and LANG_MODE[0].
    t.LANG_TUTORIAL_ACTNMODE[0] = "Bölüm 2 ve Meydan Okuma Modu artık açık!";
    t.LANG_TUTORIAL_ACTNMODE[1] =
        "Bu düğmeler bölümü seçer; yeni bölümler açıldıkça yenileri belirir.";
    // "'nin" is right because the number is fixed: 2 is spoken "iki", while 3, "üç", would need
    // "'ün".
    t.LANG_TUTORIAL_ACTNMODE[3] =
        "Burası Bölüm 2'nin aşama seçimi.#Bölüm 1'de olduğu gibi girmek istediğin aşamayı seç.";
    t.LANG_TUTORIAL_ACTNMODE[4] = "Meydan Okuma Moduna geçmek için ok düğmesine bas.";
    t.LANG_TUTORIAL_ACTNMODE[5] = "Meydan Okuma Modu daha yüksek ödüller için sınırlarını zorlar.";
    t.LANG_TUTORIAL_ACTNMODE[7] =
        "Savunma Modunda koruma taşını her yönden gelen düşmanlara karşı koru.#"
        "Ne kadar uzun dayanırsa düşmanlar o kadar güçlenir, ödül de o kadar büyür.";
    t.LANG_TUTORIAL_ACTNMODE[8] = "Bölüm 2 ve Meydan Okuma Modu eğitimi tamamlandı!";

    // The 2 stat points are part of the sentence, so if the award for a level changes, this text
    // has to be edited with it.
    t.LANG_TUTORIAL_STAT[0] =
        "Karakterin seviye atladı!#"
        "Her seviye atlayışta Azami HP'n artar ve dağıtman için 2 stat puanı kazanırsın.";

    t.LANG_TUTORIAL_STATM[0] =
        "Bu '%%1' menüsünde kuşandığın eşyaları ve statlarını görebilirsin.#"
        "Burada karakter değiştirir ve stat puanlarını dağıtırsın.";
    t.LANG_TUTORIAL_STATM[1] = "'%%1' statını yükselt.";
    t.LANG_TUTORIAL_STATM[2] = "Dağıtılan puanlar onaylanana kadar bu düğmeyle geri alınabilir.";
    // Worded like slot 1 but stored on its own, so an edit to one has to be repeated in the other.
    t.LANG_TUTORIAL_STATM[3] = "'%%1' statını yükselt.";
    t.LANG_TUTORIAL_STATM[4] = "Dağıtılan puanları uygulamak için '%%1' düğmesine bas.";
    // %%1 occurs in both sentences and both places have to be filled. With "Stat Sıfırla" the
    // first asks for the paid "'Stat Sıfırla' işlemi" and the second invites the player to try it.
    t.LANG_TUTORIAL_STATM[5] =
        "Puanlarını baştan dağıtmak için ücretli '%%1' işlemi gerekir.#"
        "Şimdi '%%1' işlemini kendin dene.";
    t.LANG_TUTORIAL_STATM[6] =
        "'%%1' eğitimi tamamlandı!#Stat puanlarını akıllıca dağıt ve maceraya devam et.";

    t.LANG_TUTORIAL_SKILL[0] = "Yeni beceriler öğrenebilirsin!";

    t.LANG_TUTORIAL_SKILLM[0] =
        "Bu '%%1' menüsünde öğrendiğin becerileri beceri yuvalarına yerleştirir, seviye şartını "
        "karşıladığın becerileri Altınla öğrenirsin.";
    // The skill comes before the button here: Turkish puts the goal first.
    t.LANG_TUTORIAL_SKILLM[2] = "'%%1' becerisini öğrenmek için '%%2' düğmesini seç.";
    t.LANG_TUTORIAL_SKILLM[3] = "'%%1' becerisi öğrenildi!";
    // %%1 names the kind of skill and %%2 the skills that need no slot or MP; with "Aksiyon" in
    // both places the sentences still read as one explanation.
    t.LANG_TUTORIAL_SKILLM[4] =
        "'%%1' komut girişiyle kullanılan bir beceri türüdür.#"
        "'%%2' becerileri yuva ya da MP gerektirmez, ama beceri seviyeleri yoktur.";
    t.LANG_TUTORIAL_SKILLM[6] =
        "'%%1' becerileri her zaman etkindir ve '%%2' niteliğindedir: bir kez öğren, tüm "
        "karakterler kullansın.";
    t.LANG_TUTORIAL_SKILLM[8] =
        "'%%1' becerileri bir beceri yuvasından kullanılır; MP harcar ve her kullanımdan sonra "
        "bekleme süreleri vardır.";
    t.LANG_TUTORIAL_SKILLM[9] = "'%%1' eğitimi tamamlandı!";

    t.LANG_TUTORIAL_INVEN[0] =
        "Burası '%%1' menüsü.#"
        "Savaşta kazandığın ya da mağazadan aldığın eşyaları kuşan, güçlendirerek daha güçlü "
        "yap ve ihtiyacın olmayanları sat.";
    // The tab captions take the even slots 2, 4, 6 and 8, for weapons, armour, pets and
    // consumables, the order of LANG_SYS_ITEM 0 to 3. The odd slots between them are not written.
    t.LANG_TUTORIAL_INVEN[2] = "'%%1' sekmesinde karakterinin saldırısını artıran eşyalar bulunur.";
    t.LANG_TUTORIAL_INVEN[4] = "'%%1' sekmesinde karakterinin savunmasını artıran eşyalar bulunur.";
    t.LANG_TUTORIAL_INVEN[6] = "'%%1' sekmesinde karakterini destekleyen eşyalar bulunur.";
    t.LANG_TUTORIAL_INVEN[8] =
        "'%%1' sekmesi karakterinin elinde kalan sarf malzemelerini gösterir.";
    // LANG_TUTORIAL_SHOP[11] repeats this sentence for the shop, so the two should be changed
    // together.
    t.LANG_TUTORIAL_INVEN[9] = "Azami yuva sayısını artırmak için '%%1' düğmesiyle Altın harca.";
    t.LANG_TUTORIAL_INVEN[10] = "'%%1' eğitimi tamamlandı!";

    t.LANG_TUTORIAL_SHOP[0] = "Burası '%%1' menüsü.#Karakterini güçlendiren eşyalar satın al.";
    // %%1 is whose stock is renewed and %%2 the action that renews it: "Mağaza" and "Eşya
    // Listesini Yenile" give "'Mağaza' stoku" and "'Eşya Listesini Yenile' işlemini".
    t.LANG_TUTORIAL_SHOP[1] =
        "'%%1' stoku bir aşamayı tamamladığında ya da '%%2' işlemini kullandığında yenilenir.#"
        "Nadir ve güçlü eşyalar düşük bir ihtimalle çıkar.";
    // The shop tabs use the odd slots 3, 5, 7 and 9, for weapons, armour, consumables and scrolls.
    // Pets have no caption of their own, as slot 9 says they come from scrolls.
    t.LANG_TUTORIAL_SHOP[3] =
        "'%%1' sekmesinde saldırıyı artıran eşyalar satılır.#"
        "Daha iyi bir silahla düşmanları daha kolay yenersin.";
    t.LANG_TUTORIAL_SHOP[5] =
        "'%%1' sekmesinde savunmayı artıran eşyalar satılır.#"
        "Daha iyi bir zırhla saldırılara daha uzun dayanırsın.";
    t.LANG_TUTORIAL_SHOP[7] = "'%%1' sekmesinde savaş için kullanışlı sarf malzemeleri satılır.";
    t.LANG_TUTORIAL_SHOP[9] =
        "'%%1' sekmesinde rastgele ekipman ve evcil hayvan veren parşömenler satılır.#"
        "Evcil hayvanlar yalnızca parşömenlerden elde edilebilir.";
    t.LANG_TUTORIAL_SHOP[10] = "Eşya listesini yenilemek için '%%1' düğmesiyle Altın harca.";
    t.LANG_TUTORIAL_SHOP[11] = "Azami yuva sayısını artırmak için '%%1' düğmesiyle Altın harca.";
    t.LANG_TUTORIAL_SHOP[12] = "'%%1' eğitimi tamamlandı!";
}

// Narration of the cutscene pages, character 0 (Rowan) then character 1
// (Selia), scene by scene.
void scenes(__localize& t) {
    // One assignment is one page, and the last number of the field is its place in the scene, so a
    // sentence moved to another page changes where the reader taps on.
    t.LANG_SCENE_A1_S_PC0_1 =
        "Gezgin bir büyücü kılıç ustası olan Rowan, alacakaranlıkta sessiz bir orman kasabasına "
        "vardı.";
    t.LANG_SCENE_A1_S_PC0_2 = "Ama kasaba yanıyordu ve canavarlar halkını sürükleyip götürüyordu.";
    t.LANG_SCENE_A1_S_PC0_3 =
        "Goblinler ormandan akın ediyor, uluyarak pazar yerini yerle bir ediyordu.";
    t.LANG_SCENE_A1_S_PC0_4 = "Rowan kılıcını çekti ve yolunu kesen her yağmacıyı yere serdi.";
    t.LANG_SCENE_A1_S_PC0_5 = "Son goblinler ormana kaçtı.#Rowan peşlerine düştü.";
    t.LANG_SCENE_A1_E_PC0_1 = "Goblin reisi yere yığıldı ve kemerinden buruşuk bir harita kaydı.";
    t.LANG_SCENE_A1_E_PC0_2 = "Harita, ormanın çok ötesinde, çölde bir yeri gösteriyordu.";
    t.LANG_SCENE_A1_E_PC0_3 =
        "İşaretin yanına biri, büyük güce sahip bir eşyadan söz eden notlar düşmüştü.";
    t.LANG_SCENE_A2_E_PC0_1 =
        "Çölün efendileri tarafından kovalanan Rowan, haritanın gösterdiği mağaraya sığındı.";
    t.LANG_SCENE_A2_E_PC0_2 = "Derinliklere indikçe karanlık arkasından kapandı.";
    t.LANG_SCENE_A3_E_PC0_1 =
        "Zindanın dibinde Rowan, hazinenin ardında pusuya yatmış kötülüğü buldu.";
    t.LANG_SCENE_A3_E_PC0_2 = "Kötülük yere yıkılırken önünde büyük bir kapı açıldı.";
    t.LANG_SCENE_A4_E_PC0_1 = "Son savaş sona ermişti ve kale sessizliğe gömüldü.";
    t.LANG_SCENE_A4_E_PC0_2 = "Rowan, yıkıntıların arasında taşa kazınmış büyülü bir sembol buldu.";
    t.LANG_SCENE_A4_E_PC0_3 =
        "Bu bir sapkının işaretiydi ve av henüz bitmemişti.#Rowan kılıcını kınına soktu ve "
        "yoluna devam etti.";

    // The two tellings do not run page for page: A1_S has five pages for Rowan and four for Selia,
    // A2_E two and three. Text cannot be carried across by page number.
    t.LANG_SCENE_A1_S_PC1_1 =
        "Genç bir büyücü kılıç ustası olan Selia, erzak almak için bir orman kasabasına geldi.";
    t.LANG_SCENE_A1_S_PC1_2 =
        "Çatıların üstünden duman yükseliyordu: canavarlar kasabayı basmıştı.";
    t.LANG_SCENE_A1_S_PC1_3 = "Elinde kılıç ve büyüyle sokaklarda savaşarak ilerledi.";
    t.LANG_SCENE_A1_S_PC1_4 = "Canavarlar ormana kaçtı.#Selia izlerini sürdü.";
    t.LANG_SCENE_A1_E_PC1_1 =
        "Goblin reisini yenen Selia, onun pençesinde sıkıca tutulan bir harita buldu.";
    t.LANG_SCENE_A1_E_PC1_2 =
        "Haritadaki işaretler çölün ötesindeki gizli bir mağarayı gösteriyordu.";
    t.LANG_SCENE_A1_E_PC1_3 = "Biri oraya korkunç güce sahip bir eşyadan söz eden notlar yazmıştı.";
    // The name takes its ending directly, which works because it is fixed text; a placeholder here
    // would need a noun after it.
    t.LANG_SCENE_A2_E_PC1_1 = "Kum fırtınaları ve canavarlar Selia'yı her yandan sıkıştırdı.";
    t.LANG_SCENE_A2_E_PC1_2 = "Selia, haritanın işaret ettiği mağaranın ağzına sığındı.";
    t.LANG_SCENE_A2_E_PC1_3 =
        "Mağaranın geçitleri yerin derinliklerine, hazineye doğru uzanıyordu.";
    t.LANG_SCENE_A3_E_PC1_1 =
        "Hazine bir yemdi; canavarlardan çok daha eski bir kötülük tarafından kurulmuş bir tuzak.";
    t.LANG_SCENE_A3_E_PC1_2 =
        "Selia onun koruyucusunu yere serdiğinde, mühürlü bir kapı önünde ardına kadar açıldı.";
    t.LANG_SCENE_A4_E_PC1_1 = "Son savaşın ardından kale sessizliğe büründü.";
    t.LANG_SCENE_A4_E_PC1_2 =
        "Selia, kalenin en derin salonunda bir sapkının büyülü sembolünü buldu.";
    t.LANG_SCENE_A4_E_PC1_3 =
        "Onu çizen her kimse hâlâ oralardaydı.#Selia kılıcını kaldırdı ve bir kez daha yola "
        "koyuldu.";
}

}  // namespace

// Apart from the call for tip 13, the helpers assign literals, so unlike lang_fill_tr_ui this part
// takes no text from a field filled earlier.
void lang_fill_tr_story(__localize& t) {
    tips(t);
    tutorials(t);
    scenes(t);
}

}  // namespace vm
