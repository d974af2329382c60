/*
 * Drives room changes frame by frame through a headless run: a request starts a fade to black, the
 * fade leads to the loading room, and the loading room leads to the target stored in next_room.
 * The tests count the frames of each part and read the recorded draw commands to see what was on
 * screen. Others check the room table, the fitting of view and GUI to the display, the countdown
 * object and the bounce through the flush room. Most share the RoomFlow fixture, which starts in
 * the lobby.
 */
#include "game/core/room_change.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/world/object_type.h"
#include "game/assets/sprites_actors.h"
#include "game/assets/sprites_loading.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/startup/game.h"
#include "game/text/languages.h"

namespace vm {
namespace {

// A probe object: it counts user event 6 for the countdown test and carries a marker that shows
// whether an instance survived the texture flush.
class rc_listener final : public eng::Instance {
  public:
    int heard = 0;
    int marker = 0;
    // Starts a texture-flush bounce twice in its next step.
    bool start_clean = false;

    static void events(eng::EventTable<rc_listener>& e) { e.user(6, &rc_listener::hear); }

  protected:
    void on_step() override {
        if (!start_clean) return;
        // The flag goes down before the bounce starts. This object lives on through the bounce,
        // and a flag still up would start another one in its next step.
        start_clean = false;
        auto* clean = world()->create<event_textureclean>(0, 0);
        clean->event_user(0);
        clean->event_user(0);
    }

  private:
    void hear() { ++heard; }
};

eng::RuntimeOptions options_for(int w, int h) {
    eng::RuntimeOptions o;
    o.os.display = {w, h};
    // The stage rooms read their level files from the repository's assets.
    o.asset_dir = std::filesystem::path(VESMIRE_SOURCE_DIR) / "assets";
    return o;
}

// Frame counts in these tests take one HUD-tick unit per frame. The display of 1280 by 720 gives
// the GUI size of 853 by 480 that the drawing tests expect.
class RoomFlow : public ::testing::Test {
  protected:
    explicit RoomFlow(eng::RuntimeOptions o = options_for(1280, 720)) : run(o) {}
    void SetUp() override {
        // The probe type has to be known to the engine before a test creates one or looks it up by
        // type.
        eng::define_type<rc_listener>("rc_listener");
        global2_create();
        game_register(run);
        g2().sync_option = 0;
        run.world.create<sys_frame_sync>(0, 0);
        run.rooms.enter(kRoomLobby);
    }
    // Frames until the room is `room` (at most `limit`), -1 if it never is.
    int frames_until(int room, int limit = 200) {
        // A frame runs before the first look, so the result is at least 1 even when the room is
        // already current.
        for (int f = 1; f <= limit; ++f) {
            run.frame();
            if (run.rooms.current() == room) return f;
        }
        return -1;
    }
    // Picks the sprite commands out of the recorder in drawing order, which the tests rely on when
    // they compare lists of names.
    std::vector<eng::DrawCmd> sprite_draws() const {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& c : run.recorder.commands())
            if (c.op == eng::DrawOp::sprite) out.push_back(c);
        return out;
    }
    std::string name_of(int sprite) const { return run.assets.sprite_name(sprite); }

    eng::Runtime run;
};

TEST_F(RoomFlow, FadeThenLoadingRoomThenTargetWithTheWaitOfTheLoad) {
    struct Case {
        int preload_check;
        int loading_frames;  // 2 frames, then 60 or 5 HUD-tick units
    };
    // preload_check chooses between the long load and the short one. It is back to 0 on arrival,
    // so each case sets it again after entering the lobby.
    for (const Case c : {Case{1, 61}, Case{0, 6}}) {
        SCOPED_TRACE(c.preload_check);
        run.rooms.enter(kRoomLobby);
        g2().preload_check = c.preload_check;
        sys_screen_fade_in* fade = re_room_change(story_map_room(1, 1, 0), 0);
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->image_alpha, 0);
        // The fade ends in its 11th HUD-tick unit.
        EXPECT_EQ(frames_until(kRoomLoading), 11);
        // story_map_room(1, 1, 0) is room 13, the first story map. During the load it waits in
        // next_room while the current room is the loading room.
        EXPECT_EQ(g2().next_room, 13);
        EXPECT_EQ(run.world.count(eng::type_of<sys_screen_fade_in>()), 0);
        EXPECT_EQ(run.world.count(eng::type_of<sys_screen_fade_out>()), 1);
        // The count starts after the frame that entered the loading room, which the wait for the
        // fade already included.
        EXPECT_EQ(frames_until(13), c.loading_frames);
        EXPECT_EQ(g2().preload_check, 0);
    }
}

