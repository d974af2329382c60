/*
 * Loads a text file, breaks it into justified lines and shows them in a popup that scrolls by
 * dragging. Init reads the file and lays out a first portion; each HUD tick moves the scroll
 * position and lays out a little more, so a long text never stalls one frame. An alarm that
 * re-arms itself draws the visible lines into a render target, and the draw handler copies that
 * target into the window. The lines and their stretches grow together in `agree` and `agreexs`,
 * and the target is released at destruction or room end.
 */
#include "game/frontend/terms_viewer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/io/fs.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/core/global2.h"
#include "game/frontend/lobby.h"
#include "game/widgets/sprite.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kWidth = 572;
constexpr eng::Real kHeight = 360;
// The title is the same in every language.
constexpr const char* kCaption = "약관";
constexpr eng::Real kDepth = -1000;

// A line is broken at a space once it reaches this far into the text area.
constexpr eng::Real kBreakMargin = 32;
// The first line stands out: larger, a little lower and further in.
constexpr eng::Real kFirstLineScale = 1.05;
constexpr eng::Real kFirstLineX = 2;
constexpr eng::Real kFirstLineDrop = 5;
constexpr eng::Real kLineTop = 6;

// The drag's momentum: how much of the last one is kept, how much of the
// pointer's move is added, and the share lost per HUD tick of gliding.
constexpr eng::Real kSpeedKeep = 0.4;
constexpr eng::Real kSpeedTake = 0.9;
constexpr eng::Real kGlideLoss = 12;
// Past the last line the scroll range leaves this much.
constexpr eng::Real kScrollTail = 12;

}  // namespace

const std::string_view kTermsUnreadable = "The terms could not be read.";

std::string terms_file_name(int language) {
    return eng::str::cat({"agreement", std::to_string(language), ".txt"});
}

// --- init -----------------------------------------------------------------------

void o_ui_popup_agreement::agreement_init() {
    event_inherited();
    __width = kWidth;
    __height = kHeight;
    caption = kCaption;
    // The text area comes to 572 - 40 = 532 by 360 - 46 = 314, which is also the size of the
    // render target.
    agreewidth = __width - 40;
    agreeheight = __height - 46;
    agreesize = 0.85;
    button_close = lobby_close_button(*this, __width - 22, 22, 50)->id();
    auto* area = zui_create<o_ui_sprite>(*this, 8, 40, 0);
    area->__anchorx = 0;
    area->__anchory = 0;
    // The drag area is 24 wider and 4 taller than the text. Half of each, 12 and 2, is the offset
    // agreement_draw uses to centre the text in it.
    area->__width = agreewidth + 24;
    area->__height = agreeheight + 4;
    check_sprite = area->id();

    read_terms();
    // The layout appends to the last line, so one empty line must exist before the first step.
    agree.assign(1, std::string());
    agreexs.assign(1, 1.0);
    agreecount = 1;
    agreepos = 1;
    agreelength = static_cast<int>(chars_.size());
    scrolly = 0;
    scrollspeed = 0;
    pressed = 0;
    // Twelve steps of 72 characters lay out up to 864 at once, so the popup opens with text
    // already in it.
    for (int i = 0; i < kInitSteps; ++i) event_user(1);
    alarm[0] = 1;
}

void o_ui_popup_agreement::read_terms() {
    agreement.clear();
    eng::Runtime& r = eng::rt();
    const std::string name = terms_file_name(g2().lang_option_initialized);
    if (auto lines = r.fs.read_lines(name, true, eng::Fs::Folder::Assets)) {
        for (const std::string& line : *lines) agreement += line;
    } else {
        eng::log_debug(eng::str::cat({"terms: cannot read ", name, ": ", r.fs.last_error()}));
        // The message takes the place of the text and goes through the same layout, so nothing
        // further on needs to know about the failure.
        agreement = kTermsUnreadable;
    }
    // The layout counts characters, not bytes; walking the UTF-8 string directly would cut
    // multi-byte letters apart.
    chars_ = eng::str::to_u32(agreement);
}

// --- layout ---------------------------------------------------------------------

void o_ui_popup_agreement::new_line() {
    agree.emplace_back();
    // Keeps both vectors the same length; render indexes them with one number. A stretch of 1
    // stays for lines ended by a break in the text and for the last line.
    agreexs.push_back(1);
    agreecount = static_cast<int>(agree.size());
}

void o_ui_popup_agreement::layout_step() {
    if (agreepos > agreelength) return;
    eng::Gfx& g = zui_gfx();
    const int was = g.font();
    // Widths must be measured in the font that render draws with, or the breaks and stretches
    // would not fit.
    g.set_font(g2().FONT_12);
    for (int n = 0; n < kStepChars && agreepos <= agreelength; ++n, ++agreepos) {
        const char32_t c = chars_[static_cast<std::size_t>(agreepos - 1)];
        if (c == U' ') {
            const eng::Real w = g.string_width(agree.back()) * agreesize;
            // Breaks happen only at a space, once the line is at least 532 - 32 = 500 wide. The
            // stretch then makes it exactly 532: a width of 500 gets 1.064, while one that a long
            // word took to 560 gets 0.95 and is squeezed. The space at the break is dropped.
            if (w >= agreewidth - kBreakMargin) {
                agreexs.back() = agreewidth / w;
                new_line();
            } else {
                agree.back() += ' ';
            }
        } else if (c == U'\n') {
            new_line();
        } else {
            agree.back() += eng::str::chr(c);
        }
    }
    g.set_font(was);
}

// --- HUD tick -------------------------------------------------------------------

