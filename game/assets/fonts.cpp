#include "game/assets/fonts.h"

#include <iterator>
#include <utility>

namespace vm {

namespace {

struct TextFont {
    int number;
    const char* name;
    int size;
};

// Latin and Cyrillic 0-5, Korean 6-11, Chinese 12-15: in each set the even
// numbers are the 12-pixel faces and the odd ones the 16-pixel faces.
constexpr TextFont kTextFonts[] = {
    {0, "font_mobname_12", 12},     {1, "font_buffname_16", 16},     {2, "font_default_12", 12},
    {3, "font_default_16", 16},     {4, "font_main_12", 12},         {5, "font_main_16", 16},
    {6, "font_ko_mobname_12", 12},  {7, "font_ko_buffname_16", 16},  {8, "font_ko_default_12", 12},
    {9, "font_ko_default_16", 16},  {10, "font_ko_main_12", 12},     {11, "font_ko_main_16", 16},
    {12, "font_zh_mobname_12", 12}, {13, "font_zh_buffname_16", 16}, {14, "font_zh_main_12", 12},
    {15, "font_zh_main_16", 16},
};
static_assert(std::size(kTextFonts) == eng::kTextFontCount);

}  // namespace

void register_text_fonts(eng::Assets& into) {
    for (const TextFont& f : kTextFonts) {
        if (into.font(f.number) != nullptr) continue;
        eng::FontInfo info;
        info.number = f.number;
        info.name = f.name;
        info.size = f.size;
        into.define_font(std::move(info));
    }
}

}  // namespace vm
