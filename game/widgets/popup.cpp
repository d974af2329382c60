/*
 * Builds, animates and closes the popups. Opening and closing both run on one number, animate,
 * which popup_animate moves between 0 and 1 and turns into scale and overlay alpha. Ordinary
 * popups enter a stack in global2 and only the top one shows; message popups stay off it and take
 * turns through activate. A fired button sets opening to 0, the popup shrinks, its creator
 * receives user event 10 while the popup still exists, and then popup and overlay are destroyed.
 */
#include "game/widgets/popup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/text/languages.h"
#include "game/widgets/black.h"
#include "game/widgets/button.h"
#include "game/widgets/label.h"
#include "game/widgets/loading.h"
#include "game/widgets/panel.h"
#include "game/widgets/sprite.h"
#include "game/widgets/widget_draw.h"

namespace vm {

namespace {

constexpr eng::Real kAnimateStep = 0.1;
constexpr eng::Real kButtonWidth = 98;
constexpr eng::Real kButtonHeight = 52;
constexpr eng::Real kButtonSpacing = 108;
// The notice popup's extra room for its image while the image loads.
constexpr eng::Real kNoticeImageRoom = 46;

// 0.2 at 0, about 1.056 near 0.76, 1 at 1: the spring of the opening.
eng::Real popup_scale(eng::Real a) {
    // The last term lifts the curve past 1 and vanishes at a = 1, so the popup swells and then
    // settles. At a = 0.5 it is 1 - 0.177 + 0.15 = 0.973. An a above 1 would raise a negative
    // number to a fractional power, which gives NaN; popup_animate clamps before calling.
    return 1 - std::pow(1 - a, 2.5) + 0.2 * (1 - a * a);
}

bool any_message_popup_active() {
    bool found = false;
    eng::rt().world.for_each<o_ui_popup_message>([&found](o_ui_popup_message& m) {
        // A closing popup still has activate 1, so the next message waits until it is gone.
        if (m.activate == 1) found = true;
    });
    return found;
}

// The button's place: with n buttons they sit 108 apart around the middle.
eng::Real button_x(eng::Real popup_width, int n, int i) {
    // The 54 is half of kButtonSpacing and has to change with it. In a popup 256 wide, one button
    // sits at 128, two at 74 and 182, three at 20, 128 and 236.
    return popup_width / 2 - 54 * (n - 1) + kButtonSpacing * i;
}

o_ui_button* make_popup_button(o_ui_popup_message& p, eng::Real x, int sprite,
                               std::string_view label) {
    // The place is taken from the popup's height once, so that height has to be set before this
    // call; whoever changes it later moves the button too, as on_async does.
    auto* b = zui_create<o_ui_button>(p, x, p.__height - 44, 0);
    zui_button_set_callback(*b, ui_button_callback_object, p.id());
    b->__width = kButtonWidth;
    b->__height = kButtonHeight;
    b->caption = std::string(label);
    b->sprite = sprite;
    return b;
}

// The message popup and its overlay under the root, the title and the text
// label sized from the text; null without a root.
o_ui_popup_message* make_message_popup(eng::Instance& creator, std::string_view title,
                                       std::string_view text, bool keep_label) {
    o_zui_main* root = zui_main();
    if (root == nullptr) {
        eng::log_debug("ui_popup_message: no widget root");
        return nullptr;
    }
    // The overlay is a sibling of the popup, not its child, so it does not shrink with it, and
    // popup_animate has to destroy it separately through black.
    auto* overlay = zui_create<o_ui_black>(*root, 0, 0, kMessagePopupDepth);
    auto* p = zui_create<o_ui_popup_message>(*root, root->__width / 2, root->__height / 2,
                                             kMessagePopupDepth);
    p->black = overlay->id();
    p->caption = std::string(title);
    eng::log_debug(eng::str::cat({"popup: ", title, ": ", text}));
    // Held as an id and looked up again at the end, since the creator may be gone before the popup
    // closes.
    p->cbinstance = creator.id();
    auto* label = zui_create<o_ui_label>(*p, 40, 64, 0);
    label->caption = std::string(text);
    label->caption_halign = 1;
    label->caption_valign = 0;
    if (keep_label) p->message_label = label->id();
    // Lines break only at "#": a text wider than the view is cut off, not wrapped.
    const eng::TextSize size = zui_measure(label->caption_font, text, 1);
    // A text 300 wide and 40 high gives a popup of 348 x 192; one narrower than 208 stays at 256.
    // The inner max keeps the upper bound from dropping below the lower one in a narrow view,
    // which std::clamp does not allow.
    p->__width = std::clamp(size.w + 48, 256.0, std::max(256.0, eng::rt().rooms.view().w));
    p->__height = size.h + 152;
    // The label was created before the width was known; its centred text needs the middle as its
    // x.
    label->__x = p->__width / 2;
    return p;
}

}  // namespace

// --- the popup stack ------------------------------------------------------------

void ui_popup_stack_push(eng::InstId popup) {
    global2& g = g2();
    // __popups is the real depth: a pop only lowers it and leaves the id in the vector. Cutting
    // the vector to the count first makes the new id land right on top.
    g.__popups = std::max(g.__popups, 0);
    g.__popup.resize(static_cast<std::size_t>(g.__popups));
    g.__popup.push_back(popup);
    ++g.__popups;
}

void ui_popup_stack_pop() {
    global2& g = g2();
    // Drops whatever is on top without checking who asks, so it fits only when the closing popup
    // is the top one.
    if (g.__popups > 0) --g.__popups;
}

eng::InstId ui_popup_stack_top() {
    const global2& g = g2();
    if (g.__popups <= 0 || static_cast<std::size_t>(g.__popups) > g.__popup.size())
        return eng::kNoone;
    return g.__popup[static_cast<std::size_t>(g.__popups - 1)];
}

void ui_popup_stack_reset() {
    g2().__popups = 0;
}

void ui_popup_stack_drop_gone() {
    global2& g = g2();
    // Cutting to the count first keeps popped ids from coming back. Ids {5, 6, 7} with a count of
    // 2 and popup 5 gone end as {6} with a count of 1, the order of the rest unchanged.
    const auto n = std::min(static_cast<std::size_t>(std::max(g.__popups, 0)), g.__popup.size());
    g.__popup.resize(n);
    std::erase_if(g.__popup, [](eng::InstId p) { return zui_get(p) == nullptr; });
    g.__popups = static_cast<int>(g.__popup.size());
}

// --- the base -------------------------------------------------------------------

void ui_popup_initialize(o_ui_popup& popup) {
    popup.__scalex = 0;
    popup.__scaley = 0;
    popup.__enabled = 0;
    popup.animate = 0;
    popup.opening = 1;
    popup.black = eng::kNoone;
    // Message popups never enter the stack; __pushed records this, so that popup_animate knows
    // whether it has an entry to pop.
    if (popup.is_a(eng::type_of<o_ui_popup_message>())) {
        popup.__pushed = 0;
    } else {
        ui_popup_stack_push(popup.id());
        popup.__pushed = 1;
    }
}

void o_ui_popup_draw(o_ui_popup& popup) {
    eng::Gfx& g = zui_gfx();
    const eng::Real w = popup.__width;
    g.set_colour(eng::kWhite);
    x_ui_draw_window(kSpriteWindowFrame, 0, 0, 0, w, popup.__height);
    g.set_font(g2().FONT_12);
    g.set_halign(eng::HAlign::centre);
    g.set_valign(eng::VAlign::middle);
    // The black copy two pixels lower serves as a shadow and has to be drawn before the white one.
    g.set_colour(eng::kBlack);
    g.draw_text(w / 2, 28, popup.caption);
    g.set_colour(eng::kWhite);
    g.draw_text(w / 2, 26, popup.caption);
    // The wings flank a title; an untitled window has none to flank.
    if (popup.caption.empty()) return;
    const eng::Real tw = g.string_width(popup.caption);
    const int wing = eng::rt().assets.find_sprite("s_ui_title_wing");
    // A title 100 wide in a popup 256 wide puts the wings at 128 + 45 + 8 = 181 and at 75, the
    // left one mirrored by its scale of -1.
    g.draw_sprite_ext(wing, 0, w / 2 + 0.45 * tw + 8, 27, 1, 1, 0, eng::kWhite, 1);
    g.draw_sprite_ext(wing, 0, w / 2 - 0.45 * tw - 8, 27, -1, 1, 0, eng::kWhite, 1);
}

void o_ui_popup::popup_init() {
    ui_popup_initialize(*this);
}

void o_ui_popup::popup_draw() {
    o_ui_popup_draw(*this);
}

void o_ui_popup::popup_tick() {
    popup_animate();
}

// Advances the opening or closing by one tick. False means that the popup has just been destroyed,
// so a caller must not go on using it.
bool o_ui_popup::popup_animate() {
    if (opening == 1) {
        animate += kAnimateStep;
        if (animate > 1) {
            animate = 1;
            // Input is taken only once the opening is complete; the other branches hold __enabled
            // at 0.
            __enabled = 1;
        } else {
            __enabled = 0;
        }
    } else {
        animate -= kAnimateStep;
        __enabled = 0;
        if (animate < 0) {
            if (__pushed >= 1) {
                ui_popup_stack_pop();
                __pushed = 0;
            }
            if (ZuiWidget* b = zui_get(black)) zui_destroy(*b);
            zui_destroy(*this);
            return false;
        }
    }
    __scalex = popup_scale(animate);
    __scaley = __scalex;
    // A popup covered by another is hidden, not paused: it goes on animating and shows again once
    // it is back on top.
    __visible = (__pushed == 0 || ui_popup_stack_top() == id()) ? 1 : 0;
    if (ZuiWidget* b = zui_get(black)) b->image_alpha = 0.6 * animate;
    return true;
}

// --- message popups -------------------------------------------------------------

void o_ui_popup_message::message_init() {
    ui_popup_initialize(*this);
    __width = 256;
    __height = 172;
    button_select = {eng::kNoone, eng::kNoone, eng::kNoone};
    button = -1;
    activate = 0;
    callbacked = 0;
    message_label = eng::kNoone;
    notice_image = eng::kNoone;
    notice_loading = eng::kNoone;
    cleanup_sprite = -1;
}

// Finds which slot holds lastbutton and stores its index as the answer; button stays -1 until
// then. This only starts the closing: the creator hears of it from message_tick, near the end of
// the shrinking.
void o_ui_popup_message::button_fired() {
    for (int i = 0; i < 3; ++i) {
        if (button_select[static_cast<std::size_t>(i)] != lastbutton) continue;
        button = i;
        __enabled = 0;
        opening = 0;
        break;
    }
}

void o_ui_popup_message::message_tick() {
    ZuiWidget* overlay = zui_get(black);
    if (activate != 1) {
        // Waiting: unseen (scale 0) and blocking nothing.
        __enabled = 0;
        if (overlay != nullptr) overlay->__enabled = 0;
        // The first waiting popup to tick claims the free turn, and those ticking after it already
        // see it as active. Its animation starts on its next tick.
        if (!any_message_popup_active()) activate = 1;
        return;
    }
    __enabled = 1;
    if (overlay != nullptr) overlay->__enabled = 1;
    // With animate below 0.1, the popup_animate call at the end of this tick takes it below 0 and
    // destroys the popup. The creator is therefore told just before, while button can still be
    // read, and callbacked keeps that to one time.
    if (callbacked == 0 && opening == 0 && animate < 0.1) {
        eng::Instance* creator = eng::rt().world.get(cbinstance);
        if (creator != nullptr) {
            // Set before the event, so that the handler can find the popup that answered. A
            // creator that is no ZuiOwner gets the event alone.
            if (auto* owner = dynamic_cast<ZuiOwner*>(creator)) owner->lastpopup = id();
            creator->event_user(10);
        }
        callbacked = 1;
        if (ZuiWidget* image = zui_get(notice_image)) image->sprite_index = -1;
        // Loaded images belong to the engine's request; the popup only lets go of it.
        cleanup_sprite = -1;
    }
    popup_animate();
}

void o_ui_popup_message::on_async(const eng::AsyncEvent& e) {
    if (e.kind != eng::AsyncKind::image_loaded || notice_request < 0 || e.request != notice_request)
        return;
    // Cleared on the first matching answer, success or failure, so a later event cannot grow the
    // popup again.
    notice_request = -1;
    if (e.status < 0 || e.sprite < 0) return;
    auto* image = zui_get(notice_image);
    if (image == nullptr) return;
    const eng::Real iw = zui_sprite_width(e.sprite);
    const eng::Real ih = zui_sprite_height(e.sprite);
    image->sprite_index = e.sprite;
    image->__width = iw;
    image->__height = ih;
    __width = std::max(__width, iw + 48);
    // Swaps the reserved room for the real image plus a gap of 10: a height of 250 with an image
    // 120 high becomes 250 + 130 - 46 = 334. The image's bottom edge then lies at 250 and the
    // button at 290.
    __height += ih + 10 - kNoticeImageRoom;
    if (ZuiWidget* label = zui_get(message_label)) label->__x = __width / 2;
    image->__x = __width / 2;
    image->__y = __height - 84;
    if (ZuiWidget* b = zui_get(button_select[0])) {
        b->__x = __width / 2;
        b->__y = __height - 44;
    }
    if (ZuiWidget* spinner = zui_get(notice_loading)) spinner->__visible = 0;
    cleanup_sprite = e.sprite;
}

o_ui_popup_message* ui_popup_message(eng::Instance& creator, std::string_view title,
                                     std::string_view text, int count, std::string_view label0,
                                     std::string_view label1, std::string_view label2) {
    if (count < 1 || count > 3) {
        eng::log_debug("ui_popup_message: a popup has 1 to 3 buttons");
        // count also bounds the index into labels and button_select, which hold three each.
        count = std::clamp(count, 1, 3);
    }
    o_ui_popup_message* p = make_message_popup(creator, title, text, false);
    if (p == nullptr) return nullptr;
    const std::array<std::string_view, 3> labels = {label0, label1, label2};
    for (int i = 0; i < count; ++i) {
        const int sprite = i == 0 ? kSpriteButtonPrimary : kSpritePanelDefault;
        o_ui_button* b = make_popup_button(*p, button_x(p->__width, count, i), sprite,
                                           labels[static_cast<std::size_t>(i)]);
        p->button_select[static_cast<std::size_t>(i)] = b->id();
    }
    return p;
}

o_ui_popup_message* ui_popup_message_cash(eng::Instance& creator, std::string_view title,
                                          std::string_view text, int count, std::string_view label0,
                                          std::string_view label1, std::string_view label2) {
    return ui_popup_message(creator, title, text, count, label0, label1, label2);
}

o_ui_popup_message* ui_popup_message_notice(eng::Instance& creator, std::string_view text,
                                            std::string_view image_address) {
    o_ui_popup_message* p = make_message_popup(creator, loc().LANG_EVENT_NOTIFY, text, true);
    if (p == nullptr) return nullptr;
    // An address of 8 characters or fewer counts as no image and leaves a plain text notice.
    const bool with_image = image_address.size() > 8;
    // Has to come before the button is made, because the button is placed from the popup's bottom.
    if (with_image) p->__height += kNoticeImageRoom;
    o_ui_button* b =
        make_popup_button(*p, p->__width / 2, kSpriteButtonPrimary, loc().LANG_CONFIRM);
    p->button_select[0] = b->id();
    if (!with_image) return p;
    auto* image = zui_create<o_ui_sprite>(*p, p->__width / 2, p->__height / 2, 0);
    // Anchored at the middle of its bottom edge, so a loaded image of any height extends upward
    // from the place on_async gives it.
    image->__anchorx = 0.5;
    image->__anchory = 1;
    p->notice_image = image->id();
    // The engine fetches nothing from outside: every address is answered as a
    // failed download, which leaves the popup as it is.
    p->notice_request = eng::rt().load_image(image_address);
    auto* spinner = zui_create<o_ui_loading>(*p, p->__width / 2, p->__height - 100, -1);
    spinner->caption.clear();
    p->notice_loading = spinner->id();
    return p;
}

}  // namespace vm
