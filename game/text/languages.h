#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/text/localize.h"

namespace vm {

// What sets one language object apart besides its words.
struct LanguageIdentity final {
    int lang_option;
    const char* os_code;
    const char* object_name;
    const char* lang_type;
    LangFontSlots fonts;
    int highest_tip;
    // Korean and English put a tip under two in-stage tutorial lines.
    bool tips_in_tutorial;
    // Russian sets LANG_LV a second time near the end; this value holds.
    const char* late_lv;
    // The language's own texts; whatever it leaves unwritten shows in English.
    LangFill fill;
};

// The twelve language objects by language option 0-11.
std::span<const LanguageIdentity> language_identities();
// Any option outside 0-11 (only a damaged options chunk holds one) is English.
const LanguageIdentity& language_identity(int lang_option);

class __localize_en final : public __localize {
  public:
    void on_create() override;
};
class __localize_de final : public __localize {
  public:
    void on_create() override;
};
class __localize_es final : public __localize {
  public:
    void on_create() override;
};
class __localize_fr final : public __localize {
  public:
    void on_create() override;
};
class __localize_ru final : public __localize {
  public:
    void on_create() override;
};
class __localize_pt final : public __localize {
  public:
    void on_create() override;
};
class __localize_tr final : public __localize {
  public:
    void on_create() override;
};
class __localize_ko final : public __localize {
  public:
    void on_create() override;
};
class __localize_zh final : public __localize {
  public:
    void on_create() override;
};
class __localize_zh_tw final : public __localize {
  public:
    void on_create() override;
};
class __localize_jp final : public __localize {
  public:
    void on_create() override;
};
class __localize_th final : public __localize {
  public:
    void on_create() override;
};

// The language option of an OS language code, compared in lower case: only
// the exact codes of the table match ("pt-br" and "en-gb" are English).
int lang_option_for_os_language(std::string_view os_code);
// Every OS language code of the table, English's ("en", which any other code
// also selects) first: what the program offers for --lang.
std::vector<std::string> os_language_codes();
// The codes of the languages without texts of their own, which show the
// English texts.
std::vector<std::string> os_language_codes_in_english();

// Defines the language object types (idempotent).
void localize_define_types();
// Creates the one text table for the language option, in place of any
// earlier one, and runs its creation handler to the end.
__localize& localize_create(int lang_option);
// The one text table. Before the start-up made one, the English table is made
// on first use, so a subsystem can be tested on its own.
const __localize& loc();

}  // namespace vm
