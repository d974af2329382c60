#include "game/stage/spawn_point.h"

#include <cstddef>
#include <string>

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/core/str.h"
#include "engine/gfx/gfx.h"
#include "engine/runtime/runtime.h"
#include "game/actors/actor.h"
#include "game/actors/actor_create.h"
#include "game/actors/actor_skills.h"
#include "game/actors/buff.h"
#include "game/actors/floor_settle.h"
#include "game/actors/pet.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/data/entity_ai.h"
#include "game/data/entity_drop.h"
#include "game/data/entity_flags.h"
#include "game/data/entity_tuning.h"
#include "game/effects/boss_marker.h"
#include "game/effects/effect_objects.h"
#include "game/items/database.h"
#include "game/stage/camera.h"
#include "game/stage/carry_over.h"
#include "game/stage/dispenser.h"
#include "game/stage/stage_map_controller.h"
#include "game/stage/wave_manager.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_refresh.h"
#include "game/stage_ui/stage_interface.h"
#include "game/text/languages.h"
#include "game/text/localize.h"

namespace vm {

namespace {

using eng::Real;

// One cell of a modifier row: added to, multiplied into or written over a
// tuning factor, or left alone.
enum class Op { keep, add, mul, set };
struct ModCell {
    Op op = Op::keep;
    Real value = 0;
};

// The factors a modifier row reaches, in its column order: row 0 level, HP,
// attack, defence, attack speed, move speed, hit recovery; row 2
// experience, gold, item, orb, buff pick-up, fury.
struct FactorCell {
    std::size_t row;
    std::size_t col;
};
constexpr std::array<FactorCell, 13> kModColumns = {{{0, kEtcLevel},
                                                     {0, kEtcHp},
                                                     {0, kEtcAtk},
                                                     {0, kEtcDef},
                                                     {0, kEtcAspd},
                                                     {0, kEtcMspd},
                                                     {0, kEtcHrec},
                                                     {2, kDropFactorExp},
                                                     {2, kDropFactorGold},
                                                     {2, kDropFactorItem},
                                                     {2, kDropFactorOrb},
                                                     {2, kDropFactorBuff},
                                                     {2, kDropFactorFury}}};
using ModRow = std::array<ModCell, 13>;

constexpr ModCell add(Real v) {
    return {Op::add, v};
}
constexpr ModCell mul(Real v) {
    return {Op::mul, v};
}
constexpr ModCell set(Real v) {
    return {Op::set, v};
}
constexpr ModCell keep{};

constexpr ModRow kDifficulty1 = {add(0.25), keep,      keep, keep, mul(1.1), keep, mul(0.75),
                                 mul(1.25), mul(1.25), keep, keep, keep,     keep};
constexpr ModRow kDifficulty2 = {add(0.4), keep,     add(-0.25), add(-0.25), mul(1.1),
                                 mul(1.1), mul(0.5), mul(1.4),   mul(1.3),   keep,
                                 keep,     keep,     keep};
constexpr ModRow kBoss1 = {add(0.5), add(0.75), add(-0.35), add(-0.35), keep,   keep,  keep,
                           add(1),   add(0.5),  mul(15),    set(0),     set(0), set(0)};
constexpr ModRow kBoss2 = {add(0.75), add(1),   add(-0.5), add(-0.5), keep,   keep,  keep,
                           add(1),    add(0.5), mul(15),   set(0),    set(0), set(0)};
constexpr ModRow kChampion = {add(0.5), keep,     add(-0.25), add(-0.5), keep,   keep, keep,
                              add(0.5), add(0.5), mul(10),    mul(2),    mul(2), keep};

void apply_mods(EntityTables& t, const ModRow& row) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        Real& f = t.e_status_etc[kModColumns[i].row][kModColumns[i].col];
        switch (row[i].op) {
            case Op::keep:
                break;
            case Op::add:
                f += row[i].value;
                break;
            case Op::mul:
                f *= row[i].value;
                break;
            case Op::set:
                f = row[i].value;
                break;
        }
    }
}

