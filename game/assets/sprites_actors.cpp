/*
 * Holds the table of body poses, collision masks and attack masks, and derives from it the weapon
 * layers drawn over the character bodies. Layers are built once, on first use, by pairing the
 * weapon art ids in kLayerArt with the body sprites found in kSprites; a name and number index
 * over both sets is built the same way. Registration defines the table's sprites first and then
 * the layers, stopping at the first refusal. Layer numbers are handed out in build order, so the
 * order and content of both tables decide them.
 */
#include "game/assets/sprites_actors.h"

#include <array>
#include <map>
#include <vector>

#include "engine/runtime/runtime.h"
#include "game/assets/sprite_names.h"

namespace vm {

namespace {

// Body poses and collision masks stand on their origin: centred on x, the
// feet at the origin's y, the box covering the whole frame.
constexpr ActorSpriteEntry feet(int number, std::string_view name, int w, int h, int frames) {
    // The box edges are inclusive pixels while the origin's y is the height itself, one row below
    // the last. mask_pc_spr, 72 by 110, gets origin (36, 110) and box 0, 0 to 71, 109. An odd
    // width would round the origin down to the left.
    return {number, name, w, h, w / 2, h, frames, {0, 0, w - 1, h - 1}, ActorMaskKind::rect};
}

// Attack boxes scale their mask by a tenth of the box size, and box sizes are
// half-extents, so both masks are 20 px across and centred.
constexpr ActorSpriteEntry attack_mask(int number, std::string_view name, ActorMaskKind kind) {
    // For example, a box with a half-extent of 50 scales the mask by 5, which makes it 100 px
    // across, 50 on each side of the origin at 10. Changing the 20 px size or the centre origin
    // would make hits disagree with the box sizes.
    return {number, name, 20, 20, 10, 10, 1, {0, 0, 19, 19}, kind};
}

// clang-format off
constexpr ActorSpriteEntry kSprites[] = {
    {kBlankSprite, "all_blank_spr", 1, 1, 0, 0, 1, {0, 0, 0, 0}, ActorMaskKind::rect},
    attack_mask(kAttackMaskSprite, "b_s_attack_spr", ActorMaskKind::rect),
    attack_mask(kAttackMaskRoundSprite, "b_s_attack_r_spr", ActorMaskKind::ellipse),
    feet(22, "mask_pc_spr", 72, 110, 1),
    feet(23, "mask_e_23_spr", 80, 84, 1),
    feet(25, "mask_e_25_spr", 150, 200, 1),
    feet(26, "mask_e_26_spr", 60, 52, 1),
    feet(27, "mask_e_27_spr", 64, 100, 1),
    feet(28, "mask_e_28_spr", 84, 104, 1),
    feet(29, "mask_e_29_spr", 56, 48, 1),
    feet(30, "mask_e_30_spr", 96, 120, 1),
    feet(31, "mask_e_31_spr", 140, 170, 1),
    feet(32, "mask_e_32_spr", 80, 112, 1),
    feet(33, "mask_e_33_spr", 110, 64, 1),
    feet(35, "mask_e_35_spr", 90, 130, 1),
    feet(36, "mask_e_36_spr", 120, 150, 1),
    feet(38, "mask_e_38_spr", 72, 108, 1),
    feet(39, "mask_e_39_spr", 90, 96, 1),
    feet(40, "mask_e_40_spr", 104, 124, 1),
    feet(41, "mask_e_41_spr", 112, 144, 1),
    feet(42, "mask_e_42_spr", 130, 164, 1),
    feet(266, "pc_0_0_spr", 240, 200, 8),
    feet(267, "pc_0_1_spr", 240, 200, 8),
    feet(268, "pc_0_bs_spr", 240, 200, 6),
    feet(269, "pc_0_2_spr", 240, 200, 8),
    feet(270, "pc_0_fall_spr", 240, 200, 3),
    feet(271, "pc_0_3_spr", 240, 200, 4),
    feet(272, "pc_0_rise_spr", 240, 200, 3),
    feet(273, "pc_0_d_spr", 240, 200, 2),
    feet(274, "pc_0_a0_spr", 240, 200, 8),
    feet(275, "pc_0_a1_spr", 240, 200, 8),
    feet(276, "pc_0_a2_spr", 240, 200, 10),
    feet(277, "pc_0_air_spr", 240, 200, 8),
    feet(278, "pc_0_ad_spr", 240, 200, 10),
    feet(279, "pc_0_c1_spr", 240, 200, 12),
    feet(280, "pc_0_c2_spr", 240, 200, 12),
    feet(281, "pc_0_c3_spr", 240, 200, 12),
    feet(282, "pc_0_c4_spr", 240, 200, 12),
    feet(284, "pc_0_c0_spr", 240, 200, 12),
    feet(285, "pc_0_s00_spr", 240, 200, 16),
    feet(286, "pc_0_s01_spr", 240, 200, 16),
    feet(287, "pc_0_s10_spr", 240, 200, 16),
    feet(288, "pc_0_s20_spr", 240, 200, 16),
    feet(289, "pc_0_s21_spr", 240, 200, 16),
    feet(290, "pc_0_s30_spr", 240, 200, 16),
    feet(291, "pc_0_s31_spr", 240, 200, 16),
    feet(292, "pc_0_s40_spr", 240, 200, 16),
    feet(293, "pc_0_s41_spr", 240, 200, 16),
    feet(294, "pc_0_skid_spr", 240, 200, 4),
    feet(295, "pc_0_fs_spr", 240, 200, 3),
    feet(657, "spr_pc_1_0", 240, 200, 8),
    feet(658, "spr_pc_1_1", 240, 200, 8),
    feet(659, "spr_pc_1_2", 240, 200, 12),
    feet(660, "spr_pc_1_fall", 240, 200, 3),
    feet(661, "spr_pc_1_3", 240, 200, 4),
    feet(662, "spr_pc_1_rise", 240, 200, 3),
    feet(663, "spr_pc_1_d", 240, 200, 2),
    feet(664, "spr_pc_1_a0", 240, 200, 8),
    feet(665, "spr_pc_1_c3g", 240, 200, 12),
    feet(666, "spr_pc_1_a2", 240, 200, 10),
    feet(667, "spr_pc_1_air", 240, 200, 8),
    feet(668, "spr_pc_1_ad", 240, 200, 10),
    feet(669, "spr_pc_1_c1", 240, 200, 12),
    feet(670, "spr_pc_1_a1", 240, 200, 8),
    feet(671, "spr_pc_1_c5", 240, 200, 12),
    feet(672, "spr_pc_1_c0", 240, 200, 12),
    feet(673, "spr_pc_1_s00", 240, 200, 16),
    feet(674, "spr_pc_1_s01", 240, 200, 16),
    feet(675, "spr_pc_1_s10", 240, 200, 16),
    feet(676, "spr_pc_1_s11", 240, 200, 16),
    feet(677, "spr_pc_1_s20", 240, 200, 16),
    feet(678, "spr_pc_1_s21", 240, 200, 16),
    feet(679, "spr_pc_1_s30", 240, 200, 16),
    feet(680, "spr_pc_1_s31", 240, 200, 16),
    feet(681, "spr_pc_1_s41", 240, 200, 16),
    feet(682, "spr_pc_1_skid", 240, 200, 10),
    feet(683, "spr_pc_1_fs", 240, 200, 3),
    feet(685, "spr_pc_1_ex", 240, 200, 8),
    feet(986, "spr_pc_2_0", 240, 200, 8),
    feet(987, "spr_pc_2_1", 240, 200, 8),
    feet(988, "spr_pc_2_bs", 240, 200, 6),
    feet(989, "spr_pc_2_2", 240, 200, 8),
    feet(990, "spr_pc_2_fall", 240, 200, 3),
    feet(991, "spr_pc_2_3", 240, 200, 4),
    feet(992, "spr_pc_2_rise", 240, 200, 3),
    feet(993, "spr_pc_2_d", 240, 200, 2),
    feet(994, "spr_pc_2_a0", 240, 200, 8),
    feet(995, "spr_pc_2_a1", 240, 200, 8),
    feet(996, "spr_pc_2_a2", 240, 200, 10),
    feet(997, "spr_pc_2_air", 240, 200, 8),
    feet(998, "spr_pc_2_ad", 240, 200, 10),
    feet(999, "spr_pc_2_s10", 240, 200, 16),
    feet(1000, "spr_pc_2_c0", 240, 200, 12),
    feet(1001, "spr_pc_2_c1", 240, 200, 12),
    feet(1002, "spr_pc_2_c2", 240, 200, 12),
    feet(1003, "spr_pc_2_s00", 240, 200, 16),
    feet(1004, "spr_pc_2_s20", 240, 200, 16),
    feet(1005, "spr_pc_2_skid", 240, 200, 4),
    feet(1006, "spr_pc_2_fs", 240, 200, 3),
    feet(1011, "spr_e_a1_0_idle", 200, 134, 10),
    feet(1012, "spr_e_a1_0_rise", 200, 134, 2),
    feet(1014, "spr_e_a1_0_hurt", 200, 134, 2),
    feet(1015, "spr_e_a1_0_fall", 200, 134, 2),
    feet(1017, "spr_e_a1_2_rise", 160, 160, 2),
    feet(1018, "spr_e_a1_2_fall", 160, 160, 2),
    feet(1019, "spr_e_a1_2_jump", 160, 160, 4),
    feet(1020, "spr_e_a1_2_hurt", 160, 160, 2),
    feet(1021, "spr_e_a1_2_walk", 160, 160, 8),
    feet(1022, "spr_e_a1_2_idle", 160, 160, 6),
    feet(1023, "spr_e_a1_2_attack", 160, 160, 12),
    feet(1024, "spr_e_a1_3_fall", 160, 160, 2),
    feet(1025, "spr_e_a1_3_idle", 160, 160, 6),
    feet(1027, "spr_e_a1_3_attack", 160, 160, 12),
    feet(1028, "spr_e_a1_3_walk", 160, 160, 8),
    feet(1029, "spr_e_a1_3_rise", 160, 160, 2),
    feet(1030, "spr_e_a1_3_jump", 160, 160, 4),
    feet(1031, "spr_e_a1_3_hurt", 160, 160, 2),
    feet(1033, "spr_e_a1_4_attack2", 160, 160, 12),
    feet(1034, "spr_e_a1_4_jump", 160, 160, 4),
    feet(1035, "spr_e_a1_4_rise", 160, 160, 2),
    feet(1036, "spr_e_a1_4_fall", 160, 160, 2),
    feet(1037, "spr_e_a1_4_walk", 160, 160, 8),
    feet(1038, "spr_e_a1_4_hurt", 160, 160, 2),
    feet(1039, "spr_e_a1_4_attack", 160, 160, 12),
    feet(1040, "spr_e_a1_4_idle", 160, 160, 6),
    feet(1041, "spr_e_a1_5_idle", 210, 166, 6),
    feet(1042, "spr_e_a1_5_walk", 210, 166, 8),
    feet(1043, "spr_e_a1_5_rise", 210, 166, 2),
    feet(1044, "spr_e_a1_5_fall", 210, 166, 2),
    feet(1045, "spr_e_a1_5_jump", 210, 166, 4),
    feet(1046, "spr_e_a1_5_hurt", 210, 166, 2),
    feet(1047, "spr_e_a1_5_attack", 210, 166, 12),
    feet(1048, "spr_e_a1_6_idle", 140, 76, 6),
    feet(1049, "spr_e_a1_6_hurt", 140, 76, 2),
    feet(1050, "spr_e_a1_6_rise", 140, 76, 2),
    feet(1051, "spr_e_a1_6_walk", 140, 76, 8),
    feet(1052, "spr_e_a1_6_fall", 140, 76, 2),
    feet(1058, "spr_e_a1_7_attack", 300, 240, 12),
    feet(1059, "spr_e_a1_7_hurt", 300, 240, 2),
    feet(1060, "spr_e_a1_7_rise", 300, 240, 2),
    feet(1061, "spr_e_a1_7_fall", 300, 240, 2),
    feet(1062, "spr_e_a1_7_jump", 300, 240, 4),
    feet(1063, "spr_e_a1_7_walk", 300, 240, 8),
    feet(1064, "spr_e_a1_7_idle", 300, 240, 6),
    feet(1068, "spr_e_a1_8_special", 160, 160, 16),
    feet(1069, "spr_e_a1_8_jump", 160, 160, 4),
    feet(1070, "spr_e_a1_8_fall", 160, 160, 2),
    feet(1071, "spr_e_a1_8_rise", 160, 160, 2),
    feet(1073, "spr_e_a1_8_walk", 160, 160, 8),
    feet(1074, "spr_e_a1_8_attack", 160, 160, 12),
    feet(1075, "spr_e_a1_8_hurt", 160, 160, 2),
    feet(1076, "spr_e_a1_8_idle", 160, 160, 6),
    feet(1077, "spr_e_a2_0_rise", 160, 160, 2),
    feet(1078, "spr_e_a2_0_jump", 160, 160, 4),
    feet(1079, "spr_e_a2_0_fall", 160, 160, 2),
    feet(1080, "spr_e_a2_0_hurt", 160, 160, 2),
    feet(1081, "spr_e_a2_0_attack", 160, 160, 12),
    feet(1082, "spr_e_a2_0_walk", 160, 160, 8),
    feet(1084, "spr_e_a2_0_idle", 160, 160, 6),
    feet(1085, "spr_e_a2_1_jump", 210, 166, 4),
    feet(1086, "spr_e_a2_1_rise", 210, 166, 2),
    feet(1087, "spr_e_a2_1_fall", 210, 166, 2),
    feet(1088, "spr_e_a2_1_walk", 210, 166, 8),
    feet(1089, "spr_e_a2_1_attack", 210, 166, 12),
    feet(1090, "spr_e_a2_1_hurt", 210, 166, 2),
    feet(1091, "spr_e_a2_1_idle", 210, 166, 6),
    feet(1092, "spr_e_a2_2_rise", 210, 166, 2),
    feet(1093, "spr_e_a2_2_jump", 210, 166, 4),
    feet(1094, "spr_e_a2_2_fall", 210, 166, 2),
    feet(1095, "spr_e_a2_2_hurt", 210, 166, 2),
    feet(1096, "spr_e_a2_2_attack", 210, 166, 12),
    feet(1097, "spr_e_a2_2_walk", 210, 166, 8),
    feet(1099, "spr_e_a2_2_idle", 210, 166, 6),
    feet(1100, "spr_e_a2_3_rise", 140, 76, 2),
    feet(1101, "spr_e_a2_3_fall", 140, 76, 2),
    feet(1102, "spr_e_a2_3_walk", 140, 76, 8),
    feet(1103, "spr_e_a2_3_hurt", 140, 76, 2),
    feet(1104, "spr_e_a2_3_idle", 140, 76, 6),
    feet(1105, "spr_e_a2_4_hurt", 240, 192, 2),
    feet(1106, "spr_e_a2_4_walk", 240, 192, 8),
    feet(1107, "spr_e_a2_4_idle", 240, 192, 6),
    feet(1108, "spr_e_a2_4_attack", 240, 192, 12),
    feet(1109, "spr_e_a2_5_walk", 140, 76, 8),
    feet(1110, "spr_e_a2_5_idle", 140, 76, 6),
    feet(1111, "spr_e_a2_5_hurt", 140, 76, 2),
    feet(1113, "spr_e_a2_6_jump", 210, 166, 4),
    feet(1114, "spr_e_a2_6_rise", 210, 166, 2),
    feet(1115, "spr_e_a2_6_fall", 210, 166, 2),
    feet(1116, "spr_e_a2_6_hurt", 210, 166, 2),
    feet(1117, "spr_e_a2_6_walk", 210, 166, 8),
    feet(1118, "spr_e_a2_6_attack", 210, 166, 12),
    feet(1119, "spr_e_a2_6_idle", 210, 166, 6),
    feet(1120, "spr_e_a2_7_attack", 350, 272, 29),
    feet(1122, "spr_e_a2_7_idle", 350, 272, 6),
    feet(1123, "spr_e_a2_7_walk", 350, 272, 8),
    feet(1124, "spr_e_a2_7_special", 350, 272, 16),
    feet(1126, "spr_e_a2_8_fall", 160, 160, 2),
    feet(1127, "spr_e_a2_8_idle", 160, 160, 6),
    feet(1128, "spr_e_a2_8_attack", 160, 160, 12),
    feet(1129, "spr_e_a2_8_walk", 160, 160, 8),
    feet(1130, "spr_e_a2_8_rise", 160, 160, 2),
    feet(1131, "spr_e_a2_8_jump", 160, 160, 4),
    feet(1132, "spr_e_a2_8_hurt", 160, 160, 2),
    feet(1133, "spr_e_a3_0_idle", 200, 134, 6),
    feet(1134, "spr_e_a3_0_hurt", 200, 134, 2),
    feet(1135, "spr_e_a3_0_attack", 200, 134, 12),
    feet(1137, "spr_e_a3_0_rise", 200, 134, 2),
    feet(1138, "spr_e_a3_0_fall", 200, 134, 2),
    feet(1139, "spr_e_a3_0_jump", 200, 134, 4),
    feet(1140, "spr_e_a3_1_idle", 140, 76, 6),
    feet(1141, "spr_e_a3_1_hurt", 140, 76, 2),
    feet(1142, "spr_e_a3_1_walk", 140, 76, 8),
    feet(1143, "spr_e_a3_1_fall", 140, 76, 2),
    feet(1144, "spr_e_a3_1_rise", 140, 76, 2),
    feet(1145, "spr_e_a3_2_idle", 200, 134, 6),
    feet(1146, "spr_e_a3_2_walk", 200, 134, 8),
    feet(1147, "spr_e_a3_2_attack", 200, 134, 19),
    feet(1148, "spr_e_a3_3_idle", 200, 134, 6),
    feet(1149, "spr_e_a3_3_walk", 200, 134, 10),
    feet(1150, "spr_e_a3_3_hurt", 200, 134, 2),
    feet(1151, "spr_e_a3_4_idle", 200, 178, 6),
    feet(1152, "spr_e_a3_4_attack", 200, 178, 12),
    feet(1153, "spr_e_a3_4_walk", 200, 178, 8),
    feet(1154, "spr_e_a3_4_rise", 200, 178, 2),
    feet(1155, "spr_e_a3_4_jump", 200, 178, 4),
    feet(1156, "spr_e_a3_4_fall", 200, 178, 2),
    feet(1157, "spr_e_a3_4_hurt", 200, 178, 2),
    feet(1160, "spr_e_a3_5_hurt", 274, 102, 2),
    feet(1161, "spr_e_a3_5_idle", 274, 102, 6),
    feet(1162, "spr_e_a3_6_jump", 300, 240, 4),
    feet(1163, "spr_e_a3_6_rise", 300, 240, 2),
    feet(1164, "spr_e_a3_6_fall", 300, 240, 2),
    feet(1165, "spr_e_a3_6_walk", 300, 240, 8),
    feet(1166, "spr_e_a3_6_attack", 300, 240, 12),
    feet(1167, "spr_e_a3_6_idle", 300, 240, 6),
    feet(1168, "mask_e_a3_6_spr", 120, 150, 1),
    feet(1169, "spr_e_a3_7_idle", 224, 208, 6),
    feet(1171, "spr_e_a4_0_idle", 180, 172, 6),
    feet(1172, "spr_e_a4_0_walk", 180, 172, 8),
    feet(1173, "spr_e_a4_0_fall", 180, 172, 2),
    feet(1174, "spr_e_a4_0_jump", 180, 172, 4),
    feet(1175, "spr_e_a4_0_rise", 180, 172, 2),
    feet(1176, "spr_e_a4_0_hurt", 180, 172, 2),
    feet(1177, "spr_e_a4_0_attack", 180, 172, 12),
    feet(1178, "spr_e_a4_1_idle", 180, 172, 6),
    feet(1179, "spr_e_a4_1_walk", 180, 172, 8),
    feet(1180, "spr_e_a4_1_rise", 180, 172, 2),
    feet(1181, "spr_e_a4_1_fall", 180, 172, 2),
    feet(1182, "spr_e_a4_1_attack", 180, 172, 12),
    feet(1183, "spr_e_a4_1_jump", 180, 172, 4),
    feet(1184, "spr_e_a4_1_hurt", 180, 172, 2),
    feet(1186, "spr_e_a4_2_walk", 224, 152, 8),
    feet(1187, "spr_e_a4_2_idle", 224, 152, 9),
    feet(1189, "spr_e_a4_3_idle", 260, 198, 6),
    feet(1190, "spr_e_a4_3_hurt", 260, 198, 2),
    feet(1191, "spr_e_a4_3_attack", 260, 198, 14),
    feet(1192, "spr_e_a4_4_idle", 150, 82, 6),
    feet(1193, "spr_e_a4_4_walk", 150, 82, 8),
    feet(1194, "spr_e_a4_4_hurt", 150, 82, 2),
    feet(1195, "spr_e_a4_5_idle", 280, 230, 6),
    feet(1196, "spr_e_a4_5_walk", 280, 230, 8),
    feet(1197, "spr_e_a4_5_attack", 280, 230, 12),
    feet(1198, "spr_e_a4_6_idle", 324, 262, 6),
    feet(1199, "spr_e_a4_6_walk", 324, 262, 8),
    feet(1200, "spr_e_a4_6_rise", 324, 262, 2),
    feet(1201, "spr_e_a4_6_jump", 324, 262, 4),
    feet(1202, "spr_e_a4_6_attack", 324, 262, 24),
    feet(1203, "spr_e_a4_7_idle", 374, 320, 6),
    feet(1204, "spr_e_a4_7_attack", 374, 320, 12),
    feet(1205, "spr_e_a4_7_walk", 374, 320, 8),
    feet(1206, "spr_npc_1052_idle", 224, 208, 6),
    feet(1208, "spr_npc_1050_idle", 160, 160, 6),
    feet(1209, "spr_npc_1050_walk", 160, 160, 8),
    feet(1210, "spr_npc_1050_fall", 160, 160, 2),
    feet(1211, "spr_npc_1050_jump", 160, 160, 4),
    feet(1212, "spr_npc_1050_rise", 160, 160, 2),
    feet(1213, "spr_npc_1050_hurt", 160, 160, 2),
    feet(1214, "spr_npc_1050_attack", 160, 160, 12),
    feet(1215, "spr_npc_1051_idle", 160, 160, 6),
    feet(1216, "spr_npc_1051_walk", 160, 160, 8),
    feet(1217, "spr_npc_1051_fall", 160, 160, 2),
    feet(1218, "spr_npc_1051_jump", 160, 160, 4),
    feet(1219, "spr_npc_1051_rise", 160, 160, 2),
    feet(1220, "spr_npc_1051_hurt", 160, 160, 2),
    feet(1221, "spr_npc_1051_attack", 160, 160, 12),
    feet(1222, "spr_crate", 64, 64, 1),
    feet(1223, "spr_treasure_box", 80, 64, 1),
};
// clang-format on

// Every weapon art id of a character, and which body sprites (motion codes)
// it has a front layer for; no weapon art has a back layer.
struct LayerArt {
    // Goes into the layer's name and, through weapon_layer_name, picks its prefix: up to 999 gives
    // "pc", above that "npc".
    int entity_type;
    // The two characters' body names are built differently, so the place of the motion code is
    // given per row.
    int code_field;
    // Both ends of the body range are included. Numbers in it that kSprites lacks are skipped, so
    // adding a sprite at such a number also adds a layer for each art id of the row.
    int first_body;
    int last_body;
    // Both ends are included here too; a row whose first and last are equal covers a single art
    // id.
    int first_art;
    int last_art;
};
// With the bodies listed above, the rows give 12 x 29 = 348, 1 x 29 = 29 and 12 x 28 = 336 layers,
// 713 in all: 283 and 684 are the gaps in the body ranges. The second row reuses the first one's
// bodies under another entity type, so its names start with "spr_npc_1040_". New rows or art ids
// shift the numbers of every layer built after them.
constexpr LayerArt kLayerArt[] = {
    {0, kPc0MotionCodeField, 266, 295, 10000, 10011},
    {1040, kPc0MotionCodeField, 266, 295, 10000, 10000},  // the double's dark sword
    {1, kPc1MotionCodeField, 657, 685, 10100, 10111},
};
// The two idle layers that the menu previews start from keep their numbers;
// every other layer follows the named sprites.
constexpr int kFirstWeaponLayerNumber = kActorArtFirstNamed + 20;

// Walks the rows, then the art ids, then the bodies, and gives each pair that exists one front
// layer. Two layers take fixed numbers and the rest count up from kFirstWeaponLayerNumber without
// gaps. Code that needs some other layer should look it up by name, since its number changes with
// the tables.
std::vector<WeaponLayerEntry> build_weapon_layers() {
    std::vector<WeaponLayerEntry> out;
    int next = kFirstWeaponLayerNumber;
    for (const LayerArt& a : kLayerArt) {
        for (int art = a.first_art; art <= a.last_art; ++art) {
            for (int body = a.first_body; body <= a.last_body; ++body) {
                const ActorSpriteEntry* e = find_actor_sprite(body);
                // A gap in the body range uses up no number: after body 282 the next layer belongs
                // to 284 and takes the very next number.
                if (e == nullptr) continue;
                // Body 268, "pc_0_bs_spr", has the code "bs", so with art 10000 the layer is
                // "spr_pc_0_bs_w_10000_1". Two bodies of one row with the same code would produce
                // the same layer name, so codes have to differ within a row.
                std::string name =
                    weapon_layer_name(a.entity_type, motion_code(e->name, a.code_field),
                                      weapon_art_class(art), art, kLayerFront);
                int number = next;
                // The entity type is tested as well because the 1040 row pairs the same art 10000
                // with the same body 266, and must not take the fixed number a second time. The
                // counter stands still for the two fixed layers. So body 267 with art 10000 gets
                // the first running number, and art 10001 starts at that number plus 28, since
                // only 28 of the 29 bodies before it used one.
                if (a.entity_type == 0 && art == kPc0StartWeaponArt && body == 266)
                    number = kPc0DefaultFrontLayer;
                else if (a.entity_type == 1 && art == kPc1StartWeaponArt && body == 657)
                    number = kPc1DefaultFrontLayer;
                else
                    ++next;
                // The body number is kept so that registration can copy the frame count and mask
                // kind from the body.
                out.push_back({number, std::move(name), body});
            }
        }
    }
    return out;
}

// The list is built on the first call and never changes afterwards. The index keeps views of the
// names in it, so it has to stay in place and unmodified for the rest of the program.
const std::vector<WeaponLayerEntry>& weapon_layers() {
    static const std::vector<WeaponLayerEntry> layers = build_weapon_layers();
    return layers;
}

// Both directions cover body sprites and weapon layers together.
struct Index {
    // The values are views, not copies: they point at the literals in kSprites or at the names
    // held by weapon_layers().
    std::map<int, std::string_view> by_number;
    // The transparent comparator lets find take a string_view without building a std::string for
    // each lookup.
    std::map<std::string, int, std::less<>> by_name;
};

// Translates a table row into the engine's form. Registration uses it directly for the named
// sprites and as the starting point for weapon layers.
eng::SpriteInfo to_info(const ActorSpriteEntry& e) {
    eng::SpriteInfo info;
    info.number = e.number;
    info.name = std::string(e.name);
    info.width = e.width;
    info.height = e.height;
    info.xorigin = e.xorig;
    info.yorigin = e.yorig;
    info.frames = e.frames;
    info.bbox = {e.bbox.left, e.bbox.top, e.bbox.right, e.bbox.bottom};
    // Whatever is not an ellipse becomes a rectangle, so a new ActorMaskKind needs its own case
    // here or it would silently collide as a box.
    info.mask = e.mask == ActorMaskKind::ellipse ? eng::MaskKind::ellipse : eng::MaskKind::rect;
    return info;
}

// Built once, on the first lookup, and read-only from then on. Building it calls weapon_layers(),
// which therefore finishes first and, as statics are destroyed in reverse order, outlives the
// views held here.
const Index& index() {
    static const Index idx = [] {
        Index i;
        for (const ActorSpriteEntry& e : kSprites) {
            // emplace keeps the entry already present, so if a number or name occurred twice the
            // first one would win without any notice. Named sprites go in before layers and so
            // take precedence over them.
            i.by_number.emplace(e.number, e.name);
            i.by_name.emplace(std::string(e.name), e.number);
        }
        for (const WeaponLayerEntry& l : weapon_layers()) {
            i.by_number.emplace(l.number, l.name);
            i.by_name.emplace(l.name, l.number);
        }
        return i;
    }();
    return idx;
}

}  // namespace

std::span<const ActorSpriteEntry> actor_sprites() {
    return kSprites;
}
// The first call builds the list; the span stays valid because the list is static and never
// resized.
std::span<const WeaponLayerEntry> weapon_layer_sprites() {
    return weapon_layers();
}

// Searches only the named table, so a weapon layer's number gives null even though ActorArtLookup
// knows it. The pointer refers to static data and stays valid. build_weapon_layers relies on the
// null result to skip gaps.
const ActorSpriteEntry* find_actor_sprite(int number) {
    for (const ActorSpriteEntry& e : kSprites)
        if (e.number == number) return &e;
    return nullptr;
}

// Compares the whole name, case included, and like the search by number it does not see weapon
// layers.
const ActorSpriteEntry* find_actor_sprite(std::string_view name) {
    for (const ActorSpriteEntry& e : kSprites)
        if (e.name == name) return &e;
    return nullptr;
}

// Unknown numbers give an empty view. The view refers to static storage, so callers may keep it.
std::string_view ActorArtLookup::sprite_name(int number) const {
    const auto& m = index().by_number;
    const auto it = m.find(number);
    return it == m.end() ? std::string_view{} : it->second;
}

// Returns -1 for a name that is neither a named sprite nor a weapon layer. Equipment code can thus
// build a layer name and learn from the result whether that art exists for the pose.
int ActorArtLookup::find_sprite(std::string_view name) const {
    const auto& m = index().by_name;
    const auto it = m.find(name);
    return it == m.end() ? -1 : it->second;
}

// Returns 1 when everything was defined and 0 at the first refusal; it is a flag, not a count.
// Sprites defined before the refusal stay in the catalogue, so a failed call cannot simply be
// repeated on the same one.
int register_actor_sprites(eng::Assets& into) {
    for (const ActorSpriteEntry& e : kSprites)
        if (!into.define_sprite(to_info(e))) return 0;
    for (const WeaponLayerEntry& l : weapon_layers()) {
        // build_weapon_layers records only bodies it found in kSprites, so this search normally
        // succeeds; the check guards the dereference below.
        const ActorSpriteEntry* body = find_actor_sprite(l.body_sprite);
        if (body == nullptr) return 0;
        // Starting from the body's info gives the layer the same number of frames as its pose, so
        // one frame index fits both: the layers of "pc_0_bs_spr" have 6 frames, like the body.
        // Number, name, size, origin and box are then replaced, while the mask kind stays the
        // body's.
        eng::SpriteInfo info = to_info(*body);
        info.number = l.number;
        info.name = l.name;
        // All layers share the one blade size and origin, whatever the pose or the art id.
        info.width = kLayerBlade.width;
        info.height = kLayerBlade.height;
        info.xorigin = kLayerBlade.xorig;
        info.yorigin = kLayerBlade.yorig;
        // The body's box would not fit the blade's size, so it is set again to the whole frame,
        // with inclusive edges.
        info.bbox = {0, 0, kLayerBlade.width - 1, kLayerBlade.height - 1};
        if (!into.define_sprite(std::move(info))) return 0;
    }
    return 1;
}

// Registers into the asset store of the runtime that eng::rt() returns, so that runtime has to
// exist before the call. The result means the same as above.
int register_actor_sprites() {
    return register_actor_sprites(eng::rt().assets);
}

}  // namespace vm
