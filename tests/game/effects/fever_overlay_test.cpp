#include <gtest/gtest.h>

#include <string>

#include "engine/particles/particles.h"
#include "game/actors/buff.h"
#include "game/core/frame_sync.h"
#include "game/core/room_change.h"
#include "game/core/sound.h"
#include "game/effects/fever.h"
#include "game/effects/screen_flash.h"
#include "tests/game/actors/actor_room.h"

namespace vm {
namespace {

constexpr int kStartSound = 11, kLoopSound = 12, kEndSound = 13;

// The real game in a room of its own: an actor in fever on a floor, and a
// music track playing (paused by the fever, resumed after it).
class FeverOverlay : public test::ActorRoom {
  protected:
    void SetUp() override {
        test::ActorRoom::SetUp();
        place<block_0>(0, 400, 800, 432);
        g2().music_id = run.audio.play(sound_of_track(1), 0, true);
        ASSERT_GT(g2().music_id, 0);
    }

    // A monster that stands still and cannot be hurt, in a fever of `ticks`.
    sys_entity& in_fever(eng::Real ticks = 600) {
        sys_entity& e = actor_at(1002, 400, 360);
        e.e_ai[0][0] = -1;
        e.e_ai_time = -1;
        e.e_ai_skill_count = 0;
        e.e_status_1[0] = e.e_status_1[1] = 100000;
        EXPECT_EQ(re_entity_buff(e.id(), kBuffFever, 0, ticks, -1, -1, -1, -1), 1);
        return e;
    }
    sys_fever_obj* overlay() const { return run.world.first<sys_fever_obj>(); }
    // Frames until the overlay is gone, at most `limit`.
    int frames_until_gone(int limit) {
        int n = 0;
        for (; overlay() != nullptr && n < limit; ++n) run.frame();
        return n;
    }
    // How often the sound of the code started since the calls were cleared.
    int started(int code) const {
        const std::string play = "play " + std::to_string(sound_of_code(code)) + " ";
        int n = 0;
        for (const std::string& c : run.audio.calls())
            if (c.rfind(play, 0) == 0) ++n;
        return n;
    }
    bool music_paused() const { return run.audio.is_paused(g2().music_id); }
    bool loop_playing() const { return run.audio.is_playing_sound(sound_of_code(kLoopSound)); }
    int streaks() const { return run.particles.particle_count(overlay()->Sname_a); }
};

// A fever of 600 game ticks darkens the view for about 600 frames and fades
// over 20; at half speed the overlay lasts as long as the buff, about 1200
// frames, since the actor keeps its countdown on the buff's time. Its
// darkness covers the view at 0.75 until the fade.
TEST_F(FeverOverlay, ItLastsAsLongAsTheBuffThenFadesOverTwentyFrames) {
    struct Case {
        eng::Real speed;
        int dark_frames;
    };
    for (const Case c : {Case{60, 600}, Case{30, 1200}}) {
        SCOPED_TRACE(c.speed);
        re_set_game_speed(c.speed);
        sys_entity& e = in_fever();
        run.frame();
        ASSERT_NE(overlay(), nullptr);
        int dark = 1;
        for (; overlay()->alarm[0] > 0 && dark < 1300; ++dark) {
            ASSERT_EQ(overlay()->image_alpha, 1);
            run.frame();
        }
        EXPECT_NEAR(dark, c.dark_frames, 3);
        EXPECT_NEAR(frames_until_gone(100), 20, 1);
        run.world.destroy(e.id());
    }
}

// Fever pauses the music for its loop and flashes the screen white; its end
// stops the loop and plays the end sound; the overlay's removal then plays
// it again, resumes the music and frees its systems. A fever that replaces a running
// one ends that one with its end sound at once.
TEST_F(FeverOverlay, ItPausesTheMusicForItsLoopAndSoundsItsEndAndItsRemoval) {
    run.audio.clear_calls();
    in_fever(100);
    EXPECT_TRUE(music_paused());
    EXPECT_TRUE(loop_playing());
    EXPECT_EQ(started(kStartSound), 1);
    EXPECT_EQ(run.world.count(eng::type_of<sys_screen_flash>()), 1);
    const int streak_system = overlay()->Sname_a;

    for (int n = 0; n < 200 && overlay()->alarm[0] > 0; ++n) run.frame();
    run.frame();
    EXPECT_FALSE(loop_playing());
    EXPECT_EQ(started(kEndSound), 1);
    EXPECT_TRUE(music_paused()) << "until the darkness has faded";
    frames_until_gone(100);
    ASSERT_EQ(overlay(), nullptr);
    EXPECT_EQ(started(kEndSound), 2) << "the removal plays it again";
    EXPECT_FALSE(music_paused());
    EXPECT_FALSE(run.particles.system_exists(streak_system));

    run.audio.clear_calls();
    sys_entity& first = in_fever(600);
    run.frame();
    sys_entity& second = actor_at(1002, 200, 360);
    re_entity_buff(second.id(), kBuffFever, 0, 600, -1, -1, -1, -1);
    EXPECT_EQ(run.world.count(eng::type_of<sys_fever_obj>()), 1);
    EXPECT_EQ(overlay()->creater_id, second.id());
    EXPECT_EQ(started(kEndSound), 1) << "the replaced overlay's";
    EXPECT_EQ(started(kStartSound), 2);
    EXPECT_TRUE(music_paused());
    EXPECT_TRUE(loop_playing());
    (void)first;
}

// Streaks and the actor's burst come only in frames after a game tick:
// none before the first one, and none pile up while the game stands still.
TEST_F(FeverOverlay, NoStreakComesBeforeAGameTickNorWhileTheGameStandsStill) {
    re_set_game_speed(0);
    in_fever();
    for (int n = 0; n < 30; ++n) run.frame();
    EXPECT_EQ(streaks(), 0);
    re_set_game_speed(60);
    run.frame();
    EXPECT_EQ(streaks(), 3) << "two of the first type and one of the second";
    run.frame();
    EXPECT_EQ(streaks(), 6);
    re_set_game_speed(0);
    for (int n = 0; n < 30; ++n) run.frame();
    EXPECT_EQ(streaks(), 6) << "none piles up while the game stands still";
}

// At room end the overlay tears down (loop stopped, music resumed, systems
// freed), but not during a texture flush, which comes back to the room.
TEST_F(FeverOverlay, TheRoomEndTearsItDownExceptDuringATextureFlush) {
    eng::RoomDef other;
    other.number = kActorRoom + 1;
    other.name = "fever_other_test_room";
    run.rooms.define(std::move(other));
    for (const bool flush : {true, false}) {
        SCOPED_TRACE(flush);
        run.rooms.goto_room(kActorRoom);
        run.frame();
        place<block_0>(0, 400, 800, 432);
        in_fever();
        run.frame();
        const int system = overlay()->Sname_b;
        eng::Instance* bounce = nullptr;
        if (flush) {
            bounce = run.world.create<event_textureclean>(0, 0);
            bounce->persistent = true;
        }
        run.rooms.goto_room(kActorRoom + 1);
        run.frame();
        EXPECT_EQ(run.particles.system_exists(system), flush);
        EXPECT_EQ(loop_playing(), flush);
        EXPECT_EQ(music_paused(), flush);
        if (bounce != nullptr) run.world.destroy(bounce->id());
    }
}

}  // namespace
}  // namespace vm