TEST_F(RoomFlow, TheFirstRequestOfAFrameDecidesTheRoom) {
    ASSERT_NE(re_room_change(20, 0), nullptr);
    // With 0 as second argument a request is dropped while a fade is running, and the caller gets
    // null.
    EXPECT_EQ(re_room_change(25, 0), nullptr);
    sys_screen_fade_in* second = re_room_change(30, 1);
    ASSERT_NE(second, nullptr);
    // The forced request does get a fade that carries its own room 30, but the first request had
    // already settled the way to 20. The single fade left is gone once the loading room is
    // entered.
    EXPECT_EQ(second->room_move, 30);
    EXPECT_EQ(run.world.count(eng::type_of<sys_screen_fade_in>()), 1);
    run.frame();
    EXPECT_EQ(run.rooms.current(), kRoomLoading);
    EXPECT_EQ(g2().next_room, 20);
    EXPECT_EQ(run.world.count(eng::type_of<sys_screen_fade_in>()), 0);
}

TEST_F(RoomFlow, AForcedRequestDuringAFadeCompletesTheRunningFade) {
    re_room_change(20, 0);
    run.run(5);
    re_room_change(30, 1);
    // Five of the fade's 11 frames have passed. The forced request makes the change happen in the
    // next frame instead of after the remaining six.
    run.frame();
    EXPECT_EQ(run.rooms.current(), kRoomLoading);
    EXPECT_EQ(g2().next_room, 20);
}

TEST_F(RoomFlow, AChangeToAMissingOrBrokenRoomIsRefusedWithALogLineAndGoesToTheLobby) {
    eng::RoomDef broken;
    broken.number = 95;
    broken.name = "rc_broken_room";
    // The loader reports failure with a reason instead of a room, as a damaged level file would.
    // The reason has to appear in the log.
    broken.load = [](eng::RoomDef&, std::string& why) {
        why = "levels/rc_broken_room.json:3: field \"wave\": expected a number";
        return false;
    };
    run.rooms.define(std::move(broken));
    struct Case {
        int room;
        const char* logged;
    };
    for (const Case c : {Case{100, "re_room_change: no room 100, going to the lobby"},
                         Case{95, "rc_broken_room not entered: levels/rc_broken_room.json:3"}}) {
        SCOPED_TRACE(c.room);
        // Starting from the shop makes the arrival in the lobby a real change. The log is cleared
        // after that move, so the line looked for can only come from the refused request.
        run.rooms.goto_room(kRoomShop);
        run.frame();
        eng::clear_log();
        ASSERT_NE(re_room_change(c.room, 0), nullptr);
        // 17 is the 11 frames of the fade plus the 6 of a short load, so a refused target takes as
        // long as a good one.
        EXPECT_EQ(frames_until(kRoomLobby), 17);
        bool logged = false;
        for (const std::string& line : eng::log_lines())
            logged = logged || line.find(c.logged) != std::string::npos;
        EXPECT_TRUE(logged);
        // A few more frames show that no leftover request pulls the player out of the lobby again.
        run.run(5);
        EXPECT_EQ(run.rooms.current(), kRoomLobby);
    }
}

TEST_F(RoomFlow, FadesDrawTheirAlphaOverTheWholeGuiLayer) {
    // The resize sets the GUI width to 853, which is 480 * 1280 / 720 = 853.33 rounded. The black
    // rectangle must reach exactly that corner.
    re_window_resize();
    re_room_change(20, 0);
    run.run(3);
    const auto rects = run.recorder.commands(eng::DrawOp::rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x2, 853);
    EXPECT_EQ(rects[0].y2, 480);
    // The fade adds 0.1 per frame from 0, so three frames give 0.3. The tolerance allows for the
    // rounding of those additions.
    EXPECT_NEAR(rects[0].state.alpha, 0.3, 1e-9);
    EXPECT_EQ(rects[0].state.colour, eng::kBlack);
    EXPECT_EQ(rects[0].state.shader, -1);
}

