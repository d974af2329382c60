/*
 * Checks the timing and the drawn output of three HUD notices: the wide banner, the queued message
 * panel and the stage title card. The fixture clears the stage of notices it did not ask for, then
 * a test creates its own, advances the game frame by frame and reads either the notice's fields or
 * the draw commands recorded for the frame. The notices also act on one another: a live banner or
 * a hidden HUD holds the message panel, and a title card hides it until the card goes. The frame
 * counts are exact, so a change to an opening, waiting or closing time shows up here as a shifted
 * number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/gfx/gfx.h"
#include "game/core/frame_sync.h"
#include "game/core/global2.h"
#include "game/stage_ui/hud_banner.h"
#include "game/stage_ui/hud_game_msg.h"
#include "game/stage_ui/hud_stage_dec.h"
#include "game/widgets/button.h"
#include "tests/game/stage_ui/hud_fixture.h"

namespace vm {
namespace {

// Colours the tests pass in themselves, so that a banner's band and glow can be picked out of a
// frame's other draws by value.
constexpr eng::Colour kBand = 1118498;
constexpr eng::Colour kGlow = 255;

// A stage with the HUD shown and the game clock stopped, without the map's
// own title card, banners or panel, nor the wave manager whose ally call
// would queue a notice of its own: each test makes the ones it watches.
class HudBanners : public test::HudStage {
  protected:
    // The base set-up has to come first, since it makes the stage whose notices are then
    // destroyed. Stopping the game clock does not stop the notices: the tests below still count
    // one tick of a notice's time for one frame run.
    void SetUp() override {
        test::HudStage::SetUp();
        for (eng::TypeId t : {eng::type_of<sys_hud_game_msg>(), eng::type_of<sys_hud_game_hmsg>(),
                              eng::type_of<sys_hud_stagedec>()})
            run().world.destroy_type(t);
        // The wave manager is looked up by its registered name, and the destroy is skipped when no
        // such type is registered.
        if (const eng::TypeId waves = eng::types().find("sys_wave_maneger"); waves != eng::kNoType)
            run().world.destroy_type(waves);
        g2().interface_view = 2;
        re_set_game_speed(0);
    }

    // The leading 0 is the screen line the banner is drawn about, which matters only to a test
    // that checks positions; that one calls re_hud_game_hmsg itself with 200. `time` is counted in
    // ticks and includes the opening but not the close.
    sys_hud_game_hmsg* banner(eng::Real time, const std::string& text = "Boss") {
        return re_hud_game_hmsg(0, text, eng::kWhite, kBand, kGlow, 1, time);
    }
    // Null once the last queued message has closed, which is how the queue test notices the end.
    sys_hud_game_msg* panel() const { return run().world.first<sys_hud_game_msg>(); }

    int sprite(std::string_view name) const { return run().assets.find_sprite(name); }
    // The commands are those of the latest frame, not a running total: a text shown for many
    // frames still counts as one draw. A test must therefore run a frame after changing something
    // before it looks here.
    std::vector<eng::DrawCmd> draws(eng::DrawOp op) const { return run().recorder.commands(op); }
    std::vector<eng::DrawCmd> sprite_draws(int spr) const {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& d : draws(eng::DrawOp::sprite))
            if (d.sprite == spr) out.push_back(d);
        return out;
    }
    // Returns a copy of the first match, or nothing, so callers assert on it before reading its
    // fields.
    std::optional<eng::DrawCmd> text_draw(std::string_view text) const {
        for (const eng::DrawCmd& d : draws(eng::DrawOp::text))
            if (d.text == text) return d;
        return std::nullopt;
    }
    // The message panel is drawn as a textured primitive and not as a sprite, so it is recognised
    // by its texture's id.
    std::vector<eng::DrawCmd> panel_draws() const {
        std::vector<eng::DrawCmd> out;
        for (const eng::DrawCmd& d : draws(eng::DrawOp::primitive))
            if (d.texture.id == kSpritePanelDefault) out.push_back(d);
        return out;
    }
    int text_draws(std::string_view text) const {
        const auto cmds = draws(eng::DrawOp::text);
        return static_cast<int>(std::count_if(
            cmds.begin(), cmds.end(), [&](const eng::DrawCmd& d) { return d.text == text; }));
    }
};

// The opening angle grows by 12 degrees a tick and the scale is its sine: 12 after one tick, and
// capped at 90 after the eighth, where 8 * 12 would give 96. The close runs the same angle down.
TEST_F(HudBanners, ABannerOpensInEightTicksStaysUntilItsTimeAndIsGoneEightTicksLater) {
    const eng::InstId id = banner(120)->id();
    auto* b = run().world.get<sys_hud_game_hmsg>(id);
    game().frames(1);
    EXPECT_NEAR(b->animate, 12, 0.01);
    EXPECT_NEAR(b->__scale, eng::dsin(12), 0.001);
    game().frames(7);
    EXPECT_EQ(b->animate, 90);
    EXPECT_EQ(b->__scale, 1);
    // 1 + 7 + 111 makes 119 ticks, the last one at which the banner still counts as opening; tick
    // 120 turns it round.
    game().frames(111);  // 119 ticks
    EXPECT_EQ(b->opening, 1);
    game().frames(1);
    EXPECT_EQ(b->opening, 0);
    // Seven closing ticks leave 90 - 7 * 12 = 6 degrees, a scale of about 0.105. The eighth would
    // pass zero, and the banner is destroyed at tick 128.
    game().frames(7);
    ASSERT_TRUE(run().world.exists(id));
    EXPECT_NEAR(b->animate, 6, 0.01);
    EXPECT_LT(b->__scale, 0.11);
    game().frames(1);
    EXPECT_FALSE(run().world.exists(id));
}

// Hiding a banner must not pause it: its time goes on falling while it is undrawn. It is shown
// again when one banner ends, even though a third is still running.
TEST_F(HudBanners, AHiddenBannerRunsOnUndrawnAndShowsAgainWhenAnotherBannerGoes) {
    // As the boss intro does over a level-up banner.
    const eng::InstId level = banner(180, "Level 5")->id();
    game().frames(10);
    run().world.get<sys_hud_game_hmsg>(level)->visible = false;
    const eng::InstId boss = banner(60, "Boss")->id();
    banner(150, "The Ogre");
    game().frames(2);
    EXPECT_EQ(text_draws("Level 5"), 0);
    EXPECT_EQ(text_draws("Boss"), 1);
    // 180 less the 10 frames before it was hidden and the 2 after.
    const eng::Real left = run().world.get<sys_hud_game_hmsg>(level)->time;
    EXPECT_NEAR(left, 168, 0.01);

    // With the 2 frames above this makes 68, the boss banner's 60 ticks and its 8 of closing. The
    // level banner still has about 102 ticks left, so it is alive to be shown again.
    game().frames(66);
    ASSERT_FALSE(run().world.exists(boss));
    ASSERT_TRUE(run().world.exists(level));
    EXPECT_TRUE(run().world.get<sys_hud_game_hmsg>(level)->visible);
    // One more frame is run so that the banner, visible again, has been through a draw.
    game().frames(1);
    EXPECT_EQ(text_draws("Level 5"), 1);
}

// The three calls leave one panel, which takes up the next text when the current one has closed.
// The shorter stay of the middle message comes from another still waiting behind it.
TEST_F(HudBanners, ThreeMessagesInOneFrameShowOneAfterAnotherWithTheirCloses) {
    re_hud_game_msg(1, "Sword", 16761949, 0);
    re_hud_game_msg(2, "Attack up", 65280, 0);
    re_hud_game_msg(0, "Warning", 255, 0);
    // 135 ticks and a 10-tick close, 90 and 10 (one more waits), 135 and 10.
    struct Seen {
        int frame;
        std::string text;
    };
    // A change of text marks the handover, so the three messages need different texts. The first
    // is noted at frame 0, before any frame runs; the others should follow at 145 and 145 + 100 =
    // 245, and the panel should go at 245 + 145 = 390, inside the loop's limit of 400.
    std::vector<Seen> seen{{0, panel()->hud_string}};
    int gone = -1;
    for (int f = 1; f <= 400 && gone < 0; ++f) {
        game().frames(1);
        if (panel() == nullptr)
            gone = f;
        else if (panel()->hud_string != seen.back().text)
            seen.push_back({f, panel()->hud_string});
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].text, "Attack up");
    EXPECT_EQ(seen[1].frame, 145);
    EXPECT_EQ(seen[2].text, "Warning");
    EXPECT_EQ(seen[2].frame, 245);
    EXPECT_EQ(gone, 390);
}

// Waiting is paid back in time: the panel's time rises by one for a held frame instead of falling,
// and its opening angle stands still, so it resumes as it was.
TEST_F(HudBanners, AHeldMessageGainsAFrameOfTimeForEveryFrameItWaitsAndIsNotDrawn) {
    enum class Hold { banner, hidden_hud };
    for (const Hold hold : {Hold::banner, Hold::hidden_hud}) {
        SCOPED_TRACE(static_cast<int>(hold));
        // Run again by hand so that the second hold starts without the first one's message or
        // banner, and with the HUD shown.
        SetUp();
        re_hud_game_msg(0, "Warning", 255, 0);
        game().frames(10);
        EXPECT_EQ(text_draws("Warning"), 1);
        const eng::Real before = panel()->time;
        const eng::Real open = panel()->animate;
        if (hold == Hold::banner)
            banner(40)->visible = false;  // a hidden banner holds it too
        else
            g2().interface_view = 0;
        game().frames(5);
        EXPECT_EQ(panel()->time, before + 5);
        EXPECT_EQ(panel()->animate, open);
        EXPECT_EQ(text_draws("Warning"), 0);
        EXPECT_TRUE(panel_draws().empty());

        if (hold == Hold::banner)
            run().world.destroy_type(eng::type_of<sys_hud_game_hmsg>());
        else
            g2().interface_view = 2;
        // The first free frame spends one tick of the five gained, hence before + 4, and the text
        // is drawn again in that same frame.
        game().frames(1);
        EXPECT_NEAR(panel()->time, before + 4, 0.01);
        EXPECT_EQ(text_draws("Warning"), 1);
    }
}

// Unlike a banner, the title card leaves the message's time where it was, neither spent nor
// extended, and makes it open again from the start.
TEST_F(HudBanners, ATitleCardHidesTheMessageForItsLifeThenItOpensAfreshAndTheHudShows) {
    // Starts from 1 so that the 2 found at the end can be put down to the card's going.
    g2().interface_view = 1;
    re_hud_game_msg(0, "Warning", 255, 0);
    game().frames(20);
    const eng::Real left = panel()->time;
    const eng::InstId card = re_hud_stage_dec(0, "Act 1 : Forest", "1-1", 65329)->id();
    int frames = 0;
    // The view is checked before a frame and the panel after it, because the card may vanish
    // within that frame and the panel is then already visible. The limit of 100 ends the loop if
    // the card never goes.
    while (run().world.exists(card) && frames < 100) {
        ASSERT_EQ(g2().interface_view, 1) << frames;
        game().frames(1);
        ++frames;
        EXPECT_NEAR(panel()->time, left, 0.01);
        if (run().world.exists(card)) {
            EXPECT_FALSE(panel()->visible);
            EXPECT_EQ(text_draws("Warning"), 0);
        }
    }
    // 60 ticks shown, then about six of fading.
    EXPECT_NEAR(frames, 66, 1);
    EXPECT_EQ(g2().interface_view, 2);
    EXPECT_TRUE(panel()->visible);
    EXPECT_LT(panel()->animate, 0.21);  // opening again from nothing
    game().frames(1);
    EXPECT_EQ(text_draws("Warning"), 1);
}

TEST_F(HudBanners, AnOpenBannerDrawsItsGlowStripsBandAndScaledTextAroundItsLine) {
    auto* b = re_hud_game_hmsg(200, "Wave 1", 65535, kBand, kGlow, 1, 120);
    game().frames(10);
    const eng::Real port_w = run().rooms.view().port_w;

    const auto glow = sprite_draws(sprite("i_border_g_spr"));
    ASSERT_EQ(glow.size(), 2u);
    EXPECT_EQ(glow[0].y, 200 - 24 - 10);
    EXPECT_EQ(glow[1].y, 200 + 24 + 10);
    EXPECT_EQ(glow[1].yscale, -1);
    for (const eng::DrawCmd& d : glow) {
        EXPECT_EQ(d.x, 0);
        // The strip's art is stretched to span the screen whatever its own width, so the product
        // is compared and not the scale.
        EXPECT_EQ(d.xscale * run().assets.sprite(d.sprite)->width, port_w);
        EXPECT_EQ(d.colour, kGlow);
        EXPECT_EQ(d.state.blend, eng::BlendMode::add);
    }

    std::vector<eng::DrawCmd> bands;
    for (const eng::DrawCmd& d : draws(eng::DrawOp::rect))
        if (d.colour == kBand) bands.push_back(d);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].x, 0);
    EXPECT_EQ(bands[0].x2, port_w);
    EXPECT_EQ(bands[0].y, 176);
    EXPECT_EQ(bands[0].y2, 224);
    EXPECT_EQ(bands[0].colour, kBand);
    EXPECT_EQ(bands[0].alpha, 0.75);
    EXPECT_EQ(bands[0].state.blend, eng::BlendMode::normal);

    const auto text = text_draw("Wave 1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->x, b->dx);
    EXPECT_EQ(text->y, 200);
    EXPECT_DOUBLE_EQ(text->xscale, 1.2);
    EXPECT_DOUBLE_EQ(text->yscale, 1.1);
    EXPECT_EQ(text->corners[0], 65535u);
    EXPECT_EQ(text->state.font, g2().FONT_16);
}

// Icon, name and acquired word are laid end to end and centred as one row. With lengths of 32, 60
// and 28 the row is 120: it starts at dx - 60, the name at dx - 28 and the word at dx + 32.
TEST_F(HudBanners, AMessageDrawsItsPanelAndCentresIconTextAndTheAcquiredWordTogether) {
    const int icon = sprite("item_hp_spr");
    const eng::SpriteInfo& art = *run().assets.sprite(icon);
    re_hud_game_msg(1, "Potion", 16761949, icon);
    game().frames(6);  // open: the panel rests at y 105
    const sys_hud_game_msg& p = *panel();
    ASSERT_EQ(p.dy, 105);

    const auto prims = panel_draws();
    ASSERT_EQ(prims.size(), 1u);
    // The panel's width is read from its outermost vertices, 350 px centred on dx.
    const auto [lo_x, hi_x] =
        std::minmax_element(prims[0].vertices.begin(), prims[0].vertices.end(),
                            [](const eng::Vertex& a, const eng::Vertex& b) { return a.x < b.x; });
    EXPECT_EQ(lo_x->x, p.dx - 175);
    EXPECT_EQ(hi_x->x, p.dx + 175);

    const eng::Real row = p.c_length[0] + p.c_length[1] + p.c_length[2];
    const eng::Real left = p.dx - row / 2;
    EXPECT_EQ(p.c_length[0], art.width * 0.5);
    const auto icons = sprite_draws(icon);
    ASSERT_EQ(icons.size(), 1u);
    // Its left edge starts the row, its middle on the panel's line.
    EXPECT_EQ(icons[0].x - art.xorigin * 0.5, left);
    // A sprite is placed by its origin, so the origin, at half scale, is taken off to find the top
    // edge; a quarter of the art's height is then half of the drawn height.
    EXPECT_EQ(icons[0].y - art.yorigin * 0.5 + art.height * 0.25, 105);
    EXPECT_EQ(icons[0].xscale, 0.5);
    const auto name = text_draw("Potion");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->x, left + p.c_length[0]);
    EXPECT_EQ(name->y, 105);
    EXPECT_EQ(name->corners[0], 16761949u);
    const auto got = text_draw(p.hud_get_msg);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->x, left + p.c_length[0] + p.c_length[1]);
    EXPECT_EQ(got->corners[0], eng::kWhite);
}

// Both lines sit 24 px from the centre, above and below the rule.
TEST_F(HudBanners, TheTitleCardDrawsItsShadowLightRuleAndBothLinesAboutTheCentre) {
    auto* card = re_hud_stage_dec(0, "Act 1 : Forest", "1-1", 65329);
    game().frames(1);
    const eng::Real cx = card->dec_main_x;
    const eng::Real cy = card->dec_main_y;

    const auto shadows = sprite_draws(sprite("sys_dec_shadow_spr"));
    // The order counts: the black shadow goes down first and the coloured light is added over it.
    ASSERT_EQ(shadows.size(), 2u);
    EXPECT_EQ(shadows[0].xscale, 24);
    EXPECT_EQ(shadows[0].yscale, 7);
    EXPECT_EQ(shadows[0].colour, eng::kBlack);
    EXPECT_EQ(shadows[1].xscale, 20);
    EXPECT_EQ(shadows[1].colour, 65329u);
    EXPECT_EQ(shadows[1].state.blend, eng::BlendMode::add);
    const auto rule = sprite_draws(sprite("sys_text_line_spr"));
    ASSERT_EQ(rule.size(), 1u);
    EXPECT_EQ(rule[0].state.blend, eng::BlendMode::normal);
    for (const eng::DrawCmd& d : {shadows[0], shadows[1], rule[0]}) {
        EXPECT_EQ(d.x, cx);
        EXPECT_EQ(d.y, cy);
    }

    const auto texts = draws(eng::DrawOp::text);
    struct Line {
        std::string text;
        eng::Real y;
    };
    for (const Line& l : {Line{"Act 1 : Forest", cy - 24}, Line{"1-1", cy + 24}}) {
        SCOPED_TRACE(l.text);
        std::vector<eng::DrawCmd> copies;
        for (const eng::DrawCmd& d : texts)
            if (d.text == l.text) copies.push_back(d);
        // A line is drawn twice, first in black 2 px lower as its shadow, then in white on top.
        // Swapping the two would put the shadow over the letters.
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_EQ(copies[0].y, l.y + 2);
        EXPECT_EQ(copies[0].corners[0], eng::kBlack);
        EXPECT_EQ(copies[1].y, l.y);
        EXPECT_EQ(copies[1].corners[0], eng::kWhite);
        EXPECT_EQ(copies[1].xscale, 1.2);
        EXPECT_EQ(copies[1].x, cx);
    }
}

}  // namespace
}  // namespace vm
