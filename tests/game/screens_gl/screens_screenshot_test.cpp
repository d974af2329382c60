// The inventory, shop and skill screens under the real renderer: the
// inventory list scrolled between two rows, the rune popup over it, the refine
// popup in the middle of its animation, the shop's list, a random scroll's
// reel turning, the skill window's pane and Passive tab, the stat window
// with a refined armour's aura and character 2's upgrade popup, and two
// lobby tutorial steps (the map tutorial's stage node under its spotlight,
// the stat window tutorial's press on a confirmation popup), drawn in a
// (virtual) display and written to PNGs in the test's working folder (the
// build tree), where docs/screenshots takes them from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/platform.h"
#include "engine/backend/sdl/renderer.h"
#include "engine/runtime/runtime.h"
#include "game/core/global2.h"
#include "game/core/rooms.h"
#include "game/core/value_store.h"
#include "game/data/skill_book.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/items/options.h"
#include "game/items/shop_stock.h"
#include "game/screens/inven_window.h"
#include "game/screens/lobby_rooms.h"
#include "game/screens/rand_scroll.h"
#include "game/screens/refine_popup.h"
#include "game/screens/shop_popups.h"
#include "game/screens/skill_window.h"
#include "game/screens/stat_char.h"
#include "game/screens/stat_window.h"
#include "game/tutorial/tutorial_runner.h"
#include "game/tutorial/tutorial_steps.h"
#include "game/tutorial/tutorial_texts.h"
#include "game/widgets/popup.h"
#include "tests/support/game_run.h"
#include "tests/support/png_image.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Rgb = test_support::Rgb;

constexpr int kW = 800, kH = 480;

// The game on a window of the real renderer, drawing its frames there.
class Screens : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        if (!eng::sdl::init_sdl(&error))
            GTEST_SKIP() << "no display for the renderer (" << error << ")";
        eng::sdl::WindowOptions wo;
        wo.w = kW, wo.h = kH;
        ASSERT_TRUE(window_.open(wo, &error)) << error;
        test::GameRunOptions options;
        options.os.display = options.os.window = {kW, kH};
        game_ = std::make_unique<test::GameRun>(options);
        run_ = &game_->boot();
        // The program's asset folder, with the art the build draws.
        renderer_ = std::make_unique<eng::sdl::GlRenderer>(run_->assets, run_->gfx.display(),
                                                           fs::path(VESMIRE_ART_DIR).parent_path(),
                                                           VESMIRE_FONT_DIR);
        ASSERT_TRUE(renderer_->init(window_.gles(), &error)) << error;
        renderer_->set_window_size(kW, kH);
        run_->gfx.set_backend(*renderer_);
        run_->gfx.resize_app_surface(kW, kH);
        run_->gfx.set_gui_size(kW, kH);
    }
    void TearDown() override {
        if (run_ != nullptr) run_->gfx.set_backend(run_->recorder);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            run_->frame();
            ASSERT_TRUE(renderer_->end_frame());
        }
    }
    void tap(eng::InstId widget) {
        const ZuiWidget* w = zui_get(widget);
        ASSERT_NE(w, nullptr);
        run_->input.touch_down(0, w->__dx, w->__dy);
        frames(1);
        run_->input.touch_up(0);
        frames(1);
    }
    // Follows the script's runner as a player would until it stands at the
    // step: waits waited out, taps anywhere, presses on the copied control.
    void walk_tutorial(int script, int step) {
        for (int n = 0; n < 2000; ++n) {
            m_tutorial* r = nullptr;
            run_->world.for_each<m_tutorial>([&](m_tutorial& t) {
                if (t.script == script) r = &t;
            });
            ASSERT_NE(r, nullptr) << "the tutorial ended before step " << step;
            if (r->step >= step) return;
            const eng::InstId widget = r->stepobject;
            if (run_->world.get<m_tutorial_action_full>(widget) != nullptr) {
                frames(1);
                run_->input.touch_down(0, kW / 2, kH / 2);
                frames(1);
                run_->input.touch_up(0);
                frames(1);
            } else if (const auto* b = run_->world.get<m_tutorial_action_button>(widget)) {
                frames(6);
                ASSERT_FALSE(b->__child.empty()) << "step " << r->step << " copied nothing";
                for (const eng::InstId c : b->__child)
                    if (run_->world.get<o_zui_button>(c) != nullptr) {
                        tap(c);
                        break;
                    }
            } else {
                frames(1);
            }
        }
        FAIL() << "step " << step << " never came";
    }
    // The window as it is now, written to the file and read back.
    test_support::PngImage shot(const std::string& file) {
        int w = 0, h = 0;
        const auto rgba = renderer_->read_window(&w, &h);
        std::string error;
        EXPECT_TRUE(eng::sdl::write_png(file, rgba, w, h, &error)) << error;
        return test_support::PngImage(file);
    }

    eng::sdl::GlWindow window_;
    std::unique_ptr<test::GameRun> game_;
    eng::Runtime* run_ = nullptr;
    std::unique_ptr<eng::sdl::GlRenderer> renderer_;
};

