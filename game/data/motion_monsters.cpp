/*
 * Writes the motion rows and mask of monsters and other non-player types from constant tables, one
 * table per act and one for the rest. Each public initialiser looks the type up in its own table
 * and does nothing when it is absent, so they can all be called in turn for any type. For a match,
 * write_type applies the column cells, then the shared ability rows where the type has them, then
 * the type's extra rows. That order matters, because the ability rows read the attack row and the
 * extras override both.
 */
#include "game/data/motion_monsters.h"

#include <array>
#include <span>

#include "game/data/motion_pc.h"

namespace vm {

namespace {

// A cell of the type tables; an unwritten cell keeps the row's default.
struct Cell {
    MotionRow row;
    bool written = false;
};
// Marks the cell as written, which a plain default Cell is not; write_type skips cells without the
// mark.
constexpr Cell w(int sprite, int timeline, eng::Real speed) {
    return {{sprite, timeline, speed}, true};
}
// Stands for a column the type leaves out. Type 1003 has it under run, so its run row stays as it
// was before the table was applied.
constexpr Cell kDot{};
// Used as the sprite of rows that bring only a timeline and a speed, such as row 54 of type 1007
// with timeline 75.
constexpr int kKept = kSpriteKeep;
constexpr int kNo = kNoTimeline;

// An unused entry keeps motion -1, which must not reach the motion table; the cell's unset written
// mark is what stops it.
struct ExtraRow {
    int motion = -1;
    Cell cell;
};

// The motions every type table has a column for, in column order.
constexpr std::array<int, 8> kColumns = {motion::kIdle,      motion::kWalk,   motion::kRun,
                                         motion::kJumpStart, motion::kRising, motion::kFalling,
                                         motion::kHurt,      motion::kAttack1};

// The cells in rows are matched to kColumns by position alone, so a new or moved column has to be
// changed in kColumns and in each type's row together.
struct MonsterSprites {
    int type = 0;
    int mask = kSpriteBlank;
    std::array<Cell, kColumns.size()> rows{};
    // Rows beyond the columns (a second attack, a special, an own summon or
    // heal); written after the ability rows, so they override them.
    std::array<ExtraRow, 3> extra{};
};

// clang-format off
// Columns: 0 idle, 1 walk, 2 run, 3 jump start / 5 rising, 6 falling, 7 hurt, 20 attack.
constexpr MonsterSprites kAct1Types[] = {
    {1000, 23,  {w(1011, kNo, 0.1),  w(1011, kNo, 0.35), kDot,               kDot,
                 w(1012, kNo, 0),    w(1015, kNo, 0),    w(1014, 0, 0.1),    w(1011, 74, 0.35)}},
    {1002, 27,  {w(1022, kNo, 0),    w(1021, kNo, 0.1),  w(1021, kNo, 0.25), w(1019, 102, 0.35),
                 w(1017, kNo, 0),    w(1018, kNo, 0),    w(1020, 0, 0.1),    w(1023, 103, 0.35)}},
    {1003, 27,  {w(1025, kNo, 0),    w(1028, kNo, 0.1),  kDot,               w(1030, 102, 0.35),
                 w(1029, kNo, 0),    w(1024, kNo, 0),    w(1031, 0, 0.1),    w(1027, 104, 0.35)}},
    {1004, 27,  {w(1040, kNo, 0),    w(1037, kNo, 0.1),  w(1037, kNo, 0.25), w(1034, 102, 0.35),
                 w(1035, kNo, 0),    w(1036, kNo, 0),    w(1038, 0, 0.1),    w(1039, 76, 0.35)},
                {{{21, w(1033, kNo, 0.35)}}}},
    {1005, 28,  {w(1041, kNo, 0),    w(1042, kNo, 0.3),  w(1042, kNo, 0.3),  w(1045, 102, 0.25),
                 w(1043, kNo, 0),    w(1044, kNo, 0),    w(1046, 0, 0.1),    w(1047, 105, 0.35)}},
    {1006, 29,  {w(1048, kNo, 0),    w(1051, 107, 0.3),  w(1051, 107, 0.3),  w(1051, 107, 0.5),
                 w(1050, kNo, 0.5),  w(1052, kNo, 0.5),  w(1049, kNo, 0.1),  w(1051, 102, 0.3)}},
    {1007, 36,  {w(1064, kNo, 0),    w(1063, kNo, 0.1),  w(1063, kNo, 0.2),  w(1062, 102, 0.25),
                 w(1060, kNo, 0),    w(1061, kNo, 0),    w(1059, 73, 0.1),   w(1058, 72, 0.35)},
                {{{54, w(kKept, 75, 0.35)}}}},
    {1008, 27,  {w(1076, kNo, 0),    w(1073, kNo, 0.1),  w(1073, kNo, 0.2),  w(1069, 102, 0.25),
                 w(1071, kNo, 0),    w(1070, kNo, 0),    w(1075, 73, 0.1),   w(1074, 71, 0.25)},
                {{{22, w(1068, 70, 0.35)}}}},
};

// Type 1016 shows the override at work: the ability rows give motion 54 timeline 114, and its
// extra row then sets 83. Type 1017 has no such extra and keeps 114.
constexpr MonsterSprites kAct2Types[] = {
    {1010, 27,  {w(1084, kNo, 0),    w(1082, kNo, 0.1),  w(1082, kNo, 0.25), w(1078, 102, 0.35),
                 w(1077, kNo, 0),    w(1079, kNo, 0),    w(1080, 0, 0.1),    w(1081, 78, 0.35)}},
    {1011, 28,  {w(1091, kNo, 0),    w(1088, kNo, 0.3),  w(1088, kNo, 0.3),  w(1085, 102, 0.25),
                 w(1086, kNo, 0),    w(1087, kNo, 0),    w(1090, 0, 0.1),    w(1089, 105, 0.35)}},
    {1012, 28,  {w(1099, kNo, 0),    w(1097, kNo, 0.3),  w(1097, kNo, 0.3),  w(1093, 102, 0.25),
                 w(1092, kNo, 0),    w(1094, kNo, 0),    w(1095, 0, 0.1),    w(1096, 82, 0.35)}},
    {1013, 29,  {w(1104, kNo, 0),    w(1102, 107, 0.3),  w(1102, 107, 0.3),  w(1102, 107, 0.5),
                 w(1100, kNo, 0.5),  w(1101, kNo, 0.5),  w(1103, kNo, 0.1),  w(1102, 102, 0.3)}},
    {1014, 30,  {w(1107, kNo, 0),    w(1106, kNo, 0.3),  w(1106, kNo, 0.3),  w(1107, kNo, 0.5),
                 w(1107, kNo, 0.5),  w(1107, kNo, 0.5),  w(1105, kNo, 0.1),  w(1108, 77, 0.3)}},
    {1015, 29,  {w(1110, kNo, 0),    w(1109, kNo, 0.3),  w(1109, kNo, 0.3),  w(1109, kNo, 0.3),
                 w(1109, kNo, 0.3),  w(1109, kNo, 0.3),  w(1111, 0, 0),      w(1109, 106, 0.3)}},
    {1016, 28,  {w(1119, kNo, 0),    w(1117, kNo, 0.3),  w(1117, kNo, 0.3),  w(1113, 102, 0.25),
                 w(1114, kNo, 0),    w(1115, kNo, 0),    w(1116, 0, 0.1),    w(1118, 81, 0.35)},
                {{{54, w(kKept, 83, 0.35)}}}},
    {1017, 31,  {w(1122, kNo, 0),    w(1123, kNo, 0.3),  w(1123, kNo, 0.3),  w(1122, kNo, 0.5),
                 w(1122, kNo, 0.5),  w(1122, kNo, 0.5),  w(1122, kNo, 0.1),  w(1120, 79, 0.1)},
                {{{22, w(1124, 80, 0.35)}}}},
    {1018, 27,  {w(1127, kNo, 0),    w(1129, kNo, 0.1),  kDot,               w(1131, 102, 0.35),
                 w(1130, kNo, 0),    w(1126, kNo, 0),    w(1132, 0, 0.1),    w(1128, 104, 0.35)}},
};

// Type 1027 leaves the attack column unwritten, so the heal row copies whatever sprite the attack
// row held before. Its extra row 52 then replaces the shared heal timeline 111 with 90.
constexpr MonsterSprites kAct3Types[] = {
    {1020, 23,  {w(1133, kNo, 0.1),  w(1133, kNo, 0.35), w(1133, kNo, 0.25), w(1139, 102, 0.35),
                 w(1137, kNo, 0),    w(1138, kNo, 0),    w(1134, 0, 0.1),    w(1135, 103, 0.35)}},
    {1021, 29,  {w(1140, kNo, 0),    w(1142, 107, 0.3),  w(1142, 107, 0.3),  w(1142, 107, 0.5),
                 w(1144, kNo, 0.5),  w(1143, kNo, 0.5),  w(1141, kNo, 0.1),  w(1142, 102, 0.3)}},
    {1022, 23,  {w(1145, kNo, 0.1),  w(1146, kNo, 0.15), w(1146, kNo, 0.25), w(1145, kNo, 0),
                 w(1145, kNo, 0),    w(1145, kNo, 0),    w(1145, 88, 0),     w(1147, 84, 0.25)}},
    {1023, 23,  {w(1148, kNo, 0),    w(1149, kNo, 0.3),  w(1149, kNo, 0.3),  w(1148, kNo, 0),
                 w(1148, kNo, 0),    w(1148, kNo, 0),    w(1150, 0, 0),      w(1149, 92, 0.3)}},
    {1024, 32,  {w(1151, kNo, 0),    w(1153, kNo, 0.1),  w(1153, kNo, 0.25), w(1155, 102, 0.35),
                 w(1154, kNo, 0),    w(1156, kNo, 0),    w(1157, 0, 0.1),    w(1152, 86, 0.35)}},
    {1025, 33,  {w(1161, kNo, 0),    w(1161, 108, 0.3),  w(1161, 108, 0.3),  w(1161, 108, 0.3),
                 w(1161, 108, 0.3),  w(1161, 108, 0.3),  w(1160, 0, 0),      w(1161, 108, 0.3)}},
    {1026, 1168,{w(1167, kNo, 0),    w(1165, kNo, 0.1),  w(1165, kNo, 0.25), w(1162, 102, 0.35),
                 w(1163, kNo, 0),    w(1164, kNo, 0),    w(1165, 88, 0.1),   w(1166, 87, 0.1)},
                {{{54, w(kKept, 89, 0.35)}}}},
    {1027, 35,  {w(1169, kNo, 0.5),  w(1169, kNo, 0.5),  w(1169, kNo, 0.5),  w(1169, kNo, 0.5),
                 w(1169, kNo, 0.5),  w(1169, kNo, 0.5),  w(1169, kNo, 0.5),  kDot},
                {{{22, w(kKept, 91, 0.5)}, {52, w(kKept, 90, 0.35)}, {54, w(kKept, 89, 0.35)}}}},
};

// Type 1036 replaces the act's summon timeline 116 with 101, while 1037 adds only a motion 22 and
// keeps 116.
constexpr MonsterSprites kAct4Types[] = {
    {1030, 38,  {w(1171, kNo, 0.1),  w(1172, kNo, 0.25), w(1172, kNo, 0.35), w(1174, 102, 0.35),
                 w(1175, kNo, 0),    w(1173, kNo, 0),    w(1176, 0, 0.1),    w(1177, 93, 0.35)}},
    {1031, 38,  {w(1178, kNo, 0.1),  w(1179, kNo, 0.25), w(1179, kNo, 0.35), w(1183, 102, 0.35),
                 w(1180, kNo, 0),    w(1181, kNo, 0),    w(1184, 0, 0.1),    w(1182, 94, 0.35)}},
    {1032, 39,  {w(1187, 95, 0.35),  w(1186, kNo, 0.25), w(1186, kNo, 0.35), w(1186, 102, 0.35),
                 w(1186, kNo, 0),    w(1186, kNo, 0),    w(1186, 0, 0.1),    w(1187, 95, 0.35)}},
    {1033, 40,  {w(1189, kNo, 0.1),  w(1189, kNo, 0.25), w(1189, kNo, 0.35), w(1189, 102, 0.35),
                 w(1189, kNo, 0),    w(1189, kNo, 0),    w(1190, 0, 0.1),    w(1191, 96, 0.35)}},
    {1034, 26,  {w(1192, kNo, 0),    w(1193, kNo, 0.3),  w(1193, kNo, 0.3),  w(1192, 102, 0),
                 w(1192, kNo, 0),    w(1192, kNo, 0),    w(1194, 0, 0),      w(1193, 106, 0.3)}},
    {1035, 41,  {w(1195, kNo, 0.1),  w(1196, kNo, 0.25), w(1196, kNo, 0.35), w(1195, 102, 0.35),
                 w(1195, kNo, 0),    w(1195, kNo, 0),    w(1195, 0, 0.1),    w(1197, 97, 0.35)}},
    {1036, 42,  {w(1198, kNo, 0.2),  w(1199, kNo, 0.25), w(1199, kNo, 0.35), w(1201, 102, 0.35),
                 w(1200, kNo, 0),    w(1201, kNo, 0),    w(1198, 73, 0.1),   w(1202, 98, 0.35)},
                {{{54, w(kKept, 101, 0.35)}}}},
    {1037, 25,  {w(1203, kNo, 0.2),  w(1205, kNo, 0.25), w(1205, kNo, 0.35), w(1203, 102, 0.35),
                 w(1203, kNo, 0),    w(1203, kNo, 0),    w(1203, 73, 0.1),   w(1204, 99, 0.35)},
                {{{22, w(1204, 100, 0.35)}}}},
};

// The crate 1001 is not here: it keeps the defaults every table starts from.
constexpr MonsterSprites kEtcTypes[] = {
    {100, 1223, {w(1223, kNo, 0),    w(1223, kNo, 0),    w(1223, kNo, 0),    w(1223, kNo, 0),
                 w(1223, kNo, 0),    w(1223, kNo, 0),    w(1223, kNo, 0),    kDot}},
    {1050, 27,  {w(1208, kNo, 0),    w(1209, kNo, 0.1),  w(1209, kNo, 0.25), w(1211, 102, 0.35),
                 w(1212, kNo, 0),    w(1210, kNo, 0),    w(1213, 0, 0.1),    w(1214, 103, 0.35)}},
    {1051, 27,  {w(1215, kNo, 0),    w(1216, kNo, 0.1),  kDot,               w(1218, 102, 0.35),
                 w(1219, kNo, 0),    w(1217, kNo, 0),    w(1220, 0, 0.1),    w(1221, 104, 0.35)}},
    {1052, 35,  {w(1206, kNo, 0.5),  w(1206, kNo, 0.5),  w(1206, kNo, 0.5),  w(1206, kNo, 0.5),
                 w(1206, kNo, 0.5),  w(1206, kNo, 0.5),  w(1206, kNo, 0.5),  kDot}},
};

// clang-format on

// Champion abilities and the summon: 50 Chase, 51 Iron Wall, 52 Recovery,
// 53 Monster Summon, 54 the act's boss summon.
constexpr int kTlChampChase = 117;
// The timelines 109, 111, 112 and 117 are the same for each type with ability rows; only the boss
// summon varies, by act.
constexpr int kTlChampIronWall = 109;
constexpr int kTlChampHeal = 111;
constexpr int kTlChampSummon = 112;
// First of four consecutive timelines, 113 to 116, one per act. A fifth act would land on 117,
// which the chase already uses.
constexpr int kTlBossSummonAct1 = 113;
constexpr eng::Real kAbilitySpeed = 0.35;

// Needs the attack row already in place, because the heal copies its sprite, and a type whose act
// is 1 to 4. With act 0 the summon timeline would come out as 112, the monster summon's.
void write_ability_rows(int entity_type, ActorSprites& self) {
    MotionTable& t = self.e_sprite;
    t.set(motion::kChase, {kKept, kTlChampChase, kAbilitySpeed});
    t.set(motion::kIronWall, {kKept, kTlChampIronWall, kAbilitySpeed});
    // The heal shows the attack's sprite.
    t.set(motion::kRecovery, {t.row(motion::kAttack1).sprite, kTlChampHeal, kAbilitySpeed});
    t.set(motion::kMonsterSummon, {kKept, kTlChampSummon, kAbilitySpeed});
    // Act 1 maps to the base itself, hence the minus one: type 1024 is act 3 and gets 113 + 3 - 1
    // = 115.
    t.set(motion::kSummon,
          {kKept, kTlBossSummonAct1 + monster_act(entity_type) - 1, kAbilitySpeed});
}

// Linear search that answers the first match, or null when the table has no such type. The pointer
// leads into a constant table, so it stays valid for the whole run.
const MonsterSprites* find_type(std::span<const MonsterSprites> table, int entity_type) {
    for (const MonsterSprites& m : table)
        if (m.type == entity_type) return &m;
    return nullptr;
}

void write_type(std::span<const MonsterSprites> table, int entity_type, ActorSprites& self) {
    const MonsterSprites* m = find_type(table, entity_type);
    // Leaves the mask and rows from earlier steps untouched, which lets a type pass through the
    // tables of other acts.
    if (m == nullptr) return;
    self.e_mask = m->mask;
    // Walks the cells and kColumns by the same index; the column gives the motion to set and the
    // cell gives its row.
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        if (m->rows[i].written) self.e_sprite.set(kColumns[i], m->rows[i].row);
    // Must follow the columns, since the heal copies the attack sprite they have just set.
    if (has_ability_rows(entity_type)) write_ability_rows(entity_type, self);
    // Comes last so that a type's own summon or heal wins over the shared one.
    for (const ExtraRow& e : m->extra)
        if (e.cell.written) self.e_sprite.set(e.motion, e.cell.row);
}

}  // namespace

// Answers the act 1 to 4 of a monster id, or 0 for an id that belongs to none. Each act spans ten
// ids, of which the one ending in 9 is not used: 1018 is act 2, 1019 gives 0.
int monster_act(int entity_type) {
    // The upper limit also keeps out 1038, which would otherwise pass the last-digit test as act
    // 4.
    if (entity_type < 1000 || entity_type > 1037) return 0;
    // Integer division drops the last digit: for 1026, 26 / 10 is 2, and adding 1 gives act 3.
    const int act = (entity_type - 1000) / 10 + 1;
    return entity_type % 10 <= 8 ? act : 0;
}

// The crate 1001 falls in act 1's id range, so it has to be excluded by name. The answer depends
// on the id alone: 1028 gives true although no table has a row for it.
bool has_ability_rows(int entity_type) {
    return entity_type != 1001 && monster_act(entity_type) != 0;
}

// The table lookup alone decides whether the type belongs here; no act test is needed, and the
// same holds for the other three acts.
void re_entity_act1_sprite_init(int entity_type, ActorSprites& self) {
    write_type(kAct1Types, entity_type, self);
}
void re_entity_act2_sprite_init(int entity_type, ActorSprites& self) {
    write_type(kAct2Types, entity_type, self);
}
void re_entity_act3_sprite_init(int entity_type, ActorSprites& self) {
    write_type(kAct3Types, entity_type, self);
}
void re_entity_act4_sprite_init(int entity_type, ActorSprites& self) {
    write_type(kAct4Types, entity_type, self);
}

void re_entity_etc_sprite_init(int entity_type, ActorSprites& self) {
    // This type takes its motions from re_pc_0_entity_sprite_db. Returning here means that
    // write_type adds no mask, ability or extra rows to it.
    if (entity_type == kTypeDarkDouble) {
        re_pc_0_entity_sprite_db(self);
        return;
    }
    // The ids in this table, 100 and 1050 to 1052, lie outside the act range, so they get no
    // ability rows.
    write_type(kEtcTypes, entity_type, self);
}

}  // namespace vm
