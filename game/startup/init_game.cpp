#include "game/startup/init_game.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/core/rng.h"
#include "engine/runtime/options.h"
#include "engine/runtime/runtime.h"
#include "game/core/frame_sync.h"
#include "game/core/gamepad.h"
#include "game/core/global2.h"
#include "game/core/new_game.h"
#include "game/core/quality.h"
#include "game/core/room_change.h"
#include "game/core/rooms.h"
#include "game/core/save_file.h"
#include "game/core/sound.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/effects/effect_init.h"
#include "game/items/database.h"
#include "game/stage/level_file.h"
#include "game/stage/score.h"
#include "game/stage/stage_numbers.h"
#include "game/stage/stage_rooms.h"
#include "game/text/languages.h"
#include "game/widgets/popup.h"
#include "game/widgets/zui_main.h"

namespace vm {
namespace {

constexpr int kAudioChannels = 18;

struct NumberFont final {
    int global2::*field;
    int sprite;
    const char32_t* glyphs;
};
constexpr std::array<NumberFont, 8> kNumberFonts = {{
    {&global2::normal_number_fnt, 144, U"0123456789."},
    {&global2::heal_number_fnt, 145, U"0123456789."},
    {&global2::mpheal_number_fnt, 146, U"0123456789."},
    {&global2::damage_number_fnt, 147, U"0123456789."},
    {&global2::skill_number_fnt, 148, U"0123456789."},
    {&global2::combo_number_fnt, 151, U"0123456789"},
    {&global2::item_number_fnt, 149, U"0123456789"},
    {&global2::exp_number_fnt, 150, U"0123456789"},
}};

struct KeyBinding final {
    int global2::*field;
    int code;
};
constexpr std::array<KeyBinding, 14> kKeyBindings = {{
    {&global2::key_up, 38},
    {&global2::key_left, 37},
    {&global2::key_right, 39},
    {&global2::key_down, 40},
    {&global2::key_attack, 88},
    {&global2::key_jump, 67},
    {&global2::key_sp, 90},
    {&global2::key_skill_0, 65},
    {&global2::key_skill_1, 83},
    {&global2::key_skill_2, 68},
    {&global2::key_item_use_1, 81},
    {&global2::key_item_use_2, 87},
    {&global2::key_fever, 32},
    {&global2::key_skill_change, 70},
}};

// Why the room cannot be played when --room enters it: the rooms passed
// through on the way to another, and a stage room whose level does not load
// or places no player (its map could never be finished).
std::optional<std::string> unplayable(int room) {
    if (room == kRoomLoading || room == kRoomFlush)
        return std::string("the game passes through it only on the way to another room");
    for (const StageRoom& s : stage_rooms()) {
        if (s.number != room) continue;
        std::string why;
        const auto level = load_level(s.number, s.name, &why);
        if (!level) return why;
        const bool player = std::ranges::any_of(level->instances, [](const PlacedInstance& p) {
            return p.type == "player_create_obj";
        });
        if (!player) return s.name + " places no player";
    }
    return std::nullopt;
}

// --room and --character: the start-up hands over to the room as the stage
// info window does when it starts a stage, with no boosts and no extra waves.
// A room or character the game does not have ends the run as a bad command
// line would; a room that cannot be played says why and leads to the lobby.
bool enter_launch_room(eng::Runtime& r, global2& g, const eng::Launch& launch) {
    if (launch.room == 0 || !r.rooms.exists(launch.room)) {
        r.os.show_message("--room " + std::to_string(launch.room) + ": the game has no such room");
        r.game_end(eng::kExitBadCommandLine);
        return false;
    }
    if (launch.character > 2) {
        r.os.show_message("--character " + std::to_string(launch.character) +
                          ": the characters are 0, 1 and 2");
        r.game_end(eng::kExitBadCommandLine);
        return false;
    }
    if (launch.character >= 0) {
        sv_set(sv_char_block(launch.character) + cb_owned, 1);
        x_set_character(launch.character);
    }
    if (const auto why = unplayable(launch.room)) {
        r.os.show_message("--room " + std::to_string(launch.room) + ": " + *why +
                          "; going to the lobby");
        re_room_change(g.room_lobby, 1);
        return true;
    }
    if (launch.room == kRoomDefence || launch.room == kRoomSurvival)
        g.stage_last = launch.room == kRoomDefence ? "1,0,0" : "1,1,0";
    else if (const auto last = re_stage_get_last(launch.room))
        g.stage_last = *last;
    g.exp_past = sv_get(g.sv_char_offset + cb_exp);
    g.stage_difficulty = 0;
    g.buff_status = 0;
    g.wave_status = 0;
    g.map_status = launch.room;
    g.preload_check = 1;
    re_room_change(launch.room, 1);
    return true;
}

void set_option_defaults(global2& g) {
    g.sound_option = 1;
    g.music_option = 1;
    g.haptic_option = 0;
    g.action_key_option = 0;
    g.ripple_effect_check = 0;
    g.auto_fire_option = 1;
    g.auto_hppotion_option = 1;
    g.auto_mppotion_option = 1;
    g.pad_option = 0;
    g.fps_option = 0;
    g.screen_dist = 128;
    g.goto_map = 0;
    g.music_id = 0;
    g.sync_option = 1;
    g.move_size_option = 1;
    g.item_size_option = 1;
    g.action_size_option = 1;
    g.low_mode = 1;
    g.max_particle_size = 64;
    g.max_particle_hit_size = 32;
    g.map_effect = 1;
    g.death_dust_max = 15;
    g.max_learn_skill = 80;
    g.max_emitter = 3;
    g.game_tutorial = 0;
    g.priority = eng::PriorityQueue<eng::InstId>{};
}

// Sprite fonts take the numbers after the text fonts, in the order made.
int font_add_sprite(eng::Assets& assets, int sprite, const char32_t* glyphs) {
    int number = eng::kTextFontCount;
    while (assets.font(number) != nullptr) ++number;
    eng::FontInfo f;
    f.number = number;
    f.sprite = sprite;
    f.glyphs = glyphs;
    f.proportional = true;
    f.separation = -1;
    return assets.define_font(std::move(f)) ? number : -1;
}

// Reads the options and account chunks when the save exists; a damaged file
// changes nothing and is replaced by the next save (the reader kept it aside).
void read_core_chunks(global2& g) {
    g.FILE_SAVE[0] = kSaveName;
    if (eng::rt().fs.exists(g.FILE_SAVE[0])) x_load_core(g.FILE_SAVE[0]);
}

void take_shaders(eng::Runtime& r, global2& g) {
    g.shader_bypass = 3;
    g.shader_color = 1;
    g.ublend = r.gfx.shader_uniform(g.shader_color, "uBlend").index;
    const int scroller = r.assets.find_shader("sha_scroller");
    g.scrollbegin = r.gfx.shader_uniform(scroller, "u_vBegin").index;
    g.scrollend = r.gfx.shader_uniform(scroller, "u_vEnd").index;
}

}  // namespace

void init_game::on_create() {
    eng::Runtime& r = eng::rt();

    // The game runs only on phones.
    const eng::OsType os = r.os.type();
    if (os != eng::OsType::Android && os != eng::OsType::Ios) {
        r.os.show_message("Error " + std::to_string(eng::os_code(os)));
        r.game_end(kExitUnsupportedOs);
        return;
    }

    // Rooms draw straight to the display until the window fit decides.
    r.gfx.set_app_surface_enabled(false);
    r.gfx.set_app_surface_drawn(false);
    r.os.set_screen_dimming(false);
    r.audio.set_channels(kAudioChannels);
    r.gfx.set_texture_interpolation(true);
    r.gfx.flush_textures();

    global2& g = global2_create();

    eng::Rng& rng = eng::game_rng();
    rng.set_seed(static_cast<std::uint64_t>(r.os.now_number()));
    rng.reseed();

    set_option_defaults(g);
    g.lang_option = lang_option_for_os_language(r.os.language());
    g.lang_option_initialized = g.lang_option;

    read_core_chunks(g);

    for (const KeyBinding& k : kKeyBindings) g.*k.field = k.code;
    for (const NumberFont& f : kNumberFonts)
        g.*f.field = font_add_sprite(r.assets, f.sprite, f.glyphs);
    g.FONT_12 = 2;
    g.FONT_16 = 3;
    g.FONT_DEFUALT_12 = 2;
    g.FONT_DEFUALT_16 = 3;
    g.FONT_MOBNAME_12 = 0;
    g.FONT_BUFFNAME_16 = 1;

    // The item database reads its names from the text table: language first.
    g.lang_option_initialized = g.lang_option;
    localize_create(g.lang_option);

    x_game_init();
    // The reset cleared saved values (review state, stage_last, the skill
    // notice): read them again over the fresh state.
    read_core_chunks(g);

    re_db_skill_init();
    re_shop_skill_init();
    re_pc_skill_init();
    re_pc_equip_skill_init();
    re_score_init();
    re_effect_local_init();
    re_effect_map_init();

    g.login_key = "";

    __database& db = database();
    if (r.fs.exists(g.FILE_SAVE[0])) {
        db.event_user(0);
        x_load(g.FILE_SAVE[0]);
    } else {
        db.event_user(0);
        db.event_user(1);
        g.shop_notice = 0;
        x_save(g.FILE_SAVE[0]);
    }

    quality_preset_apply(g.low_mode);

    if (g.sound_option == 1)
        re_sound_load_all();
    else
        re_sound_unload_all();
    if (g.music_option == 1)
        re_music_load_all();
    else
        re_music_unload_all();

    g.exp_past = sv_get(g.sv_char_offset + 3);

    re_window_resize();

    o_zui_main* root = r.world.create<o_zui_main>(0, 0);
    root->__width = r.rooms.view().w;
    root->__height = r.rooms.view().h;
    ui_popup_stack_reset();

    r.world.create<sys_gamepad>(0, 0);
    take_shaders(r, g);
    // Its creation switches the shared particle systems to hand stepping, so
    // they must exist by now.
    r.world.create<sys_frame_sync>(0, 0);

    g.room_logo = 1;
    g.room_lobby = 9;
    if (const auto launch = r.take_launch()) {
        enter_launch_room(r, g, *launch);
        return;
    }
    r.rooms.goto_room(g.room_logo);
}

}  // namespace vm