// Whether two pictures agree over a box.
bool same(const test_support::PngImage& a, const test_support::PngImage& b, int x0, int y0, int x1,
          int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (a.rgb(x, y) != b.rgb(x, y)) return false;
    return true;
}

TEST_F(Screens, TheInventoryListCutsItsRowsAtItsEdgesAndTheRunePopupStandsOverIt) {
    g2().game_tutorial |= 32;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_level, 12);
    sv_set(sv_gold, 12345);
    sv_set(sv_item, 7);
    const int ids[] = {10000, 10001, 10003, 10100, 10004, 10002, 10006, 10001};
    for (int i = 0; i < 8; ++i) {
        const int id = ids[i];
        x_inventory_add_ext(id, re_item_option_generate(id, i % 5, 0, 12, 4 + 2 * i), 4 + 2 * i,
                            i % 3 == 0 ? 1 : 0);
    }
    database().equip_index[0] = 6;
    x_equip_to_table();
    run_->rooms.goto_room(kRoomInventory);
    frames(30);
    auto* w = run_->world.first<m_inven_window>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->entrycount, 8);
    const auto empty_band = shot("inventory_band_reference.png");

    // Half a row up: the first shown row reaches above the list's top edge.
    w->scrolly = 29;
    w->selected = 1;
    frames(2);
    const auto list = shot("inventory_list.png");
    ASSERT_EQ(list.w, kW);
    const ZuiWidget& check = *zui_get(w->check_sprite);
    const int left = static_cast<int>(check.__dx - check.__ax * check.__sx);
    const int top = static_cast<int>(check.__dy - check.__ay * check.__sy);
    // Nothing of the rows above the list: the strip above it is as it was
    // with the list at rest (the first row starts 3 px below the top then).
    EXPECT_TRUE(same(list, empty_band, left, top - 20, left + 554, top - 1));
    // Inside the list the rows moved.
    EXPECT_FALSE(same(list, empty_band, left, top + 4, left + 554, top + 60));

    auto* rune =
        open_count_popup(*run_->world.first<m_inven>(), eng::type_of<m_shop_popup_rune>(), 0);
    ASSERT_NE(rune, nullptr);
    frames(14);
    const auto popup = shot("rune_popup.png");
    // The dim layer darkens the window around the popup.
    const Rgb outside = popup.rgb(left + 10, top + 200);
    const Rgb before = list.rgb(left + 10, top + 200);
    EXPECT_LE(outside[0] + outside[1] + outside[2], before[0] + before[1] + before[2]);
}

TEST_F(Screens, TheRefinePopupMidwayThroughItsAnimation) {
    g2().game_tutorial |= 32;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_level, 20);
    sv_set(sv_item, 50);
    x_inventory_add_ext(10004, re_item_option_generate(10004, 3, 0, 20, 18), 18, 0);
    run_->rooms.goto_room(kRoomInventory);
    frames(30);
    auto* w = run_->world.first<m_inven_window>();
    ASSERT_NE(w, nullptr);
    tap(w->item_gradeup[0]);
    frames(12);
    auto* p = run_->world.first<o_ui_popup_refine>();
    ASSERT_NE(p, nullptr);
    const auto idle = shot("refine_popup_idle.png");
    tap(p->button_grade_g);
    frames(12);
    auto* q = run_->world.first<o_ui_popup_message>();
    ASSERT_NE(q, nullptr);
    tap(q->button_select[0]);
    frames(12);
    ASSERT_GE(p->refine_ani, 0);
    // Just past the flash: the icons met, the burst flies out.
    while (p->refine_ani < 90) frames(1);
    frames(4);
    const auto mid = shot("refine_popup_animation.png");
    EXPECT_GT(run_->particles.particle_count(p->part_system), 20);
    // The rune icon's place is empty now, and the burst lights the panel.
    const ZuiWidget& item = *zui_get(p->ui_item_spr);
    const int cx = static_cast<int>(item.__dx), cy = static_cast<int>(item.__dy);
    EXPECT_FALSE(same(idle, mid, cx - 60, cy - 40, cx + 60, cy + 40));
}

