#pragma once

#include "engine/world/object_type.h"
#include "game/frontend/lobby.h"
#include "game/frontend/lobby_window.h"
#include "game/screens/inven_window.h"
#include "game/screens/shop_window.h"
#include "game/screens/skill_window.h"
#include "game/screens/stat_window.h"

namespace eng {
class Runtime;
}

namespace vm {

// The root of a lobby room with one main window that comes down from above:
// the frame, the window, then the window's tutorial when it is due.
class lobby_window_root : public parent_lobby {
  public:
    // 14 the frame and the window; the rest as every root.
    static void events(eng::EventTable<lobby_window_root>& e) {
        e.user(14, &lobby_window_root::root_build);
    }

  protected:
    void on_step() override;
    // The window's own room end first, then the root's.
    void on_room_end() override;
    void root_build();
    // The window's type, and the tutorial bit and script of the room.
    virtual eng::TypeId window_type() const = 0;
    virtual unsigned tutorial_bit() const = 0;
    virtual int tutorial_script() const = 0;
};

class m_stat final : public lobby_window_root {
  protected:
    eng::TypeId window_type() const override { return eng::type_of<m_stat_window>(); }
    unsigned tutorial_bit() const override;
    int tutorial_script() const override;
};
class m_skill final : public lobby_window_root {
  protected:
    eng::TypeId window_type() const override { return eng::type_of<m_skill_window>(); }
    unsigned tutorial_bit() const override;
    int tutorial_script() const override;
};
class m_inven final : public lobby_window_root {
  protected:
    eng::TypeId window_type() const override { return eng::type_of<m_inven_window>(); }
    unsigned tutorial_bit() const override;
    int tutorial_script() const override;
};
class m_shop final : public lobby_window_root {
  protected:
    eng::TypeId window_type() const override { return eng::type_of<m_shop_window>(); }
    unsigned tutorial_bit() const override;
    int tutorial_script() const override;
};

}  // namespace vm
