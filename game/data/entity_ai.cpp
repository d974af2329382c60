/*
 * Fills an actor's EntityTables with the behaviour numbers of a preset. re_entity_ai_init first
 * puts defaults everywhere, then looks the preset up in three separate switches, for search,
 * after-attack and skill rows, and copies what it finds over the defaults. The switches group
 * presets differently, so a new preset must be entered in each one where it should not get the
 * default. Random draws settle some chase jump chances and the first skill cooldowns.
 * entity_ai_skill_append adds rows later and must run after the init, which sets the row count
 * back to 0.
 */
#include "game/data/entity_ai.h"

#include <span>

#include "engine/core/rng.h"

namespace vm {
namespace {

// Marks the chase jump chance that each actor draws once, 25 to 65.
constexpr Real kJumpDrawn = -100;

// Search, chase and attack.
struct SearchRow {
    // Rows are filled by position, so a field added or moved here shifts the meaning of every
    // table line below. The first two fields go to e_ai[0][0] and e_ai[0][2].
    Real ai_type;
    Real jumps;
    // The sight box fills row 1 of e_ai; the five chase fields after it fill row 2 in the same
    // order.
    Real sight_w, sight_h;
    Real chase_time;
    Real chase_w, chase_h;
    Real chase_speed;
    Real hit_chase;
    // Goes to e_ai[4][0], either as written or, for kJumpDrawn, as a number drawn for the actor.
    Real chase_jump;
    Real reach_x, reach_y;
};

// clang-format off
constexpr SearchRow kSearchNoAi    {-1, 1,   0,   0,   0,    0,   0, 1,     0, -1,   0,   0};
constexpr SearchRow kSearchAlly    { 2, 1, 768, 192, 300,  768, 192, 1,   486,  1, 134, 320};
constexpr SearchRow kSearch1000    { 2, 1, 260, 192, 120,  812, 192, 1,   486,  0, 202, 154};
constexpr SearchRow kSearch1002    { 2, 1, 320, 192, 120, 1024, 192, 1.3, 486, kJumpDrawn, 154, 154};
// The same as 1002 except for narrower boxes: sight 128 instead of 320, chase 256 instead of 1024.
constexpr SearchRow kSearch1050    { 2, 1, 128, 192, 120,  256, 192, 1.3, 486, kJumpDrawn, 154, 154};
constexpr SearchRow kSearch1003    { 2, 1, 512, 192, 180, 1536, 192, 1,   486, -1, 360, 360};
// The same as 1003 except for the widths, 180 instead of 512 for sight and 384 instead of 1536 for
// the chase.
constexpr SearchRow kSearch1051    { 2, 1, 180, 192, 180,  384, 192, 1,   486, -1, 360, 360};
constexpr SearchRow kSearch1004    { 2, 1, 320, 192, 120, 1024, 192, 1.8, 486, -1, 170, 170};
constexpr SearchRow kSearch1005    { 2, 1, 352, 256, 320, 2048, 256, 1.5, 640, -1, 280, 280};
constexpr SearchRow kSearch1006    { 2, 0, 512, 192, 180, 1536, 192, 1,   486, -1,  16,  16};
constexpr SearchRow kSearch1007    { 2, 1, 320, 192, 120, 1024, 192, 2,   486, -1, 188, 188};
constexpr SearchRow kSearch1008    { 2, 1, 320, 192, 120, 1024, 192, 1.2, 486, -1, 188, 188};
constexpr SearchRow kSearch1010    { 2, 1, 320, 192, 120, 1024, 192, 1.5, 486, kJumpDrawn, 154, 154};
constexpr SearchRow kSearch1011    { 2, 1, 352, 192, 320, 2048, 192, 1.5, 640, -1, 260, 260};
constexpr SearchRow kSearch1012    { 2, 1, 352, 192, 320, 1536, 192, 1.5, 640, -1, 260, 260};
constexpr SearchRow kSearch1014    { 2, 0, 320, 192, 120, 1024, 192, 1.5, 486, -1, 154, 154};
constexpr SearchRow kSearch1016    { 2, 1, 352, 192, 320, 1024, 192, 1.5, 640, -1, 260, 260};
constexpr SearchRow kSearch1017    { 2, 0, 320, 192, 120, 1024, 192, 1.5, 486, -1, 188, 188};
constexpr SearchRow kSearch1020    { 2, 1, 320, 192, 120, 1024, 192, 1.5, 486, -1, 154, 154};
// A fixed jump chance of 25, the low end of the drawn range, so no random number is used for it.
constexpr SearchRow kSearch1024    { 2, 1, 320, 192, 120,  768, 192, 1.6, 486, 25, 154, 154};
// Differs from kSearchNoAi in ai_type alone, 0 instead of -1.
constexpr SearchRow kSearchPassive { 0, 1,   0,   0,   0,    0,   0, 1,     0, -1,   0,   0};
constexpr SearchRow kSearch1031    { 2, 1, 512, 192, 180, 1536, 192, 1,   486, -1, 400, 400};
constexpr SearchRow kSearch1033    { 2, 0, 352, 192, 320, 1024, 192, 1.5, 640, -1, 200, 200};
constexpr SearchRow kSearch1035    { 2, 0, 352, 192, 320, 1024, 192, 1.5, 640, -1, 150, 150};
constexpr SearchRow kSearch1036    { 2, 1, 320, 192, 120, 1024, 192, 1.5, 486, 70, 170, 170};
constexpr SearchRow kSearch1040    { 2, 1, 320, 192, 120, 1024, 192, 1.3, 486, kJumpDrawn, 134, 320};
// clang-format on

// clang-format off
const SearchRow& search_row(int preset) {
    // The rows have static storage, so the returned reference stays valid. Sharing a row here says
    // nothing about after_row: 1014 and 1015 search alike but behave differently after an attack.
    switch (preset) {
        case 0: case 1: case 2: case 100: return kSearchNoAi;
        case 10: return kSearchAlly;
        case 1000: case 1023: return kSearch1000;
        case 1002: return kSearch1002;
        case 1050: return kSearch1050;
        case 1003: case 1018: return kSearch1003;
        case 1051: return kSearch1051;
        case 1004: return kSearch1004;
        case 1005: return kSearch1005;
        case 1006: case 1013: case 1021: return kSearch1006;
        case 1007: return kSearch1007;
        case 1008: return kSearch1008;
        case 1010: case 1030: return kSearch1010;
        case 1011: return kSearch1011;
        case 1012: return kSearch1012;
        case 1014: case 1015: case 1022: case 1025: case 1034: return kSearch1014;
        case 1016: return kSearch1016;
        case 1017: case 1037: return kSearch1017;
        case 1020: case 1026: return kSearch1020;
        case 1024: return kSearch1024;
        case 1027: return kSearchPassive;
        case 1031: return kSearch1031;
        // Only the search part is that of the presets without AI: after_row gives 1032 its default
        // row, so its decision delay is 60, not 0.
        case 1032: return kSearchNoAi;
        case 1033: return kSearch1033;
        case 1035: return kSearch1035;
        case 1036: return kSearch1036;
        case 1040: return kSearch1040;
        default: return kSearchPassive;  // 1001, 1052 and any other
    }
}
// clang-format on

// After-attack behaviour, running, patrol box and decision delay.
struct AfterRow {
    // These rows are filled by position too, in the order in which the init copies them.
    Real atk_time;
    Real behaviour;
    Real speed;
    Real jump;
    Real reset;
    // Running is switched on for the ally and 1040 only; in the other rows all three fields are 0.
    Real run, run_range, run_rand;
    Real patrol_x, patrol_y;
    // 60 for most presets, 1 for the ally, and 0 for 1040 and the presets without AI.
    Real delay;
};

// clang-format off
constexpr AfterRow kAfterNoAi  {  0, -1, 1,     0, 1, 0,   0,  0,  64,  64,  0};
constexpr AfterRow kAfterAlly  {  0, -1, 1,     0, 1, 1, 160, 90, 196, 128,  1};
constexpr AfterRow kAfter1000  {120,  0, 0.9,   0, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1002  {120,  0, 1,    20, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1003  {150,  2, 1.5,  25, 0, 0,   0,  0,  64,  64, 60};
// The same as 1003 but with an attack time of 60 instead of 150.
constexpr AfterRow kAfter1051  { 60,  2, 1.5,  25, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1004  { 60,  1, 0.8,   0, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1005  {150,  0, 1.5,  50, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1007  { 90,  2, 1.6,  50, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1008  { 90,  2, 2,    10, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1010  {120,  2, 1.1, 100, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1012  {120,  2, 1,    25, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1014  {180,  1, 0.8,   0, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1015  { 90,  0, 1.5,   0, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1016  {210,  2, 1.6,  50, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1017  {120,  0, 1,     0, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1022  { 90,  1, 0.5,   0, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1024  {120,  1, 1.1,  10, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1026  {180,  1, 0.8,  10, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1030  { 60,  1, 0.1,  10, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1031  {120, -1, 1,     0, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1033  { 60,  2, 1.1,   0, 1, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1035  { 60,  0, 1.5,  10, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1036  {120,  2, 1.4,  50, 0, 0,   0,  0,  64,  64, 60};
constexpr AfterRow kAfter1040  {  0, -1, 1,     0, 1, 1, 196, 75,  64,  64,  0};
// Equal to kAfterNoAi except for the delay, 60 instead of 0.
constexpr AfterRow kAfterOther {  0, -1, 1,     0, 1, 0,   0,  0,  64,  64, 60};
// clang-format on

// clang-format off
const AfterRow& after_row(int preset) {
    // Like search_row, this has a default, so a preset forgotten here still gets a usable row and
    // nothing reports it.
    switch (preset) {
        case 0: case 1: case 2: case 100: return kAfterNoAi;
        case 10: return kAfterAlly;
        case 1000: case 1020: case 1023: return kAfter1000;
        case 1002: case 1050: return kAfter1002;
        case 1003: case 1018: return kAfter1003;
        case 1051: return kAfter1051;
        case 1004: return kAfter1004;
        case 1005: case 1011: return kAfter1005;
        case 1007: return kAfter1007;
        case 1008: return kAfter1008;
        case 1010: return kAfter1010;
        case 1012: return kAfter1012;
        case 1014: return kAfter1014;
        case 1015: return kAfter1015;
        case 1016: return kAfter1016;
        case 1017: case 1037: return kAfter1017;
        case 1022: return kAfter1022;
        case 1024: return kAfter1024;
        case 1026: return kAfter1026;
        case 1030: return kAfter1030;
        case 1031: return kAfter1031;
        case 1033: return kAfter1033;
        case 1035: return kAfter1035;
        case 1036: return kAfter1036;
        case 1040: return kAfter1040;
        default: return kAfterOther;  // 1006, 1013, 1021, 1025, 1027, 1032, 1034, 1001, 1052...
    }
}
// clang-format on

// Skill triggers: slot, mask, distance, second distance, chance, cooldown.
using SkillRow = std::array<Real, 6>;
// The flags are joined as integers and then stored as Real, which holds such small whole numbers
// exactly. The totals at the line ends let a row be compared with a value seen while debugging.
constexpr Real kMaskWalkRunHurt = kAiMaskWalk | kAiMaskRun | kAiMaskHurt;               // 22
// The mask above plus the air flag: 22 + 8 = 30.
constexpr Real kMaskMobile = kAiMaskWalk | kAiMaskRun | kAiMaskAir | kAiMaskHurt;       // 30
constexpr Real kMaskGround = kAiMaskStand | kAiMaskWalk | kAiMaskRun | kAiMaskHurt;     // 23
constexpr Real kMaskStandActing = kAiMaskStand | kAiMaskWalk | kAiMaskActing;           // 35
// Neither running nor air is in it: 1 + 2 + 16 + 32 = 51.
constexpr Real kMaskTurret = kAiMaskStand | kAiMaskWalk | kAiMaskHurt | kAiMaskActing;  // 51
constexpr Real kMaskStandHurt = kAiMaskStand | kAiMaskWalk | kAiMaskHurt;               // 19

// clang-format off
constexpr SkillRow kSkills1004[] = {{0, kMaskWalkRunHurt, 150, 150, 10, 300}};
// In each table the slot number equals the row's position, the same numbering that
// entity_ai_skill_append continues.
constexpr SkillRow kSkills1007[] = {{0, kMaskMobile, 0, 0, 25, 300},
                                    {1, kMaskMobile, 0, 0, 20, 300}};
// The last number of a row has two uses: it is the cooldown, and it is also passed to the random
// draw for the first wait.
constexpr SkillRow kSkills1008[] = {{0, kMaskGround, 0, 0, 100, 480},
                                    {1, kMaskMobile, 0, 0, 25, 300},
                                    {2, kMaskMobile, 0, 0, 20, 300}};
constexpr SkillRow kSkills1016[] = {{0, kMaskMobile, 0, 0, 25, 300},
                                    {1, kMaskMobile, 0, 0, 20, 300},
                                    {2, kMaskMobile, 400, 300, 35, 210}};
constexpr SkillRow kSkills1026[] = {{0, kMaskMobile, 0, 0, 25, 300},
                                    {1, kMaskMobile, 0, 0, 20, 300},
                                    {2, kMaskMobile, 300, 100, 15, 480}};
constexpr SkillRow kSkills1017[] = {{0, kMaskStandActing, 600, 0, 5, 720},
                                    {1, kMaskMobile, 0, 0, 20, 300}};
constexpr SkillRow kSkills1027[] = {{0, kMaskTurret, 0, 0, 75, 200},
                                    {1, kMaskTurret, 0, 0, 25, 150}};
constexpr SkillRow kSkills1036[] = {{0, kMaskMobile, 0, 0, 25, 300},
                                    {1, kMaskMobile, 0, 0, 20, 300}};
constexpr SkillRow kSkills1037[] = {{0, kMaskStandHurt, 500, 0, 5, 480},
                                    {1, kMaskMobile, 0, 0, 20, 300}};
// clang-format on

// clang-format off
std::span<const SkillRow> skill_rows(int preset) {
    // The span points into static tables and carries their length. A preset without skills gets an
    // empty span, so the loops in the init do nothing and the count stays 0.
    switch (preset) {
        case 1004: return kSkills1004;
        case 1007: return kSkills1007;
        case 1008: return kSkills1008;
        case 1016: return kSkills1016;
        case 1017: return kSkills1017;
        case 1026: return kSkills1026;
        case 1027: return kSkills1027;
        case 1036: return kSkills1036;
        case 1037: return kSkills1037;
        default: return {};
    }
}
// clang-format on

}  // namespace

// Can run again on used tables, since all values are reset before the preset is applied. The
// generator is drawn from in a fixed order, first the jump chance where the row asks for it, then
// one wait per skill row; another order would give different results from the same generator
// state.
void re_entity_ai_init(EntityTables& e, int preset) {
    auto& rng = eng::game_rng();

    // Clearing comes first because the preset does not write all cells: row 3, for instance,
    // simply stays 0.
    for (auto& row : e.e_ai) row.fill(0);
    e.e_ai[0][2] = 1;
    e.e_ai[2][3] = 1;
    e.e_ai[4][0] = -1;
    e.e_ai_atk_range_x = 0;
    e.e_ai_atk_range_y = 0;
    e.e_ai_db_atk_time = 0;
    e.e_ai_db_atk_b_type = -1;
    e.e_ai_db_atk_b_speed = 1;
    e.e_ai_db_atk_b_jump_rand = 0;
    e.e_ai_db_atk_b_reset = 1;
    e.e_ai_run = 0;
    e.e_ai_run_range = 0;
    e.e_ai_run_rand = 0;
    // The patrol state, target and return value are not part of AfterRow, so what is set here is
    // what the actor starts with. The patrol box is overwritten further down.
    e.e_ai_patrol = 0;
    e.e_ai_patrol_x = 64;
    e.e_ai_patrol_y = 64;
    e.e_ai_patrol_target = eng::kNoone;
    e.e_ai_patrol_return = -1;
    e.e_ai_clac_delay = 60;
    // Must be 0 before the preset's skills are added, as the count is also the index of the next
    // free row.
    e.e_ai_skill_count = 0;
    e.e_ai_random_key = 0;
    e.e_ai_atk_b_time = 0;
    // Only row 0's default is ever named; every row starts the same way so an
    // unused row never presses a slot.
    for (auto& row : e.e_ai_skill) row = {-1, 0, 0, 0, 0, 0};
    e.e_ai_skill_time.fill(0);
    e.e_ai_p = {-1, 0, 0, 0, 0, 0, 0};

    const SearchRow& s = search_row(preset);
    e.e_ai[0][0] = s.ai_type;
    e.e_ai[0][2] = s.jumps;
    e.e_ai[1][0] = s.sight_w;
    e.e_ai[1][1] = s.sight_h;
    e.e_ai[2][0] = s.chase_time;
    e.e_ai[2][1] = s.chase_w;
    e.e_ai[2][2] = s.chase_h;
    e.e_ai[2][3] = s.chase_speed;
    e.e_ai[2][4] = s.hit_chase;
    // An exact comparison of Real values works because the marker is copied unchanged from the
    // table. Preset 1002 gets a draw from 25 to 65, 1036 keeps its 70, and -1 passes through as it
    // is.
    e.e_ai[4][0] =
        s.chase_jump == kJumpDrawn ? static_cast<Real>(rng.irandom_range(25, 65)) : s.chase_jump;
    e.e_ai_atk_range_x = s.reach_x;
    e.e_ai_atk_range_y = s.reach_y;

    const AfterRow& a = after_row(preset);
    e.e_ai_db_atk_time = a.atk_time;
    e.e_ai_db_atk_b_type = a.behaviour;
    e.e_ai_db_atk_b_speed = a.speed;
    e.e_ai_db_atk_b_jump_rand = a.jump;
    e.e_ai_db_atk_b_reset = a.reset;
    e.e_ai_run = a.run;
    e.e_ai_run_range = a.run_range;
    e.e_ai_run_rand = a.run_rand;
    e.e_ai_patrol_x = a.patrol_x;
    e.e_ai_patrol_y = a.patrol_y;
    e.e_ai_clac_delay = a.delay;

    // Adds rows from index 0 on, so preset 1008 ends with a count of 3. A table must fit into
    // kAiSkillRows.
    for (const SkillRow& row : skill_rows(preset)) {
        e.e_ai_skill[static_cast<std::size_t>(e.e_ai_skill_count)] = row;
        ++e.e_ai_skill_count;
    }
    for (int i = 0; i < e.e_ai_skill_count; ++i) {
        const auto r = static_cast<std::size_t>(i);
        // A random first wait keeps actors created together from using their skills in step. The
        // added 1 keeps a drawn 0 from becoming a wait of 0.
        e.e_ai_skill_time[r] = 1 + static_cast<Real>(rng.irandom(e.e_ai_skill[r][5]));
    }
}

// Answers 1 when the row was added and 0 when the table is full. After preset 1007, which leaves a
// count of 2, the new row is number 2 and triggers slot 2. No first wait is drawn: e_ai_skill_time
// keeps its value, 0 straight after the init.
int entity_ai_skill_append(EntityTables& e, Real mask, Real distance, Real distance2, Real chance,
                           Real cooldown) {
    // Tested before the cast below, which would turn a negative count into a huge index.
    if (e.e_ai_skill_count < 0 || e.e_ai_skill_count >= kAiSkillRows) return 0;
    const auto r = static_cast<std::size_t>(e.e_ai_skill_count);
    e.e_ai_skill[r] = {static_cast<Real>(r), mask, distance, distance2, chance, cooldown};
    ++e.e_ai_skill_count;
    return 1;
}

}  // namespace vm
