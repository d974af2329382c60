/*
 * Turns game sound numbers into audio playback. A call number selects a row of codes to stop and
 * play, each code maps to a sound index, and the index goes to the audio engine. Calls go through
 * re_sound_control, which applies the player's sound option and the distance test, so call sounds
 * are heard only from instances near the view. Music takes its own path: a track number maps
 * straight to a sound, and the handle of the last started track is kept in the global record so
 * that the next one can replace it.
 */
#include "game/core/sound.h"

#include <algorithm>
#include <array>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

struct CodeSound {
    int code;
    int sound;
};

// Codes 14, 110, 111, 114-116, 10013, 10020, 10022 and 10023 have no sound
// of their own and play sound 0, the sound of code 205.
constexpr CodeSound kCodeSounds[] = {
    {1, 96},     {2, 84},     {5, 85},     {6, 89},     {7, 91},     {8, 92},     {9, 83},
    {10, 68},    {11, 69},    {12, 70},    {13, 71},    {14, 0},     {15, 94},    {16, 90},
    {17, 95},    {18, 93},    {19, 75},    {20, 86},    {21, 100},   {22, 101},   {23, 99},
    {24, 98},    {50, 12},    {51, 13},    {52, 14},    {53, 16},    {54, 15},    {100, 28},
    {101, 29},   {102, 30},   {103, 31},   {104, 27},   {105, 24},   {106, 25},   {107, 26},
    {108, 32},   {109, 33},   {110, 0},    {111, 0},    {112, 21},   {113, 22},   {114, 0},
    {115, 0},    {116, 0},    {117, 19},   {118, 20},   {119, 67},   {120, 66},   {121, 17},
    {122, 18},   {202, 35},   {203, 36},   {204, 65},   {205, 0},    {206, 1},    {207, 2},
    {208, 3},    {209, 4},    {210, 5},    {211, 6},    {212, 7},    {213, 8},    {214, 9},
    {215, 10},   {216, 11},   {500, 72},   {501, 73},   {502, 74},   {1000, 102}, {1001, 103},
    {1002, 104}, {1003, 105}, {1004, 106}, {1005, 110}, {1006, 108}, {1007, 109}, {1008, 107},
    {1009, 111}, {1010, 112}, {1100, 114}, {1101, 115}, {1102, 113}, {1103, 116}, {1104, 117},
    {1105, 118}, {1106, 121}, {1107, 120}, {1108, 119}, {1109, 123}, {1110, 124}, {1111, 125},
    {1112, 122}, {1200, 131}, {1201, 132}, {1202, 130}, {1203, 128}, {1204, 126}, {1205, 127},
    {1206, 134}, {1207, 133}, {1208, 135}, {1209, 136}, {1210, 129}, {1211, 137}, {1212, 138},
    {5000, 140}, {5001, 139}, {5002, 141}, {5003, 142}, {5004, 145}, {5005, 145}, {5006, 146},
    {5007, 148}, {5008, 150}, {5009, 149}, {5010, 151}, {5011, 153}, {5012, 152}, {5013, 155},
    {5014, 157}, {5015, 156}, {5016, 143}, {5017, 144}, {10000, 53}, {10001, 34}, {10002, 51},
    {10003, 39}, {10004, 40}, {10005, 56}, {10006, 45}, {10007, 46}, {10008, 37}, {10009, 57},
    {10010, 54}, {10011, 55}, {10012, 38}, {10013, 0},  {10014, 48}, {10015, 42}, {10016, 43},
    {10017, 44}, {10018, 49}, {10019, 50}, {10020, 0},  {10021, 50}, {10022, 0},  {10023, 0},
    {10024, 52}, {10025, 47}, {10026, 58}, {10027, 59}, {10028, 41}, {10029, 62}, {10030, 61},
    {10031, 60}, {10032, 63}, {10033, 64}, {20000, 76}, {20001, 77}, {20002, 81}, {20003, 79},
    {20004, 80}, {20005, 78}, {20006, 87}, {20007, 82},
};

