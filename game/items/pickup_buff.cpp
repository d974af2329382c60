#include <array>
#include <string>

#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/buff.h"
#include "game/effects/effect_objects.h"
#include "game/items/pickups.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/text/languages.h"
#include "game/widgets/tooltip.h"

namespace vm {

namespace {

constexpr Real kWaitTicks = 30;
constexpr Real kLife = 300;
// Its mask is twice the sprite; its drawing keeps the sprite's size.
constexpr Real kMaskScale = 2;
constexpr Real kTooltipAbove = -40;
constexpr Real kSpentShrink = 0.05;
constexpr Real kSpentFade = 0.1;
// The buff it gives: 300 game ticks at level 5, renewing one with no more
// left than that.
constexpr Real kBuffTicks = 300;
constexpr Real kBuffLevel = 5;
constexpr const char* kBuffSeconds = "5";
constexpr int kLightLines = 5;
constexpr eng::Colour kGreen = 65280;

struct BuffLook {
    int buff;
    const char* sprite;
    int description;  // of LANG_ITEM_DEC
    eng::Colour text;
    eng::Colour glow;
    eng::Colour body_tint;  // the player's afterimage
    // The light lines' colours: start and end, middle.
    eng::Colour light_edge;
    eng::Colour light_mid;
};

// By effect type: power, guard.
constexpr std::array<BuffLook, 2> kBuffLooks = {{
    {kBuffAttackUp, "item_pbuff_spr", 5, 6711039, 13311, 255, 13311, 255},
    {kBuffDefenceUp, "item_sbuff_spr", 6, 16737894, 16724736, 16711680, 16724736, 16711680},
}};

const BuffLook& buff_look(int effect) {
    return kBuffLooks[effect == 1 ? 1 : 0];
}

}  // namespace

item_buff::item_buff() {
    // No magnet: time[0] stays off.
    time[1] = kWaitTicks;
    falls_ = false;
    has_tooltip_ = true;
    jumps_when_taken_ = false;
    image_xscale = kMaskScale;
    image_yscale = kMaskScale;
}

void item_buff::look() {
    const BuffLook& l = buff_look(effect_type);
    sprite_index = eng::rt().assets.find_sprite(l.sprite);
    view_string = loc().LANG_ITEM_DEC[l.description];
    view_blend = l.text;
    view_yoffset = kTooltipAbove;
    life = kLife;
    glow_colour = l.glow;
}

void item_buff::live(Real dt) {
    if (is_get != 0) return;
    if (life > 0) {
        life -= dt;
        return;
    }
    // Spent: it shrinks and fades, and can still be taken until it is gone.
    item_xscale -= kSpentShrink * dt;
    image_alpha -= kSpentFade * dt;
    if (image_alpha <= 0) instance_destroy();
}

bool item_buff::takes(const sys_entity& /*player*/) const {
    return is_get == 0;
}

bool item_buff::give(sys_entity& player) {
    const BuffLook& l = buff_look(effect_type);
    re_ui_tooltip_clear(id());
    flash_player(player, l.body_tint, l.glow);
    // A longer buff of the kind already running uses it up for nothing.
    if (player.e_buff[static_cast<std::size_t>(l.buff)][0] > kBuffTicks) return true;
    re_entity_buff(player.id(), l.buff, 1, kBuffTicks, kBuffLevel, -1, -1, -1);
    const auto& t = loc();
    re_hud_game_msg(2,
                    t.LANG_ITEM_DEC[l.description] + " " + t.LANG_BUFF + "(" + kBuffSeconds +
                        t.LANG_TIME_SECONDS + ")",
                    kGreen, sprite_index);
    for (int i = 0; i < kLightLines; ++i) {
        auto* line = eng::rt().world.create<eff_light_line>(player.x, player.y);
        line->blend_start = l.light_edge;
        line->blend_mid = l.light_mid;
        line->blend_end = l.light_edge;
    }
    return true;
}

void item_buff::draw_item(eng::Gfx& g) {
    g.set_blend(eng::BlendMode::add);
    g.draw_sprite_ext(sprite_index, 0, x, y, item_xscale, item_xscale, 0, eng::kWhite, image_alpha);
    g.set_blend(eng::BlendMode::normal);
    draw_streak(g, x, y, glow_colour, 2 * item_xscale, item_xscale, 0.8);
}

}  // namespace vm
