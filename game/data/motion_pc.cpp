#include "game/data/motion_pc.h"

#include "game/data/equip_layer.h"

namespace vm {

namespace {

constexpr MotionRowDef kPc0Rows[] = {
    {0, {266, kNoTimeline, 0.1}},   // idle
    {1, {267, kNoTimeline, 0.15}},  // walk
    {2, {269, 23, 0.22}},           // run: pc_0_2_tl
    {3, {271, 24, 0.6}},            // jump start: pc_0_3_tl
    {4, {271, 27, 0.4}},            // landing: pc_0_4_tl
    {5, {272, 26, 0.35}},           // rising: tl_pc_rise_empty
    {6, {270, 25, 0.35}},           // falling: tl_pc_fall_empty
    {7, {273, 0, 0.1}},             // hurt: e_entity_hurt_tl
    {8, {294, 29, 0.35}},           // run-stop skid: pc_0_8_tl
    {9, {295, 28, 0.35}},           // fall start: pc_0_9_tl
    {20, {274, 1, 0.35}},           // ground combo step 1: tl_pc_0_5_a0
    {21, {275, 2, 0.35}},           // ground combo step 2: tl_pc_0_5_a1
    {22, {276, 3, 0.35}},           // ground combo step 3: tl_pc_0_5_a2
    {23, {278, 5, 0.3}},            // running attack: tl_pc_0_5_ad
    {24, {277, 4, 0.3}},            // air attack: tl_pc_0_5_air
    {25, {281, 20, 0.4}},           // command Sword Press (skill 5): tl_pc_0_5_c_3
    {26, {284, 17, 0.35}},          // command Upper Attack (skill 2): tl_pc_0_5_c_0
    {27, {280, 19, 0.4}},           // command Additional Attack (skill 4): tl_pc_0_5_c_2_g
    {28, {279, 18, 0.3}},           // command Rush Kick (skill 3): tl_pc_0_5_c_1
    {29, {285, 6, 0.35}},           // skill Rising Slash (10): e_player_skill_0_0_tl
    {30, {286, 7, 0.35}},           // skill Fire Shield (11): e_player_skill_0_1_tl
    {31, {279, 22, 0.3}},           // command Air Dash (skill 6): tl_pc_0_5_c_5
    {32, {287, 8, 0.35}},           // skill Spin Cleave (12): e_player_skill_1_0_tl
    {33, {286, 9, 0.35}},           // skill Dark Gate (13): e_player_skill_1_1_tl
    {34, {288, 10, 0.5}},           // skill Rapid Slash (14): e_player_skill_2_0_tl
    {35, {289, 11, 0.7}},           // skill Icycle Edge (15): e_player_skill_2_1_tl
    {36, {290, 12, 0.35}},          // skill Slash Rush (16): e_player_skill_3_0_tl
    {37, {291, 13, 0.35}},          // skill Lightening Wave (17): e_player_skill_3_1_tl
    {38, {292, 14, 0.35}},          // skill Moment Slash (18): e_player_skill_4_0_tl
    {39, {293, 15, 0.35}},          // skill Light Bringer (19): e_player_skill_4_1_tl
    {40, {282, 21, 0.35}},          // command Earth Boulder (skill 7): tl_pc_0_5_c_4
    {42, {268, 16, 0.35}},          // back step (skill 57): pc_0_backstep_tl
};

constexpr MotionRowDef kPc1Rows[] = {
    {0, {657, kNoTimeline, 0.1}},    // idle
    {1, {658, kNoTimeline, 0.15}},   // walk
    {2, {659, 52, 0.35}},            // run: tl_pc_1_2
    {3, {661, 53, 0.6}},             // jump start: tl_pc_1_3
    {4, {661, 27, 0.4}},             // landing: pc_0_4_tl
    {5, {662, 26, 0.35}},            // rising: tl_pc_rise_empty
    {6, {660, 25, 0.35}},            // falling: tl_pc_fall_empty
    {7, {663, 0, 0.1}},              // hurt: e_entity_hurt_tl
    {8, {682, 54, 0.38}},            // run-stop skid: tl_pc_1_8
    {9, {683, 28, 0.35}},            // fall start: pc_0_9_tl
    {20, {664, 30, 0.35}},           // ground combo step 1: tl_pc_1_5_a0
    {21, {670, 31, 0.35}},           // ground combo step 2: tl_pc_1_5_a1
    {22, {666, 32, 0.35}},           // ground combo step 3: tl_pc_1_5_a2
    {23, {668, 33, 0.4}},            // running attack: tl_pc_1_5_ad
    {24, {667, 34, 0.4}},            // air attack: tl_pc_1_5_air
    {25, {671, 50, 0.35}},           // command Axe Heel (skill 32): tl_pc_1_5_c_5
    {26, {672, 45, 0.35}},           // command Upper Attack (skill 30): tl_pc_1_5_c_0
    {27, {665, 48, 0.35}},           // extra ground step (skill 33): tl_pc_1_5_c_3_g
    {28, {667, 47, 0.3}},            // second air attack (skill 33): tl_pc_1_5_c_3_a
    {29, {669, 46, 0.3}},            // command Sting Kick (skill 31): tl_pc_1_5_c_1
    {30, {676, kNoTimeline, 0.35}},  // (nothing starts it)
    {31, {685, kNoTimeline, 0.35}},  // (nothing starts it)
    {32, {673, 35, 0.35}},           // skill Moon Splitter (20): tl_pc_1_5_s_0_0
    {33, {674, 36, 0.35}},           // skill Lightning Bolt (21): tl_pc_1_5_s_0_1
    {34, {675, 37, 0.5}},            // skill Sword Gust (22): tl_pc_1_5_s_1_0
    {35, {676, 38, 0.35}},           // skill Frozen Orb (23): tl_pc_1_5_s_1_1
    {36, {677, 39, 0.35}},           // skill Storm Spin (24): tl_pc_1_5_s_2_0
    {37, {678, 40, 0.35}},           // skill Thorns of Light (25): tl_pc_1_5_s_2_1
    {38, {679, 41, 0.35}},           // skill Spiral Stab (26): tl_pc_1_5_s_3_0
    {39, {680, 42, 0.35}},           // skill Flaming Lence (27): tl_pc_1_5_s_3_1
    {40, {676, 43, 0.35}},           // skill Iron Halo (28): tl_pc_1_5_s_4_0
    {41, {681, 44, 0.35}},           // skill Elemental Slash (29): tl_pc_1_5_s_4_1
    {42, {673, 51, 0.35}},           // back step (skill 58): tl_pc_1_backstep
    {43, {661, 49, 0.35}},           // command Double jump (skill 36): tl_pc_1_5_c_4
};

constexpr MotionRowDef kPc2Rows[] = {
    {0, {986, kNoTimeline, 0.1}},   // idle
    {1, {987, kNoTimeline, 0.15}},  // walk
    {2, {989, 69, 0.35}},           // run, which for this character is the Dash: tl_pc_2_2
    {3, {991, 68, 0.6}},            // jump start: tl_pc_2_3
    {4, {991, 27, 0.4}},            // landing: pc_0_4_tl
    {5, {992, 26, 0.35}},           // rising: tl_pc_rise_empty
    {6, {990, 25, 0.35}},           // falling: tl_pc_fall_empty
    {7, {993, 0, 0.1}},             // hurt: e_entity_hurt_tl
    {8, {1005, 29, 0.35}},          // run-stop skid: pc_0_8_tl
    {9, {1006, 28, 0.35}},          // fall start: pc_0_9_tl
    {20, {994, 63, 0.35}},          // ground combo step 1: tl_pc_2_5_a0
    {21, {995, 64, 0.35}},          // ground combo step 2: tl_pc_2_5_a1
    {22, {996, 65, 0.35}},          // ground combo step 3: tl_pc_2_5_a2
    {23, {998, 66, 0.4}},           // running attack: tl_pc_2_5_ad
    {24, {997, 67, 0.3}},           // air attack: tl_pc_2_5_air
    {25, {1000, 57, 0.35}},         // command Upper Kick (skill 60): tl_pc_2_5_c0
    {26, {1001, 58, 0.4}},          // command Flurry Shot (skill 61): tl_pc_2_5_c1
    {27, {1002, 59, 0.35}},         // command Multi Shot (skill 62): tl_pc_2_5_c2
    {28, {1003, 60, 0.3}},          // skill Summon Wisp (63): tl_pc_2_5_s_0_0
    {29, {999, 61, 0.3}},           // skill Dancing Edge (64): tl_pc_2_5_s_1_0
    {30, {1004, 62, 0.35}},         // skill Arrow Shower (65): tl_pc_2_5_s_2_0
    {42, {988, 56, 0.35}},          // back step (skill 59): tl_pc_2_backstep
};

void write_rows(ActorSprites& self, std::span<const MotionRowDef> rows) {
    for (const MotionRowDef& def : rows) self.e_sprite.set(def.motion, def.row);
}

void write_pc(ActorSprites& self, int character, bool front_layer) {
    self.e_mask = kPcMaskSprite;
    self.e_layer_id = {0, front_layer ? 1 : 0};
    write_rows(self, pc_motion_rows(character));
}

}  // namespace

std::span<const MotionRowDef> pc_motion_rows(int character) {
    switch (character) {
        case kTypePc0:
            return kPc0Rows;
        case kTypePc1:
            return kPc1Rows;
        case kTypePc2:
            return kPc2Rows;
        default:
            return {};
    }
}

void re_pc_0_entity_sprite_db(ActorSprites& self) {
    write_pc(self, kTypePc0, true);
}
void re_pc_1_entity_sprite_db(ActorSprites& self) {
    write_pc(self, kTypePc1, true);
}
void re_pc_2_entity_sprite_db(ActorSprites& self) {
    write_pc(self, kTypePc2, false);
}

void re_entity_pc_sprite_init(int entity_type, ActorSprites& self, const SpriteLookup& art) {
    switch (entity_type) {
        case kTypePc0:
            re_pc_0_entity_sprite_db(self);
            re_pc_equip_sprite(&self, entity_type, kPc0StartWeaponArt, art);
            break;
        case kTypePc1:
            re_pc_1_entity_sprite_db(self);
            re_pc_equip_sprite(&self, entity_type, kPc1StartWeaponArt, art);
            break;
        case kTypePc2:
            re_pc_2_entity_sprite_db(self);
            break;
        case kTypeDarkDouble:
            re_pc_equip_sprite(&self, entity_type, kPc0StartWeaponArt, art);
            break;
        default:
            break;
    }
}

}  // namespace vm