// sound_of_code uses a binary search, so a row added out of order could hide other rows; this
// stops the build instead. Equal codes would still pass, and the search would then find the first
// of them.
static_assert(std::ranges::is_sorted(kCodeSounds, {}, &CodeSound::code),
              "the code table is searched by halves");

// Marks an unused place in a code pair. In the first place it means the pair is empty, in the
// second that there is a single code.
constexpr int kNone = -1;

// One sound call: the codes it stops first, the code it plays (or one of two
// with equal chance), the pitch range of the sound it starts (0 = none), and
// one more code (or one of two) played after it.
struct SoundCall {
    int call;
    // Listing both variants here as well as in plays silences whichever one is still sounding
    // before a new one is picked: call 102 stops 104 and 105, then starts one of them. Rows with
    // kNo here let repeated sounds overlap.
    std::array<int, 2> stops;
    std::array<int, 2> plays;
    double pitch_lo, pitch_hi;
    std::array<int, 2> also;
};

constexpr std::array<int, 2> kNo = {kNone, kNone};
constexpr std::array<int, 2> one(int a) {
    return {a, kNone};
}
constexpr std::array<int, 2> two(int a, int b) {
    return {a, b};
}

// clang-format off
constexpr SoundCall kSoundCalls[] = {
    {9, one(50), one(50), 0.8, 1.2, kNo},
    {10, one(53), one(53), 0.8, 1.2, kNo},
    {11, kNo, two(51, 52), 0.8, 1.2, kNo},
    {12, one(54), one(54), 0, 0, kNo},
    {100, kNo, two(100, 101), 0.8, 1.2, kNo},
    {101, kNo, one(102), 0.9, 1.1, kNo},
    {102, two(104, 105), two(104, 105), 0.95, 1.05, kNo},
    {103, two(106, 107), two(106, 107), 0.95, 1.05, kNo},
    {104, kNo, kNo, 0, 0, kNo},
    {105, kNo, two(112, 113), 0.9, 1.1, kNo},
    {106, kNo, kNo, 0, 0, kNo},
    {107, two(117, 118), two(117, 118), 0.9, 1.1, kNo},
    {108, kNo, one(103), 0, 0, kNo},
    {109, one(108), one(108), 0, 0, kNo},
    // element hits
    {110, two(205, 206), two(205, 206), 0, 0, kNo},
    {112, two(207, 208), two(207, 208), 0, 0, kNo},
    {114, two(209, 210), two(209, 210), 0, 0, kNo},
    {116, two(211, 212), two(211, 212), 0, 0, kNo},
    {118, two(213, 214), two(213, 214), 0, 0, kNo},
    {120, two(215, 216), two(215, 216), 0, 0, kNo},
    {122, one(10004), one(10004), 0, 0, kNo},
    // character voices
    {1000, kNo, two(1000, 1001), 0, 0, kNo},
    {1001, kNo, two(1000, 1002), 0, 0, kNo},
    {1002, kNo, two(1002, 1001), 0, 0, kNo},
    {1003, kNo, two(1003, 1004), 0, 0, kNo},
    {1004, kNo, one(1005), 0, 0, kNo},
    {1005, kNo, one(1009), 0, 0, kNo},
    {1006, kNo, two(1002, 1003), 0, 0, kNo},
    {1007, kNo, one(1001), 0, 0, kNo},
    {1008, kNo, one(1010), 0, 0, kNo},
    {1009, kNo, two(1006, 1007), 0, 0, kNo},
    {1010, kNo, one(1008), 0, 0, kNo},
    {1011, kNo, two(1100, 1101), 0, 0, kNo},
    {1012, kNo, one(1102), 0, 0, kNo},
    {1013, kNo, two(1200, 1201), 0, 0, kNo},
    {1014, kNo, one(1202), 0, 0, kNo},
    {1100, kNo, two(1103, 1104), 0, 0, kNo},
    {1101, kNo, two(1105, 1106), 0, 0, kNo},
    {1102, kNo, two(1107, 1108), 0, 0, kNo},
    {1200, kNo, two(1204, 1205), 0, 0, kNo},
    {1201, kNo, two(1206, 1207), 0, 0, kNo},
    {1202, kNo, two(1208, 1209), 0, 0, kNo},
    // monsters
    {5000, two(5000, 5017), two(5000, 5017), 0, 0, kNo},
    {5001, two(5001, 5002), two(5001, 5002), 0, 0, kNo},
    {5002, two(5003, 5016), two(5003, 5016), 0, 0, kNo},
    {5003, two(5004, 5005), two(5004, 5005), 0, 0, kNo},
    {5004, two(5004, 5005), two(5004, 5005), 0, 0, kNo},
    {5005, one(5006), one(5006), 0, 0, kNo},
    {5006, one(5007), one(5007), 0, 0, kNo},
    {5007, one(5008), one(5008), 0, 0, kNo},
    {5008, one(5009), one(5009), 0, 0, kNo},
    {5009, one(5010), one(5010), 0, 0, kNo},
    {5010, one(5011), one(5011), 0, 0, kNo},
    {5011, one(5012), one(5012), 0, 0, kNo},
    {5012, one(5013), one(5013), 0, 0, kNo},
    {5013, one(5014), one(5014), 0, 0, kNo},
    {5014, one(5015), one(5015), 0, 0, kNo},
    // skills and items
    {10000, kNo, one(10000), 0, 0, kNo},
    {10001, kNo, one(10001), 0, 0, kNo},
    {20000, kNo, one(20000), 0, 0, kNo},
    {20001, one(205), one(205), 0, 0, two(117, 118)},
    {20002, kNo, two(10025, 10026), 0, 0, kNo},
    {20003, one(10033), one(10033), 0, 0, kNo},
};
// clang-format on