TEST_F(Screens, TheShopListAndARandomScrollsReelInMidTurn) {
    g2().game_tutorial |= 16;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_level, 12);
    sv_set(sv_gold, 54321);
    database().event_user(0);
    const int ids[] = {10003, 10100, 10004, 10006, 10001};
    for (int i = 0; i < 5; ++i)
        x_shop_add(ids[i], re_item_option_generate(ids[i], i % 4, 0, 12, 10 + 2 * i), 10 + 2 * i, 0,
                   0, 0);
    run_->rooms.goto_room(kRoomShop);
    frames(30);
    auto* w = run_->world.first<m_shop_window>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->entrycount, 5);
    w->selected = 1;
    frames(2);
    const auto list = shot("shop_list.png");
    ASSERT_EQ(list.w, kW);

    tap(w->button_category[3]);
    frames(2);
    auto* scroll = run_->world.create<m_lobby_shop_randscroll>(0, 0);
    scroll->index = 100;
    scroll->index_lv = 30;
    scroll->event_user(0);
    // A second into the show: faded in, the reel still running fast.
    frames(60);
    ASSERT_EQ(scroll->effected, 0);
    ASSERT_GT(scroll->push, 4);
    const auto reel = shot("random_scroll_reel.png");
    // The dim layer darkens the window's corner; the scroll stands lit in
    // the middle.
    const Rgb corner = reel.rgb(20, 20);
    const Rgb before = list.rgb(20, 20);
    EXPECT_LT(corner[0] + corner[1] + corner[2], before[0] + before[1] + before[2]);
    EXPECT_FALSE(same(reel, list, kW / 2 - 60, kH / 2 - 80, kW / 2 + 60, kH / 2 + 80));
}

TEST_F(Screens, TheSkillWindowWithAnActiveSkillsPaneAndThePassiveTab) {
    g2().game_tutorial |= 8;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_level, 14);
    sv_set(sv_gold, 4321);
    g2().skill_learn_notice = 12;
    for (const auto& [skill, level] : {std::pair{10, 2}, {11, 1}, {12, 0}, {57, 0}, {53, 3}})
        re_pc_skill_add(skill, level, 0);
    g2().p_e_skill = {10, 11, -1, -2, -2, -2};
    x_skill_to_table();
    x_inventory_add_ext(10001, "1:0|2:0|3:100|42:1:11", 1, 0);
    database().equip_index[0] = database().invencount - 1;
    run_->rooms.goto_room(kRoomSkill);
    frames(30);
    auto* w = run_->world.first<m_skill_window>();
    ASSERT_NE(w, nullptr);
    const auto rest = shot("skill_window_rest.png");
    // Skill 11 with its trait weapon: the pane's added box in light green.
    w->selected = 1;
    w->event_user(2);
    w->event_user(3);
    ASSERT_EQ(w->string_aeffect_blend, 10092441u);
    frames(2);
    const auto active = shot("skill_window_active.png");
    ASSERT_EQ(active.w, kW);
    // The pane's head changed with the skill; the slots stayed as they were.
    const int left = static_cast<int>(w->__dx - w->__ax * w->__sx);
    const int top = static_cast<int>(w->__dy - w->__ay * w->__sy);
    EXPECT_FALSE(same(rest, active, left + 314, top + 36, left + 609, top + 68));
    EXPECT_TRUE(same(rest, active, left + 10, top + 276, left + 300, top + 316));

    tap(w->button_category[2]);
    frames(2);
    ASSERT_EQ(w->category, 0);
    const auto passive = shot("skill_window_passive.png");
    EXPECT_FALSE(same(active, passive, left + 10, top + 70, left + 310, top + 271));
}