void o_ui_popup_agreement::agreement_tick() {
    const eng::Input& in = eng::rt().input;
    const eng::Real pointer_y = g2().__zui_my;
    const ZuiWidget* area = zui_get(check_sprite);
    // A drag must begin on the text area but goes on outside it until the touch is released.
    // Pressing also stops a glide in progress.
    if (in.touch_pressed(0) && area != nullptr && zui_on(area->__hover)) {
        pressed = 1;
        pressy = pointer_y;
        scrollspeed = 0;
    }
    if (in.touch_released(0)) pressed = 0;
    if (pressed == 1) {
        // Moving the pointer up gives a positive distance, which scrolls further down the text.
        const eng::Real d = pressy - pointer_y;
        scrolly += d;
        pressy = pointer_y;
        // A steady drag of 10 per tick builds the speed up as 9, 12.6, 14.04 and on towards 15.
        // After release each tick loses a twelfth of it, so 15 becomes 13.75.
        scrollspeed = kSpeedKeep * scrollspeed + kSpeedTake * d;
    } else {
        scrolly += scrollspeed;
        scrollspeed -= scrollspeed / kGlideLoss;
    }
    // A text shorter than the area stays at the top.
    const eng::Real m = kLineHeight * agreecount + kScrollTail - agreeheight;
    // The range is 18 per line plus 12, less the area's 314: 16 lines give -14 and do not scroll,
    // 100 lines give 1498. It grows while the layout is still adding lines.
    if (scrolly < 0 || m <= 0) {
        scrolly = 0;
    } else if (scrolly > m) {
        scrolly = m;
    }
    // Layout goes on only while the popup is open or opening, and stops once closing starts.
    if (opening == 1) event_user(1);
    popup_animate();
}

// --- drawing --------------------------------------------------------------------

void o_ui_popup_agreement::render() {
    // Re-armed before anything can return, so a frame in which the target is unavailable is simply
    // tried again on the next one.
    alarm[0] = 1;
    eng::Gfx& g = eng::rt().gfx;
    // Render targets can be lost while the popup is open, hence the check on every run instead of
    // creating it once in init.
    if (!g.target_exists(surface))
        surface = g.target_create(static_cast<int>(agreewidth), static_cast<int>(agreeheight));
    if (!g.set_target(surface)) return;
    const eng::DrawState was = g.state();
    g.clear(eng::kBlack, 0);
    g.push_transform();
    g.set_transform(eng::Mat4::identity());
    // Text is written over the cleared target without blending, alpha included, so it is blended
    // only once, when the target is drawn to the window.
    g.set_blend_factors(eng::BlendFactor::one, eng::BlendFactor::zero);
    g.set_font(g2().FONT_12);
    g.set_colour(eng::kWhite);
    g.set_alpha(1);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
    // Only the lines inside the band -18 < y < 314 are drawn.
    const int first = std::max(0, static_cast<int>(std::floor((scrolly - 24) / kLineHeight)));
    const int last =
        std::min(agreecount - 1,
                 static_cast<int>(std::ceil((scrolly + agreeheight - kLineTop) / kLineHeight)));
    for (int i = first; i <= last; ++i) {
        const eng::Real ly = kLineHeight * i - scrolly + kLineTop;
        if (ly <= -kLineHeight || ly >= agreeheight) continue;
        eng::TextOpts o;
        const auto at = static_cast<std::size_t>(i);
        if (i == 0) {
            o.xscale = kFirstLineScale;
            o.yscale = kFirstLineScale;
            g.draw_text_ext(kFirstLineX, ly + kFirstLineDrop, agree[at], o);
        } else {
            // The justifying stretch applies to the width only, so the lines keep the same height.
            o.xscale = agreesize * agreexs[at];
            o.yscale = agreesize;
            g.draw_text_ext(0, ly, agree[at], o);
        }
    }
    g.pop_transform();
    g.reset_target();
    g.set_blend(was.blend);
    // Factor blending needs its two factors put back as well; the mode alone does not carry them.
    if (was.blend == eng::BlendMode::factors) g.set_blend_factors(was.blend_src, was.blend_dst);
    g.set_font(was.font);
    g.set_colour(was.colour);
    g.set_alpha(was.alpha);
    g.set_halign(was.halign);
    g.set_valign(was.valign);
}

void o_ui_popup_agreement::agreement_draw() {
    event_inherited();
    eng::Gfx& g = zui_gfx();
    const ZuiWidget* area = zui_get(check_sprite);
    // Until render has run for the first time there is no target, and the window shows without
    // text.
    if (area == nullptr || !g.target_exists(surface)) return;
    g.draw_target(surface, area->__x + 12, area->__y + 2);
}

// --- clicks and the end ---------------------------------------------------------

void o_ui_popup_agreement::click() {
    if (lastbutton == button_close) {
        __enabled = 0;
        opening = 0;
    }
}

void o_ui_popup_agreement::free_surface() {
    eng::Gfx& g = eng::rt().gfx;
    // Can be called more than once: after the first call no target is left to free. Both end
    // handlers rely on this, whichever of them runs.
    if (g.target_exists(surface)) g.target_free(surface);
    surface = -1;
}

void o_ui_popup_agreement::on_destroy() {
    free_surface();
}

void o_ui_popup_agreement::on_room_end() {
    free_surface();
}

o_ui_popup_agreement* open_terms_viewer() {
    o_zui_main* root = zui_main();
    if (root == nullptr) {
        eng::log_debug("open_terms_viewer: no widget root");
        return nullptr;
    }
    // The cast is sound because the type asked for is the one cast to; a null result stays null.
    return static_cast<o_ui_popup_agreement*>(
        lobby_open_popup(*root, eng::type_of<o_ui_popup_agreement>(), kDepth, 0));
}

}  // namespace vm