TEST_F(RoomFlow, LoadingRoomWarmsDrawsTheCoverPoseWaitingTextAndTip) {
    struct Case {
        int preload_check;
        int character;
        int next_room;
        std::vector<std::string> warm_sprites;  // drawn at (0, 0) before the cover
        std::vector<std::string> pose;          // drawn at the pose spot, in order
    };
    const Case cases[] = {
        {1,
         0,
         story_map_room(1, 2, 0),
         {"shadow_spr", "eff_slash_01_spr", "i_keypad_attack_spr", "i_info_mobhp_spr",
          "i_info_combo_spr", "spr_hud_bar", "i_border_tb_spr", "back_0_bg", "bg_act1_tile_0"},
         {"pc_0_2_spr", "spr_pc_0_2_w_10000_1"}},
        // character 2 has no weapon layers
        {1,
         2,
         story_map_room(4, 6, 2),
         {"shadow_spr", "eff_slash_01_spr", "i_keypad_attack_spr", "i_info_mobhp_spr",
          "i_info_combo_spr", "spr_hud_bar", "i_border_tb_spr", "bg_act4_tile0", "bg_act4_bg1",
          "bg_act4_bg0"},
         {"spr_pc_2_2"}},
        // the quick pass: an act's textures at most, then only the black cover
        {0, 1, story_map_room(2, 1, 1), {"bg_act2_back0", "bg_act2_tile_0"}, {}},
        {0, 1, kRoomLobby, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next_room);
        run.rooms.enter(kRoomLobby);
        // Character and load mode are set before the loading room is entered. The room's object
        // takes them over at its start, as preload_tex_pc shows: the character in a long load, -1
        // in a short one.
        sv_set(sv_char, c.character);
        g2().preload_check = c.preload_check;
        g2().next_room = c.next_room;
        run.rooms.goto_room(kRoomLoading);
        run.frame();  // enters the loading room
        run.frame();  // alarm 0: drawing starts
        ASSERT_EQ(run.rooms.current(), kRoomLoading);
        const auto* preload = run.world.first<sys_preload>();
        ASSERT_NE(preload, nullptr);
        EXPECT_EQ(preload->preload_tex_pc, c.preload_check == 1 ? c.character : -1);

        // The draw position tells the two groups apart: warm-up sprites lie at (0, 0), the pose at
        // (426.5, 205). The division is by 2 in floating point, since 853 is odd and an integer
        // result would never match.
        std::vector<std::string> warm, pose;
        for (const eng::DrawCmd& d : sprite_draws()) {
            if (d.x == 0 && d.y == 0) warm.push_back(name_of(d.sprite));
            if (d.x == 853.0 / 2 && d.y == 240 - 35) {
                pose.push_back(name_of(d.sprite));
                EXPECT_EQ(d.xscale, 0.5);
                EXPECT_EQ(d.state.shader, g2().shader_color);
            }
        }
        EXPECT_EQ(warm, c.warm_sprites);
        EXPECT_EQ(pose, c.pose);

        // The black cover comes right after the warm-up, then the fade from black.
        const auto rects = run.recorder.commands(eng::DrawOp::rect);
        // There are exactly two rectangles: the opaque cover that hides the warm-up sprites, then
        // the fade over the finished picture, already one step down at 0.9.
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].state.colour, eng::kBlack);
        EXPECT_EQ(rects[0].state.alpha, 1);
        EXPECT_EQ(rects[0].x2, 853);
        EXPECT_NEAR(rects[1].state.alpha, 0.9, 1e-9);

        std::vector<std::string> texts;
        for (const eng::DrawCmd& d : run.recorder.commands(eng::DrawOp::text))
            if (d.text != "1234567890") texts.push_back(d.text);
        if (c.preload_check == 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Please Wait…");
        EXPECT_EQ(texts[1], preload->tip_string);
        EXPECT_FALSE(preload->tip_string.empty());
        // The list is kept in a variable because wait and tip refer into it. The message and the
        // tip are its last two entries.
        const auto text_cmds = run.recorder.commands(eng::DrawOp::text);
        const eng::DrawCmd& wait = text_cmds[text_cmds.size() - 2];
        const eng::DrawCmd& tip = text_cmds.back();
        EXPECT_EQ(wait.y, 240 + 35);
        EXPECT_EQ(wait.xscale, 1.2);
        EXPECT_EQ(wait.corners[0], eng::kWhite);
        // 13421772 is 204 in each colour channel, a light grey, so the text shades from white at
        // corner 0 to grey at corner 2.
        EXPECT_EQ(wait.corners[2], 13421772u);
        EXPECT_EQ(wait.state.font, g2().FONT_16);
        EXPECT_EQ(tip.y, 480 - 70);
        EXPECT_EQ(tip.wrap, 853 - 160);
        EXPECT_EQ(tip.state.font, g2().FONT_12);
        EXPECT_EQ(tip.state.halign, eng::HAlign::centre);
    }
}

