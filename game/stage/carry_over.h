#pragma once

#include <array>

#include "engine/world/instance.h"
#include "game/actors/buff.h"
#include "game/core/skill_record.h"
#include "game/data/entity_record.h"

namespace vm {

// The carry-over object of a stage run: the player's spawn point makes it on
// the first map, which starts the run, and it lasts (persistent) until the
// result screen, the lobby or character select ends the run. It keeps what
// passes from one map's player actor to the next: HP, SP and fury (in
// e_status_1), the buff table, the slot cooldowns and the skill page. It
// builds the current character's tables on itself at creation (type 0's
// tables, the equipment's bonus table, the derived stats, HP and SP full),
// which needs no stage: the stat window makes one to read them.
class sys_pc_info_obj final : public eng::Instance, public EntityRecord {
  public:
    sys_pc_info_obj() { persistent = true; }

    BuffTable e_buff = buffs_off();
    // Cooldowns in game ticks, -1 ready.
    std::array<eng::Real, kSkillSlotCount> e_skill_time{-1, -1, -1, -1, -1, -1};
    // Skill page: 0 slots 1-3, 1 slots 4-6.
    int pc_skill_switch = 0;

    // The experience boost of this run: 0 off, 1 on.
    int exp_buff = 0;
    // The ally call of this run: 0 off, 1 on; the character is chosen once,
    // on the first map that calls it (-1 until then), with its grades.
    int call_item = 0;
    int call_item_char = -1;
    int call_item_wgrade = 0;
    int call_item_agrade = 0;

    // 0 restore onto the player's actor and the run's boosts, 1 capture from
    // it, 2 set-up; alarm 0 runs the restore.
    static void events(eng::EventTable<sys_pc_info_obj>& e) {
        e.user(0, &sys_pc_info_obj::restore);
        e.user(1, &sys_pc_info_obj::capture);
        e.user(2, &sys_pc_info_obj::set_up);
        e.alarm(0, &sys_pc_info_obj::restore);
    }

  protected:
    void on_create() override;
    // Every room end captures, so the next map starts from how this one ended.
    void on_room_end() override;
    // The run's once-per-run crate and ally and its bought boosts end with it.
    void on_destroy() override;

  private:
    void set_up();
    void capture();
    void restore();
    void apply_boosts(eng::InstId player);
};

}  // namespace vm