constexpr std::array<int, 6> kTrackSounds = {158, 159, 160, 161, 162, 163};
constexpr int kMusicPriority = 15;

// One of the pair with equal chance, or the single code.
int pick(const std::array<int, 2>& codes) {
    // A single code returns before the generator is touched, so only real pairs use up a random
    // number.
    if (codes[1] == kNone) return codes[0];
    return eng::rt().rng.irandom(1) == 0 ? codes[0] : codes[1];
}

bool near_view(const eng::Instance* self) {
    // Without an instance there is no position to test, so a near-checked sound is dropped.
    if (self == nullptr) return false;
    const eng::View& v = eng::rt().rooms.view();
    // The margin widens the view on all four sides, with the borders themselves excluded. With a
    // view at x 200, width 640 and a margin of 100, x must lie strictly between 100 and 940.
    const eng::Real d = g2().screen_dist;
    return self->x > v.x - d && self->x < v.x + v.w + d && self->y > v.y - d &&
           self->y < v.y + v.h + d;
}

}  // namespace

int sound_of_code(int code) {
    // lower_bound gives the first row whose code is not less than the one asked for, so equality
    // must still be tested. Code 25 lands on the row of 50 and is answered with 0, which is a real
    // sound and not an error value.
    const auto* c = std::ranges::lower_bound(kCodeSounds, code, {}, &CodeSound::code);
    return c != std::end(kCodeSounds) && c->code == code ? c->sound : 0;
}

int sound_of_track(int track) {
    // Tracks count from 1: track 1 is sound 158 and track 6 is sound 163. Anything else gives -1,
    // which callers must test for, unlike the fallback of sound_of_code.
    if (track < 1 || track > static_cast<int>(kTrackSounds.size())) return -1;
    return kTrackSounds[static_cast<std::size_t>(track - 1)];
}