// The boss skills, with their chance per AI decision.
struct BossSkill {
    int skill;
    Real chance;
};
constexpr BossSkill kBossSkills[] = {{108, 50}, {111, 20}};
constexpr Real kBossSkillMask = 30;
constexpr Real kBossSkillCooldown = 300;

constexpr Real kMonsterDepthLow = -2;
constexpr Real kMonsterDepthHigh = 1;
constexpr Real kPlainDepth = -1;
// The champion aura; its level is the champion kind.
constexpr int kChampionBuff = 9;
constexpr int kChampionKinds = 4;
constexpr Real kChaseForever = 999999;
constexpr Real kMarkerAboveTop = 25;
constexpr Real kBossMarkerScale = 1.1;
constexpr int kBossMusic = 5;
constexpr Real kBannerEdge = 80;
constexpr eng::Colour kBannerText = 16777215;
constexpr eng::Colour kBannerBand = 1118498;
constexpr eng::Colour kBannerGlow = 255;
constexpr Real kBannerTicks = 120;
constexpr Real kPresentTicks = 120;
constexpr int kHudShowAlarm = 5;
constexpr int kPetItemFrom = 30000;
constexpr Real kPlayerInvincible = 60;
constexpr Real kAlreadyThereWait = 60;
constexpr Real kLateWaveWait = 30;

void poke_wave_managers() {
    eng::rt().world.for_each<sys_wave_maneger>([](sys_wave_maneger& w) { w.alarm[0] = 1; });
}

}  // namespace

parent_entity_creater::parent_entity_creater() {
    visible = false;
}

void parent_entity_creater::on_create() {
    patrol_x_fix = x;
    patrol_y_fix = y;
}

void parent_entity_creater::on_end_step() {
    if (spawn_time < 0) return;
    spawn_time -= delta_current;
    if (spawn_time > 0) return;
    spawn_time = kSpawnIdle;
    event_user(0);
}

void parent_entity_creater::on_draw(eng::Gfx& g) {
    if (sprite_index >= 0) g.draw_self(*this);
    g.draw_text(x, y,
                eng::str::cat({"wave : ", std::to_string(wave), "#timer : ",
                               eng::str::from_real(spawn_time), "/", eng::str::from_real(time),
                               "#kill spawn : ", eng::str::from_real(kill_spawn)}));
}

void parent_entity_creater::spawn() {
    if (spawn_id >= kSpawnDispenserFrom)
        hand_off();
    else
        spawn_actor();
    poke_wave_managers();
    instance_destroy();
}

void parent_entity_creater::spawn_actor() {
    eng::World& world = eng::rt().world;
    const Real made_at =
        spawn_id < kSpawnMonsterFrom
            ? kPlainDepth
            : static_cast<Real>(eng::game_rng().irandom_range(kMonsterDepthLow, kMonsterDepthHigh));
    const eng::InstId id = re_entity_create(x, y, spawn_id, team_id, is_player, made_at);
    sys_entity* a = world.get<sys_entity>(id);
    if (a == nullptr) return;  // its first tick may already have ended it

    bool modified = spawn_id >= kSpawnMonsterFrom && difficulty_and_boss(*a);
    a->image_xscale = image_xscale;
    a->image_yscale = image_yscale;
    if (lv_fix >= 1) {
        a->e_status_0[1][1] = lv_fix;
        modified = true;
    }
    if (summoner_id > 0) a->summoner_id = summoner_id;
    if (champ_fix == 1) {
        apply_mods(*a, kChampion);
        modified = true;
        hud_boss = 1;
    }
    if (hud_boss > 0) {
        auto* marker = world.create<eff_boss>(x, y);
        marker->follow_id = id;
        marker->offset_y = a->bbox().top - a->y - kMarkerAboveTop;
        if (hud_boss == 2) {
            marker->type = 1;
            marker->image_xscale = marker->image_yscale = kBossMarkerScale;
        }
    }
    if (is_boss >= 1) a->is_boss = is_boss;
    modified = offsets_and_multipliers(*a) || modified;
    if (modified) re_entity_reload(*a, spawn_id, lv_fix);
    if (dir_fix != 0) {
        a->e_entity[kFlagFixedFacing.row][kFlagFixedFacing.col] = dir_fix;
        if (dir_fix == 1 || dir_fix == -1) a->e_direction = dir_fix;
    }
    if (ai_fix > -1) re_entity_ai_init(*a, ai_fix);
    if (champ_fix == 1)
        re_entity_buff(id, kChampionBuff, 0, 1,
                       static_cast<Real>(eng::game_rng().irandom_range(0, kChampionKinds)), -1, -1,
                       -1);
    if (is_boss == 1) spawn_boss_skills(*a);
    ai_and_patrol(*a);
    for (int bit = 1; bit <= 5; ++bit)
        if ((is_not_drop >> bit) & 1) a->e_drop[0][static_cast<std::size_t>(bit)] = -1;
    if (is_patrol != 0) {
        a->e_ai_patrol = 1;
        a->e_ai_stand = 1;
        a->patrol_x = patrol_x_fix;
        a->patrol_y = patrol_y_fix;
        if (patrol_x_range_fix > 0) a->e_ai_patrol_x = patrol_x_range_fix;
        if (patrol_y_range_fix > 0) a->e_ai_patrol_y = patrol_y_range_fix;
        if (patrol_target_fix > 0) a->e_ai_patrol_target = patrol_target_fix;
    }
    if (depth_fix) a->depth = *depth_fix;
    if (pos_fix == 1) settle_on_floor(*a, eng::types().name(object_index()));
    if (hud_type_fix > -1) a->is_hudtype = hud_type_fix;
    if (is_camera_zoom != 0) presentation(*a);
    if (is_player == 1)
        player_extras(*a);
    else
        monster_extras(*a);
}

