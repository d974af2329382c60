#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/pqueue.h"
#include "engine/core/types.h"
#include "engine/world/instance.h"
#include "game/core/skill_record.h"

namespace vm {

// Slots of the value store. Slots 80-99 and the unnamed ones below 80 carry
// nothing, but the whole store is zeroed so that nothing reads garbage.
inline constexpr int kValueSlots = 140;

template <std::size_t N>
constexpr std::array<int, N> filled_minus_one() {
    std::array<int, N> a{};
    a.fill(-1);
    return a;
}

// The global record: the one instance of program-wide state. Every subsystem
// reads and writes its fields directly (through g2()); only the value store
// and the stage map have operations of their own (value_store.h, stage_map.h).
//
// Member initialisers hold the start-up values where the start-up gives one,
// so a freshly made record already reads as the start-up leaves it; the rest
// start at 0, "" or -4 (no instance) until the start-up or x_game_init writes
// them. Subsystems that own further shared fields add them in their own
// section below, named as the game names them.
//
// An object type of its own (persistent, no handlers but creation); g2()
// finds the one instance without a search.
class global2 final : public eng::Instance {
  public:
    global2();
    global2(const global2&) = default;
    global2& operator=(const global2&) = default;
    ~global2() override;

    // --- options (saved one byte each in the options chunk, in this order) ---
    int sound_option = 1;
    int music_option = 1;
    int low_mode = 1;
    int haptic_option = 0;
    int skill_learn_notice = 0;
    int fps_option = 0;
    int action_key_option = 0;
    int auto_fire_option = 1;
    int auto_hppotion_option = 1;
    int auto_mppotion_option = 1;
    int pad_option = 0;
    int lang_option = 0;
    int sync_option = 1;
    eng::Real move_size_option = 1;
    eng::Real item_size_option = 1;
    eng::Real action_size_option = 1;
    // not saved
    int lang_option_initialized = 0;
    int ripple_effect_check = 0;
    // Why this run plays without saving (a save that could not be read nor
    // kept aside would be destroyed by the next save); empty while it saves.
    std::string save_off;
    // The kinds of failed saves the player was told of, a bit each.
    int save_failures_told = 0;

    // --- constants and quality values ---
    int max_learn_skill = 80;
    int max_emitter = 3;
    int max_particle_size = 64;
    int max_particle_hit_size = 32;
    int map_effect = 1;
    int death_dust_max = 15;
    eng::Real screen_dist = 128;
    // Shared scratch of target searches; left empty after every use.
    eng::PriorityQueue<eng::InstId> priority;
    std::array<std::string, 1> FILE_SAVE = {"p0.dat"};
    int room_logo = 1;
    int room_lobby = 9;

    // --- input bindings (platform key codes) ---
    int key_up = 38;
    int key_left = 37;
    int key_right = 39;
    int key_down = 40;
    int key_attack = 88;
    int key_jump = 67;
    int key_sp = 90;
    int key_skill_0 = 65;
    int key_skill_1 = 83;
    int key_skill_2 = 68;
    int key_item_use_1 = 81;
    int key_item_use_2 = 87;
    int key_fever = 32;
    int key_skill_change = 70;
    int gamepad_enabled = 0;
    int gamepad_button = 0;
    int gamepad_button_p = 0;
    int gamepad_button_r = 0;

    // --- stage controls ---
    // 1 while the stage's on-screen keys exist; the controls run only then.
    int control_check = 0;
    // The touch pad's direction code (-1 none, 1-8) and whether the finger
    // holding it went down in this frame (-1 until a stage interface is made).
    int key_analog_direct = -1;
    int key_analog_direct_pressed = -1;
    // The engine's handles of the ten on-screen keys.
    int vk_key_attack = -1;
    int vk_key_jump = -1;
    int vk_key_backstep = -1;
    int vk_key_skill_0 = -1;
    int vk_key_skill_1 = -1;
    int vk_key_skill_2 = -1;
    int vk_key_skill_change = -1;
    int vk_key_fever = -1;
    int vk_key_item_use_1 = -1;
    int vk_key_item_use_2 = -1;

