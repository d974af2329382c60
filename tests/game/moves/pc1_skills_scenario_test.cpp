#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/actors/buff.h"
#include "game/actors/projectiles/flame_control.h"
#include "game/actors/projectiles/frozen_orb.h"
#include "game/actors/projectiles/iron_halo.h"
#include "game/actors/projectiles/light_sphere.h"
#include "game/data/actor_controls.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

constexpr int kMoonSplitter = 20, kLightningBolt = 21, kSwordGust = 22, kFrozenOrb = 23;
constexpr int kStormSpin = 24, kThornsOfLight = 25, kSpiralStab = 26, kFlamingLence = 27;
constexpr int kIronHalo = 28, kElementalSlash = 29;

using Bases = std::vector<std::vector<eng::Real>>;

// Character 1 with its ten skills learned at level 1 and SP for all, each
// put in its first slot in turn (the slot's cooldown cleared) and cast by
// pressing that slot's key,
// before dummies that neither move, strike back nor die. Collects which of
// its boxes struck which dummy, by the box's damage base (attack 100 x the
// box's ratio), the boxes of the objects it left included.
class Pc1SkillFight : public MoveRoom {
  protected:
    void SetUp() override {
        MoveRoom::SetUp();
        sys_entity& e = actor(1, kHome, 0, 1);
        e.e_status_3[4] = e.e_status_3_orig[4] = 1;
        e.e_status_1[2] = e.e_status_1[3] = 100000;
        for (int s = kMoonSplitter; s <= kElementalSlash; ++s) entity_skill_add(e, s, 1, 0);
        caster_ = e.id();
    }
    sys_entity& caster() { return *run.world.get<sys_entity>(caster_); }
    sys_entity& dummy(eng::Real x) {
        sys_entity& m = actor(1002, x, 1);
        m.e_direction = -1;
        m.e_ai[0][0] = -1;
        return m;
    }
    // The caster back at its place, facing right, and dummies ahead of it.
    std::vector<sys_entity*> row(const std::vector<eng::Real>& ahead) {
        sys_entity& e = caster();
        e.x = kHome;
        e.e_direction = 1;
        e.sspeed = 0;
        std::vector<sys_entity*> out;
        for (const eng::Real dx : ahead) out.push_back(&dummy(caster().x + dx));
        return out;
    }
    // Casts the skill from slot 1, the key held while `hold` answers true
    // for the frame, and plays until the caster stands again and `after`
    // more frames have run (for the objects it left). Answers the damage
    // bases each dummy was struck with, in order.
    Bases press(
        int skill, const std::vector<sys_entity*>& dummies, int after = 0,
        const std::function<bool(int)>& hold = [](int) { return false; }) {
        sys_entity& e = caster();
        e.e_skill[0] = skill;
        e.e_skill_time[0] = -1;  // the slot's cooldown over
        std::map<eng::InstId, std::set<eng::InstId>> struck;
        std::map<eng::InstId, eng::Real> base;
        std::vector<eng::InstId> order;
        std::set<eng::InstId> before;
        run.world.for_each<sys_deter>([&](sys_deter& b) { before.insert(b.id()); });
        e.key_input_skill_use_1_pressed = 1;
        int stood = -1;
        for (int n = 0; n < 1200 && (stood < 0 || n < stood + after); ++n) {
            e.key_input_skill_use_1 = hold(n) ? 1 : 0;
            game.frames(1);
            run.world.for_each<sys_deter>([&](sys_deter& b) {
                if (b.d_id_creater != e.id() || before.contains(b.id())) return;
                if (!base.contains(b.id())) {
                    // The base to the cent: attack 100 x a ratio of two decimals.
                    base[b.id()] = std::round(b.d_target_damage * 100) / 100;
                    order.push_back(b.id());
                }
                struck[b.id()].insert(b.check_id.begin(), b.check_id.end());
            });
            if (stood < 0 && n > 2 && e.e_stand == 0 && e.is_ground == 1) stood = n;
        }
        EXPECT_GE(stood, 0) << "the caster never stood again";
        Bases out(dummies.size());
        for (const eng::InstId id : order)
            for (std::size_t d = 0; d < dummies.size(); ++d)
                if (struck[id].contains(dummies[d]->id())) out[d].push_back(base[id]);
        return out;
    }
    void clear(const std::vector<sys_entity*>& dummies) {
        for (const sys_entity* d : dummies) run.world.destroy(d->id());
    }
    static std::vector<eng::Real> times(std::size_t n, eng::Real b) { return std::vector(n, b); }

