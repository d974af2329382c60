/*
 * Shows or hides an actor and its layers each tick by whether its box meets the view. On the first
 * tick in view it also makes the name tooltip and marks the player's allies for the team ring.
 * view_info records that this was done, so the second part runs once while the visibility is
 * renewed on every call.
 */
#include <cstddef>
#include <string>

#include "engine/core/str.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_tick.h"
#include "game/core/global2.h"
#include "game/core/value_store.h"
#include "game/text/languages.h"
#include "game/text/localize.h"
#include "game/text/text_rules.h"
#include "game/widgets/tooltip.h"

namespace vm {

namespace {

constexpr eng::Colour kMagenta = 16711935;
constexpr eng::Colour kRed = 255;
constexpr eng::Colour kYellow = 65535;
constexpr eng::Colour kAllyRing = 16739072;

// The name's colour says how far the monster's level L is above the
// character's level c.
eng::Colour level_colour(Real c, Real level) {
    // For a character at level 10, monsters at 15 or more are magenta, 13 and 14 red, 12 yellow,
    // and 11 or lower white.
    if (c < level - 4) return kMagenta;
    if (c < level - 2) return kRed;
    if (c < level - 1) return kYellow;
    return eng::kWhite;
}

// The champion's variant line: the variant's name, with the element named
// for variant 2.
std::string champion_line(const sys_entity& e) {
    const __localize& t = loc();
    const auto& row = e.e_buff[kBuffChampion];
    switch (static_cast<int>(row[1])) {
        case 0:
            return t.LANG_CHAMP_OPTION[0];
        case 1:
            return t.LANG_CHAMP_OPTION[1];
        // The text table is not in variant order: variant 2 uses entry 3 and variant 3 uses entry
        // 2.
        case 2:
            return x_string_pass_1(t.LANG_CHAMP_OPTION[3],
                                   t.LANG_ELEMENT[static_cast<int>(row[2])]);
        case 3:
            return t.LANG_CHAMP_OPTION[2];
        case 4:
            return t.LANG_EPIC_EFFECT[2];
        default:
            return {};
    }
}

void name_tooltip(const sys_entity& e) {
    const __localize& t = loc();
    std::string first;
    std::string last;
    // Being a boss wins over being a champion, so a boss gets no variant line.
    if (e.is_boss == 1 || e.is_boss == 2) {
        first = t.LANG_BOSS;
    } else if (e.e_buff[kBuffChampion][0] > 0) {
        first = t.LANG_CHAMP;
        last = champion_line(e);
    }
    const Real level = e.e_status_0[1][1];
    std::string text =
        eng::str::cat({e.e_status_0_name, " ", t.LANG_LV, eng::str::from_real(level)});
    if (!first.empty()) text = eng::str::cat({first, "#", text});
    if (!last.empty()) text = eng::str::cat({text, "#", last});
    const Real c = sv_get(g2().sv_char_offset + cb_level);
    re_ui_tooltip(e.id(), e.x, e.y, g2().FONT_MOBNAME_12, text, 0.8, 0, e.bbox_top() - e.y, -1000,
                  120, level_colour(c, level), e.id());
}

void show_layers(const sys_entity& e, bool shown) {
    for (eng::InstId id : e.e_layer_id)
        if (eng::Instance* layer = id > 0 ? eng::rt().world.get(id) : nullptr)
            layer->visible = shown;
}

}  // namespace

void entity_hud_tick(sys_entity& self) {
    const eng::View& v = eng::rt().rooms.state().view;
    const eng::BBox b = self.bbox();
    // A box that only touches the view's edge still counts as on screen.
    const bool on_screen =
        b.right >= v.x && b.bottom >= v.y && b.top <= v.y + v.h && b.left <= v.x + v.w;
    self.visible = on_screen;
    show_layers(self, on_screen);
    if (!on_screen || self.view_info != 0) return;
    self.view_info = 1;
    if (!self.e_status_0_name.empty()) name_tooltip(self);
    const auto* player = eng::rt().world.get<sys_entity>(g2().player_id);
    // The player's own actor gets no ring; draw_shadow_and_ring later reads the two fields set
    // here.
    if (player != nullptr && player != &self && player->t_id == self.t_id) {
        self.is_team = 1;
        self.team_blend = kAllyRing;
    }
}

}  // namespace vm