// Difficulty 0 changes nothing, so a plain spawn keeps its creation's work.
bool parent_entity_creater::difficulty_and_boss(sys_entity& a) {
    bool modified = false;
    const int difficulty = g2().stage_difficulty;
    if (difficulty == 1 || difficulty == 2) {
        apply_mods(a, difficulty == 1 ? kDifficulty1 : kDifficulty2);
        modified = true;
    }
    if (is_boss == 1 || is_boss == 2) {
        apply_mods(a, is_boss == 1 ? kBoss1 : kBoss2);
        modified = true;
        boss_presentation_of(a);
    }
    return modified;
}

void parent_entity_creater::boss_presentation_of(sys_entity& a) {
    if (is_boss == 2) re_music_control(kBossMusic, "play");
    spawn_effect_fix = -1;
    is_camera_zoom = 1;
    hud_boss = 2;
    eng::rt().world.for_each<sys_hud_game_hmsg>([](sys_hud_game_hmsg& b) { b.visible = false; });
    re_hud_game_hmsg(kBannerEdge, loc().LANG_BOSS, kBannerText, kBannerBand, kBannerGlow, 1,
                     kBannerTicks);
    re_hud_game_hmsg(g2().device_gui_h - kBannerEdge, a.e_status_0_name, kBannerText, kBannerBand,
                     kBannerGlow, 1, kBannerTicks);
    a.view_info = 1;
    a.is_hudtype = 1;
}

bool parent_entity_creater::offsets_and_multipliers(EntityTables& t) const {
    bool modified = false;
    for (std::size_t i = 0; i < e_status_etc.size(); ++i) {
        if (e_status_etc[i] == 0) continue;
        t.e_status_etc[0][i] += e_status_etc[i];
        modified = true;
    }
    const auto times = [&](Real per, std::initializer_list<FactorCell> cells) {
        if (per == 1) return;
        for (const FactorCell c : cells) t.e_status_etc[c.row][c.col] *= per;
        modified = true;
    };
    times(grade_per, {{0, kEtcLevel}});
    times(hp_per, {{0, kEtcHp}});
    times(aspd_per, {{0, kEtcAspd}});
    times(mspd_per, {{0, kEtcMspd}});
    times(hrecover_per, {{0, kEtcHrec}});
    times(drop_per, {{2, kDropFactorExp},
                     {2, kDropFactorGold},
                     {2, kDropFactorItem},
                     {2, kDropFactorOrb},
                     {2, kDropFactorBuff}});
    times(gold_per, {{2, kDropFactorGold}});
    times(exp_per, {{2, kDropFactorExp}});
    return modified;
}

