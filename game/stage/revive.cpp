#include "game/stage/revive.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/attack_box.h"
#include "game/actors/floor_settle.h"
#include "game/actors/pet.h"
#include "game/core/global2.h"
#include "game/core/room_change.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/effects/effect_objects.h"
#include "game/effects/screen_flash.h"
#include "game/items/database.h"
#include "game/stage/camera.h"
#include "game/stage/stage_controller.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/text/languages.h"
#include "game/text/text_rules.h"
#include "game/widgets/popup.h"

namespace vm {

namespace {

constexpr int kSoundRevive = 15;
constexpr int kPetSlot = 2;
constexpr int kFirstPetItem = 30000;
constexpr eng::Real kInvincibleTicks = 180;
constexpr eng::Real kRiseSpeed = -12;
constexpr eng::Real kPlayerDepth = -1;

int current_level() {
    return sv_get(g2().sv_char_offset + cb_level);
}

struct Place {
    eng::Real x = 0, y = 0;
};

// The fallen player's place: its corpse marker, else where it last stood.
Place revive_place() {
    eng::World& w = eng::rt().world;
    if (const auto* corpse = w.first<eff_player_die_obj>()) return {corpse->x, corpse->y};
    if (const sys_game* controller = stage_controller())
        return {controller->revive_x, controller->revive_y};
    return {0, 0};
}

// Hurts no one; throws every actor of another team away from the reviver.
void shock_wave(const sys_entity& actor) {
    auto* box = eng::rt().world.create<sys_deter>(actor.x, actor.y);
    box->d_id_creater = actor.id();
    box->d_tid_creater = actor.t_id;
    box->d_trans_shape = 1;
    box->d_trans_x_scale = 500;
    box->d_trans_y_scale = 500;
    box->d_time = 1;
    box->d_target_max = 100;
    box->d_type_team = kTeamOthers;
    box->d_type_priority = 3;
    box->d_target_damage = 0;
    box->d_hud_number = 0;
    box->d_type_effect = 0;
    box->d_type_sound = 107;
    box->d_hud_shake_y = 15;
    box->d_target_x_knock = 16;
    box->d_target_y_knock = 16;
    box->d_target_motion = 15;
    box->d_target_stiff = 30;
    box->event_user(0);
}

void equipped_pet(eng::InstId actor) {
    const __database& db = database();
    const int row = db.equip_index[kPetSlot];
    if (row < 0 || row >= db.invencount) return;
    const int item = db.inven_index(static_cast<std::size_t>(row));
    if (item >= kFirstPetItem) re_pet_create(actor, 0, item);
}

}  // namespace

int re_revive_price(int level, int revives, int difficulty) {
    const double r = std::max(0, revives);
    const double d = std::max(0, difficulty);
    return static_cast<int>(eng::round_nearest(60.0 * level * (1 + 0.2 * r) * (0.75 + 0.25 * d)));
}

void re_pc_revive() {
    eng::Runtime& r = eng::rt();
    global2& g = g2();
    if (r.audio.is_paused(g.music_id)) r.audio.resume(g.music_id);
    re_effect_flash(0, eng::kWhite, 1, 1);
    re_sound_control(nullptr, kSoundRevive, 0, 1);
    g.interface_view = 2;
    g.stage_score[2][5] += 1;

    const Place place = revive_place();
    const eng::InstId id = re_entity_create(place.x, place.y, sv_get(sv_char), 0, 1, kPlayerDepth);
    auto* actor = r.world.get<sys_entity>(id);
    if (actor == nullptr) return;
    equipped_pet(id);
    settle_on_floor(*actor, "re_pc_revive");
    actor->e_invincible = kInvincibleTicks;
    actor->wspeed = kRiseSpeed;
    shock_wave(*actor);

    re_camera_control(0, id);
    re_camera_zoom(id, 60, 1.2, 1, 60, 1, 0);
    re_hud_set_target(id);
    r.world.destroy_type(eng::type_of<eff_player_die_obj>());
}

// --- the offer ---------------------------------------------------------------

void sys_revive_obj::on_create() {
    cost = 0;
    g2().interface_view = 0;
    eng::rt().input.clear();
}

void sys_revive_obj::price() {
    const global2& g = g2();
    cost =
        re_revive_price(current_level(), static_cast<int>(g.stage_score[2][5]), g.stage_difficulty);
}

void sys_revive_obj::init() {
    event_user(6);
    const __localize& t = loc();
    const std::string fee = std::to_string(cost) + t.LANG_COST[0];
    auto* p =
        ui_popup_message(*this, t.LANG_POPUP_NAME[8], x_string_pass_1(t.LANG_SYS_REVIVE[0], fee), 2,
                         t.LANG_YES, t.LANG_NO, "");
    popup_revive = p != nullptr ? p->id() : eng::kNoone;
}

void sys_revive_obj::answer() {
    if (lastpopup != popup_revive) return;
    const auto* p = eng::rt().world.get<o_ui_popup_message>(lastpopup);
    const int button = p != nullptr ? p->button : -1;
    if (button == 0) {
        event_user(6);
        sv_set(sv_gold, sv_get(sv_gold) - cost);
        x_save_to_file();
        event_user(1);
    } else if (button == 1) {
        x_save_to_file();
        re_room_change(g2().room_lobby, 1);
        zui_destroy(*this);
    }
}

void sys_revive_obj::revive() {
    re_pc_revive();
    if (o_zui_main* root = zui_main()) root->__enabled = 1;
    zui_destroy(*this);
}

void sys_revive_obj::on_room_end() {
    zui_destroy(*this);
}

void sys_revive_obj::on_destroy() {
    zui_destroy(*this);
}

}  // namespace vm