TEST(RoomTable, EveryRoomHasItsNumberAndName) {
    eng::Runtime run;
    game_register(run);
    const std::pair<int, const char*> cases[] = {{1, "sys_x_logo"},
                                                 {2, "sys_x_title"},
                                                 {5, "sys_x_cutscene"},
                                                 {7, "room_m_char"},
                                                 {8, "room_m_skill"},
                                                 {9, "room_m_lobby"},
                                                 {10, "room_m_stat"},
                                                 {11, "room_m_shop"},
                                                 {12, "room_m_inven"},
                                                 {13, "act_1_1_0_room"},
                                                 {15, "act_1_1_2_room"},
                                                 {30, "act_1_6_2_room"},
                                                 {31, "act_2_1_0_room"},
                                                 {84, "act_4_6_2_room"},
                                                 {85, "act_1_def_room"},
                                                 {86, "act_2_suv_room"},
                                                 {87, "tutorial_0_room"},
                                                 {88, "tutorial_1_room"},
                                                 {kRoomLoading, "sys_x_loading"},
                                                 {kRoomFlush, "sys_flush"},
                                                 {93, "test_room"}};
    for (const auto& [number, name] : cases) {
        EXPECT_EQ(run.rooms.name(number), name) << number;
        EXPECT_EQ(run.rooms.find(name), number);
    }
    for (int unused : {3, 4, 6, 91, 92}) EXPECT_FALSE(run.rooms.exists(unused)) << unused;
    // The story maps take every number from 13 to 84, 18 per act.
    for (int act = 1; act <= 4; ++act)
        for (int stage = 1; stage <= 6; ++stage)
            for (int map = 0; map <= 2; ++map)
                EXPECT_EQ(run.rooms.find(story_map_room_name(act, stage, map)),
                          13 + 18 * (act - 1) + 3 * (stage - 1) + map);
    // The defence room is wide enough for its stone at x 1216.
    EXPECT_GT(run.rooms.def(kRoomDefence)->width, 1216 + 853 / 2);
}

TEST(DisplayFit, ViewAndGuiAre480LinesAtTheDisplaysAspectRatio) {
    struct Case {
        int w, h;
        int device_w;
        bool surface_on;
        int surface_w, surface_h;
    };
    // The width is 480 * w / h, rounded: 2960 by 1440 gives 986.67 and so 987. In these cases the
    // separate surface is used only for displays of more than 720 lines. Otherwise the surface
    // size stays that of the display.
    const Case cases[] = {
        {1280, 720, 853, false, 1280, 720},  // 16:9 of exactly 720 lines: straight to the display
        {1920, 1080, 853, true, 853, 480},   // taller: 480 lines, scaled up
        {800, 480, 800, false, 800, 480},    // 5:3
        {1024, 768, 640, true, 640, 480},    // 4:3
        {2960, 1440, 987, true, 987, 480},   // 18.5:9
        {960, 640, 720, false, 960, 640},    // 3:2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        // The display size is fixed in the options, so each case builds its own run and needs its
        // own global record.
        eng::Runtime run(options_for(c.w, c.h));
        global2_create();
        re_window_resize();
        const global2& g = g2();
        EXPECT_DOUBLE_EQ(g.add_ratio, static_cast<double>(c.w) / c.h);
        EXPECT_EQ(g.device_w, c.device_w);
        EXPECT_EQ(g.device_h, 480);
        EXPECT_EQ(g.device_gui_w, c.device_w);
        EXPECT_EQ(g.device_gui_h, 480);
        EXPECT_EQ(run.gfx.gui_width(), c.device_w);
        const eng::View& v = run.rooms.view();
        EXPECT_EQ(v.w, c.device_w);
        EXPECT_EQ(v.h, 480);
        EXPECT_EQ(v.port_w, c.device_w);
        EXPECT_EQ(v.port_h, 480);
        const eng::DisplaySettings& d = run.gfx.display();
        EXPECT_EQ(d.app_surface_enabled, c.surface_on);
        EXPECT_EQ(d.app_surface_w, c.surface_w);
        EXPECT_EQ(d.app_surface_h, c.surface_h);
        // The display is reset once, and only when the surface is switched on.
        EXPECT_EQ(d.resets, c.surface_on ? 1 : 0);
        if (c.surface_on) {
            EXPECT_EQ(d.antialias, 0);
            EXPECT_FALSE(d.vsync);
        }
    }
}

