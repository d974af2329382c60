#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/assets/assets.h"

namespace eng::sdl {

// The three text sets behind font numbers 0-15: 0-5 Latin and Cyrillic,
// 6-11 Korean, 12-15 Chinese. Each set is one font file in the asset folder's
// fonts/ (cut down at build time from Debian's DejaVu Sans and Noto Sans CJK);
// a font number is its set's file at the catalogue's pixel size.
enum class TextSet { latin = 0, korean = 1, chinese = 2 };
TextSet text_set_of(int font_number);
const char* text_set_file(TextSet s);

// Opens the set files on demand. A missing file falls back to another set's
// file (Latin first) with one log line; with no file at all text draws
// nothing and measures by the headless rule, so nothing ever crashes.
class FontFiles final {
  public:
    explicit FontFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}
    // The font of a set at a pixel size; null when no file can be had.
    TTF_Font* get(TextSet set, int size);
    // The fonts to try for a code point: the set's own, then the others.
    TTF_Font* for_glyph(TextSet set, int size, char32_t c);

  private:
    struct Closer {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    TTF_Font* open(TextSet set, int size);
    std::filesystem::path dir_;
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, Closer>> open_;
    std::map<int, bool> missing_logged_;
};

}  // namespace eng::sdl
