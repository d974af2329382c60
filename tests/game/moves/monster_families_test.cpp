/*
 * Steps the attack and movement timelines of the monster types and checks what each moment does to
 * the monster, its boxes and its projectiles. Most tests start a motion and call its moments by
 * hand in rising order, reading sprite frame, speeds, armor and boxes after each; those about
 * timing, flight or contact run whole game frames instead. Expected damages are worked from an
 * attack of 100, so a ratio of 0.9 reads as 90. Passes of a loop share one room, so each one
 * destroys its actors and boxes before the next, or leftovers would be counted or hit something.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/actors/buff.h"
#include "game/actors/projectiles/bow_arrow.h"
#include "game/actors/projectiles/enemy_drill.h"
#include "game/actors/projectiles/enemy_fireball.h"
#include "game/data/motion_table.h"
#include "game/moves/move_box.h"
#include "game/moves/timeline_registry.h"
#include "tests/game/moves/move_room.h"

namespace vm {
namespace {

using test::MoveRoom;

// Boxes are looked up here by their creator's id and not through the monster's own deter_id,
// because several moves let go of that handle in the same moment they make the box. A test that
// read only deter_id would take such a box for missing while it still rides along and can hit.
class MonsterFamilies : public MoveRoom {
  protected:
    // The boxes the actor owns, in the order they were made.
    std::vector<sys_deter*> boxes_owned(const sys_entity& e) const {
        // The list holds pointers to the live boxes, not copies, so an entry is good only until
        // its box is destroyed. Where a box's fate is checked later, the tests keep its id and ask
        // the world about that instead.
        std::vector<sys_deter*> out;
        run.world.for_each<sys_deter>([&](sys_deter& b) {
            if (b.d_id_creater == e.id()) out.push_back(&b);
        });
        return out;
    }

    // A hurting hit on the actor from a box of the player's, as wide as the room.
    void hurt(sys_entity& player) {
        // The box is far wider than it needs to be so that the distance between player and monster
        // never matters to a caller. Motion 7 is what puts the struck actor into the hurt stand,
        // e_stand 4, which the callers assert right afterwards.
        sys_deter& hit = new_box(player, {.xscale = 2000,
                                          .yscale = 300,
                                          .time = 10,
                                          .target_max = 5,
                                          .team = kTeamOthers,
                                          .damage = 1,
                                          .motion = 7,
                                          .target_stiff = 5});
        // The hit is worked out at once through the box's own event, without running a frame, so
        // no timeline moves on between the call and the check. The box is then removed, since with
        // a life of 10 it could strike again in the frames that follow.
        hit.event_user(4);
        run.world.destroy(hit.id());
    }

    // Moves the target so that its box is centred on the point.
    static void centre_on(sys_entity& t, Real x, Real y) {
        // The origin need not be in the middle of the box, so the target is shifted by the
        // difference and not simply placed. With a box from 90 to 110 around an origin at 95,
        // asking for 200 adds 200 - 100 and leaves the origin at 195.
        t.x += x - (t.bbox_left() + t.bbox_right()) / 2;
        t.y += y - (t.bbox_top() + t.bbox_bottom()) / 2;
    }

    // Ids are handed out instead of pointers so that a set gathered in one frame can be compared
    // with those of later frames, even after some of the objects are gone.
    template <class T>
    std::set<eng::InstId> ids_of() const {
        std::set<eng::InstId> ids;
        run.world.for_each<T>([&](const T& t) { ids.insert(t.id()); });
        return ids;
    }
};

// Gives 0 up to n - 1, so count_up(29) ends at 28 and an n of zero gives an empty list. It spells
// out the plain run of one new frame per moment that most strikes begin with.
std::vector<int> count_up(int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(k);
    return v;
}

// The list comes in by value, so the caller's own is left alone. then(count_up(19), {0}) is twenty
// entries: frames 0 to 18 and a last moment that shows frame 0 again.
std::vector<int> then(std::vector<int> v, std::initializer_list<int> more) {
    v.insert(v.end(), more);
    return v;
}

// Each frame a move sets lies within its sprite, so none wraps round to
// another pose (the air poses a leap puts up keep the frame they find).
TEST_F(MonsterFamilies, EveryFrameAMoveShowsIsInItsSprite) {
    struct Case {
        int type, motion;
    };
    // The motion is the one whose timeline is under test. That is the attack for most types, but
    // the turret fires from its idle, and some of the swarm carry their move on walking, running
    // or the start of a jump.
    const Case cases[] = {
        {1017, motion::kAttack1}, {1022, motion::kAttack1},   {1033, motion::kAttack1},
        {1035, motion::kAttack1}, {1036, motion::kAttack1},   {1037, motion::kAttack1},
        {1000, motion::kAttack1}, {1023, motion::kAttack1},   {1005, motion::kAttack1},
        {1011, motion::kAttack1}, {1031, motion::kAttack1},   {1032, motion::kIdle},
        {1003, motion::kAttack1}, {1018, motion::kAttack1},   {1051, motion::kAttack1},
        {1015, motion::kAttack1}, {1034, motion::kAttack1},   {1006, motion::kWalk},
        {1013, motion::kRun},     {1021, motion::kJumpStart}, {1025, motion::kWalk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        sys_entity& e = monster(c.type);
        start(e, c.motion);
        const int tl = e.timeline_index;
        // Without a timeline there are no moments to count, so the test has to stop here and not
        // go on to look up index -1.
        ASSERT_GE(tl, 0);
        const auto n = static_cast<int>(run.timelines.get(tl)->moments.size());
        // A moment may end the move or hand over to another motion. The loop stops as soon as the
        // timeline changes, because the remaining numbers would no longer belong to the move being
        // checked.
        for (int k = 0; k < n && e.timeline_index == tl; ++k) {
            moment(e, k);
            const int own = e.e_sprite.row(c.motion).sprite;
            const bool air_pose = e.sprite_index == e.e_sprite.row(motion::kRising).sprite ||
                                  e.sprite_index == e.e_sprite.row(motion::kFalling).sprite;
            // An air pose is skipped only when it is not the sprite of the motion under test. If a
            // type uses the same sprite for both, its frames are still checked.
            if (air_pose && e.sprite_index != own) continue;
            const eng::SpriteInfo* sprite = run.assets.sprite(e.sprite_index);
            ASSERT_NE(sprite, nullptr);
            // Frames count from 0, so a sprite of 10 frames allows 9 at most; an index of 10 would
            // already wrap round.
            EXPECT_LT(e.image_index, sprite->frames) << "moment " << k;
        }
        run.world.for_each<sys_deter>([&](sys_deter& b) { run.world.destroy(b.id()); });
        run.world.destroy(e.id());
    }
}

// --- heavy strikes ------------------------------------------------------------

// Each heavy strike moment by moment: the frame it shows, the speeds it sets
// (the strikes that set none keep the 3 brought in), the armor it gives and
// ends, and each box with all its placement scaled by the image scale and
// mirrored by the facing. 1017 and 1037 keep the permanent armor of their
// type throughout.
TEST_F(MonsterFamilies, EachHeavyStrikeShowsAFramePerMomentAndStrikesWithItsScaledBoxes) {
    // Values are written for a monster at scale 1 facing right; the test applies scale and facing
    // itself. The ratio is the share of the monster's attack, and the two stiff values are the
    // hit-stop expected on the target and on the striker.
    struct BoxAt {
        int moment;
        Real xoffset, yoffset, width, height, ratio, time, motion, target_stiff, creater_stiff;
    };
    struct SpeedAt {
        int moment;
        Real sspeed;  // facing right
    };
    struct ArmorAt {
        int moment;
        Real time, level;
    };
    // The frames list needs one entry for each moment of the timeline, and the test compares the
    // two lengths. The other lists name only the moments at which something is to be checked.
    struct Case {
        int type;
        std::vector<int> frames;  // shown after each moment
        std::vector<BoxAt> boxes;
        std::vector<SpeedAt> speeds;
        std::vector<ArmorAt> armor;
    };
    const Case cases[] = {
        {1017,
         then(count_up(29), {28}),
         {{15, 32, -16, 100, 100, 1, 12, 14, 12, 10}},
         {{29, 3}},
         {{0, 1, -1}, {29, 1, -1}}},
        {1022,
         then(count_up(19), {0}),
         {{6, 32, -16, 36, 32, 1, 15, 15, 12, 12}},
         {{18, 3}},
         {{0, -1, -1}}},
        {1033,
         then(count_up(14), {13}),
         {{8, 48, 16, 64, 48, 0.15, 2, 9, 2, 1},
          {10, 48, 16, 64, 48, 0.15, 2, 9, 2, 1},
          {12, 48, 16, 64, 48, 0.6, 5, 9, 5, 3}},
         {{5, 3}, {6, 16}, {7, 8}, {10, 8}, {11, 8}},
         {{14, -1, -1}}},
        {1035,
         then(count_up(9), {7, 6, 5, 4, 3, 2, 1, 0, 0}),
         {{6, 56, 16, 72, 64, 1, 10, 12, 12, 12}},
         {{0, 3.9}, {4, 8}, {9, -2}, {16, -2}},
         {{0, 300, 1}, {16, 300, 1}, {17, 0, -1}}},
        {1036,
         then(count_up(24), {23}),
         {{11, 96, 24, 96, 32, 1, 15, 9, 5, 3}},
         {{24, 3}},
         {{0, 300, -1}, {19, 300, -1}, {20, 0, -1}}},
        {1037,
         {0, 1, 2, 3, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 0},
         {{5, 136, 128, 64, 128, 1, 20, 9, 10, 9}},
         {{16, 3}},
         {{0, 1, -1}, {16, 1, -1}}},
    };
    for (const Case& c : cases) {
        // Scale and facing are crossed, since a placement that forgot one of the two factors would
        // still pass with that factor at 1. The case at scale 2 facing left needs both at once.
        for (const Real scale : {1.0, 2.0}) {
            for (const Real dir : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << c.type << " scale " << scale << " dir " << dir);
                sys_entity& e = monster(c.type);
                e.image_xscale = e.image_yscale = scale;
                e.e_direction = dir;
                e.sspeed = 3 * dir;
                start(e, motion::kAttack1);
                ASSERT_EQ(e.timeline_index, timeline_of(e, motion::kAttack1));
                const auto moments_count = run.timelines.get(e.timeline_index)->moments.size();
                // The count is asserted before the loop because the frames list decides how far it
                // runs. A shorter list would leave the last moments, which end the move, unplayed,
                // and a longer one would ask for moments that do not exist.
                ASSERT_EQ(moments_count, c.frames.size());
                for (int k = 0; k < static_cast<int>(c.frames.size()); ++k) {
                    SCOPED_TRACE(testing::Message() << "moment " << k);
                    moment(e, k);
                    EXPECT_EQ(e.image_index, c.frames[static_cast<std::size_t>(k)]);
                    if (k == 0) {
                        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kAttack1).sprite);
                    }
                    for (const BoxAt& b : c.boxes) {
                        if (b.moment != k) continue;
                        const sys_deter* box = box_of(e);
                        ASSERT_NE(box, nullptr);
                        // The facing mirrors only the horizontal offset. For 1017 at scale 2
                        // facing left, 32 becomes 32 * 2 * -1 = -64, while the vertical -16
                        // becomes -32 and keeps its sign either way. Width and height grow with
                        // the scale and stay positive.
                        EXPECT_EQ(box->d_coord_xoffset, b.xoffset * scale * dir);
                        EXPECT_EQ(box->d_coord_yoffset, b.yoffset * scale);
                        EXPECT_EQ(box->d_trans_x_scale, b.width * scale);
                        EXPECT_EQ(box->d_trans_y_scale, b.height * scale);
                        EXPECT_EQ(box->d_target_damage, 100 * b.ratio);
                        EXPECT_EQ(box->d_time, b.time);
                        EXPECT_EQ(box->d_target_motion, b.motion);
                        EXPECT_EQ(box->d_target_stiff, b.target_stiff);
                        EXPECT_EQ(box->d_creater_stiff, b.creater_stiff);
                        EXPECT_EQ(box->d_trans_shape, 1);
                        EXPECT_EQ(box->d_target_max, 1);
                        EXPECT_EQ(box->d_type_team, kTeamOthers);
                        EXPECT_EQ(box->d_type_sound, 107);
                        EXPECT_EQ(box->d_coord_follow, e.id());
                    }
                    for (const SpeedAt& s : c.speeds) {
                        if (s.moment == k) {
                            // Speeds turn with the facing but do not grow with the image scale:
                            // the 16 that 1033 reaches at moment 6 is 16 at both scales, and -16
                            // when it faces left.
                            EXPECT_DOUBLE_EQ(e.sspeed, s.sspeed * dir);
                        }
                    }
                    for (const ArmorAt& a : c.armor) {
                        if (a.moment != k) continue;
                        EXPECT_EQ(armor(e)[0], a.time);
                        EXPECT_EQ(armor(e)[1], a.level);
                    }
                }
                EXPECT_EQ(e.e_stand, 0.5);
                EXPECT_EQ(e.timeline_index, -1);
                // A new box leaves the earlier ones to run out their lives.
                EXPECT_EQ(boxes_owned(e).size(), c.boxes.size());
                // This type ends by leaving a one-off shift in sspeed_fix, again not scaled. Its
                // position has not changed yet, as no tick has run; the blink test below covers
                // the move itself.
                if (c.type == 1022) {
                    EXPECT_EQ(e.sspeed_fix, 90 * dir);
                }
                for (sys_deter* b : boxes_owned(e)) run.world.destroy(b->id());
                run.world.destroy(e.id());
            }
        }
    }
}

// 84's blink is the logic tick's ordinary step: 90 px ahead in the next
// tick when the spot is free, no move at all when a wall too tall to step up
// stands there.
TEST_F(MonsterFamilies, TheBlinkMovesNinetyAheadInTheNextTickUnlessTheSpotIsBlocked) {
    for (const Real dir : {1.0, -1.0}) {
        for (const bool wall : {false, true}) {
            SCOPED_TRACE(testing::Message() << "dir " << dir << " wall " << wall);
            sys_entity& e = monster(1022, 800);
            e.e_direction = dir;
            block_0* w = nullptr;
            if (wall) {
                // Just clear of its box, inside the 90 px ahead.
                const Real left = dir > 0 ? e.bbox_right() + 10 : e.bbox_left() - 90;
                w = run.world.create<block_0>(left, 200);
                // The wall is 80 px wide and starts or ends 10 px from the monster's box, so on
                // either side it covers the stretch from 10 to 90 px ahead. The gap keeps it from
                // touching the monster before the blink.
                w->image_xscale = 80.0 / kBlockSpriteSize;
                w->image_yscale = 200.0 / kBlockSpriteSize;
            }
            start(e, motion::kAttack1);
            moments(e, 0, 19);
            // The position is taken after the moments and before the single tick, so the
            // difference is the blink alone. The shift is expected to be back at 0 in both cases,
            // which means a blocked blink is dropped and not tried again in a later tick.
            const Real x = e.x;
            run.frame();
            EXPECT_EQ(e.x, wall ? x : x + 90 * dir);
            EXPECT_EQ(e.sspeed_fix, 0);
            run.world.for_each<sys_deter>([&](sys_deter& b) { run.world.destroy(b.id()); });
            if (w != nullptr) run.world.destroy(w->id());
            run.world.destroy(e.id());
        }
    }
}

TEST_F(MonsterFamilies, TheSlamsSetTheShakeOutright) {
    for (const int type : {1036, 1037}) {
        SCOPED_TRACE(type);
        const int slam = type == 1036 ? 11 : 5;
        sys_entity& e = monster(type);
        start(e, motion::kAttack1);
        moments(e, 0, slam - 1);
        // The shake is raised above the slam's 12 beforehand so that the ways of setting it can be
        // told apart: keeping the larger value would leave 30 and adding would give 42, while
        // setting it outright gives 12.
        g2().shakescreen_y = 30;
        moment(e, slam);
        EXPECT_EQ(g2().shakescreen_y, 12);
        run.world.destroy(e.id());
    }
}

// Running it at two speeds shows that the faster rate is a multiple of the starting one and not a
// fixed 0.3: at speed 2 it goes from 0.2 to 0.6. The results are stored by speed, so entry 0 of
// the array stays unused.
TEST_F(MonsterFamilies, TheOverheadBlowTriplesTheRateItWasStartedAtFromMomentEleven) {
    int frames_at[3] = {0, 0, 0};
    for (const int speed : {1, 2}) {
        SCOPED_TRACE(speed);
        sys_entity& e = monster(1017);
        e.e_status_3[4] = speed;
        re_e_motion(e, motion::kAttack1, speed, 1, 1);
        e.e_stand = 5;
        EXPECT_DOUBLE_EQ(e.timeline_speed_orig, 0.1 * speed);
        int frames = 0;
        for (; frames < 400 && e.timeline_index != -1; ++frames) {
            // The position is read on both sides of the frame to find the tick that reaches moment
            // 11. That tick must already show the tripled rate; the slow one is expected only
            // while the position stays below 11 before and after.
            const bool before = e.timeline_position < 11;
            game.frames(1);
            if (e.timeline_index == -1) break;
            if (before && e.timeline_position < 11) {
                EXPECT_DOUBLE_EQ(e.timeline_speed_orig, 0.1 * speed);
            } else {
                EXPECT_DOUBLE_EQ(e.timeline_speed_orig, 0.3 * speed);
            }
        }
        // Twelve moments at 0.1 and eighteen at 0.3 a tick.
        frames_at[speed] = frames;
        run.world.destroy(e.id());
    }
    // Moments 0 to 11 lie eleven steps apart, which at 0.1 a tick takes 110 ticks, and the
    // eighteen steps from 11 to 29 at 0.3 take 60. At speed 2 both parts take half as long, about
    // 85 in all. The margin of 2 allows for the first and last tick.
    EXPECT_NEAR(frames_at[1], 110 + 60, 2);
    EXPECT_NEAR(frames_at[2], frames_at[1] / 2.0, 2);
}

// The dash's three separate boxes all hit the one target in front:
// 0.15 + 0.15 + 0.6 of the attack.
TEST_F(MonsterFamilies, TheDashWithThreeBoxesHitsOneTargetThreeTimes) {
    sys_entity& target = fighter(470);
    sys_entity& e = monster(1033);
    start(e, motion::kAttack1);
    // Hits are noted during the run because the boxes live only a few ticks and are gone by the
    // end. Keying by box id counts a box once, however many frames it shows the hit. The map reads
    // out in id order, so the expected 15, 15, 60 also relies on later boxes having higher ids.
    std::map<eng::InstId, Real> hit_by;
    for (int f = 0; f < 200 && e.timeline_index != -1; ++f) {
        game.frames(1);
        for (const sys_deter* b : boxes_owned(e))
            if (b->has_hit(target.id())) hit_by[b->id()] = b->d_target_damage;
    }
    std::vector<Real> damages;
    for (const auto& [id, damage] : hit_by) damages.push_back(damage);
    EXPECT_EQ(damages, (std::vector<Real>{15, 15, 60}));
}

// Moment 6 arms the slam's live box anew as a wide, low wave with a fresh
// life of 20; it keeps the hit list, so a target the slam hit is not hit
// again, and one it missed is.
TEST_F(MonsterFamilies, TheShockWaveHitsOnlyWhenTheSlamHitNobody) {
    for (const bool slam_hits : {true, false}) {
        SCOPED_TRACE(slam_hits ? "the slam hit" : "the slam missed");
        sys_entity& target = fighter(1500);
        sys_entity& e = monster(1037);
        start(e, motion::kAttack1);
        moments(e, 0, 5);
        sys_deter& box = *box_of(e);
        if (slam_hits) centre_on(target, e.x + 136, e.y + 128);
        box.event_user(4);
        EXPECT_EQ(box.target_count, slam_hits ? 1 : 0);
        const Real hp = target.e_status_1[1];
        // The target is put on the wave's spot in both cases, also undoing any push from the slam.
        // Position is then the same for both, and only the box's hit list can decide whether the
        // wave hurts.
        centre_on(target, e.x + 136, e.y + 128);
        moment(e, 6);
        ASSERT_EQ(box_of(e), &box);
        EXPECT_EQ(box.d_trans_x_scale, 128);
        EXPECT_EQ(box.d_trans_y_scale, 24);
        // The wave does a quarter of the attack, against the full 100 of the slam, and the box
        // goes from 64 by 128 to 128 by 24 around the same offset.
        EXPECT_EQ(box.d_target_damage, 25);
        EXPECT_EQ(box.d_target_y_knock, 20);
        EXPECT_EQ(box.d_target_y_knock_air, 0);
        EXPECT_EQ(box.effect_count, 20);
        EXPECT_EQ(box.d_coord_xoffset, 136);
        box.event_user(4);
        // The count is 1 either way, for different reasons: after a slam that hit it stays at 1
        // because the target is already on the list, and after a miss it rises from 0. The HP
        // check that follows tells the two apart.
        EXPECT_EQ(box.target_count, 1);
        if (slam_hits) {
            EXPECT_EQ(target.e_status_1[1], hp);
        } else {
            EXPECT_LT(target.e_status_1[1], hp);
        }
        run.world.destroy(box.id());
        run.world.destroy(target.id());
        run.world.destroy(e.id());
    }
    // A slam box already gone leaves nothing to turn into a wave.
    sys_entity& e = monster(1037);
    start(e, motion::kAttack1);
    moments(e, 0, 5);
    // Only the box is destroyed; the monster's handle still holds its id. Moment 6 therefore has
    // to cope with an id that no longer leads to a box, and must not make a new one.
    run.world.destroy(e.deter_id[0]);
    moment(e, 6);
    EXPECT_TRUE(boxes_owned(e).empty());
}

// --- leaping body hits and the dash attack --------------------------------

TEST_F(MonsterFamilies, TheLeapCreepsBackThenJumpsWithABoxLetGoOfAtOnce) {
    struct Case {
        int type;
        Real scale, dir, want_size;
    };
    // The last column shows where the two types part: at scale 2 the box of 1000 stays at 32,
    // while that of 1023 grows to 64. At scale 1 they could not be told apart.
    const Case cases[] = {{1000, 1, 1, 32}, {1000, 2, -1, 32}, {1023, 1, -1, 32}, {1023, 2, 1, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " scale " << c.scale << " dir " << c.dir);
        sys_entity& e = monster(c.type);
        e.image_xscale = e.image_yscale = c.scale;
        e.e_direction = c.dir;
        // The press is set by hand so that moment 0 can be seen to use it up. If it stayed set,
        // the same press could still be read after the leap.
        e.key_input_attack_pressed = 1;
        start(e, motion::kAttack1);
        moment(e, 0);
        EXPECT_EQ(e.key_input_attack_pressed, 0);
        moments(e, 1, 9);
        EXPECT_EQ(e.image_index, 9);
        EXPECT_EQ(e.sspeed, -1 * c.dir);
        moment(e, 10);
        // The handle is dropped in the moment that makes the box, while the box goes on following
        // the monster. This is why it survives a later change of motion, and why it has to be
        // found by its owner here.
        EXPECT_EQ(e.deter_id[0], eng::kNoone);
        const std::vector<sys_deter*> boxes = boxes_owned(e);
        ASSERT_EQ(boxes.size(), 1U);
        const sys_deter& b = *boxes[0];
        EXPECT_EQ(b.d_trans_x_scale, c.want_size);
        EXPECT_EQ(b.d_trans_y_scale, c.want_size);
        EXPECT_EQ(b.d_coord_xoffset, 0);
        EXPECT_EQ(b.d_coord_follow, e.id());
        EXPECT_EQ(b.d_target_damage, 90);
        EXPECT_EQ(b.d_event_hit, kHitCodeBounce);
        EXPECT_EQ(b.d_type_effect, 10);
        EXPECT_EQ(e.wspeed, -6);
        // The leap speed is drawn from a range, 8 up to but not including 10, so bounds are
        // checked and not a value. Multiplying by the facing turns it into forward speed, which
        // lets one pair of bounds serve both directions.
        EXPECT_GE(e.sspeed * c.dir, 8);
        EXPECT_LT(e.sspeed * c.dir, 10);
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kRising).sprite);
        run.world.destroy(b.id());
        run.world.destroy(e.id());
    }
}

// A leap that hits turns about and moves off at 6, so it lands facing away
// from its target; one that misses lands facing it. The box lives on through
// a hurt; the move waits in the air and ends on the ground.
TEST_F(MonsterFamilies, TheLeapBouncesOffWhatItHitsAndLandsFacingAway) {
    for (const bool target_there : {true, false}) {
        SCOPED_TRACE(target_there ? "a target ahead" : "nothing ahead");
        sys_entity& target = fighter(target_there ? 470 : 1500);
        sys_entity& e = monster(1000);
        start(e, motion::kAttack1);
        Real bounce_speed = 0;
        bool left_ground = false;
        int frames = 0;
        for (; frames < 300 && e.timeline_index != -1; ++frames) {
            const Real dir = e.e_direction;
            game.frames(1);
            // The facing is compared with that of the frame before, so the speed is taken in the
            // frame of the bounce. It is read after that frame has run in full, hence the range
            // from -6 to 0 and not an exact -6.
            if (e.e_direction != dir) bounce_speed = e.sspeed;
            if (!grounded(e)) {
                left_ground = true;
                // In the air the move keeps its own pose.
                EXPECT_EQ(e.e_stand, 5);
            }
        }
        ASSERT_LT(frames, 300);
        EXPECT_TRUE(left_ground);
        EXPECT_TRUE(grounded(e));
        EXPECT_EQ(e.e_stand, 0.5);
        if (target_there) {
            EXPECT_EQ(e.e_direction, -1);
            EXPECT_LT(bounce_speed, 0);
            EXPECT_GE(bounce_speed, -6);
            EXPECT_LT(target.e_status_1[1], target.e_status_1[0]);
        } else {
            EXPECT_EQ(e.e_direction, 1);
        }
        run.world.destroy(target.id());
        run.world.destroy(e.id());
    }
    sys_entity& player = fighter(200);
    sys_entity& e = monster(1000);
    start(e, motion::kAttack1);
    moments(e, 0, 10);
    const std::vector<sys_deter*> boxes = boxes_owned(e);
    ASSERT_EQ(boxes.size(), 1U);
    // The id is kept because the hurt may change what the monster owns, and the question
    // afterwards is only whether this very box still exists.
    const eng::InstId box = boxes[0]->id();
    hurt(player);
    ASSERT_EQ(e.e_stand, 4);
    EXPECT_TRUE(run.world.exists(box));
}

// The dash attack takes its aim at moment 7 and leaps along the direction to
// it at moment 9: with a target near its point, with none at its own spot
// (straight right, facing right), and at a point straight above almost
// straight up.
TEST_F(MonsterFamilies, TheDashAttackLeapsAtTheAimPointItTookAtMomentSeven) {
    enum class Aim { target_ahead, none, straight_above };
    for (const Aim aim : {Aim::target_ahead, Aim::none, Aim::straight_above}) {
        SCOPED_TRACE(static_cast<int>(aim));
        sys_entity& player = fighter(aim == Aim::target_ahead ? 700 : 1500);
        sys_entity& e = monster(1005);
        // The monster starts turned left with a speed of -4, away from the places it will aim at.
        // Moment 0 halving the speed to -2 and the later turn to the right are therefore both
        // visible changes.
        e.e_direction = -1;
        e.sspeed = -4;
        e.enemy_near = aim == Aim::none ? eng::kNoone : player.id();
        start(e, motion::kAttack1);
        moment(e, 0);
        EXPECT_EQ(e.sspeed, -2);
        std::vector<int> shown;
        for (int k = 1; k <= 7; ++k) {
            moment(e, k);
            shown.push_back(static_cast<int>(e.image_index));
        }
        EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0, 1, 0, 1}));
        if (aim == Aim::target_ahead) {
            // The aim is scattered around the target, up to 45 px on each axis, so only the
            // distance is bounded.
            EXPECT_LE(std::abs(e.temp[0] - player.x), 45);
            EXPECT_LE(std::abs(e.temp[1] - player.y), 45);
        } else if (aim == Aim::none) {
            EXPECT_EQ(e.temp[0], e.x);
            EXPECT_EQ(e.temp[1], e.y);
        } else {
            // The scattered aim would almost never be exactly overhead, so the point is written in
            // by hand between taking the aim and leaping.
            e.temp = {e.x, e.y - 300};
        }
        // A target that moves now is not followed.
        const auto aimed = e.temp;
        player.x += 300;
        moments(e, 8, 9);
        EXPECT_EQ(e.temp, aimed);
        const Real d = eng::point_direction(e.x, e.y, e.temp[0], e.temp[1]);
        // Works the drawn leap power back out of the speeds, which are power * cos(d) across and
        // -1.5 * power * sin(d) up. Straight above, the cosine is 0 and cannot be divided by, so
        // the upward speed is used there; a power of 14 to 16 then shows as -21 to -24.
        const Real m = aim == Aim::straight_above ? -e.wspeed / 1.5 : e.sspeed / eng::dcos(d);
        EXPECT_GE(m, 14);
        EXPECT_LT(m, 16);
        EXPECT_EQ(e.motion_blur, 1);
        const sys_deter* b = box_of(e);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->d_coord_xoffset, 48 * e.e_direction);
        EXPECT_EQ(b->d_trans_x_scale, 32);
        EXPECT_EQ(b->d_hud_shake_x, 12);
        if (aim == Aim::none) {
            EXPECT_EQ(e.wspeed, -5);
            EXPECT_EQ(e.e_direction, 1);
        } else if (aim == Aim::straight_above) {
            EXPECT_NEAR(e.sspeed, 0, 1e-9);
            EXPECT_GE(e.wspeed, -24);
            EXPECT_LE(e.wspeed, -21);
            EXPECT_EQ(e.e_direction, 1);
        } else {
            EXPECT_EQ(e.e_direction, 1);
            // Up is negative, so the smaller value is the stronger jump and -5 is the least the
            // leap rises with. A power of 14 at 30 degrees gives -10.5, which stands; at 10
            // degrees it gives about -3.6, and -5 is used instead.
            EXPECT_DOUBLE_EQ(e.wspeed, std::min(-5.0, -1.5 * m * eng::dsin(d)));
        }
        moments(e, 10, 12);
        EXPECT_EQ(e.motion_blur, 0);
        EXPECT_EQ(e.e_stand, 0.5);
        run.world.destroy(player.id());
        run.world.destroy(e.id());
    }
}

// --- ranged attacks -----------------------------------------------------------

TEST_F(MonsterFamilies, TheFireballChargesFlickeringThenShootsAndRecoils) {
    for (const Real dir : {1.0, -1.0}) {
        SCOPED_TRACE(dir);
        sys_entity& e = monster(1031);
        e.e_direction = dir;
        start(e, motion::kAttack1);
        std::vector<int> shown;
        for (int k = 0; k <= 9; ++k) {
            moment(e, k);
            shown.push_back(static_cast<int>(e.image_index));
        }
        EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 1, 2, 1, 2, 1, 2, 1}));
        // The charge must not release anything early, so the count is checked just before moment
        // 10. After that moment no frame is run before the ball is read, so its place and speed
        // are those it was launched with.
        EXPECT_EQ(count<pro_enemy_fireball>(), 0);
        moment(e, 10);
        EXPECT_EQ(e.image_index, 3);
        const std::set<eng::InstId> balls = ids_of<pro_enemy_fireball>();
        ASSERT_EQ(balls.size(), 1U);
        const auto& p = *run.world.get<pro_enemy_fireball>(*balls.begin());
        EXPECT_EQ(p.x, e.x + 50 * dir);
        EXPECT_EQ(p.speed_power, 6 * dir);
        EXPECT_EQ(p.hp, 350);
        EXPECT_EQ(p.t_id, e.t_id);
        EXPECT_EQ(p.damage, 100);
        // The recoil is drawn anew for each shot: between 6 and just under 9, against the facing.
        EXPECT_LE(e.sspeed * dir, -6);
        EXPECT_GT(e.sspeed * dir, -9);
        moment(e, 11);
        EXPECT_EQ(e.e_stand, 0.5);
        run.world.destroy(p.id());
        run.world.destroy(e.id());
    }
}

// The turret's standing start runs its idle timeline, which loops one drill a
// cycle with nobody near; a hurt stops the loop, and standing again starts it
// from its first moment.
TEST_F(MonsterFamilies, TheTurretFiresADrillEveryCycleAndResumesAfterAHurt) {
    sys_entity& player = fighter(150);
    sys_entity& turret = actor(1032, 400, 1);
    const int loop = find_move_timeline("tl_e_a4_2_0n5");
    EXPECT_EQ(turret.timeline_index, loop);
    EXPECT_DOUBLE_EQ(turret.timeline_speed_orig, 0.35);
    std::set<eng::InstId> drills;
    std::vector<int> shots;
    int frame = 0;
    // Runs frames and notes the frame number at which each new drill appears; a drill already in
    // the set is passed over. The frame number and the set live outside the lambda, so later calls
    // carry on from earlier ones and their counts can be compared.
    const auto watch = [&](int frames) {
        for (int f = 0; f < frames; ++f, ++frame) {
            game.frames(1);
            for (const eng::InstId id : ids_of<pro_enemy_drill>()) {
                if (!drills.insert(id).second) continue;
                shots.push_back(frame);
                // Seen before its first flight.
                const auto& d = *run.world.get<pro_enemy_drill>(id);
                EXPECT_EQ(d.speed_power, 8);
                EXPECT_EQ(d.hp, 1000);
                EXPECT_EQ(d.x, turret.x + 75);
                EXPECT_EQ(d.y, turret.y - 20);
            }
        }
    };
    game.frames(1);
    EXPECT_EQ(turret.image_index, 8);
    watch(150);
    ASSERT_GE(shots.size(), 4U);
    // The first gap between shots is the yardstick and each later gap must equal it, so the loop's
    // length may change without touching the test. Four shots are asked for above so that at least
    // two gaps are compared with it.
    for (std::size_t i = 2; i < shots.size(); ++i)
        EXPECT_EQ(shots[i] - shots[i - 1], shots[1] - shots[0]);

    hurt(player);
    ASSERT_EQ(turret.e_stand, 4);
    ASSERT_NE(turret.timeline_index, loop);
    const std::size_t before = drills.size();
    int hurt_frames = 0;
    // Frames are watched one at a time so that the count of drills is taken just as the hurt ends.
    // The limit of 300 keeps a turret that never recovers from hanging the test.
    while (turret.e_stand == 4 && hurt_frames < 300) {
        watch(1);
        ++hurt_frames;
    }
    ASSERT_LT(hurt_frames, 300);
    EXPECT_EQ(drills.size(), before);
    game.frames(1);
    EXPECT_EQ(turret.timeline_index, loop);
    EXPECT_EQ(turret.image_index, 8);
    watch(60);
    EXPECT_GT(drills.size(), before);
}

// Moment 1 turns the archer to its target and steps back from it before it
// aims near it; with no target it shoots 100 px behind itself at its height.
// The arrow's path solver takes an aim straight above or just beside it.
TEST_F(MonsterFamilies, TheBowAimsNearItsTargetOrBehindItselfAndShootsTheArrow) {
    enum class Aim { behind, none, straight_up, just_beside };
    for (const Aim aim : {Aim::behind, Aim::none, Aim::straight_up, Aim::just_beside}) {
        SCOPED_TRACE(static_cast<int>(aim));
        sys_entity& player = fighter(200);
        sys_entity& e = monster(1003);
        e.enemy_near = aim == Aim::none ? eng::kNoone : player.id();
        start(e, motion::kAttack1);
        moments(e, 0, 1);
        EXPECT_EQ(e.image_index, 1);
        if (aim == Aim::none) {
            EXPECT_EQ(e.e_direction, 1);
            EXPECT_EQ(e.sspeed, 0);
            EXPECT_EQ(e.temp[0], e.x - 100);
            EXPECT_EQ(e.temp[1], e.y);
        } else {
            EXPECT_EQ(e.e_direction, -1);
            // The archer now faces left, so a speed of +2 is a step backwards, away from the
            // player. With no target it neither turns nor steps.
            EXPECT_EQ(e.sspeed, 2);
            EXPECT_LE(std::abs(e.temp[0] - player.x), 45);
            EXPECT_LE(std::abs(e.temp[1] - player.y), 45);
        }
        // These aims are written in after moment 1 has chosen its own and before moment 2 reads
        // them. Overhead the horizontal distance is 0 and beside it only 2 px, the cases in which
        // a path worked out by dividing by that distance would break down.
        if (aim == Aim::straight_up) e.temp = {e.x, e.y - 100};
        if (aim == Aim::just_beside) e.temp = {e.x - 2, e.y - 100};
        moment(e, 2);
        EXPECT_EQ(e.sspeed, e.e_direction * -1);
        const std::set<eng::InstId> arrows = ids_of<eff_arrow_obj>();
        ASSERT_EQ(arrows.size(), 1U);
        const auto& a = *run.world.get<eff_arrow_obj>(*arrows.begin());
        EXPECT_EQ(a.target_x, e.temp[0]);
        EXPECT_EQ(a.targety, e.temp[1]);
        EXPECT_EQ(a.angle_power, 5);
        EXPECT_EQ(a.wspeed_gravity, 0.1);
        EXPECT_EQ(a.t_id, e.t_id);
        EXPECT_EQ(a.creater_id, e.id());
        EXPECT_EQ(a.damage, 100);
        EXPECT_TRUE(std::isfinite(a.sspeed) && std::isfinite(a.wspeed));
        if (aim == Aim::straight_up) {
            EXPECT_EQ(a.sspeed, 0);
        } else if (aim == Aim::just_beside) {
            EXPECT_EQ(a.sspeed, -2);
        }
        moments(e, 3, 6);
        EXPECT_EQ(e.e_stand, 0.5);
        for (const eng::InstId id : {a.id(), e.id(), player.id()}) run.world.destroy(id);
    }
}

// --- swarm moves --------------------------------------------------------------

TEST_F(MonsterFamilies, TheSwarmJumpAttackLeavesWithARidingBoxAndEndsRising) {
    for (const Real dir : {1.0, -1.0}) {
        SCOPED_TRACE(dir);
        sys_entity& e = monster(1015);
        e.e_direction = dir;
        e.key_input_attack_pressed = 1;
        start(e, motion::kAttack1);
        moment(e, 0);
        EXPECT_EQ(e.key_input_attack_pressed, 0);
        // The jump's height is set to the type's full jump power at the start, and moment 1 leaves
        // the ground with that same value as upward speed.
        EXPECT_EQ(e.temp_max_jump, e.e_physics[6]);
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kJumpStart).sprite);
        moment(e, 1);
        EXPECT_EQ(e.wspeed, -e.e_physics[6]);
        // The leaving speed is random, so it is measured here and the next moment is checked
        // against it: a draw of 6 must become 9. Moment 3 then drops it to a flat 2 whatever was
        // drawn.
        const Real leave = e.sspeed * dir;
        EXPECT_GE(leave, 5);
        EXPECT_LT(leave, 7);
        moment(e, 2);
        EXPECT_DOUBLE_EQ(e.sspeed, leave * 1.5 * dir);
        moment(e, 3);
        EXPECT_EQ(e.sspeed, 2 * dir);
        moment(e, 4);
        EXPECT_EQ(e.e_stand, 3);
        EXPECT_EQ(e.timeline_index, -1);
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kRising).sprite);
        // The body hit outlives the motion change.
        const std::vector<sys_deter*> boxes = boxes_owned(e);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0]->d_coord_follow, e.id());
        EXPECT_EQ(boxes[0]->d_trans_x_scale, 12);
        EXPECT_EQ(boxes[0]->d_time, 10);
        run.world.destroy(boxes[0]->id());
        run.world.destroy(e.id());
    }
}

// Every start of walking, running or jumping is one hop, keeping half the
// speed it had; its body hit gives damage and the hit-stop but no hurt.
TEST_F(MonsterFamilies, AHopperHopsOnEveryWalkRunOrJumpStartAndItsBodyHitHurtsNot) {
    struct Case {
        int motion;
        Real sspeed, want;
    };
    const Case cases[] = {
        {motion::kWalk, 0, 0}, {motion::kRun, 4, 2}, {motion::kJumpStart, -3, -1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        sys_entity& player = fighter(1200);
        sys_entity& e = monster(1006);
        e.sspeed = c.sspeed;
        re_e_motion(e, c.motion, 1, 1, 0);
        ASSERT_EQ(e.timeline_index, find_move_timeline("e_swarm_jump_tl"));
        moment(e, 0);
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kJumpStart).sprite);
        // The player is put in place after moment 0 and before moment 1, the one that makes the
        // box and throws the hopper upwards. Calling the box's event by hand then tests the hit
        // without letting either of them move.
        centre_on(player, e.x, e.y - 5);
        moment(e, 1);
        EXPECT_EQ(e.sspeed, c.want);
        EXPECT_EQ(e.wspeed, -e.e_physics[6]);
        EXPECT_EQ(e.e_stand, 3);
        EXPECT_EQ(e.timeline_index, -1);
        const std::vector<sys_deter*> boxes = boxes_owned(e);
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0]->d_trans_x_scale, 10);
        EXPECT_EQ(boxes[0]->d_time, 5);
        boxes[0]->event_user(4);
        EXPECT_LT(player.e_status_1[1], player.e_status_1[0]);
        EXPECT_EQ(player.e_stiff, 2);
        EXPECT_NE(player.e_stand, 4);
        run.world.destroy(boxes[0]->id());
        run.world.destroy(player.id());
        run.world.destroy(e.id());
    }
}

// The scuttle steers by the held direction up to its top speed, leaves the
// speed alone with neither held, and makes a half-damage body hit on about
// one cycle in two.
TEST_F(MonsterFamilies, TheScuttleSteersItselfAndBodyHitsAboutEverySecondCycle) {
    struct Case {
        int right, left;
        Real ratio, from, want;
    };
    // Acceleration 0.5, top walking speed 3.
    const Case cases[] = {
        {1, 0, 1, 0, 0.5}, {0, 1, 1, 0, -0.5},  {0, 0, 1, 2, 2},
        {1, 0, 1, 2.8, 3}, {0, 1, 1, -2.8, -3}, {1, 0, 2, 5.8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.right << c.left << " from " << c.from);
        sys_entity& e = monster(1025);
        re_e_motion(e, motion::kWalk, 1, 1, 0);
        ASSERT_EQ(e.timeline_index, find_move_timeline("e_swarm_move_tl"));
        // Acceleration and top speed are written over the type's own so that the table's numbers
        // hold whatever its data says. From 2.8 a step gives 3.3, cut to 3; with a speed ratio of
        // 2 the top is 6, so 5.8 plus 0.5 is cut to 6.
        e.e_physics[4] = 0.5;
        e.e_physics[5] = 3;
        e.ratio_sspeed = c.ratio;
        e.key_input_right = c.right;
        e.key_input_left = c.left;
        e.sspeed = c.from;
        moment(e, 0);
        EXPECT_EQ(e.sprite_index, e.e_sprite.row(motion::kWalk).sprite);
        EXPECT_DOUBLE_EQ(e.sspeed, c.want);
        run.world.destroy(e.id());
    }
    // Whether a cycle makes its body hit is drawn at random, so a fresh monster plays one full
    // cycle each time and the hits are counted.
    int with_box = 0;
    constexpr int kCycles = 40;
    for (int i = 0; i < kCycles; ++i) {
        sys_entity& e = monster(1025);
        re_e_motion(e, motion::kWalk, 1, 1, 0);
        moments(e, 0, 4);
        EXPECT_EQ(e.image_index, 4);
        EXPECT_EQ(e.e_stand, 0.5);
        const std::vector<sys_deter*> boxes = boxes_owned(e);
        if (!boxes.empty()) {
            ++with_box;
            EXPECT_EQ(boxes[0]->d_target_damage, 50);
            EXPECT_EQ(boxes[0]->d_trans_x_scale, 24);
            EXPECT_EQ(e.deter_id[0], eng::kNoone);
            run.world.destroy(boxes[0]->id());
        }
        run.world.destroy(e.id());
    }
    // With 40 cycles about 20 boxes are expected, and anything from 9 to 31 passes. The wide band
    // lets chance vary while still catching a box made every time or hardly ever.
    EXPECT_GT(with_box, kCycles / 5);
    EXPECT_LT(with_box, kCycles - kCycles / 5);
}

}  // namespace
}  // namespace vm