TEST_F(RoomFlow, CountdownRunsTheEventOfItsTargetOnceItRunsDown) {
    auto* a = run.world.create<rc_listener>(0, 0);
    auto* b = run.world.create<rc_listener>(0, 0);
    auto* by_type = run.world.create<event_countdown>(0, 0);
    EXPECT_EQ(by_type->target_id, eng::kNoone);
    by_type->time = 10;
    // A target can be a type or a single instance. The type reaches both listeners, while b's id
    // below reaches b alone.
    by_type->target_id = eng::type_of<rc_listener>();
    by_type->event_id = 6;
    auto* by_id = run.world.create<event_countdown>(0, 0);
    by_id->time = 3;
    by_id->target_id = b->id();
    by_id->event_id = 6;
    run.run(3);
    EXPECT_EQ(a->heard, 0);
    EXPECT_EQ(b->heard, 1);
    // Frame 9 of 10 has passed, so the longer countdown must not have fired yet. In the tenth
    // frame a hears its first event and b its second.
    run.run(6);
    EXPECT_EQ(a->heard, 0);
    run.frame();
    EXPECT_EQ(a->heard, 1);
    EXPECT_EQ(b->heard, 2);
    // A countdown removes itself after firing, so neither can fire again.
    EXPECT_EQ(run.world.count(eng::type_of<event_countdown>()), 0);
}

TEST_F(RoomFlow, TextureFlushStartedTwiceBouncesOnceAndTheRoomComesBackAsItWas) {
    auto* kept = run.world.create<rc_listener>(0, 0);
    kept->marker = 7;
    // The id is kept because the object is looked up again after the bounce instead of trusting
    // the old pointer.
    const eng::InstId id = kept->id();
    kept->start_clean = true;
    const auto before = run.recorder.total();
    run.frame();
    EXPECT_TRUE(texture_clean_running());
    // That frame draws nothing but the one flush. (The clock's reset at the
    // room's end switches drawing back on, so the flush room's frame draws.)
    EXPECT_EQ(run.recorder.total(), before + 1);
    EXPECT_EQ(run.recorder.commands().back().op, eng::DrawOp::flush_textures);
    EXPECT_EQ(run.rooms.current(), kRoomFlush);
    std::vector<int> rooms;
    for (int f = 0; f < 3; ++f) {
        run.frame();
        rooms.push_back(run.rooms.current());
    }
    // The flush room lasts one frame. A second bounce from the second start would show another
    // room than the lobby here.
    EXPECT_EQ(rooms, (std::vector<int>{kRoomLobby, kRoomLobby, kRoomLobby}));
    auto* back = run.world.get<rc_listener>(id);
    ASSERT_NE(back, nullptr);
    // A newly made listener would have marker 0, so 7 shows that the lobby's own object came back.
    EXPECT_EQ(back->marker, 7);
    EXPECT_FALSE(texture_clean_running());
    EXPECT_TRUE(run.draw_enabled());
    EXPECT_FALSE(run.rooms.persistent());
}

}  // namespace
}  // namespace vm