TEST_F(Screens, TheStatWindowWithAnArmoursAuraAndCharacterTwosUpgradePopup) {
    // The skill tutorial too: the lobby visit in between would start it.
    g2().game_tutorial |= kTutorialStatShown | kTutorialSkillShown;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    const int block = g2().sv_char_offset;
    sv_set(block + cb_level, 14);
    sv_set(block + cb_free_points, 6);
    sv_set(block + cb_str, 12);
    sv_set(block + cb_vit, 6);
    sv_set(block + cb_dex, 4);
    sv_set(sv_gold, 4321);
    x_inventory_add_ext(10003, "1:6|2:1|3:100", 14, 0);
    database().equip_index[0] = database().invencount - 1;
    x_inventory_add_ext(20003, "1:9|2:1|4:100", 14, 0);
    database().equip_index[1] = database().invencount - 1;
    x_inventory_add_ext(30004, "1:0|2:0|44:100:1:1", 14, 0);
    database().equip_index[2] = database().invencount - 1;
    run_->rooms.goto_room(kRoomCharacter);
    frames(30);
    auto* w = run_->world.first<m_stat_window>();
    ASSERT_NE(w, nullptr);
    tap(w->button_stats[0]);
    tap(w->button_stats[2]);
    frames(60);
    ASSERT_EQ(run_->world.first<m_stat_char>()->grade_part_id, 116);
    const auto aura = shot("stat_window_aura.png");
    ASSERT_EQ(aura.w, kW);
    // The left pane holds the figure in its aura, unlike the plain well
    // below the equipment buttons.
    const int left = static_cast<int>(w->__dx - w->__ax * w->__sx);
    const int top = static_cast<int>(w->__dy - w->__ay * w->__sy);
    const Rgb figure = aura.rgb(left + 115, top + 150);
    const Rgb well = aura.rgb(left + 20, top + 300);
    EXPECT_NE(figure, well);

    sv_set(sv_char_block(2) + cb_owned, 1);
    x_set_character(2);
    const int block2 = g2().sv_char_offset;
    sv_set(block2 + cb_level, 9);
    sv_set(block2 + cb_special, 5);
    sv_set(block2 + cb_special + 1, 12);
    run_->rooms.goto_room(kRoomLobby);
    frames(10);
    run_->rooms.goto_room(kRoomCharacter);
    frames(30);
    w = run_->world.first<m_stat_window>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->char_id, 2);
    const auto plain = shot("stat_window_char2.png");
    tap(w->button_upgrade[1]);
    frames(20);
    auto* popup = run_->world.first<m_stat_popup_upgrade>();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->staterror.empty()) << "defence 13 waits for a higher level";
    const auto upgrade = shot("stat_upgrade_popup.png");
    EXPECT_FALSE(same(plain, upgrade, kW / 2 - 100, kH / 2 - 60, kW / 2 + 100, kH / 2 + 60));
}

// The map tutorial's press on the first stage's node: the caption at the
// bottom, and the screen darkened but for the node under the arrow.
TEST_F(Screens, TheMapTutorialPointsAtTheFirstStageUnderItsSpotlight) {
    g2().game_tutorial = kTutorialCharacterChosen;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    run_->rooms.goto_room(kRoomLobby);
    frames(1);
    walk_tutorial(kTutorialScriptMap, 4);
    frames(30);
    const auto* step = run_->world.first<m_tutorial_action_button>();
    ASSERT_NE(step, nullptr);
    const auto* spot = run_->world.first<m_tutorial_sub_highlight>();
    ASSERT_NE(spot, nullptr);
    ASSERT_EQ(spot->animate, 1);
    const auto picture = shot("tutorial_map_stage.png");
    ASSERT_EQ(picture.w, kW);
    // The top left corner is darkened, the caption box at the bottom is
    // black, and the node in the hole keeps its colours.
    const Rgb corner = picture.rgb(5, 5);
    const Rgb caption = picture.rgb(30, kH - 20);
    const Rgb node = picture.rgb(static_cast<int>(spot->__dx), static_cast<int>(spot->__dy));
    EXPECT_LT(caption[0] + caption[1] + caption[2], 60);
    EXPECT_NE(node, corner);
}

// The stat window tutorial's press on the confirmation popup's yes: its
// step stands above the popup, so the popup's button is copied in front.
TEST_F(Screens, TheStatWindowTutorialPressesTheConfirmationPopupsYesAboveIt) {
    g2().game_tutorial = kTutorialCharacterChosen | kTutorialMapShown;
    sv_set(sv_char_block(0) + cb_owned, 1);
    x_set_character(0);
    sv_set(g2().sv_char_offset + cb_free_points, 2);
    run_->rooms.goto_room(kRoomCharacter);
    frames(1);
    walk_tutorial(kTutorialScriptStatM, 9);
    frames(20);
    const auto* popup = run_->world.first<o_ui_popup_message>();
    ASSERT_NE(popup, nullptr) << "the Confirm question is open";
    const auto* step = run_->world.first<m_tutorial_action_button>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->depth, kTutorialDepthAbovePopups);
    EXPECT_LT(step->depth, popup->depth) << "in front of the popup";
    const auto picture = shot("tutorial_stat_popup.png");
    ASSERT_EQ(picture.w, kW);
    const ZuiWidget& yes = *zui_get(popup->button_select[0]);
    const Rgb button = picture.rgb(static_cast<int>(yes.__dx), static_cast<int>(yes.__dy));
    const Rgb corner = picture.rgb(5, 5);
    EXPECT_NE(button, corner);
}

}  // namespace
}  // namespace vm
