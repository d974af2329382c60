/*
 * Covers buying five more inventory slots at a time. x_inven_extend_call shows the offer with its
 * price, inven_extend_settle takes the gold, raises the capacity and saves, and
 * x_inven_button_refresh enables or disables the button. All three depend on the saved capacity,
 * which each test sets first.
 */
#include "game/items/inventory_extend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/core/value_store.h"
#include "game/items/inventory.h"
#include "game/text/languages.h"
#include "game/widgets/label.h"
#include "tests/game/widgets/widget_fixture.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using widget_test::test_screen;

// A window with the field the offer fills.
class extend_window final : public ZuiWidget {
  public:
    // Starts at kNoone, so a call that makes no offer can be told from one that does.
    eng::InstId popup_extend = eng::kNoone;
};

eng::RuntimeOptions options_in(const fs::path& dir) {
    eng::RuntimeOptions o;
    o.os = widget_test::gui_sized_display().os;
    o.data_dir = dir;
    return o;
}

fs::path test_dir() {
    // Process id and test name keep tests that run at the same time out of each other's folders.
    return fs::temp_directory_path() /
           ("vesmire_extend_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

class InventoryExtension : public ::testing::Test {
  protected:
    InventoryExtension() : dir(test_dir()), run(options_in(dir)) {}

    void SetUp() override {
        fs::create_directories(dir);
        eng::define_type<extend_window>("extend_window");
        widget_test::define_widget_art(run.assets);
        global2_create();
        ui_popup_stack_reset();
        root = run.world.create<o_zui_main>(0, 0);
        window = zui_create<extend_window>(*root, 0, 0, 0);
    }
    void TearDown() override {
        run.fs.settle();  // the last save's rename done before its folder goes
        fs::remove_all(dir);
    }

    // Declared before run, because members are initialised in this order and run's options are
    // built from dir.
    fs::path dir;
    eng::Runtime run;
    o_zui_main* root = nullptr;
    extend_window* window = nullptr;
};

TEST_F(InventoryExtension, TheOfferNamesThePriceOfTheCapacity) {
    sv_set(sv_inven_size, 35);
    x_inven_extend_call(*window);
    auto* popup = run.world.get<o_ui_popup_message>(window->popup_extend);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->caption, loc().LANG_POPUP_NAME[8]);
    auto* text = run.world.get<o_ui_label>(popup->__child[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->caption.find("17500" + loc().LANG_COST[0]), std::string::npos) << text->caption;
    // The price must have replaced the placeholder in the text.
    EXPECT_EQ(text->caption.find("%%1"), std::string::npos);
}

TEST_F(InventoryExtension, AFourthExtensionReachesFortyAndThenNothingIsOffered) {
    sv_set(sv_inven_size, 20);
    // Exactly the price of all four steps: 2500 + 7500 + 12500 + 17500.
    sv_set(sv_gold, 40000);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(inven_extend_settle(), 1);
    EXPECT_EQ(sv_get(sv_inven_size), 40);
    EXPECT_EQ(sv_get(sv_gold), 0);
    // The save may still be waiting for its rename, so the file is looked for only after this.
    run.fs.settle();
    EXPECT_TRUE(fs::exists(dir / "p0.dat"));
    EXPECT_EQ(inven_extend_settle(), 0);
    x_inven_extend_call(*window);
    EXPECT_EQ(window->popup_extend, eng::kNoone);

    auto* button = zui_create<o_ui_button>(*root, 0, 0, 0);
    x_inven_button_refresh(*button);
    EXPECT_EQ(button->sprite, kPanelDisabled);
    EXPECT_EQ(button->__enabled, 0);
    // The gold is still 0 here, so the button follows the capacity alone and not whether the
    // player can pay.
    sv_set(sv_inven_size, 25);
    x_inven_button_refresh(*button);
    EXPECT_EQ(button->sprite, kPanelAction);
    EXPECT_EQ(button->__enabled, 1);
}

TEST_F(InventoryExtension, TooLittleGoldTakesNothing) {
    sv_set(sv_inven_size, 25);
    // One short of the 7500 that a capacity of 25 costs.
    sv_set(sv_gold, 7499);
    EXPECT_EQ(inven_extend_settle(), 0);
    EXPECT_EQ(sv_get(sv_gold), 7499);
    EXPECT_EQ(sv_get(sv_inven_size), 25);
    run.fs.settle();
    // A refused purchase must not write a save either.
    EXPECT_FALSE(fs::exists(dir / "p0.dat"));
}

}  // namespace
}  // namespace vm