    static constexpr eng::Real kHome = 300;
    eng::InstId caster_ = eng::kNoone;
};

TEST_F(Pc1SkillFight, EachSkillStrikesTheDummiesWithItsOwnBoxesAndBases) {
    const auto always = [](int) { return true; };
    const auto never = [](int) { return false; };
    {
        SCOPED_TRACE("Moon Splitter");
        const auto d = row({60});
        // The spin cut, then the launcher at 1.2 + 0.28.
        EXPECT_EQ(press(kMoonSplitter, d), (Bases{{50, 148}}));
        clear(d);
    }
    {
        SCOPED_TRACE("Lightning Bolt, held");
        const auto d = row({200, 260});
        // 2 + 1 weak bolts, then the strong one, each striking both.
        const Bases got = press(kLightningBolt, d, 0, always);
        EXPECT_EQ(got, (Bases{{25, 25, 25, 100}, {25, 25, 25, 100}}));
        clear(d);
    }
    {
        SCOPED_TRACE("Lightning Bolt, let go");
        const auto d = row({200});
        EXPECT_EQ(press(kLightningBolt, d, 0, never), (Bases{{25, 100}}));
        clear(d);
    }
    {
        SCOPED_TRACE("Sword Gust");
        // Pulled in by each gust, cut each round, then the finisher.
        const auto d = row({150});
        const Bases got = press(kSwordGust, d);
        EXPECT_EQ(got, (Bases{{0, 38, 0, 38, 0, 38, 0, 38, 76}}));
        clear(d);
    }
    {
        SCOPED_TRACE("Frozen Orb");
        // Five pulses of the orb left behind: four light, the last strong.
        const auto d = row({40});
        const Bases got = press(kFrozenOrb, d, 120);
        EXPECT_EQ(got, (Bases{{38, 38, 38, 38, 78}}));
        EXPECT_EQ(count<pro_frozenorb>(), 0);
        clear(d);
    }
    {
        SCOPED_TRACE("Storm Spin");
        // The dash stab and the five rounds, the dummy pulled into each.
        const auto d = row({70});
        const Bases got = press(kStormSpin, d);
        EXPECT_EQ(got, (Bases{{124, 42, 42, 42, 42, 42}}));
        clear(d);
    }
    {
        SCOPED_TRACE("Thorns of Light");
        // The sphere's 200 ticks strike every 30, at 0.54 of the attack.
        const auto d = row({100});
        const Bases got = press(kThornsOfLight, d, 240);
        ASSERT_EQ(got.size(), 1U);
        EXPECT_GE(got[0].size(), 6U);
        EXPECT_LE(got[0].size(), 7U);
        for (const eng::Real b : got[0]) EXPECT_EQ(b, 54);
        EXPECT_EQ(count<pro_b_sphere>(), 0);
        clear(d);
    }
    {
        SCOPED_TRACE("Spiral Stab, held");
        // Four passes of two stabs, the dummy carried along the dash.
        const auto d = row({60});
        const Bases got = press(kSpiralStab, d, 0, always);
        EXPECT_EQ(got, (Bases{times(8, 36)}));
        clear(d);
    }
    {
        SCOPED_TRACE("Spiral Stab, let go during the second pass");
        const auto d = row({60});
        // Held through the first pass's end, then let go.
        const Bases got =
            press(kSpiralStab, d, 0, [this](int) { return caster().e_skill_cast[0] != 3; });
        EXPECT_EQ(got, (Bases{times(4, 36)}));
        clear(d);
    }
    {
        SCOPED_TRACE("Flaming Lence");
        // The push reaches the near one without damage; the lances, 0.31 of
        // the attack, fly at random heights round the circle's and strike
        // the far one most times.
        const auto d = row({120, 260});
        const Bases got = press(kFlamingLence, d, 260);
        ASSERT_EQ(got.size(), 2U);
        ASSERT_FALSE(got[0].empty());
        EXPECT_EQ(got[0][0], 0);
        for (std::size_t k = 1; k < got[0].size(); ++k) EXPECT_EQ(got[0][k], 31);
        EXPECT_GE(got[1].size(), 4U);
        EXPECT_LE(got[1].size(), 7U);
        for (const eng::Real b : got[1]) EXPECT_EQ(b, 31);
        EXPECT_EQ(count<pro_flame_control>(), 0);
        clear(d);
    }
    {
        SCOPED_TRACE("Iron Halo");
        // Thirty strikes in 600 ticks, two of the three dummies each time.
        const auto d = row({-30, 20, 40});
        const Bases got = press(kIronHalo, d, 620);
        std::size_t strikes = 0;
        for (const auto& bases : got) {
            strikes += bases.size();
            for (const eng::Real b : bases) EXPECT_EQ(b, 48);
        }
        EXPECT_EQ(strikes, 60U);
        EXPECT_EQ(count<pro_ironhalo>(), 0);
        clear(d);
    }
    {
        SCOPED_TRACE("Elemental Slash");
        // The cut, then the curse's five hits in 120 ticks on its value.
        const auto d = row({70});
        const Bases got = press(kElementalSlash, d, 150);
        for (const auto& bases : got)
            EXPECT_EQ(bases, (std::vector<eng::Real>{175, 58, 58, 58, 58, 58}));
        clear(d);
    }
}

