#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/core/rooms.h"
#include "game/items/database.h"
#include "game/items/inventory.h"
#include "game/screens/inven_window.h"
#include "game/screens/lobby_rooms.h"
#include "game/widgets/label.h"
#include "game/widgets/popup.h"
#include "tests/game/frontend/frontend_fixture.h"

namespace vm::screens_test {

// The save file's writes so far.
inline int saves() {
    const auto& lines = eng::log_lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "SAVED!"));
}

// An item row: a weapon, armour or pet of the id at the level, refine level
// and grade, with one main option.
inline int add_item(int id, int level = 1, int refine = 0, int grade = 0) {
    const std::string main = id < 20000 ? "3:100" : id < 30000 ? "4:100" : "44:100:1:1";
    x_inventory_add_ext(
        id, "1:" + std::to_string(refine) + "|2:" + std::to_string(grade) + "|" + main, level, 0);
    return database().invencount - 1;
}

// The text of an input script of this folder; empty when it cannot be read.
inline std::string input_script(const char* name) {
    std::ifstream in(std::filesystem::path(VESMIRE_SOURCE_DIR) / "tests/game/screens" / name);
    std::stringstream script;
    script << in.rdbuf();
    return script.str();
}

// The game on the lobby screens: the character's lobby tabs are entered
// directly, with the inventory tutorial already done.
class ScreensTest : public frontend_test::FrontendTest {
  protected:
    void start(int character = 0, int level = 1, const char* language = "en") {
        run_ = nullptr;
        game_ = std::make_unique<test::GameRun>();
        game_->options().os.display = game_->options().os.window = {800, 480};
        game_->options().os.language = language;
        run_ = &game_->boot();
        g2().game_tutorial |= 32 | 16;
        sv_set(sv_char_block(character) + cb_owned, 1);
        x_set_character(character);
        sv_set(g2().sv_char_offset + cb_level, level);
    }
    void open_inventory() { enter_open(kRoomInventory); }

    m_inven_window& inven() { return *first<m_inven_window>(); }
    std::vector<int> listed() {
        const m_inven_window& w = inven();
        return {w.entry.begin(), w.entry.begin() + w.entrycount};
    }
    template <class T>
    T& widget(eng::InstId id) {
        T* w = run().world.get<T>(id);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // The list's top edge on the GUI layer, where it was drawn last.
    eng::Real list_top() {
        const ZuiWidget& l = *zui_get(inven().check_sprite);
        return l.__dy - l.__ay * l.__sy;
    }
    // The text of a message popup.
    std::string message_text(const o_ui_popup_message& m) {
        std::string text;
        run().world.for_each<o_ui_label>([&](o_ui_label& l) {
            if (l.__parent == m.id()) text = l.caption;
        });
        return text;
    }
    // Frames until no popup is open any more, at most n.
    void until_no_popup(int n = 40) {
        for (int i = 0; i < n && run().world.exists_type<o_ui_popup>(); ++i) frames(1);
    }
};

}  // namespace vm::screens_test