    // --- fonts: number fonts made at start-up (-1 until made), text font slots ---
    int normal_number_fnt = -1;
    int heal_number_fnt = -1;
    int mpheal_number_fnt = -1;
    int damage_number_fnt = -1;
    int skill_number_fnt = -1;
    int combo_number_fnt = -1;
    int item_number_fnt = -1;
    int exp_number_fnt = -1;
    // Preset at start-up; the language object overwrites all six.
    int FONT_12 = 2;
    int FONT_16 = 3;
    int FONT_DEFUALT_12 = 2;
    int FONT_DEFUALT_16 = 3;
    int FONT_MOBNAME_12 = 0;
    int FONT_BUFFNAME_16 = 1;

    // --- shaders (-1 until taken at start-up) ---
    int shader_bypass = -1;
    int shader_color = -1;
    int ublend = -1;
    int scrollbegin = -1;
    int scrollend = -1;
    // The distortion pass (targets -1 none): the view-sized target view 0
    // renders into, the view-sized flex target the ripples draw into and the
    // target whose texture the pass binds to sampler uflextexture of
    // sha_ScreenFlex; screen_flex is 1 when a ripple drew into the flex
    // target in this frame.
    int surface = -1;
    int flexsurface = -1;
    int flextexture = -1;
    int uflextexture = -1;
    int screen_flex = 0;

    // --- clocks and display ---
    eng::Real game_speed = 60;
    eng::Real game_hud_speed = 60;
    eng::Real delta_clock = 1000000.0 / 60.0;
    eng::Real delta_hud_clock = 1000000.0 / 60.0;
    eng::Real delta_cap = 3;
    eng::Real remind_step = 0;
    eng::Real remind_step_hud = 0;
    eng::Real device_w = 0;
    eng::Real device_h = 0;
    eng::Real device_gui_w = 0;
    eng::Real device_gui_h = 0;
    eng::Real add_ratio = 0;
    int next_room = 0;
    int preload_check = 0;
    eng::InstId music_id = 0;

    // --- instances and ids ---
    eng::InstId player_id = eng::kNoone;
    eng::InstId interface_id = eng::kNoone;
    eng::InstId camera_id = eng::kNoone;
    eng::InstId camera_id_orig = eng::kNoone;
    eng::InstId sys_interface_id = eng::kNoone;
    // The stage room's camera.
    eng::InstId sys_camera_id = eng::kNoone;
    // The stage room's effect holder.
    eng::InstId sys_effect_id = eng::kNoone;

    // --- stage run state ---
    int stage_difficulty = 0;
    int stage_lv = 1;
    int stage_mode = 0;
    int game_mode = 0;
    int stage_act = 1;
    int stage_step = 1;
    int goto_map = 0;
    int stage_wave = 0;
    int entity_count = 0;
    int record = 0;
    // Run statistics [row][column]; the cells in use are listed with re_score_init.
    std::array<std::array<eng::Real, 6>, 6> stage_score{};
    int interface_view = 2;
    int buff_status = 0;
    int wave_status = 0;
    std::array<int, 2> consume_limit = {0, 0};
    int bounty_is_spawn = 0;
    int ally_is_spawn = 0;
    int death_dust_count = 0;
    eng::Real shakescreen_x = 0;
    eng::Real shakescreen_y = 0;
    eng::Real max_shakescreen_x = 40;
    eng::Real max_shakescreen_y = 40;
    int char_watch_leftright = 1;
    int char_watch_updown = 0;
    // The camera's look-ahead distances and easing divisors, set when it is made.
    eng::Real leftright_viewrange = 0;
    eng::Real updown_viewrange = 0;
    eng::Real leftright_viewmovespeed = 15;
    eng::Real updown_viewmovespeed = 10;
    eng::Real x_view_scale_ratio = 1;
    eng::Real y_view_scale_ratio = 1;