// The objects live on after their moves; once the caster is gone they
// strike nothing more, yet run out on their own schedule, and a curse runs
// out without its hits.
TEST_F(Pc1SkillFight, TheObjectsOutliveTheMoveAndStrikeNothingOnceTheCasterIsGone) {
    sys_entity& e = caster();
    const std::vector<sys_entity*> d = row({40, 100, 160});
    // The longest lived first: each object still runs when the last move ends.
    for (const int skill :
         {kIronHalo, kThornsOfLight, kFlamingLence, kElementalSlash, kFrozenOrb}) {
        e.e_skill[0] = skill;
        e.e_skill_time[0] = -1;
        e.key_input_skill_use_1_pressed = 1;
        game.frames(3);
        for (int n = 0; n < 200 && e.e_stand != 0; ++n) game.frames(1);
    }
    EXPECT_EQ(count<pro_frozenorb>(), 1);
    EXPECT_EQ(count<pro_b_sphere>(), 1);
    EXPECT_EQ(count<pro_flame_control>(), 1);
    EXPECT_EQ(count<pro_ironhalo>(), 1);
    int cursed = 0;
    for (const sys_entity* m : d)
        if (m->e_buff[kBuffSkillCurse][0] > 0) ++cursed;
    EXPECT_GT(cursed, 0);
    run.world.destroy(e.id());
    // Boxes already made in its name end at their first candidate.
    std::vector<eng::Real> hp;
    for (const sys_entity* m : d) hp.push_back(m->e_status_1[1]);
    for (int n = 0; n < 400; ++n) game.frames(1);
    for (std::size_t k = 0; k < d.size(); ++k) EXPECT_EQ(d[k]->e_status_1[1], hp[k]) << k;
    EXPECT_EQ(count<pro_frozenorb>(), 0);
    EXPECT_EQ(count<pro_b_sphere>(), 0);
    EXPECT_EQ(count<pro_flame_control>(), 0);
    EXPECT_EQ(count<pro_ironhalo>(), 0);
    for (const sys_entity* m : d) EXPECT_LE(m->e_buff[kBuffSkillCurse][0], 0);
}

}  // namespace
}  // namespace vm