eng::SoundHandle re_sound_control(const eng::Instance* self, int code, int near_check, int mode) {
    if (g2().sound_option != 1) return eng::kNoSoundHandle;
    // The distance test comes before the mode is looked at, so with near_check set it holds back
    // stops as well as plays.
    if (near_check == 1 && !near_view(self)) return eng::kNoSoundHandle;
    eng::Audio& audio = eng::rt().audio;
    const int sound = sound_of_code(code);
    switch (mode) {
        case 0:
            // Stopping goes by sound index, not by handle, so codes that share a sound stop each
            // other: 5004 and 5005 both map to 145.
            audio.stop_sound(sound);
            return eng::kNoSoundHandle;
        case 1:
            return audio.play(sound, 0, false);
        case 2:
            return audio.play(sound, 0, true);
        default:
            return eng::kNoSoundHandle;
    }
}

void re_sound_call(const eng::Instance* self, int call) {
    if (g2().sound_option != 1) return;
    // A linear search, so this table needs no particular order, but a repeated call number would
    // reach only its first row. An unknown call does nothing, while an unknown code falls back to
    // sound 0.
    const auto* row = std::find_if(std::begin(kSoundCalls), std::end(kSoundCalls),
                                   [call](const SoundCall& c) { return c.call == call; });
    if (row == std::end(kSoundCalls)) return;
    // Stops must run before the play below, because a row often names the same code in both and
    // would otherwise cut off the sound it had just started.
    for (int code : row->stops)
        if (code != kNone) re_sound_control(self, code, 1, 0);
    // Calls such as 104 and 106 are known but silent; leaving here also skips the extra code.
    if (row->plays[0] == kNone) return;
    const eng::SoundHandle h = re_sound_control(self, pick(row->plays), 1, 1);
    // There is no handle to tune when the instance is too far from the view. The pitch is drawn
    // anew for each start: call 9 plays sound 12 at a pitch between 0.8 and 1.2.
    if (row->pitch_lo > 0 && h > eng::kNoSoundHandle)
        eng::rt().audio.set_pitch(h, eng::rt().rng.random_range(row->pitch_lo, row->pitch_hi));
    // The extra code keeps its normal pitch. Call 20001 restarts code 205 and adds 117 or 118 on
    // top.
    if (row->also[0] != kNone) re_sound_control(self, pick(row->also), 1, 1);
}

void re_music_control(int track, std::string_view command) {
    global2& g = g2();
    if (g.music_option != 1) return;
    const int sound = sound_of_track(track);
    if (sound < 0) return;
    eng::Audio& audio = eng::rt().audio;
    if (command == "play") {
        // Asking again for the track that is already playing leaves it running instead of starting
        // it over.
        if (audio.is_playing_sound(sound)) return;
        // The old track loops, so it must be stopped before music_id is overwritten; after that
        // its handle would be lost and both tracks would sound together.
        audio.stop_instance(g.music_id);
        g.music_id = audio.play(sound, kMusicPriority, true);
    } else if (command == "stop") {
        audio.stop_sound(sound);
    }
}

void re_sound_load_all() {
    eng::Audio& audio = eng::rt().audio;
    // Both bounds are included, and groups already loaded are passed over, so repeating the call
    // is harmless.
    for (int group = kFirstSoundGroup; group <= kLastSoundGroup; ++group)
        if (!audio.group_loaded(group)) audio.load_group(group);
}

void re_sound_unload_all() {
    eng::Audio& audio = eng::rt().audio;
    for (int group = kFirstSoundGroup; group <= kLastSoundGroup; ++group)
        if (audio.group_loaded(group)) audio.unload_group(group);
}

void re_music_load_all() {
    if (!eng::rt().audio.group_loaded(kMusicGroup)) eng::rt().audio.load_group(kMusicGroup);
}

void re_music_unload_all() {
    if (eng::rt().audio.group_loaded(kMusicGroup)) eng::rt().audio.unload_group(kMusicGroup);
}

}  // namespace vm