void spawn_boss_skills(sys_entity& a) {
    for (const BossSkill& s : kBossSkills) {
        if (entity_ai_skill_grant(a, s.skill, kBossSkillMask, 0, 0, s.chance, kBossSkillCooldown) ==
            0)
            eng::log_debug(eng::str::cat(
                {"spawn point: no AI row left for boss skill ", std::to_string(s.skill)}));
    }
}

void parent_entity_creater::ai_and_patrol(sys_entity& a) const {
    if (ai_x_sight_fix != 0) a.e_ai[1][0] = ai_x_sight_fix;
    if (is_chaser == 1) {
        a.chase_time = kChaseForever;
        a.e_ai_clock_time = 2;
    }
    if (ai_start_target != eng::kNoone) {
        a.enemy_near = ai_start_target;
        a.e_ai_clock_time = 2;
    }
    if (patrol_target_return_fix > 0) a.e_ai_patrol_return = patrol_target_return_fix;
}

// The HUD steps aside and the game stands still while the camera closes in.
void parent_entity_creater::presentation(sys_entity& a) const {
    eng::World& world = eng::rt().world;
    global2& g = g2();
    g.interface_view = 0;
    if (auto* hud = world.get<sys_interface>(g.sys_interface_id))
        hud->alarm[kHudShowAlarm] = static_cast<int>(kPresentTicks);
    if (!world.exists_type(eng::type_of<sys_slowcam>())) {
        auto* slow = world.create<sys_slowcam>(a.x, a.y);
        slow->slow_power = 0;
        slow->slow_time = kPresentTicks;
        slow->event_user(0);
    }
    re_camera_zoom(a.id(), 90, 1.5, 24, 12, 1, 0);
}

void parent_entity_creater::player_extras(sys_entity& a) const {
    const __database& db = database();
    const int pet_row = db.equip_index[2];
    if (pet_row >= 0 && pet_row < db.invencount) {
        const int item = db.inven_index(static_cast<std::size_t>(pet_row));
        if (item >= kPetItemFrom) re_pet_create(a.id(), 0, item);
    }
    re_camera_control(0, a.id());
    re_hud_set_target(a.id());
    a.e_direction = 1;
    a.e_invincible = kPlayerInvincible;
}

void parent_entity_creater::monster_extras(sys_entity& a) const {
    eng::World& world = eng::rt().world;
    if (spawn_effect_fix == 0) re_effect_spawn_call(*this, a.id());
    if (spawn_string_fix == -1) a.view_info = 1;
    if (!world.exists_type(eng::type_of<sys_stage_maneger>())) return;
    if (wave <= 1 && time <= 1 && kill_spawn == 0) {
        // The first wave stands as if it had always been there.
        a.e_ai_time = kAlreadyThereWait;
        world.destroy_type(eng::type_of<eff_stage_spawn_obj>());
    } else if (wave >= 2) {
        a.e_ai_time = kLateWaveWait;
    }
}

void parent_entity_creater::hand_off() const {
    auto* d = eng::rt().world.create<sys_entity_dispenser>(x, y);
    d->life = life;
    d->delay = delay;
    d->amount = amount;
    d->max_count = max_count;
    for (std::size_t i = 0; i < kDispenserHandedIds; ++i) d->spawn_id[i] = d_spawn_id[i];
    d->is_not_drop = is_not_drop;
    d->spawn_death = spawn_death;
    d->is_chaser = is_chaser;
    d->pos_fix = pos_fix;
    d->event_user(0);
    d->image_xscale = image_xscale;
    d->image_yscale = image_yscale;
}

void player_create_obj::on_create() {
    parent_entity_creater::on_create();
    spawn_id = sv_get(sv_char);
    team_id = 0;
    is_player = 1;
    wave = 0;
    ai_fix = 0;
}

void player_create_obj::spawn_player() {
    event_inherited();
    eng::World& world = eng::rt().world;
    auto* carry = world.first<sys_pc_info_obj>();
    if (carry == nullptr) {
        carry = world.create<sys_pc_info_obj>(x, y);
        carry->event_user(1);
    }
    carry->alarm[0] = 1;
}

}  // namespace vm
