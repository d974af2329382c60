/*
 * Draws the stage HUD from the stage interface's fields: the gauges, the fever meter, then the
 * gamepad tray or the touch controls. Drawing also moves state: the lag bars, the low-HP blink
 * counter and the ready flashes advance here on the HUD clock, so they stand still while the HUD
 * is hidden. The painter lives for one draw and works on the interface by reference. Sprite
 * numbers come from a cache shared by all draws.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_place.h"
#include "game/stage_ui/stage_interface.h"

namespace vm {

namespace {

constexpr eng::Colour kLagGrey = 13421772;
constexpr eng::Colour kCoolingGrey = 10066329;
constexpr eng::Colour kExpBackground = 3355443;
constexpr eng::Colour kShadow = 0;
constexpr eng::Real kControlAlpha = 0.8;
constexpr eng::Real kBlinkPeriod = 6;
// Also the divisor that turns the countdown into opacity: 10 left is full, 5 left is half.
constexpr eng::Real kReadyFlashLength = 10;
constexpr eng::Real kSmallCooldownScale = 0.4;
constexpr eng::Real kSmallCooldownOffset = 24;

int sprite(std::string_view name) {
    return eng::rt().assets.find_sprite(name);
}

// The art of the pieces.
struct HudArt {
    // The lookups are member initialisers, so making a HudArt resolves every name; the refresh in
    // hud_art() relies on that.
    int hp_strip = sprite("spr_hud_hp");
    int sp_strip = sprite("spr_hud_sp");
    int gauge_frame = sprite("spr_hud_bar");
    int exp_strip = sprite("i_info_exp_spr");
    int fever_frame = sprite("spr_hud_bar_f");
    int fever_icon = sprite("i_info_fever_spr");
    int guide_arrow = sprite("s_ingame_guide_arrow");
    int arrow_up = sprite("i_keypad_arrow_up_spr");
    int arrow_left = sprite("i_keypad_arrow_left_spr");
    int attack = sprite("i_keypad_attack_spr");
    int jump = sprite("i_keypad_jump_spr");
    int backstep = sprite("i_keypad_backstep_spr");
    int skill_switch = sprite("i_keypad_skill_switch_spr");
    int item_window = sprite("i_item_win_spr");
    int hp_potion = sprite("i_hp_potion_spr");
    int sp_potion = sprite("i_sp_potion_spr");
};

// Looked up again only when the catalogue changed, not every frame.
const HudArt& hud_art() {
    // Filled at the first call, which therefore needs a running runtime. A refresh assigns into
    // this same object, so references handed out earlier stay valid.
    static HudArt art;
    static std::uint64_t stamp = eng::rt().assets.stamp();
    if (const std::uint64_t now = eng::rt().assets.stamp(); now != stamp) {
        art = HudArt{};
        stamp = now;
    }
    return art;
}

struct Point {
    eng::Real x, y;
};

bool held(int key) {
    return eng::rt().input.key_held(key);
}

// A strip of the given art's first frame, stretched to `length` pixels.
void strip(eng::Gfx& g, int spr, eng::Real x, eng::Real y, eng::Real length, eng::Colour c,
           eng::Real alpha) {
    hud_strip(g, spr, 0, x, y, length, 1, c, alpha);
}

void additive(eng::Gfx& g, bool on) {
    // Turning it off sets normal blending, not whatever was set before, so calls do not nest.
    g.set_blend(on ? eng::BlendMode::add : eng::BlendMode::normal);
}

// A number of the HUD in the digit font, centred on its point unless told.
void number(eng::Gfx& g, eng::Real x, eng::Real y, const std::string& text, eng::Real scale,
            eng::HAlign align = eng::HAlign::centre) {
    g.set_font(g2().item_number_fnt);
    g.set_halign(align);
    g.set_valign(eng::VAlign::middle);
    g.set_colour(eng::kWhite);
    // Set here so that an opacity left by earlier drawing cannot dim the digits.
    g.set_alpha(1);
    eng::TextOpts opts;
    opts.xscale = opts.yscale = scale;
    g.draw_text_ext(x, y, text, opts);
    g.set_halign(eng::HAlign::left);
    g.set_valign(eng::VAlign::top);
}

std::string seconds(eng::Real s) {
    return eng::str::from_real(s);
}

struct Gauge {
    int art;
    Point at;
    eng::Real fill;
    // A reference into the interface, because drawing the gauge is what drains it.
    eng::Real& lag;
    eng::Colour blend;
    bool flashing;
    eng::Real full;  // the frame's length
};

// Shadow, the lag bar draining toward the fill, the fill, and the flash. A
// value above its maximum (a buff's, a level's change mid-stage) fills the
// frame and no more.
void gauge(eng::Gfx& g, const Gauge& s) {
    // Only the drawn length is capped. With a frame of 200, a fill of 240 and a lag of 260, both
    // bars show 200 while the lag drains unseen.
    const eng::Real fill = std::min(s.fill, s.full);
    strip(g, s.art, s.at.x, s.at.y, fill, kShadow, 0.5);
    // One pixel a tick: a lag of 120 over a fill of 100 catches up in 20. The last step may go
    // slightly below the fill, which hides it. A lag below the fill is not raised here.
    if (s.lag > s.fill) {
        s.lag -= delta_hud_current;
        strip(g, s.art, s.at.x, s.at.y, std::min(s.lag, s.full), kLagGrey, 1);
    }
    // Drawn over the lag bar, so only the part lost lately shows grey.
    strip(g, s.art, s.at.x, s.at.y, fill, s.blend, 1);
    if (s.flashing) {
        additive(g, true);
        strip(g, s.art, s.at.x, s.at.y, fill, s.blend, 1);
        additive(g, false);
    }
}

// One cooldown button: the ready look (shrunk while its key is held), or
// the cooling look with its seconds, then the fading ready flash. The tray's
// back step draws every look at one scale and has no ready look.
struct Button {
    int icon;
    Point at;
    int key;
    eng::Real time;     // seconds left as shown, 0 ready
    // A reference, since button() counts it down as it draws.
    eng::Real& flash;   // ready-flash countdown, below 0 none
    eng::Colour ready;  // the ready look's tint
    eng::Real scale;    // the action size option, or the tray back step's scale
    bool tray_look;
    eng::Real cooling_alpha;
};

void button(eng::Gfx& g, const Button& b) {
    const eng::Real a = b.scale;
    // The cooling look and the flash share this scale, so the flash covers the icon exactly; the
    // tray's back step brings its finished scale with it.
    const eng::Real look = b.tray_look ? a : 0.9 * a;
    if (b.time != 0) {
        g.draw_sprite_ext(b.icon, 0, b.at.x, b.at.y, look, look, 0, kCoolingGrey, b.cooling_alpha);
        number(g, b.at.x, b.at.y, seconds(b.time), 1);
    } else if (!b.tray_look) {
        // At size 1 a ready button is drawn at 0.9 and drops to 0.8 while its key is held.
        const eng::Real s = (held(b.key) ? 0.8 : 0.9) * a;
        g.draw_sprite_ext(b.icon, 0, b.at.x, b.at.y, s, s, 0, b.ready, kControlAlpha);
    }
    // Independent of the look above. The countdown stops once it is below 0, which is also the
    // resting value.
    if (b.flash >= 0) {
        additive(g, true);
        // Two additive passes double the brightness of the flash.
        for (int i = 0; i < 2; ++i)
            g.draw_sprite_ext(b.icon, 0, b.at.x, b.at.y, look, look, 0, eng::kWhite,
                              b.flash / kReadyFlashLength);
        additive(g, false);
        b.flash -= delta_hud_current;
    }
}

class HudPainter {
  public:
    HudPainter(sys_interface& hud, eng::Gfx& g) : h_(hud), g_(g) {}

    void gauges() {
        // The frame is drawn after its strips and so lies over their edges. The flash lasts as
        // long as the alarm passed here is running; the HP gauge below works the same way with its
        // own alarm.
        gauge(g_, {art_.sp_strip,
                   {h_.sp_gage_x, h_.sp_gage_y},
                   h_.sp,
                   h_.sp_p,
                   h_.sp_image_blend,
                   h_.alarm[11] > 0,
                   h_.sp_bar_max});
        g_.draw_sprite(art_.gauge_frame, 1, h_.sp_x, h_.sp_y);

        gauge(g_, {art_.hp_strip,
                   {h_.hp_gage_x, h_.hp_gage_y},
                   h_.hp,
                   h_.hp_p,
                   h_.hp_image_blend,
                   h_.alarm[10] > 0,
                   h_.hp_bar_max});
        // h_.hp is the drawn length of the bar, so the threshold is measured in that unit too.
        if (h_.hp < h_.warnning_hp) {
            // The counter runs on the HUD clock and is rarely a whole number:
            // it counts as a multiple of the period within half a tick, so
            // the gauge greys once every six HUD ticks at any speed.
            const eng::Real off = std::remainder(h_.warnning_count, kBlinkPeriod);
            // With half a tick per frame, a count of 5.8 is 0.2 short of 6 and greys the bar, as
            // 0.2 is below 0.25; the next frame's 6.3 is too far past.
            if (std::abs(off) < 0.5 * delta_hud_current)
                strip(g_, art_.hp_strip, h_.hp_gage_x, h_.hp_gage_y, h_.hp, kCoolingGrey, 1);
            // Moves only while the gauge is low and drawn, and goes on from its old value at the
            // next warning.
            h_.warnning_count += delta_hud_current;
        }
        g_.draw_sprite(art_.gauge_frame, 0, h_.hp_x, h_.hp_y);

        // The full-length background comes first, so the part still to be earned shows dark.
        strip(g_, art_.exp_strip, h_.exp_bar_x, h_.exp_bar_y, h_.exp_bar_max, kExpBackground, 1);
        strip(g_, art_.exp_strip, h_.exp_bar_x, h_.exp_bar_y, h_.exp_, h_.exp_image_blend, 1);
        if (h_.alarm[7] > 0) {
            additive(g_, true);
            strip(g_, art_.exp_strip, h_.exp_bar_x, h_.exp_bar_y, h_.exp_, h_.exp_image_blend, 1);
            additive(g_, false);
        }
    }

    void fever() {
        g_.draw_sprite(art_.fever_frame, 0, h_.fever_x, h_.fever_y);
        // A full meter gets its own look and returns early; the partial icon further down is only
        // for a meter still filling.
        if (h_.fever >= h_.fever_bar_max) {
            const eng::Real p = h_.image_index;
            g_.draw_sprite(art_.fever_icon, 0, h_.fever_x, h_.fever_y);
            additive(g_, true);
            g_.draw_sprite_ext(art_.fever_icon, 0, h_.fever_x, h_.fever_y, 1, 1, 0, eng::kWhite,
                               0.5 + 0.5 * std::cos(2 * p));
            additive(g_, false);
            // The arrow swings between the meter's centre and 50 pixels below it. Its second
            // frame, drawn over it, is brightest at the centre and gone at the lowest point, as
            // both follow the same phase.
            const eng::Real y = h_.fever_y + std::abs(50 * std::cos(0.35 * p));
            g_.draw_sprite(art_.guide_arrow, 0, h_.fever_x, y);
            g_.draw_sprite_ext(art_.guide_arrow, 1, h_.fever_x, y, 1, 1, 0, eng::kWhite,
                               0.5 - 0.5 * std::cos(0.7 * p));
            return;
        }
        // Cut to whole pixels, so a meter below 1 draws nothing.
        const int height = static_cast<int>(h_.fever);
        if (height <= 0) return;
        // Takes that many rows of the icon and mirrors them vertically, so the piece rises from
        // fever_eff_y as the meter fills: at 30 it is 30 pixels high.
        g_.draw_sprite_part_ext(art_.fever_icon, 0, 0, 0, static_cast<int>(h_.fever_bar_max),
                                height, h_.fever_eff_x, h_.fever_eff_y, 1, -1, eng::kWhite, 1);
    }

    void touch_controls() {
        const global2& g = g2();
        const eng::Real a = g.action_size_option;
        pad_arrows();
        // Attack and jump have no cooldown, so they need only the two sizes and not button().
        const auto big_button = [&](int art, eng::Real x, eng::Real y, int key) {
            const eng::Real s = (held(key) ? 1.0 : 1.1) * a;
            g_.draw_sprite_ext(art, 0, x, y, s, s, 0, eng::kWhite, kControlAlpha);
        };
        big_button(art_.attack, h_.action_attack_x, h_.action_attack_y, g.key_attack);
        big_button(art_.jump, h_.action_jump_x, h_.action_jump_y, g.key_jump);
        button(g_, {art_.backstep,
                    {h_.action_backstep_x, h_.action_backstep_y},
                    g.key_sp,
                    h_.sp_time,
                    h_.sp_effect,
                    eng::kWhite,
                    a,
                    false,
                    0.5});
        // The touch layout dims cooling skills more than the tray does, 0.5 against 0.8.
        skills({{{h_.skill_0_x, h_.skill_0_y},
                 {h_.skill_1_x, h_.skill_1_y},
                 {h_.skill_2_x, h_.skill_2_y}}},
               0.5);
        if (h_.skill_changer_check == 1) {
            const eng::Real s = (held(g.key_skill_change) ? 0.7 : 0.8) * a;
            g_.draw_sprite_ext(art_.skill_switch, 0, h_.skill_change_x, h_.skill_change_y, s, s, 0,
                               eng::kWhite, kControlAlpha);
            // The toggle counts from 0 and the label from 1, so toggle 0 reads "1".
            number(g_, h_.skill_change_x + 18, h_.skill_change_y + 18,
                   std::to_string(h_.skill_toggle + 1), a);
        }
        potions({h_.item_bar_1_x, h_.item_bar_1_y}, {h_.item_bar_2_x, h_.item_bar_2_y}, true);
    }

    void tray() {
        const global2& g = g2();
        const eng::Real a = g.action_size_option;
        // With the tray look set, a ready back step draws no icon: it appears while cooling and in
        // the flash that follows.
        button(g_, {art_.backstep,
                    {h_.tray_backstep_x, h_.tray_backstep_y},
                    g.key_sp,
                    h_.sp_time,
                    h_.sp_effect,
                    eng::kWhite,
                    0.6 * a,
                    true,
                    0.5});
        // Drawn without the tray look, so these keep their ready icons and still shrink while
        // their keys are held.
        skills({{{h_.tray_skill_0_x, h_.tray_skill_0_y},
                 {h_.tray_skill_1_x, h_.tray_skill_1_y},
                 {h_.tray_skill_2_x, h_.tray_skill_2_y}}},
               0.8);
        // Unlike the skills, the tray's potions do not react to a held key.
        potions({h_.tray_item_bar_1_x, h_.tray_item_bar_1_y},
                {h_.tray_item_bar_2_x, h_.tray_item_bar_2_y}, false);
    }

  private:
    void pad_arrows() {
        struct Scales {
            eng::Real up, down, left, right;
        };
        // Steering toward an arrow shrinks it.
        static constexpr std::array<Scales, 9> kByDirection = {{
            {0.8, 0.8, 1.0, 1.0},  // none
            {0.6, 0.8, 1.0, 0.8},  // up-right
            {0.6, 0.8, 1.0, 1.0},  // up
            {0.6, 0.8, 0.8, 1.0},  // up-left
            {0.8, 0.8, 0.8, 1.0},  // left
            {0.8, 0.6, 0.8, 1.0},  // down-left
            {0.8, 0.6, 1.0, 1.0},  // down
            {0.8, 0.6, 1.0, 0.8},  // down-right
            {0.8, 0.8, 1.0, 0.8},  // right
        }};
        const int d = g2().key_analog_direct;
        // Any code outside 1 to 8, such as the -1 for no direction, falls back to the neutral row.
        // Code 1, up-right, shrinks up from 0.8 to 0.6 and right from 1.0 to 0.8.
        const Scales& sc = kByDirection[d >= 1 && d <= 8 ? static_cast<std::size_t>(d) : 0];
        const eng::Real m = g2().move_size_option;
        const eng::Real x = h_.stick_offset_x;
        const eng::Real y = h_.stick_offset_y;
        const auto arrow = [&](int art, eng::Real ax, eng::Real ay, eng::Real xs, eng::Real ys) {
            g_.draw_sprite_ext(art, 0, ax, ay, xs, ys, 0, eng::kWhite, kControlAlpha);
        };
        arrow(art_.arrow_up, x, y - h_.arrow_height, sc.up * m, sc.up * m);
        // There is art for up and left only; down and right are the same sprites with one scale
        // negated.
        arrow(art_.arrow_up, x, y + h_.arrow_height, sc.down * m, -sc.down * m);
        arrow(art_.arrow_left, x - h_.arrow_width, y, sc.left * m, sc.left * m);
        arrow(art_.arrow_left, x + h_.arrow_width, y, -sc.right * m, sc.right * m);
    }

    // The three skill buttons of the page shown, each with the other page's
    // slot as a small cooldown while that slot cools.
    void skills(const std::array<Point, 3>& at, eng::Real cooling_alpha) {
        const global2& g = g2();
        const std::array<int, 3> keys{g.key_skill_0, g.key_skill_1, g.key_skill_2};
        // Anything but 1 counts as the first page, so the slot indexes below stay within 0 to 5.
        const std::size_t page = h_.skill_toggle == 1 ? 1 : 0;
        for (std::size_t j = 0; j < 3; ++j) {
            // On the second page the third button is slot 3 + 2 = 5, and its counterpart on the
            // other page is slot 2.
            const std::size_t s = 3 * page + j;
            // A negative id marks an empty slot. It skips only this button; the other page's
            // cooldown can still show at its place.
            if (h_.skill_id[s] >= 0)
                button(g_, {h_.skill_icon[s], at[j], keys[j], h_.skill_time[s], h_.skill_effect[s],
                            h_.skill_blend[s], g.action_size_option, false, cooling_alpha});
            const std::size_t o = 3 * (1 - page) + j;
            if (h_.skill_id[o] < 0 || h_.skill_time[o] <= 0) continue;
            // Up and to the right of the button. Neither this offset nor the icon's scale follows
            // the action size option.
            const Point p{at[j].x + kSmallCooldownOffset, at[j].y - kSmallCooldownOffset};
            g_.draw_sprite_ext(h_.skill_icon[o], 0, p.x, p.y, kSmallCooldownScale,
                               kSmallCooldownScale, 0, kCoolingGrey, cooling_alpha);
            number(g_, p.x, p.y, seconds(h_.skill_time[o]), 1);
        }
    }

    // A potion button shows only while the run still allows that potion.
    void potions(Point hp_at, Point sp_at, bool pressed_look) {
        const global2& g = g2();
        const eng::Real t = g.item_size_option;
        const std::array<Point, 2> at{hp_at, sp_at};
        const std::array<int, 2> icons{art_.hp_potion, art_.sp_potion};
        // Pointers to the interface's ready-made count texts, so no string is copied each frame.
        const std::array<const std::string*, 2> counts{&h_.item_0, &h_.item_1};
        const std::array<int, 2> keys{g.key_item_use_1, g.key_item_use_2};
        for (std::size_t k = 0; k < 2; ++k) {
            if (g.consume_limit[k] <= 0) continue;
            const bool down = pressed_look && held(keys[k]);
            // A held button sinks by 3 pixels, and its count goes from 12 to 15 below the centre
            // to stay in place on it.
            const eng::Real y = at[k].y + (down ? 3 : 0);
            g_.draw_sprite_ext(art_.item_window, 0, at[k].x, y, t, t, 0, eng::kWhite,
                               kControlAlpha);
            g_.draw_sprite_ext(icons[k], 0, at[k].x, y, t, t, 0, eng::kWhite, kControlAlpha);
            number(g_, at[k].x + 16, at[k].y + (down ? 15 : 12), *counts[k], 0.8 * t,
                   eng::HAlign::right);
        }
    }

    // Not const: the gauges and buttons write their countdowns back through it.
    sys_interface& h_;
    eng::Gfx& g_;
    const HudArt& art_ = hud_art();
};

}  // namespace

void sys_interface::on_draw_gui(eng::Gfx& g) {
    ZuiWidget* pause = zui_get(button_pause);
    const bool shown = g2().interface_view == 2;
    // Set before the early return below, so the pause button disappears together with the HUD; the
    // widget may be absent.
    if (pause != nullptr) pause->__visible = shown ? 1 : 0;
    if (!shown) return;
    HudPainter paint(*this, g);
    paint.gauges();
    paint.fever();
    // Asked on every draw, so a change between gamepad and touch swaps the layout in the next
    // frame.
    if (stage_gamepad_mode())
        paint.tray();
    else
        paint.touch_controls();
}

void sys_interface::exp_flash_end() {
    // Returns the experience bar to its untinted look; gauges() uses this colour for both the
    // plain bar and its flash.
    exp_image_blend = eng::kWhite;
}

}  // namespace vm
