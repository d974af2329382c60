/*
 * Maps a font number to a text set and opens that set's file, keeping one font per set and size.
 * get() falls back to another set when the file cannot be opened, for_glyph() also when the font
 * lacks the character. The fonts stay owned by open_, so callers must not close them.
 */
#include "engine/backend/sdl/fonts.h"

#include <array>

#include "engine/core/log.h"

namespace eng::sdl {

// Numbers outside 6 to 15, negative ones included, count as Latin.
TextSet text_set_of(int font_number) {
    if (font_number >= 6 && font_number <= 11) return TextSet::korean;
    if (font_number >= 12 && font_number <= 15) return TextSet::chinese;
    return TextSet::latin;
}

const char* text_set_file(TextSet s) {
    switch (s) {
        case TextSet::korean:
            return "korean.otf";
        case TextSet::chinese:
            return "chinese.otf";
        case TextSet::latin:
            break;
    }
    return "latin.ttf";
}

TTF_Font* FontFiles::open(TextSet set, int size) {
    const auto key = std::make_pair(static_cast<int>(set), size);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    const std::filesystem::path file = dir_ / text_set_file(set);
    TTF_Font* f = nullptr;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) f = TTF_OpenFont(file.string().c_str(), size);
    // Only successes are cached, so a missing file is tried again on each call; the flag, one per
    // set, keeps the log to a single line whatever the sizes.
    if (f == nullptr && !missing_logged_[static_cast<int>(set)]) {
        missing_logged_[static_cast<int>(set)] = true;
        log_debug("font: cannot open " + file.string() + " (" + TTF_GetError() +
                  "), its text set falls back to another font");
    }
    if (f == nullptr) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key].reset(f);
    return f;
}

TTF_Font* FontFiles::get(TextSet set, int size) {
    if (size < 1) size = 1;
    if (TTF_Font* f = open(set, size)) return f;
    for (TextSet other : {TextSet::latin, TextSet::korean, TextSet::chinese})
        if (other != set)
            if (TTF_Font* f = open(other, size)) return f;
    return nullptr;
}

TTF_Font* FontFiles::for_glyph(TextSet set, int size, char32_t c) {
    // Clamped here as well, since the loop below calls open() directly, past the clamp in get().
    if (size < 1) size = 1;
    TTF_Font* own = get(set, size);
    if (own == nullptr || TTF_GlyphIsProvided32(own, static_cast<Uint32>(c))) return own;
    for (TextSet other : {TextSet::latin, TextSet::korean, TextSet::chinese}) {
        if (other == set) continue;
        TTF_Font* f = open(other, size);
        if (f != nullptr && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) return f;
    }
    return own;
}

}  // namespace eng::sdl