    // --- progress, account and lobby state ---
    unsigned game_tutorial = 0;
    int need_review = 1;
    std::string stage_last = "0,0,0";
    std::string login_key;
    int exp_past = 0;
    int did_level_up = 0;
    int did_in_act = 0;
    int shop_notice = 0;
    int skill_learn_hold = 0;
    int stage_stat_point = 0;
    // Weapon layer sprites [character 0-1][0 back, 1 front] for previews.
    std::array<std::array<int, 2>, 2> equip_spr_w = {{{-1, 297}, {-1, 686}}};
    int inven_category = 0;
    int map_status = 0;

    // --- skills: table, book and slots (filled by game/data/skill_table.h, skill_book.h) ---
    DbSkill db_skill;
    int max_db_skill_id = kMaxDbSkillId;
    double db_skill_value_ratio = kDbSkillValueRatio;
    // p_learn_skill[row] = {row index, skill id (-1 free), level, second value}.
    SkillBook p_learn_skill = empty_skill_book();
    // The current character's six equipped slots: skill id, -1 empty, -2 locked.
    SkillSlots p_e_skill = kDefaultSkillSlots;
    // Each character's six slots.
    std::array<SkillSlots, kPlayerCharacters> skill_table = {kDefaultSkillSlots, kDefaultSkillSlots,
                                                             kDefaultSkillSlots};
    // The shop's skill rows: {row index, skill id (-1 free), two values}.
    SkillBook shop_skill = empty_skill_book();

    // --- shared particle systems (-1 until made at start-up) ---
    int part_system_front = -1;
    int part_system_back = -1;
    int part_system_hit = -1;
    int map_part_system_front = -1;
    int map_part_system_back = -1;
    // Emitters of the three battle systems, max_emitter of each.
    std::vector<int> part_emitter_front;
    std::vector<int> part_emitter_back;
    std::vector<int> part_emitter_hit;
    // Battle particle types by particle type id 0-124; the map ambience types
    // by entry 0-7. -1 where no type is built.
    std::array<int, 125> part_particle = filled_minus_one<125>();
    std::array<int, 8> map_part_particle = filled_minus_one<8>();

    // --- widget state ---
    std::vector<eng::InstId> __popup;
    int __popups = 0;
    eng::Real __zui_mx = 0;
    eng::Real __zui_my = 0;
    // The developers' widget drag: the held widget and its offset from the pointer.
    eng::InstId __zui_debug_holded = eng::kNoone;
    eng::Real __zui_debug_x = 0;
    eng::Real __zui_debug_y = 0;

    // --- developer tools (game/devtools) ---
    // The statistics run: the map being measured (3 once it has ended), the
    // counted actors' experience and gold drops and the design count (1 per
    // regular actor, 0.5 per swarm actor).
    int debug_stage_count = 0;
    eng::Real debug_monster_exp = 0;
    eng::Real debug_monster_kill_count = 0;
    eng::Real debug_monster_gold_per_count = 0;
    // 1 while the tile test hides the room's backgrounds and tile layers.
    int test_tile = 0;

    // --- value store and stage map ---
    // Read and written only through sv_get / sv_set / sv_add.
    std::array<int, kValueSlots> sv_slot{};
    int sv_char_offset = 10;
    // Stage key -> flags; a missing key and 0 read alike. Ordered, so the
    // save file writes its entries in a stable order.
    std::map<int, int> stage_map;
};

// The one global record. global2_create() makes it (in the current run's
// world when there is one); g2() makes it on first use, so a subsystem can be
// tested without the start-up. Outside any run it is a record of its own,
// which a run made later does not see.
global2& g2();
// Makes a fresh record in place of the old one (the start-up's "create
// global2"; tests use it to start from clean state).
global2& global2_create();

// Program-wide clock values outside the record: the game-clock and HUD-clock
// ticks elapsed in the current frame.
extern eng::Real delta_current;
extern eng::Real delta_hud_current;

}  // namespace vm
