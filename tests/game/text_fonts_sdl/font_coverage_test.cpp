// Every character of every text table has a glyph in the font files the game
// ships (the build's cut-down fonts), for every font slot of the table.
//
// Which slot must carry which characters: all of them. No text entry is bound
// to one slot: the same item or skill name shows in a 12 px list line, a
// 16 px title, a monster's or a buff's name plate, and a label keeps whatever
// font its screen gives it, so each of the six slots a language object sets
// (FONT_12, FONT_16, FONT_MOBNAME_12, FONT_BUFFNAME_16, FONT_DEFUALT_12,
// FONT_DEFUALT_16) must draw every character of that language's table. The
// renderer's fall-back to another set's file only hides a gap with a glyph of
// another design and size, so it does not count here.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/fonts.h"
#include "engine/core/str.h"
#include "game/core/global2.h"
#include "game/text/lang_walk.h"
#include "game/text/languages.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

std::string code_point_name(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return std::string(buf) + " '" + eng::str::from_u32(std::u32string(1, c)) + "'";
}

// The first entry of the table that holds the character.
std::string entry_with(const __localize& t, char32_t c) {
    std::string found;
    lang_for_each_text(t, [&](std::string_view name, const std::string& text) {
        if (found.empty() && eng::str::to_u32(text).find(c) != std::u32string::npos) found = name;
    });
    return found;
}

class FontCoverage : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override {
        fonts.clear();
        TTF_Quit();
    }

    // The shipped file of a text set; a missing or unreadable file fails the
    // test: the build makes it from the fonts scripts/setup.sh installs.
    static fs::path file_of(eng::sdl::TextSet set) {
        return fs::path(VESMIRE_FONT_DIR) / eng::sdl::text_set_file(set);
    }
    TTF_Font* font_of(eng::sdl::TextSet set) {
        const fs::path file = file_of(set);
        auto it = fonts.find(file.string());
        if (it != fonts.end()) return it->second.get();
        std::error_code ec;
        if (!fs::exists(file, ec)) {
            ADD_FAILURE() << "font file " << file.string()
                          << " is missing: scripts/setup.sh installs the source fonts and the "
                             "build cuts them down (target vesmire_fonts)";
            return nullptr;
        }
        // Whether a glyph is there does not depend on the size.
        TTF_Font* f = TTF_OpenFont(file.string().c_str(), 16);
        if (f == nullptr) {
            ADD_FAILURE() << "cannot open " << file.string() << ": " << TTF_GetError();
            return nullptr;
        }
        fonts[file.string()].reset(f);
        return f;
    }

    std::map<std::string, FontPtr> fonts;
};

TEST_F(FontCoverage, EveryCharacterOfEveryTableIsInTheFontOfEachOfItsSlots) {
    for (const LanguageIdentity& id : language_identities()) {
        global2_create();
        const __localize& t = localize_create(id.lang_option);
        const std::string lang =
            std::string(id.object_name) + " (option " + std::to_string(id.lang_option) + ")";
        const auto& g = g2();
        const std::array<std::pair<const char*, int>, 6> slots = {{
            {"FONT_12", g.FONT_12},
            {"FONT_16", g.FONT_16},
            {"FONT_MOBNAME_12", g.FONT_MOBNAME_12},
            {"FONT_BUFFNAME_16", g.FONT_BUFFNAME_16},
            {"FONT_DEFUALT_12", g.FONT_DEFUALT_12},
            {"FONT_DEFUALT_16", g.FONT_DEFUALT_16},
        }};
        // Slots that select the same file are checked once, named together.
        std::map<eng::sdl::TextSet, std::string> files;
        for (const auto& [slot, number] : slots) {
            std::string& names = files[eng::sdl::text_set_of(number)];
            names +=
                (names.empty() ? "" : ", ") + std::string(slot) + " = " + std::to_string(number);
        }
        const std::vector<char32_t> chars = lang_code_points(t);
        ASSERT_FALSE(chars.empty()) << lang;
        for (const auto& [set, slot_names] : files) {
            TTF_Font* f = font_of(set);
            if (f == nullptr) return;
            int missing = 0;
            for (const char32_t c : chars) {
                if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) continue;
                ++missing;
                ADD_FAILURE() << lang << ": " << code_point_name(c) << " (in " << entry_with(t, c)
                              << ") is not in " << file_of(set).string() << " (" << slot_names
                              << ")";
            }
            if (missing > 0) {
                ADD_FAILURE() << lang << ": " << missing << " of " << chars.size()
                              << " characters missing from " << file_of(set).string();
            }
        }
    }
}

}  // namespace
}  // namespace vm
