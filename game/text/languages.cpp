/*
 * Chooses, builds and hands out the one text table the game reads. A language option is bounded by
 * language_identity and mapped to an object type; localize_create makes an object of that type,
 * and its creation handler passes its own row of kLanguages to build_table. The file-wide pointer
 * current then names the finished table: loc() answers it and the destructor clears it. With a
 * runtime the object is made in the world, otherwise standalone() owns it.
 */
#include "game/text/languages.h"

#include <memory>

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "engine/world/world.h"
#include "game/text/lang_fill.h"

namespace vm {

namespace {

// Fonts: 0-5 the Latin and Cyrillic set, 6-11 the Korean set, 12-15 the
// Chinese set. The four languages without tables of their own show the
// English texts (the English fill) with their own code; French, Japanese
// and Thai take the Latin set, Traditional Chinese the Chinese set.
constexpr LanguageIdentity kLanguages[] = {
    // option, OS code, object, code, FONT_12, FONT_16, MOBNAME_12, BUFFNAME_16,
    // DEFUALT_12, DEFUALT_16, highest tip, tips in tutorial, late LANG_LV, fill
    {0, "", "__localize_en", "en", {4, 5, 0, 1, 2, 3}, 17, true, nullptr, lang_fill_en},
    {1, "de", "__localize_de", "de", {4, 5, 0, 1, 2, 3}, 15, false, nullptr, lang_fill_de},
    {2, "es", "__localize_es", "es", {4, 5, 0, 1, 2, 3}, 15, false, nullptr, lang_fill_es},
    {3, "fr", "__localize_fr", "fr", {4, 5, 0, 1, 2, 3}, 17, true, nullptr, lang_fill_en},
    {4, "ru", "__localize_ru", "ru", {4, 5, 0, 1, 2, 3}, 15, false, "Lv.", lang_fill_ru},
    {5, "pt", "__localize_pt", "pt", {4, 5, 0, 1, 2, 3}, 15, false, nullptr, lang_fill_pt},
    {6, "tr", "__localize_tr", "tr", {4, 5, 0, 1, 2, 3}, 15, false, nullptr, lang_fill_tr},
    {7, "ko", "__localize_ko", "ko", {10, 11, 6, 7, 8, 9}, 17, true, nullptr, lang_fill_ko},
    {8, "zh", "__localize_zh", "en", {14, 15, 12, 13, 14, 15}, 14, false, nullptr, lang_fill_zh},
    {9,
     "zh_tw",
     "__localize_zh_tw",
     "zh_tw",
     {14, 15, 12, 13, 14, 15},
     17,
     true,
     nullptr,
     lang_fill_en},
    {10, "ja", "__localize_jp", "ja", {4, 5, 0, 1, 2, 3}, 17, true, nullptr, lang_fill_en},
    {11, "th", "__localize_th", "th", {4, 5, 0, 1, 2, 3}, 17, true, nullptr, lang_fill_en},
};

// The table loc() answers; cleared when that instance ends.
__localize* current = nullptr;
// The table of a run without a world (unit tests of a single subsystem).
std::unique_ptr<__localize>& standalone() {
    // Built on the first call, so no other static object can meet it before it exists.
    static std::unique_ptr<__localize> table;
    return table;
}

// Passing __localize as the second argument ties each language type to the base, by which
// localize_create removes the earlier table.
template <class T>
eng::TypeId language_type(const char* name) {
    return eng::define_type<T, __localize>(name);
}

// The object type of the language option; any value outside 0-11 is English.
eng::TypeId language_type_of(int lang_option) {
    // Switching on the row's option and not on the argument bounds it first: 12 or -1 gives row 0
    // and lands in the default case.
    switch (language_identity(lang_option).lang_option) {
        case 1:
            return eng::type_of<__localize_de>();
        case 2:
            return eng::type_of<__localize_es>();
        case 3:
            return eng::type_of<__localize_fr>();
        case 4:
            return eng::type_of<__localize_ru>();
        case 5:
            return eng::type_of<__localize_pt>();
        case 6:
            return eng::type_of<__localize_tr>();
        case 7:
            return eng::type_of<__localize_ko>();
        case 8:
            return eng::type_of<__localize_zh>();
        case 9:
            return eng::type_of<__localize_zh_tw>();
        case 10:
            return eng::type_of<__localize_jp>();
        case 11:
            return eng::type_of<__localize_th>();
        default:
            return eng::type_of<__localize_en>();
    }
}

}  // namespace

std::span<const LanguageIdentity> language_identities() {
    return kLanguages;
}

// The option doubles as the array index, so row n of kLanguages must hold option n, and the limit
// 11 must grow with the table.
const LanguageIdentity& language_identity(int lang_option) {
    if (lang_option < 0 || lang_option > 11) return kLanguages[0];
    return kLanguages[lang_option];
}

// Only the argument is lowered, so the codes in kLanguages must be lower case themselves: "ZH_TW"
// becomes "zh_tw" and gives 9. "en" matches no row and reaches the final 0.
int lang_option_for_os_language(std::string_view os_code) {
    const std::string code = eng::str::lower_ascii(os_code);
    for (const auto& id : kLanguages) {
        if (id.lang_option != 0 && code == id.os_code) return id.lang_option;
    }
    return 0;
}

std::vector<std::string> os_language_codes() {
    std::vector<std::string> codes;
    // Row 0 is listed as "en" here because its own code is not one that
    // lang_option_for_os_language compares.
    for (const auto& id : kLanguages) codes.emplace_back(id.lang_option == 0 ? "en" : id.os_code);
    return codes;
}

// Goes by the fill function, so a language leaves this list as soon as its row names a fill of its
// own. The present rows give fr, zh_tw, ja and th.
std::vector<std::string> os_language_codes_in_english() {
    std::vector<std::string> codes;
    for (const auto& id : kLanguages)
        if (id.lang_option != 0 && id.fill == lang_fill_en) codes.emplace_back(id.os_code);
    return codes;
}

// The order matters: the language's fill writes first, English then completes what it left, and
// finish_table comes last because it copies and extends entries that must already be there.
void __localize::build_table(const LanguageIdentity& id) {
    LANG_TYPE = id.lang_type;
    lang_write_font_slots(id.fonts);
    id.fill(*this);
    lang_fill_missing_from_english(*this, id.highest_tip);
    finish_table(id.tips_in_tutorial, id.late_lv);
}

// Each handler is bound to a fixed row, which must be the option that language_type_of maps to the
// same type; moving a row means changing both.
void __localize_en::on_create() {
    build_table(kLanguages[0]);
}
void __localize_de::on_create() {
    build_table(kLanguages[1]);
}
void __localize_es::on_create() {
    build_table(kLanguages[2]);
}
void __localize_fr::on_create() {
    build_table(kLanguages[3]);
}
void __localize_ru::on_create() {
    build_table(kLanguages[4]);
}
void __localize_pt::on_create() {
    build_table(kLanguages[5]);
}
void __localize_tr::on_create() {
    build_table(kLanguages[6]);
}
void __localize_ko::on_create() {
    build_table(kLanguages[7]);
}
void __localize_zh::on_create() {
    build_table(kLanguages[8]);
}
void __localize_zh_tw::on_create() {
    build_table(kLanguages[9]);
}
void __localize_jp::on_create() {
    build_table(kLanguages[10]);
}
void __localize_th::on_create() {
    build_table(kLanguages[11]);
}

__localize::__localize() {
    persistent = true;
}

__localize::~__localize() {
    // An older table can be destroyed when another is already current, and a copy can die at any
    // time; the comparison keeps either from clearing the pointer.
    if (current == this) current = nullptr;
}

void localize_define_types() {
    eng::define_type<__localize>("__localize");
    language_type<__localize_en>("__localize_en");
    language_type<__localize_de>("__localize_de");
    language_type<__localize_es>("__localize_es");
    language_type<__localize_fr>("__localize_fr");
    language_type<__localize_ru>("__localize_ru");
    language_type<__localize_pt>("__localize_pt");
    language_type<__localize_tr>("__localize_tr");
    language_type<__localize_ko>("__localize_ko");
    language_type<__localize_zh>("__localize_zh");
    language_type<__localize_zh_tw>("__localize_zh_tw");
    language_type<__localize_jp>("__localize_jp");
    language_type<__localize_th>("__localize_th");
}

__localize& localize_create(int lang_option) {
    const eng::TypeId type = language_type_of(lang_option);
    if (eng::has_rt()) {
        auto& world = eng::rt().world;
        // Names the base type because the earlier table may be of another language than the new
        // one.
        world.destroy_type(eng::type_of<__localize>());
        // The creation handler has run to its end when create returns.
        current = static_cast<__localize*>(world.create(type, 0, 0));
    } else {
        auto made = eng::types().make(type);
        // The reset deletes the previous standalone table, whose destructor sets current to null,
        // so current is assigned only afterwards.
        standalone().reset(static_cast<__localize*>(made.release()));
        current = standalone().get();
        // No world runs the creation handler on this path, so it is called by hand.
        current->on_create();
    }
    return *current;
}

// The reference holds only until the next localize_create, so readers should fetch entries afresh
// and not keep it.
const __localize& loc() {
    eng::World* run_world = eng::has_rt() ? &eng::rt().world : nullptr;
    // A table counts only if it is alive and belongs to the present world, or to none when there
    // is no runtime; one left from another run is passed over.
    if (current != nullptr && current->alive() && current->world() == run_world) return *current;
    // The fallback does not remember the earlier choice: after a German table is gone, readers get
    // English until localize_create(1) runs again.
    return localize_create(0);
}

}  // namespace vm
