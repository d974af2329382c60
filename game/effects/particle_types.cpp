/*
 * Describes particle looks as constant data and turns them into particle types. Models are written
 * out in full, helpers derive relatives from copies of them, and two tables give each look its
 * number. A builder walks the battle table, creates a type for each row that carries its number,
 * applies the look and stores the type's handle in the shared part_particle array under the row's
 * id. The map table is not built here but handed out as rows, and part_type_apply turns a look
 * from either table into settings.
 */
#include "game/effects/particle_types.h"

#include <cstddef>

#include "engine/runtime/runtime.h"
#include "game/core/global2.h"

namespace vm {

namespace {

using eng::Colour;
using eng::Real;
using Shape = eng::PartShape;

// Colours, packed with red in the low byte.
constexpr Colour kWhite = 16777215;
constexpr Colour kBlack = 0;
constexpr Colour kRed = 255;
constexpr Colour kDarkRed = 128;
// Red 255 plus green 128 x 256 gives 33023.
constexpr Colour kOrange = 33023;
constexpr Colour kYellow = 65535;
constexpr Colour kPaleYellow = 8454143;
constexpr Colour kCream = 13172735;
constexpr Colour kAmber = 44799;
constexpr Colour kRedOrange = 12543;
constexpr Colour kGreen = 65280;
constexpr Colour kPaleGreen = 8454016;
constexpr Colour kDarkGreen = 16384;
constexpr Colour kCyan = 16776960;
constexpr Colour kPaleCyan = 16777088;
constexpr Colour kIceCyan = 16777160;
// Green 128 x 256 plus blue 255 x 65536 gives 16744448: orange with red and blue exchanged, which
// is why the blue variants of warm looks are built around it.
constexpr Colour kAzure = 16744448;
constexpr Colour kBlue = 16711680;
constexpr Colour kDarkBlue = 10485760;
constexpr Colour kPaleBlue = 16749459;
constexpr Colour kVioletBlue = 16711776;
constexpr Colour kViolet = 16711808;
constexpr Colour kMagenta = 16711935;
constexpr Colour kPurple = 8388736;
constexpr Colour kDarkPurple = 4194368;
constexpr Colour kLightGrey = 12632256;
constexpr Colour kGrey = 8421504;
constexpr Colour kDarkGrey = 4210752;
// Red 150, green 100 and blue 50: 150 + 100 x 256 + 50 x 65536 = 3302550.
constexpr Colour kBrown = 3302550;
// Red 250 and green 255, so a shade off kYellow, whose red is 255; the two are not interchangeable
// if the shafts are to keep their tint.
constexpr Colour kShaftYellow = 65530;
constexpr Colour kShaftBlue = 16736256;

// The sprite number -1 is the mark by which part_type_apply knows that the shape counts.
constexpr PartImage shape(Shape s) {
    return {s, -1, false};
}
// The pixel shape only fills the field: a number of 0 or more makes part_type_apply take the
// sprite and leave the shape unread. With random_frame set, a sprite that holds several pictures
// gives each particle one of them.
constexpr PartImage sprite(int number, bool random_frame = false) {
    return {Shape::pixel, number, random_frame};
}

// The effect art the looks draw, by number.
constexpr int kSprFlashStar = 220;
// These numbers go to type_sprite as they stand, with no lookup by name, so a change in the order
// of the loaded sprites would make the looks draw other art without any error here.
constexpr int kSprGlyphs = 225;
constexpr int kSprHalo = 230;
constexpr int kSprLightShaft = 231;
constexpr int kSprIceCrystal = 239;
constexpr int kSprStreak = 255;
constexpr int kSprChips = 256;
constexpr int kSprLine = 257;
constexpr int kSprHitFlash = 258;
constexpr int kSprDeathFlash = 259;
constexpr int kSprEmblem = 260;
constexpr int kSprWindShard = 261;
constexpr int kSprRock = 262;

// Derived looks: a family member is its model with what differs.
constexpr PartLook colours1(PartLook l, Colour a) {
    // The look comes in by value, so the helpers change a copy and the model stays as it was. All
    // three slots get the colour, while the count of 1 makes part_type_apply read just the first.
    l.colours = 1;
    l.colour = {a, a, a};
    return l;
}
constexpr PartLook colours2(PartLook l, Colour a, Colour b) {
    // The third slot repeats the end colour to keep the array filled; with a count of 2 it is not
    // read. A model with three colours loses its middle one this way, but its opacity curve keeps
    // its own count.
    l.colours = 2;
    l.colour = {a, b, b};
    return l;
}
constexpr PartLook colours3(PartLook l, Colour a, Colour b, Colour c) {
    // Only the colours change here: size, motion, opacity and life stay those of the model, so a
    // later change to the model reaches its recoloured relatives as well.
    l.colours = 3;
    l.colour = {a, b, c};
    return l;
}
constexpr PartLook first_colour(PartLook l, Colour a) {
    // The colour count is left alone. On kFieryJet this turns white, orange, red into pale blue,
    // orange, red, still a blend of three colours.
    l.colour[0] = a;
    return l;
}
constexpr PartLook unturned(PartLook l) {
    // Puts the whole orientation back to the defaults of its type, the spin and the relative flag
    // included, not just the starting angles. For kWarmSparkles that drops the random angle, the 2
    // degrees a step and the tie to the direction of travel.
    l.orientation = {};
    return l;
}
constexpr PartLook sized(PartLook l, Real min, Real max) {
    // Growth and wiggle per step are kept, so a model that shrinks needs its new minimum checked
    // against its life: at -0.1 a step, size 1 is used up after 10 steps.
    l.size.min = min;
    l.size.max = max;
    return l;
}
constexpr PartLook paced(PartLook l, Real min, Real max) {
    // The change of speed per step is kept. kRadialStreaks paced to 4 to 6 still loses 0.2 a step,
    // so its slowest streaks stand still after 20 steps instead of 30.
    l.speed.min = min;
    l.speed.max = max;
    return l;
}
constexpr PartLook scaled(PartLook l, Real x, Real y) {
    // Replaces the model's scales, it does not multiply them: kHitFlash has a yscale of 0.5, and
    // scaled(kHitFlash, 1, 1) brings it to full height.
    l.xscale = x;
    l.yscale = y;
    return l;
}
// An element's aura: the element's look at a smaller size, drifting slowly
// upward, as long-lived as the original.
constexpr PartLook aura(PartLook l) {
    // Growth is set to 0, while the wiggle shrinks with the size so that the flicker keeps its
    // proportion. kFallingFireSparks goes from 0.1 to 0.3 down to 0.04 to 0.12.
    l.size = {l.size.min * 0.4, l.size.max * 0.4, 0, l.size.wiggle * 0.4};
    l.speed = {0.3, 0.8, 0, 0};
    // Within 20 degrees of straight up, 90. The model's gravity has to go along with its
    // direction: rock debris with 0.4 a step would outweigh a drift of at most 0.8 within two
    // steps.
    l.direction = {70, 110, 0, 5};
    l.gravity = 0;
    return l;
}

// ---- hits, dust and flashes (builder 0) ----
constexpr PartLook kDustPuff = {.image = shape(Shape::explosion),
                                .size = {0.5, 1, -0.02, 0},
                                .colour = {kLightGrey, kLightGrey, kLightGrey},
                                .alphas = 2,
                                .alpha = {0.3, 0, 0},
                                .speed = {1, 2, 0, 0},
                                .direction = {0, 180, 0, 0},
                                .orientation = {0, 359, 0, 0, false},
                                .life_min = 15,
                                .life_max = 25};
// The ring opens from nothing by 0.25 a step, to about 2.5 after 10 steps and 3.75 after 15, give
// or take the wiggle. The opacity holds at 1 for the first half of its life and falls to 0 in the
// second. Row 5 is the same ring at half scale.
constexpr PartLook kHitRing = {.image = shape(Shape::ring),
                               .size = {0, 0, 0.25, 0.2},
                               .colours = 3,
                               .colour = {kYellow, kCyan, kViolet},
                               .alphas = 3,
                               .alpha = {1, 1, 0},
                               .additive = true,
                               .life_min = 10,
                               .life_max = 15};
// Grows by 0.5 a step, to between 3.5 and 7 when its life ends, and is still half opaque then, so
// it cuts off instead of fading out. The middle colour 4227327 is red 255, green 128, blue 64.
// Rows 7 and 100 derive from this look and inherit its growth and opacity.
constexpr PartLook kHitFlash = {.image = sprite(kSprHitFlash),
                                .size = {0.5, 1, 0.5, 1},
                                .yscale = 0.5,
                                .colours = 3,
                                .colour = {kPaleCyan, 4227327, kRed},
                                .alphas = 3,
                                .alpha = {1, 1, 0.5},
                                .orientation = {0, 359, 0, 0, false},
                                .additive = true,
                                .life_min = 6,
                                .life_max = 12};
// The relative orientation lays the 10 to 1 stretch along the direction of travel; without it each
// line would point the same way wherever it flew. At 0.2 less a step, the slowest still moves at 2
// after 20 steps.
constexpr PartLook kFastStreaks = {.image = sprite(kSprLine),
                                   .size = {0.5, 1, 0, 0},
                                   .xscale = 5,
                                   .yscale = 0.5,
                                   .colours = 2,
                                   .colour = {kWhite, kOrange, kOrange},
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .speed = {6, 10, -0.2, 0},
                                   .direction = {0, 359, 0, 0},
                                   .orientation = {0, 0, 0, 0, true},
                                   .additive = true,
                                   .life_min = 10,
                                   .life_max = 20};
// The same 10 to 1 shape as kFastStreaks, but without slowing down: a streak covers between 1 x 15
// = 15 and 2 x 25 = 50 px before its opacity reaches 0.
constexpr PartLook kSlowStreaks = {.image = sprite(kSprLine),
                                   .size = {0.5, 1, 0, 0},
                                   .xscale = 4,
                                   .yscale = 0.4,
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .speed = {1, 2, 0, 0},
                                   .direction = {0, 359, 0, 0},
                                   .orientation = {0, 0, 0, 0, true},
                                   .additive = true,
                                   .life_min = 15,
                                   .life_max = 25};
// No speed is set, so there is no travel to align with, and the angle is a plain random one
// instead of a relative one.
constexpr PartLook kStillLines = {.image = sprite(kSprLine),
                                  .size = {0.5, 1, 0, 0},
                                  .xscale = 4,
                                  .yscale = 0.15,
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .orientation = {0, 359, 0, 0, false},
                                  .additive = true,
                                  .life_min = 8,
                                  .life_max = 12};
// The range starts at -10 so that it runs through 0, to the right; written as 350 to 10 it would
// no longer be a narrow fan. Rows 9 and 57 use this look in two builders, each with its own type,
// so a change here shows in both.
constexpr PartLook kSmokeBlown = {.image = shape(Shape::smoke),
                                  .size = {0.3, 0.6, 0.02, 0},
                                  .colours = 3,
                                  .colour = {kOrange, kDarkRed, kDarkGrey},
                                  .alphas = 3,
                                  .alpha = {0.8, 0.4, 0},
                                  .speed = {1, 2, 0, 0},
                                  .direction = {-10, 10, 0, 0},
                                  .orientation = {0, 359, 1, 0, false},
                                  .additive = true,
                                  .life_min = 20,
                                  .life_max = 30};
// The smallest flares shrink from 0.3 by 0.02 a step and reach 0 at step 15, the longest life. The
// relative orientation keeps the flattened flare pointing along its 10 degree fan. Row 58 changes
// only the first colour.
constexpr PartLook kFieryJet = {.image = shape(Shape::flare),
                                .size = {0.3, 0.6, -0.02, 0},
                                .yscale = 0.5,
                                .colours = 3,
                                .colour = {kWhite, kOrange, kRed},
                                .alphas = 2,
                                .alpha = {1, 0, 0},
                                .speed = {4, 6, -0.1, 0},
                                .direction = {-5, 5, 0, 0},
                                .orientation = {0, 0, 0, 0, true},
                                .additive = true,
                                .life_min = 10,
                                .life_max = 15};
// The slowest puffs use up their speed of 1 by step 20 and then hang in place, while the fastest
// still move at 3 - 30 x 0.05 = 1.5 at the end. Rows 11 and 59 share it.
constexpr PartLook kSmokeBurst = {.image = shape(Shape::smoke),
                                  .size = {0.4, 0.8, 0.01, 0},
                                  .colours = 3,
                                  .colour = {kOrange, kRed, kDarkRed},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .speed = {1, 3, -0.05, 0},
                                  .direction = {0, 359, 0, 0},
                                  .orientation = {0, 359, 0, 0, false},
                                  .additive = true,
                                  .life_min = 20,
                                  .life_max = 30};
// The smallest and slowest sparks run out of size (0.1 / 0.005) and of speed (2 / 0.1) at step 20,
// the middle of the life range; larger ones live on until the fade takes them. Used by rows 12 and
// 60.
constexpr PartLook kFireSparks = {.image = shape(Shape::flare),
                                  .size = {0.1, 0.3, -0.005, 0},
                                  .colours = 3,
                                  .colour = {kPaleYellow, kOrange, kRed},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .speed = {2, 5, -0.1, 0},
                                  .direction = {0, 359, 0, 0},
                                  .gravity = 0.1,
                                  .additive = true,
                                  .life_min = 15,
                                  .life_max = 25};
// Spreads while it fades: over 25 steps it grows by 0.5, so sizes of 0.5 to 1 end at 1 to 1.5. Row
// 61 starts from pale blue in place of white and keeps the rest.
constexpr PartLook kFierySmoke = {.image = shape(Shape::explosion),
                                  .size = {0.5, 1, 0.02, 0},
                                  .colours = 3,
                                  .colour = {kWhite, kOrange, kDarkRed},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .speed = {0.5, 1.5, 0, 0},
                                  .direction = {0, 359, 0, 0},
                                  .orientation = {0, 359, 0, 0, false},
                                  .additive = true,
                                  .life_min = 15,
                                  .life_max = 25};
// The opacity stays at 1, so it is the shrinking that takes the streak away: sizes of 2 to 3 are
// used up after 8 to 12 steps, before the shortest life of 15 ends. A slower shrink would leave it
// to vanish at a stroke.
constexpr PartLook kLongStreak = {.image = sprite(kSprStreak),
                                  .size = {2, 3, -0.25, 0},
                                  .xscale = 15,
                                  .yscale = 0.6,
                                  .colours = 3,
                                  .colour = {kAmber, kRedOrange, kVioletBlue},
                                  .alphas = 3,
                                  .alpha = {1, 1, 1},
                                  .orientation = {0, 359, 0, 0, false},
                                  .additive = true,
                                  .life_min = 15,
                                  .life_max = 20};
// Gravity points up here, at 90, so the sparkles rise however they set out: 0.06 a step adds up to
// 2.7 over 45 steps, more than the highest starting speed of 2. Row 22 recolours the look and
// drops its orientation through unturned.
constexpr PartLook kWarmSparkles = {.image = shape(Shape::flare),
                                    .size = {0.2, 1, -0.01, 0.5},
                                    .colours = 3,
                                    .colour = {kCream, kOrange, kRed},
                                    .alphas = 3,
                                    .alpha = {1, 1, 0},
                                    .speed = {1, 2, -0.02, 0},
                                    .direction = {89, 359, 0, 0},
                                    .gravity = 0.06,
                                    .gravity_direction = 90,
                                    .orientation = {0, 359, 2, 0, true},
                                    .additive = true,
                                    .life_min = 45,
                                    .life_max = 60};
// Even the smallest glow is still 0.8 - 30 x 0.02 = 0.2 in size at the end of the longest life, so
// the fade from 0.6 through 0.3 to 0 is what ends it. Row 23 is its blue relative.
constexpr PartLook kWarmGlow = {.image = shape(Shape::sphere),
                                .size = {0.8, 1, -0.02, 0},
                                .colours = 3,
                                .colour = {kCream, kOrange, kRed},
                                .alphas = 3,
                                .alpha = {0.6, 0.3, 0},
                                .orientation = {0, 359, 1, 0, false},
                                .additive = true,
                                .life_min = 20,
                                .life_max = 30};
constexpr PartLook kWarmCircle = {.image = shape(Shape::circle),
                                  .size = {0.2, 0.2, 0.05, 0},
                                  .colours = 3,
                                  .colour = {kCream, kOrange, kRed},
                                  .alphas = 3,
                                  .alpha = {1, 0.5, 0},
                                  .additive = true,
                                  .life_min = 20,
                                  .life_max = 25};
// Asks for no additive blending, because a purple this dark would hardly show when added to the
// picture. The orbs climb almost straight up, by 0.5 x 30 = 15 to 1 x 50 = 50 px.
constexpr PartLook kDarkOrbs = {.image = shape(Shape::sphere),
                                .size = {0.2, 0.4, 0, 0},
                                .colour = {kDarkPurple, kDarkPurple, kDarkPurple},
                                .alphas = 2,
                                .alpha = {0.8, 0, 0},
                                .speed = {0.5, 1, 0, 0},
                                .direction = {85, 95, 0, 0},
                                .life_min = 30,
                                .life_max = 50};
// Opens from nothing by 0.5 a step to a size of 4 to 6. White fills both the first and the middle
// colour, so the turn to blue falls in the second half of its life, together with the fade.
constexpr PartLook kDeathFlash = {.image = sprite(kSprDeathFlash),
                                  .size = {0, 0, 0.5, 0},
                                  .colours = 3,
                                  .colour = {kWhite, kWhite, kBlue},
                                  .alphas = 3,
                                  .alpha = {1, 1, 0},
                                  .additive = true,
                                  .life_min = 8,
                                  .life_max = 12};
// A standing flare: at 0.05 less a step the smallest is still at 0.25 after 15 steps, so the fade
// closes it and not the shrinking.
constexpr PartLook kWarmFlare = {.image = shape(Shape::flare),
                                 .size = {1, 1.5, -0.05, 0},
                                 .colours = 3,
                                 .colour = {kWhite, kYellow, kOrange},
                                 .alphas = 2,
                                 .alpha = {1, 0, 0},
                                 .additive = true,
                                 .life_min = 10,
                                 .life_max = 15};
// A slower relative of kFireSparks: the sparks keep their size, and both the loss of speed and the
// gravity are halved to 0.05. The slowest still move at 2 - 30 x 0.05 = 0.5 at the end.
constexpr PartLook kWarmScatter = {.image = shape(Shape::flare),
                                   .size = {0.1, 0.3, 0, 0},
                                   .colours = 3,
                                   .colour = {kPaleYellow, kOrange, kRed},
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .speed = {2, 4, -0.05, 0},
                                   .direction = {0, 359, 0, 0},
                                   .gravity = 0.05,
                                   .additive = true,
                                   .life_min = 20,
                                   .life_max = 30};
// The fixed life of 20 matches the shrinking: size 1 reaches 0 exactly at step 20, size 1.5 is
// then at 0.5. Additive blending is not asked for, since adding black changes nothing and the
// sphere would not be seen.
constexpr PartLook kBlackSphere = {.image = shape(Shape::sphere),
                                   .size = {1, 1.5, -0.05, 0},
                                   .colour = {kBlack, kBlack, kBlack},
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .life_min = 20,
                                   .life_max = 20};
// Size and life are matched at both ends, 0.2 / 0.02 = 10 and 0.4 / 0.02 = 20 steps, but they are
// rolled apart, so a small glint with a long life is gone before its life is over.
constexpr PartLook kGlint = {.image = shape(Shape::flare),
                             .size = {0.2, 0.4, -0.02, 0},
                             .colours = 2,
                             .colour = {kWhite, kPaleYellow, kPaleYellow},
                             .alphas = 2,
                             .alpha = {1, 0, 0},
                             .orientation = {0, 359, 0, 0, false},
                             .additive = true,
                             .life_min = 10,
                             .life_max = 20};
// Size, angle and life have no spread, so each line comes out the same: 2 x 30 = 60 times the
// shape's width, at 35 degrees, for 5 steps. Opacity stays at 1 and the size only falls to 1.5, so
// the line ends at a stroke.
constexpr PartLook kCritLine = {.image = shape(Shape::flare),
                                .size = {2, 2, -0.1, 0},
                                .xscale = 30,
                                .colours = 3,
                                .colour = {kWhite, kPaleYellow, kRed},
                                .alphas = 3,
                                .alpha = {1, 1, 1},
                                .orientation = {35, 35, 0, 0, false},
                                .additive = true,
                                .life_min = 5,
                                .life_max = 5};
// Size 1.5 is used up at step 15 of a fixed life of 20. The opacity starts to fall at step 10 and
// stands at half by then, so the streak closes while it is still plainly visible.
constexpr PartLook kCritStreak = {.image = shape(Shape::flare),
                                  .size = {1.5, 1.5, -0.1, 0},
                                  .xscale = 15,
                                  .yscale = 0.5,
                                  .colours = 3,
                                  .colour = {kRed, kOrange, kWhite},
                                  .alphas = 3,
                                  .alpha = {1, 1, 0},
                                  .direction = {35, 35, 0, 0},
                                  .orientation = {35, 0, 0, 0, false},
                                  .additive = true,
                                  .life_min = 20,
                                  .life_max = 20};
constexpr PartLook kSkillStreak = {.image = shape(Shape::flare),
                                   .size = {1, 1, -0.05, 0},
                                   .xscale = 20,
                                   .yscale = 0.3,
                                   .colours = 2,
                                   .colour = {kWhite, kAzure, kAzure},
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .orientation = {0, 359, 0, 0, false},
                                   .additive = true,
                                   .life_min = 10,
                                   .life_max = 15};
// Grows while it fades, from 0.5 to 2 after 15 steps or 2.5 after 20, so the light spreads as it
// weakens.
constexpr PartLook kSkillFlare = {.image = shape(Shape::flare),
                                  .size = {0.5, 0.5, 0.1, 0},
                                  .colours = 3,
                                  .colour = {kWhite, kPaleYellow, kOrange},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .additive = true,
                                  .life_min = 15,
                                  .life_max = 20};
// Each ring starts at 0.2 and widens by 0.15 a step, to 2.45 after 15 steps and 3.2 after 20. With
// a two-point opacity it starts to fade at once, unlike kHitRing, which holds for half of its
// life.
constexpr PartLook kSkillCircle = {.image = shape(Shape::ring),
                                   .size = {0.2, 0.2, 0.15, 0},
                                   .colours = 2,
                                   .colour = {kWhite, kAzure, kAzure},
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .additive = true,
                                   .life_min = 15,
                                   .life_max = 20};
// Ten degrees a step make 150 to 200 degrees over its life, enough to be seen as a spin. The
// smallest size, 1, reaches 0 just at the longest life of 20.
constexpr PartLook kSpinFlash = {.image = sprite(kSprFlashStar),
                                 .size = {1, 1.5, -0.05, 0},
                                 .colours = 2,
                                 .colour = {kWhite, kPaleYellow, kPaleYellow},
                                 .alphas = 2,
                                 .alpha = {1, 0, 0},
                                 .orientation = {0, 359, 10, 0, false},
                                 .additive = true,
                                 .life_min = 15,
                                 .life_max = 20};
// The wide life range, 30 to 90, thins the plume out step by step instead of ending it at one
// height: puffs climb between 0.5 x 30 = 15 and 1 x 90 = 90 px. The dark colours need normal
// blending, so additive is not set.
constexpr PartLook kDarkSmokeRising = {.image = shape(Shape::smoke),
                                       .size = {0.5, 1, 0.01, 0},
                                       .colours = 2,
                                       .colour = {kDarkGrey, kBlack, kBlack},
                                       .alphas = 2,
                                       .alpha = {0.6, 0, 0},
                                       .speed = {0.5, 1, 0, 0},
                                       .direction = {80, 100, 0, 0},
                                       .orientation = {0, 359, 0, 0, false},
                                       .life_min = 30,
                                       .life_max = 90};
// Gravity adds up to 0.15 x 30 = 4.5 over the shortest life, more than the fastest start of 3, so
// it decides where the sparks end up and not the launch.
constexpr PartLook kSparkShower = {.image = shape(Shape::flare),
                                   .size = {0.1, 0.3, 0, 0},
                                   .colours = 3,
                                   .colour = {kPaleYellow, kOrange, kRed},
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .speed = {1, 3, 0, 0},
                                   .direction = {60, 120, 0, 0},
                                   .gravity = 0.15,
                                   .additive = true,
                                   .life_min = 30,
                                   .life_max = 45};
// The opacity climbs from 0 to 1 at the middle of its life and falls again, so rings overlap
// without a visible start or end when they come one after another. The yscale of 0.3 flattens them
// into ellipses, and they widen to between 1.3 and 1.8.
constexpr PartLook kPortalRing = {.image = shape(Shape::ring),
                                  .size = {0.5, 0.6, 0.02, 0},
                                  .yscale = 0.3,
                                  .colours = 2,
                                  .colour = {kAzure, kBlue, kBlue},
                                  .alphas = 3,
                                  .alpha = {0, 1, 0},
                                  .additive = true,
                                  .life_min = 40,
                                  .life_max = 60};
// Both ends of the direction are 90, so the sparks rise in straight columns above the point where
// each one starts, by 1 x 30 = 30 to 2 x 50 = 100 px.
constexpr PartLook kPortalSparks = {.image = shape(Shape::flare),
                                    .size = {0.1, 0.3, 0, 0},
                                    .colours = 2,
                                    .colour = {kPaleCyan, kAzure, kAzure},
                                    .alphas = 3,
                                    .alpha = {0, 1, 0},
                                    .speed = {1, 2, 0, 0},
                                    .direction = {90, 90, 0, 0},
                                    .additive = true,
                                    .life_min = 30,
                                    .life_max = 50};
// Without growth the rings keep their size while they climb 0.5 x 40 = 20 to 1 x 60 = 60 px. They
// are flattened to a quarter of their width and peak at an opacity of 0.8.
constexpr PartLook kRisingRings = {.image = shape(Shape::ring),
                                   .size = {0.3, 0.5, 0, 0},
                                   .yscale = 0.25,
                                   .colour = {kAzure, kAzure, kAzure},
                                   .alphas = 3,
                                   .alpha = {0, 0.8, 0},
                                   .speed = {0.5, 1, 0, 0},
                                   .direction = {90, 90, 0, 0},
                                   .additive = true,
                                   .life_min = 40,
                                   .life_max = 60};
// A random frame gives the chips different outlines from one sprite. They tumble 8 degrees a step,
// 160 to 240 degrees in all, and gravity adds 0.4 x 20 = 8 in the shortest life, more than the
// fastest launch of 5.
constexpr PartLook kGreyChips = {.image = sprite(kSprChips, true),
                                 .size = {0.5, 1, 0, 0},
                                 .colours = 2,
                                 .colour = {kWhite, kGrey, kGrey},
                                 .speed = {2, 5, 0, 0},
                                 .direction = {30, 150, 0, 0},
                                 .gravity = 0.4,
                                 .orientation = {0, 359, 8, 0, false},
                                 .life_min = 20,
                                 .life_max = 30};
// The fan covers the upper half and 20 degrees more on either side; it starts at -20 so that the
// range passes through 0 in one piece. Gravity reaches 0.5 x 20 = 10, the fastest launch speed,
// within the shortest life. Normal blending keeps the red from turning pale on a bright
// background.
constexpr PartLook kRedSplatter = {.image = shape(Shape::smoke),
                                   .size = {0.4, 1.3, -0.01, 0},
                                   .xscale = 0.5,
                                   .yscale = 0.5,
                                   .colours = 3,
                                   .colour = {kRed, kRed, kDarkRed},
                                   .alphas = 3,
                                   .alpha = {1, 1, 0},
                                   .speed = {3, 10, 0, 0},
                                   .direction = {-20, 200, 0, 0},
                                   .gravity = 0.5,
                                   .orientation = {0, 359, 0, 0, false},
                                   .life_min = 20,
                                   .life_max = 30};

// ---- elements (builder 1) ----
constexpr PartLook kFireSmoke = {.image = shape(Shape::smoke),
                                 .size = {0.5, 1, 0.02, 0},
                                 .colours = 3,
                                 .colour = {kDarkRed, kDarkGrey, kBlack},
                                 .alphas = 2,
                                 .alpha = {0.8, 0, 0},
                                 .speed = {0.5, 1.5, 0, 0},
                                 .direction = {60, 120, 0, 0},
                                 .orientation = {0, 359, 0, 0, false},
                                 .life_min = 25,
                                 .life_max = 35};
// Small puffs, shrinking from 0.3 by 0.02 a step, are used up at step 15 unless the wiggle shows
// them again, before the shortest life of 20. The large ones last until the fade, still moving at
// 1 - 25 x 0.03 = 0.25 or more.
constexpr PartLook kFlamePuffs = {.image = shape(Shape::smoke),
                                  .size = {0.3, 1, -0.02, 0.5},
                                  .colours = 3,
                                  .colour = {kPaleBlue, kOrange, kRed},
                                  .alphas = 3,
                                  .alpha = {1, 1, 0},
                                  .speed = {1, 3, -0.03, 0},
                                  .direction = {0, 359, 0, 0},
                                  .orientation = {0, 359, 0, 0, false},
                                  .additive = true,
                                  .life_min = 20,
                                  .life_max = 25};
// Unlike kFireSparks, these set out in an upward fan, lose speed half as fast and feel twice the
// gravity. Row 80 makes its aura from this look and replaces size, speed, direction and gravity,
// so changes to those last three do not reach it, but changes to colours and life do.
constexpr PartLook kFallingFireSparks = {.image = shape(Shape::flare),
                                         .size = {0.1, 0.3, -0.005, 0},
                                         .colours = 3,
                                         .colour = {kPaleYellow, kOrange, kRed},
                                         .alphas = 2,
                                         .alpha = {1, 0, 0},
                                         .speed = {2, 5, -0.05, 0},
                                         .direction = {30, 150, 0, 0},
                                         .gravity = 0.2,
                                         .additive = true,
                                         .life_min = 20,
                                         .life_max = 35};
// Starts at an opacity of 0.6, since overlapping additive puffs add up and would soon turn white.
// Each grows by 0.02 a step, up to 1 + 35 x 0.02 = 1.7, and drifts 12.5 to 52.5 px.
constexpr PartLook kMist = {.image = shape(Shape::smoke),
                            .size = {0.5, 1, 0.02, 0},
                            .colours = 2,
                            .colour = {kPaleCyan, kAzure, kAzure},
                            .alphas = 2,
                            .alpha = {0.6, 0, 0},
                            .speed = {0.5, 1.5, 0, 0},
                            .direction = {0, 359, 0, 0},
                            .orientation = {0, 359, 0, 0, false},
                            .additive = true,
                            .life_min = 25,
                            .life_max = 35};
// The slowest flakes lose their speed of 2 after 20 steps, the fastest still have 1 after 30. The
// spin of 5 degrees a step also shows in the aura of row 81, since aura leaves the orientation
// alone; there the sizes become 0.08 to 0.2.
constexpr PartLook kIceFlakes = {.image = shape(Shape::snow),
                                 .size = {0.2, 0.5, 0, 0},
                                 .colours = 3,
                                 .colour = {kWhite, kPaleCyan, kAzure},
                                 .alphas = 2,
                                 .alpha = {1, 0, 0},
                                 .speed = {2, 4, -0.1, 0},
                                 .direction = {0, 359, 0, 0},
                                 .orientation = {0, 359, 5, 0, false},
                                 .additive = true,
                                 .life_min = 20,
                                 .life_max = 30};
// Thrown up in a fan of 45 degrees on either side of 90. Gravity adds 0.3 x 20 = 6 over the
// shortest life, as much as the fastest launch.
constexpr PartLook kDroplets = {.image = shape(Shape::sphere),
                                .size = {0.1, 0.2, 0, 0},
                                .colours = 2,
                                .colour = {kAzure, kBlue, kBlue},
                                .alphas = 2,
                                .alpha = {1, 0, 0},
                                .speed = {3, 6, 0, 0},
                                .direction = {45, 135, 0, 0},
                                .gravity = 0.3,
                                .additive = true,
                                .life_min = 20,
                                .life_max = 30};
// The slowest shards lose 0.2 a step and stop after 4 / 0.2 = 20 steps, which is the longest life,
// so none hangs still in the air. The relative orientation points them along their flight, and in
// the aura of row 82 along the upward drift.
constexpr PartLook kWindShards = {.image = sprite(kSprWindShard),
                                  .size = {0.5, 1, 0, 0},
                                  .colours = 2,
                                  .colour = {kWhite, kPaleGreen, kPaleGreen},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .speed = {4, 7, -0.2, 0},
                                  .direction = {0, 359, 0, 0},
                                  .orientation = {0, 0, 0, 0, true},
                                  .additive = true,
                                  .life_min = 12,
                                  .life_max = 20};
// The element strikes' closing flash, in the element's colours.
constexpr PartLook kElementFlash = {.image = shape(Shape::flare),
                                    .size = {1.5, 2, -0.1, 0},
                                    .colours = 2,
                                    .colour = {kWhite, kPaleGreen, kPaleGreen},
                                    .alphas = 2,
                                    .alpha = {1, 0, 0},
                                    .additive = true,
                                    .life_min = 8,
                                    .life_max = 12};
constexpr PartLook kRockDebris = {.image = sprite(kSprRock, true),
                                  .size = {0.5, 1, 0, 0},
                                  .colour = {kBrown, kBrown, kBrown},
                                  .speed = {3, 6, 0, 0},
                                  .direction = {30, 150, 0, 0},
                                  .gravity = 0.4,
                                  .orientation = {0, 359, 6, 0, false},
                                  .life_min = 25,
                                  .life_max = 35};
// Blends normally so that purple and black can darken what lies behind; in additive blending black
// would add nothing. The aura in row 84 has sizes of 0.2 to 0.4 and no longer swells.
constexpr PartLook kDarkSmoke = {.image = shape(Shape::smoke),
                                 .size = {0.5, 1, 0.02, 0},
                                 .colours = 2,
                                 .colour = {kDarkPurple, kBlack, kBlack},
                                 .alphas = 2,
                                 .alpha = {0.8, 0, 0},
                                 .speed = {0.5, 2, 0, 0},
                                 .direction = {0, 359, 0, 0},
                                 .orientation = {0, 359, 0, 0, false},
                                 .life_min = 25,
                                 .life_max = 35};
// Twenty times as wide as high and turned along the travel, so the rays spread from one point like
// spokes. They slow from 3 to 1 at the least over 20 steps. Row 85 takes the aura of this look
// with two colours, pale yellow and yellow.
constexpr PartLook kLightRays = {.image = shape(Shape::flare),
                                 .size = {0.5, 1, 0, 0},
                                 .xscale = 4,
                                 .yscale = 0.2,
                                 .colours = 3,
                                 .colour = {kWhite, kPaleYellow, kYellow},
                                 .alphas = 2,
                                 .alpha = {1, 0, 0},
                                 .speed = {3, 5, -0.1, 0},
                                 .direction = {0, 359, 0, 0},
                                 .orientation = {0, 0, 0, 0, true},
                                 .additive = true,
                                 .life_min = 12,
                                 .life_max = 20};
// One starting size and one pace: 0.5 grows to 1.25 after 15 steps and 1.5 after 20, fading from
// the start. All three colour slots hold the same value, so the tint does not shift.
constexpr PartLook kLightHalo = {.image = sprite(kSprHalo),
                                 .size = {0.5, 0.5, 0.05, 0},
                                 .colour = {kPaleYellow, kPaleYellow, kPaleYellow},
                                 .alphas = 2,
                                 .alpha = {1, 0, 0},
                                 .additive = true,
                                 .life_min = 15,
                                 .life_max = 20};

// ---- auras and pet actions (builder 2) ----
constexpr PartLook kFlameFlicker = {.image = shape(Shape::flare),
                                    .size = {0.2, 0.4, -0.01, 0.1},
                                    .colours = 2,
                                    .colour = {kOrange, kRed, kRed},
                                    .alphas = 2,
                                    .alpha = {1, 0, 0},
                                    .speed = {1, 2, 0, 0},
                                    .direction = {80, 100, 0, 10},
                                    .additive = true,
                                    .life_min = 15,
                                    .life_max = 25};
// Closes in place of opening: 1.5 / 0.08 is just under 19 steps, so a ring with a life of 15 goes
// at a size of 0.3 and one with 20 closes fully. The opacity starts at 0, which hides the sudden
// start at full width.
constexpr PartLook kClosingBlueRing = {.image = shape(Shape::ring),
                                       .size = {1.5, 1.5, -0.08, 0},
                                       .yscale = 0.4,
                                       .colours = 2,
                                       .colour = {kAzure, kBlue, kBlue},
                                       .alphas = 3,
                                       .alpha = {0, 1, 0},
                                       .additive = true,
                                       .life_min = 15,
                                       .life_max = 20};
// The direction turns by 8 degrees a step, so each spark flies an arc of 160 to 240 degrees. At
// speeds of 1 to 2 px that bends the path to a radius of about 7 to 14 px.
constexpr PartLook kGreenSwirl = {.image = shape(Shape::flare),
                                  .size = {0.1, 0.3, 0, 0},
                                  .colours = 2,
                                  .colour = {kPaleGreen, kGreen, kGreen},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .speed = {1, 2, 0, 0},
                                  .direction = {0, 359, 8, 0},
                                  .additive = true,
                                  .life_min = 20,
                                  .life_max = 30};
// Slams inward: with a scale of 3 it starts at three times the sprite's size and is down to 3 x
// 0.1 = 0.3 after 15 steps, or 3 x 0.4 = 1.2 after 10. The white middle colour makes it flash
// halfway.
constexpr PartLook kEmblem = {.image = sprite(kSprEmblem),
                              .size = {1, 1, -0.06, 0},
                              .xscale = 3,
                              .yscale = 3,
                              .colours = 3,
                              .colour = {kRed, kWhite, kRed},
                              .alphas = 3,
                              .alpha = {1, 1, 0},
                              .orientation = {0, 359, 0, 0, false},
                              .additive = true,
                              .life_min = 10,
                              .life_max = 15};
// Has the size, growth, opacity and life of kSkillCircle, with azure to blue in place of white to
// azure; it is written out by itself, so a change to one does not reach the other.
constexpr PartLook kBlueRing = {.image = shape(Shape::ring),
                                .size = {0.2, 0.2, 0.15, 0},
                                .colours = 2,
                                .colour = {kAzure, kBlue, kBlue},
                                .alphas = 2,
                                .alpha = {1, 0, 0},
                                .additive = true,
                                .life_min = 15,
                                .life_max = 20};
// Height stays at 0.3 of the width while the circle grows from 1 to 1.75 after 15 steps or 2 after
// 20, so it reads as a disc lying on the ground.
constexpr PartLook kFlatBlueCircle = {.image = shape(Shape::circle),
                                      .size = {1, 1, 0.05, 0},
                                      .yscale = 0.3,
                                      .colours = 2,
                                      .colour = {kAzure, kBlue, kBlue},
                                      .alphas = 2,
                                      .alpha = {1, 0, 0},
                                      .additive = true,
                                      .life_min = 15,
                                      .life_max = 20};
// The smallest flare is still at 1 - 18 x 0.05 = 0.1 when the longest life ends, so the size stays
// above 0 throughout and the fade finishes it.
constexpr PartLook kBlueFlare = {.image = shape(Shape::flare),
                                 .size = {1, 1.5, -0.05, 0},
                                 .colours = 3,
                                 .colour = {kPaleCyan, kAzure, kBlue},
                                 .alphas = 2,
                                 .alpha = {1, 0, 0},
                                 .additive = true,
                                 .life_min = 12,
                                 .life_max = 18};

// ---- skill effects (builder 3) ----
constexpr PartLook kSpiralStreaks = {.image = shape(Shape::flare),
                                     .size = {0.3, 0.5, 0, 0},
                                     .xscale = 3,
                                     .yscale = 0.3,
                                     .colours = 3,
                                     .colour = {kWhite, kAzure, kBlue},
                                     .alphas = 2,
                                     .alpha = {1, 0, 0},
                                     .speed = {3, 4, 0, 0},
                                     .direction = {0, 359, 6, 0},
                                     .orientation = {0, 0, 0, 0, true},
                                     .additive = true,
                                     .life_min = 20,
                                     .life_max = 30};
// Model of three rows. Row 89 makes it longer, thinner and faster, 8 by 0.1 at 8 to 12, in white
// and pale cyan; row 99 shorter and slower, 4 by 0.3 at 4 to 6, in orange and red. Both keep the
// loss of 0.2 a step, the life and the fade.
constexpr PartLook kRadialStreaks = {.image = shape(Shape::flare),
                                     .size = {1, 1, 0, 0},
                                     .xscale = 6,
                                     .yscale = 0.3,
                                     .colours = 3,
                                     .colour = {kWhite, kPaleYellow, kOrange},
                                     .alphas = 2,
                                     .alpha = {1, 0, 0},
                                     .speed = {6, 10, -0.2, 0},
                                     .direction = {0, 359, 0, 0},
                                     .orientation = {0, 0, 0, 0, true},
                                     .additive = true,
                                     .life_min = 15,
                                     .life_max = 25};
// Starts at 4 to 5 and loses 0.2 a step, so the smallest closes exactly at the longest life, 4 /
// 0.2 = 20, and the largest is then down to 1.
constexpr PartLook kLargeFlash = {.image = shape(Shape::flare),
                                  .size = {4, 5, -0.2, 0},
                                  .colours = 2,
                                  .colour = {kWhite, kPaleYellow, kPaleYellow},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .additive = true,
                                  .life_min = 15,
                                  .life_max = 20};
// Four times as high as wide, so the ring looks like a hoop seen from the side while it moves to
// the right, at 0. The short life of 5 to 15 steps stops the growth between about 1 and 3.5.
constexpr PartLook kShockRings = {.image = shape(Shape::ring),
                                  .size = {0.01, 0.5, 0.2, 0},
                                  .xscale = 0.3,
                                  .yscale = 1.2,
                                  .colours = 3,
                                  .colour = {kWhite, kRed, kOrange},
                                  .alphas = 3,
                                  .alpha = {1, 1, 0},
                                  .speed = {1, 3, 0, 0},
                                  .direction = {0, 0, 0, 0},
                                  .additive = true,
                                  .life_min = 5,
                                  .life_max = 15};
// Has no spread in direction, so the flares form one straight jet to the right, 3 x 10 = 30 to 5 x
// 15 = 75 px long. The smallest is still 0.2 in size after 15 steps.
constexpr PartLook kJetFlare = {.image = shape(Shape::flare),
                                .size = {0.5, 0.8, -0.02, 0},
                                .yscale = 0.5,
                                .colours = 3,
                                .colour = {kWhite, kOrange, kRed},
                                .alphas = 2,
                                .alpha = {1, 0, 0},
                                .speed = {3, 5, 0, 0},
                                .direction = {0, 0, 0, 0},
                                .orientation = {0, 0, 0, 0, true},
                                .additive = true,
                                .life_min = 10,
                                .life_max = 15};
constexpr PartLook kJetSparks = {.image = shape(Shape::flare),
                                 .size = {0.5, 1, -0.01, 1},
                                 .xscale = 0.5,
                                 .yscale = 0.2,
                                 .colours = 3,
                                 .colour = {kOrange, kWhite, kRed},
                                 .alphas = 3,
                                 .alpha = {0, 1, 0},
                                 .speed = {1, 5, -0.1, 0},
                                 .direction = {-120, 120, 0, 0},
                                 .gravity = 0.1,
                                 .gravity_direction = 0,
                                 .orientation = {0, 0, 0, 0, true},
                                 .additive = true,
                                 .life_min = 10,
                                 .life_max = 30};
// Shares the sprite, sizes and shrinking of kSpinFlash but turns only 4 degrees a step, 48 to 72
// in all, and runs through three colours. After 18 steps the smallest is still at 0.1.
constexpr PartLook kBlueWhiteFlash = {.image = sprite(kSprFlashStar),
                                      .size = {1, 1.5, -0.05, 0},
                                      .colours = 3,
                                      .colour = {kWhite, kPaleCyan, kAzure},
                                      .alphas = 2,
                                      .alpha = {1, 0, 0},
                                      .orientation = {0, 359, 4, 0, false},
                                      .additive = true,
                                      .life_min = 12,
                                      .life_max = 18};
// The smallest, 1.5, is used up in the 19th step at 0.08 a step, close to the longest life of 20;
// the largest still has 0.4 then and goes by the fade.
constexpr PartLook kBlueWhiteFlare = {.image = shape(Shape::flare),
                                      .size = {1.5, 2, -0.08, 0},
                                      .colours = 2,
                                      .colour = {kWhite, kAzure, kAzure},
                                      .alphas = 2,
                                      .alpha = {1, 0, 0},
                                      .additive = true,
                                      .life_min = 15,
                                      .life_max = 20};
// Width grows from 0.3 to 1.8 after 15 steps or 2.3 after 20, and the height is 0.3 of that at
// each moment. It names no colour and takes the default of the look.
constexpr PartLook kFlatWhiteRing = {.image = shape(Shape::ring),
                                     .size = {0.3, 0.3, 0.1, 0},
                                     .yscale = 0.3,
                                     .alphas = 2,
                                     .alpha = {1, 0, 0},
                                     .additive = true,
                                     .life_min = 15,
                                     .life_max = 20};
// The thin upright form comes from the scales, 0.1 by 3, and not from a turn: a relative
// orientation would turn it by the 90 degrees of its travel and lay it flat. The lines climb 20 to
// 90 px.
constexpr PartLook kRisingLines = {.image = shape(Shape::flare),
                                   .size = {0.5, 1, 0, 0},
                                   .xscale = 0.1,
                                   .yscale = 3,
                                   .alphas = 3,
                                   .alpha = {0, 1, 0},
                                   .speed = {1, 3, 0, 0},
                                   .direction = {90, 90, 0, 0},
                                   .additive = true,
                                   .life_min = 20,
                                   .life_max = 30};
// The ring draws together at 0.15 a step and closes at step 20, the longest life; with a life of
// 15 it goes at 0.75. It is brightest halfway, since it fades in from 0 as well as out.
constexpr PartLook kLargeClosingRing = {.image = shape(Shape::ring),
                                        .size = {3, 3, -0.15, 0},
                                        .colours = 3,
                                        .colour = {kWhite, kYellow, kOrange},
                                        .alphas = 3,
                                        .alpha = {0, 1, 0},
                                        .additive = true,
                                        .life_min = 15,
                                        .life_max = 20};
// Keeps most of its strength through the first half, from 1 to 0.8, and drops to 0 in the second.
// The size stays at 1 or above, so it is the fade that ends it.
constexpr PartLook kLargeWarmGlow = {.image = shape(Shape::sphere),
                                     .size = {2, 2.5, -0.05, 0},
                                     .colours = 3,
                                     .colour = {kPaleYellow, kOrange, kRed},
                                     .alphas = 3,
                                     .alpha = {1, 0.8, 0},
                                     .additive = true,
                                     .life_min = 15,
                                     .life_max = 20};
// Each crystal keeps its random angle while it grows by 0.1 a step, from 0.5 to 1.5 at the least
// and from 1 to 2.5 at the most, so it seems to shoot outward without turning.
constexpr PartLook kIceCrystal = {.image = sprite(kSprIceCrystal),
                                  .size = {0.5, 1, 0.1, 0},
                                  .colours = 2,
                                  .colour = {kWhite, kPaleCyan, kPaleCyan},
                                  .alphas = 2,
                                  .alpha = {1, 0, 0},
                                  .orientation = {0, 359, 0, 0, false},
                                  .additive = true,
                                  .life_min = 10,
                                  .life_max = 15};
// Appears at nearly its full width: from 2 it only reaches 2.75 after 15 steps and 3.25 after 25.
// kGrowingFrostRing, started in the same step, catches up with it at step 10, when both are at
// 2.5.
constexpr PartLook kFrostRing = {.image = shape(Shape::ring),
                                 .size = {2, 2, 0.05, 0},
                                 .colours = 2,
                                 .colour = {kPaleCyan, kAzure, kAzure},
                                 .alphas = 2,
                                 .alpha = {1, 0, 0},
                                 .additive = true,
                                 .life_min = 15,
                                 .life_max = 25};
// The path and the shard turn by the same 5 degrees a step, so a shard keeps its angle to its path
// while it curves through 125 to 200 degrees.
constexpr PartLook kFrostShards = {.image = shape(Shape::snow),
                                   .size = {0.2, 0.5, 0, 0},
                                   .colours = 3,
                                   .colour = {kWhite, kPaleCyan, kAzure},
                                   .alphas = 2,
                                   .alpha = {1, 0, 0},
                                   .speed = {1, 3, 0, 0},
                                   .direction = {0, 359, 5, 0},
                                   .orientation = {0, 359, 5, 0, false},
                                   .additive = true,
                                   .life_min = 25,
                                   .life_max = 40};
// Grows four times as fast as kFrostRing, from 0.5 to 4.5 after 20 steps or 5.5 after 25, and
// carries on to a full blue.
constexpr PartLook kGrowingFrostRing = {.image = shape(Shape::ring),
                                        .size = {0.5, 0.5, 0.2, 0},
                                        .colours = 3,
                                        .colour = {kPaleCyan, kAzure, kBlue},
                                        .alphas = 2,
                                        .alpha = {1, 0, 0},
                                        .additive = true,
                                        .life_min = 20,
                                        .life_max = 25};

// ---- glows and auras (builder 4) ----
constexpr PartLook kRainbowMotes = {.image = shape(Shape::flare),
                                    .size = {0.1, 0.3, 0, 0},
                                    .colours = 3,
                                    .colour = {kRed, kGreen, kBlue},
                                    .alphas = 3,
                                    .alpha = {0, 1, 0},
                                    .speed = {0.2, 0.5, 0, 0},
                                    .direction = {0, 359, 0, 10},
                                    .additive = true,
                                    .life_min = 40,
                                    .life_max = 60};
// Size 1 is used up after 10 steps and size 3 after 30, so small sparkles are mostly gone by the
// time they reach full opacity, while large ones show the whole curve. Rows 112 and 113 change its
// colours only.
constexpr PartLook kRefineSparkles = {.image = sprite(kSprStreak),
                                      .size = {1, 3, -0.1, 0.5},
                                      .xscale = 0.5,
                                      .yscale = 0.5,
                                      .colour = {kAzure, kAzure, kAzure},
                                      .alphas = 3,
                                      .alpha = {0, 1, 0},
                                      .speed = {0.5, 2, 0, 0},
                                      .direction = {60, 120, 0, 0},
                                      .additive = true,
                                      .life_min = 15,
                                      .life_max = 30};
// The random frame gives each particle its own sign from one sprite. They hardly move, 0.1 x 60 =
// 6 to 0.4 x 90 = 36 px upward, and stay the same size, so they can be made out. Rows 115 and 116
// are larger and start no slower than 0.2.
constexpr PartLook kRefineGlyphs = {.image = sprite(kSprGlyphs, true),
                                    .size = {0.4, 0.8, 0, 0},
                                    .colour = {kAzure, kAzure, kAzure},
                                    .alphas = 3,
                                    .alpha = {0, 1, 0},
                                    .speed = {0.1, 0.4, 0, 0},
                                    .direction = {90, 90, 0, 0},
                                    .additive = true,
                                    .life_min = 60,
                                    .life_max = 90};

// The flashes share size, fade and life through kElementFlash and differ in two colours. The model
// already runs from white to pale green, which is why the air flash is a plain copy.
constexpr PartLook kWaterFlash = colours2(kElementFlash, kWhite, kPaleCyan);
constexpr PartLook kAirFlash = kElementFlash;
constexpr PartLook kEarthFlash = colours2(kElementFlash, kOrange, kBrown);
constexpr PartLook kDarkFlash = colours2(kElementFlash, kMagenta, kPurple);
constexpr PartLook kLightFlash = colours2(kElementFlash, kWhite, kYellow);

// The first number is the slot in part_particle, the second the builder that fills it. Two rows
// with one id would leave the slot to whichever was built last, so ids have to differ across the
// whole table and fit the array. Numbers without a row are left untouched. Rows may share a look,
// as 9 and 57 do, and still get a type each.
constexpr auto kBattleRows = std::to_array<BattlePartRow>({
    {0, 0, kDustPuff},
    {1, 0, kHitRing},
    {3, 0, kHitFlash},
    {4, 0, kFastStreaks},
    {5, 0, scaled(kHitRing, 0.5, 0.5)},
    {6, 0, kSlowStreaks},
    {7, 0, colours2(scaled(kHitFlash, 0.5, 0.25), kWhite, kOrange)},
    {8, 0, kStillLines},
    {9, 0, kSmokeBlown},
    {10, 0, kFieryJet},
    {11, 0, kSmokeBurst},
    {12, 0, kFireSparks},
    {13, 0, kFierySmoke},
    {kPartStreak, 0, kLongStreak},
    {19, 0, kWarmSparkles},
    {20, 0, kWarmGlow},
    {21, 0, kWarmCircle},
    {22, 0, unturned(colours3(kWarmSparkles, kIceCyan, kAzure, kDarkBlue))},
    {23, 0, unturned(colours3(kWarmGlow, kIceCyan, kAzure, kDarkBlue))},
    {24, 0, colours3(kWarmCircle, kIceCyan, kAzure, kDarkBlue)},
    {25, 0, kDarkOrbs},
    {kPartDeathFlash, 0, kDeathFlash},
    {28, 0, kWarmFlare},
    {29, 0, kWarmScatter},
    {31, 0, kBlackSphere},
    {32, 0, kGlint},
    {kPartCritLine, 0, kCritLine},
    {kPartCritStreak, 0, kCritStreak},
    {93, 0, kSkillStreak},
    {94, 0, kSkillFlare},
    {95, 0, kSkillCircle},
    {96, 0, kSpinFlash},
    {97, 0, kDarkSmokeRising},
    {98, 0, kSparkShower},
    {106, 0, kPortalRing},
    {107, 0, kPortalSparks},
    {108, 0, kRisingRings},
    {109, 0, kGreyChips},
    {110, 0, kRedSplatter},

    {51, 1, kFireSmoke},
    {52, 1, kFlamePuffs},
    {53, 1, kFallingFireSparks},
    {54, 1, kMist},
    {55, 1, kIceFlakes},
    {56, 1, kDroplets},
    {57, 1, kSmokeBlown},
    {58, 1, first_colour(kFieryJet, kPaleBlue)},
    {59, 1, kSmokeBurst},
    {60, 1, kFireSparks},
    {61, 1, first_colour(kFierySmoke, kPaleBlue)},
    {62, 1, kWindShards},
    {63, 1, kAirFlash},
    {64, 1, kRockDebris},
    {65, 1, kEarthFlash},
    {66, 1, kDarkSmoke},
    {67, 1, kDarkFlash},
    {68, 1, kLightRays},
    {69, 1, kLightHalo},
    {70, 1, kLightFlash},

    {71, 2, kFlameFlicker},
    {72, 2, kClosingBlueRing},
    {73, 2, kGreenSwirl},
    {kPartEmblem, 2, kEmblem},
    {77, 2, kBlueRing},
    {78, 2, kFlatBlueCircle},
    {79, 2, kBlueFlare},

    {86, 3, kSpiralStreaks},
    {88, 3, kRadialStreaks},
    {89, 3, colours2(paced(scaled(kRadialStreaks, 8, 0.1), 8, 12), kWhite, kPaleCyan)},
    {90, 3, kLargeFlash},
    {99, 3, colours2(paced(scaled(kRadialStreaks, 4, 0.3), 4, 6), kOrange, kRed)},
    {100, 3, colours2(scaled(kHitFlash, 1, 1), kYellow, kOrange)},
    {kPartShockRing, 3, kShockRings},
    {kPartJetFlare, 3, kJetFlare},
    {kPartJetSparks, 3, kJetSparks},
    {104, 3, kBlueWhiteFlash},
    {105, 3, kBlueWhiteFlare},
    {117, 3, kFlatWhiteRing},
    {118, 3, kRisingLines},
    {119, 3, kLargeClosingRing},
    {120, 3, kLargeWarmGlow},
    {121, 3, kIceCrystal},
    {122, 3, kFrostRing},
    {123, 3, kFrostShards},
    {124, 3, kGrowingFrostRing},

    {50, 4, kRainbowMotes},
    {80, 4, aura(kFallingFireSparks)},
    {81, 4, aura(kIceFlakes)},
    {82, 4, aura(kWindShards)},
    {83, 4, aura(kRockDebris)},
    {84, 4, aura(kDarkSmoke)},
    {85, 4, colours2(aura(kLightRays), kPaleYellow, kYellow)},
    {111, 4, kRefineSparkles},
    {112, 4, colours1(kRefineSparkles, kOrange)},
    {113, 4, colours2(kRefineSparkles, kOrange, kMagenta)},
    {114, 4, kRefineGlyphs},
    {115, 4, colours1(paced(sized(kRefineGlyphs, 0.6, 1), 0.2, 0.4), kOrange)},
    {116, 4, colours2(paced(sized(kRefineGlyphs, 0.8, 1.5), 0.2, 0.5), kOrange, kMagenta)},
});
// Stops compilation when a row is added or lost without changing this number. It counts rows only;
// a repeated id or a wrong builder passes.
static_assert(kBattleRows.size() == 98);

// Long-lived motes whose speed is matched to their life: 0.9 / 0.006 = 150 steps for the slowest
// and 1.2 / 0.006 = 200 for the fastest, the longest life. The path bends by half a degree a step,
// 80 to 100 degrees in all, and the opacity starts and ends at 0.
constexpr PartLook kMapMotes = {.image = shape(Shape::flare),
                                .size = {0.3, 0.7, 0, 0.25},
                                .xscale = 0.5,
                                .yscale = 0.5,
                                .colours = 3,
                                .colour = {kPaleCyan, kAzure, kBlue},
                                .alphas = 3,
                                .alpha = {0, 0.8, 0},
                                .speed = {0.9, 1.2, -0.006, 0.25},
                                .direction = {0, 359, 0.5, 1},
                                .additive = true,
                                .life_min = 160,
                                .life_max = 200};
// Each shaft leans by the same fixed -25 degrees, so a group of them looks parallel. They creep
// 0.02 x 250 = 5 to 0.1 x 300 = 30 px in a whole life and peak at half opacity, which leaves the
// scene behind them visible.
constexpr PartLook kLightShaft = {.image = sprite(kSprLightShaft),
                                  .size = {0.6, 1, 0, 0},
                                  .xscale = 3,
                                  .yscale = 4,
                                  .colours = 3,
                                  .colour = {kShaftYellow, kOrange, kShaftYellow},
                                  .alphas = 3,
                                  .alpha = {0, 0.5, 0},
                                  .speed = {0.02, 0.1, 0, 0},
                                  .orientation = {-25, -25, 0, 0, false},
                                  .additive = true,
                                  .life_min = 250,
                                  .life_max = 300};

// These rows have no builder number, and build does not walk this table; it is given out through
// map_particle_rows. Rows 1 and 2 recolour the motes of row 0, and row 7 changes only the middle
// colour of the shaft, from orange to blue.
constexpr auto kMapRows = std::to_array<MapPartRow>({
    {0, kMapMotes},
    {1, colours3(kMapMotes, kPaleYellow, kOrange, kDarkRed)},
    {2, colours3(kMapMotes, kPaleGreen, kGreen, kDarkGreen)},
    {6, kLightShaft},
    {7, colours3(kLightShaft, kShaftYellow, kShaftBlue, kShaftYellow)},
});

// Needs a running runtime, whose particle system receives the types. A number that no row carries
// creates nothing. Running the same builder again creates a new set of types and puts their
// handles over the earlier ones.
void build(int builder) {
    eng::Particles& p = eng::rt().particles;
    global2& g = g2();
    for (const BattlePartRow& row : kBattleRows) {
        // The filter makes the order of the groups in the table unimportant; within one builder,
        // types are created in the order of the rows.
        if (row.builder != builder) continue;
        const int pt = p.type_create();
        part_type_apply(p, pt, row.look);
        // Stored under the row's id and not under its place in the table, so rows can be moved
        // without changing which effect a number stands for.
        g.part_particle[static_cast<std::size_t>(row.id)] = pt;
    }
}

}  // namespace

// The span looks at a constant table that lasts as long as the program, so callers may keep it and
// nothing is copied.
std::span<const BattlePartRow> battle_particle_rows() {
    return kBattleRows;
}

// A view of constant data, as above; a row's look becomes a particle type once it is passed to
// part_type_apply together with a created type.
std::span<const MapPartRow> map_particle_rows() {
    return kMapRows;
}

// Writes each group of the look into the type pt, which must have been created before. The counts
// in the look, not the contents of its arrays, decide how many colours and opacities are used.
void part_type_apply(eng::Particles& p, int pt, const PartLook& l) {
    // Sprite number 0 counts as a sprite, so the test is for 0 and above; shape() stores -1 to
    // reach the other branch.
    if (l.image.sprite >= 0)
        p.type_sprite(pt, l.image.sprite, false, false, l.image.random_frame);
    else
        p.type_shape(pt, l.image.shape);
    p.type_size(pt, l.size.min, l.size.max, l.size.incr, l.size.wiggle);
    p.type_scale(pt, l.xscale, l.yscale);
    // A count above 3 is treated as 3 and a count below 2 as 1, so a look gets a colour setting in
    // each case. With two colours the third slot is passed over.
    if (l.colours >= 3)
        p.type_colour3(pt, l.colour[0], l.colour[1], l.colour[2]);
    else if (l.colours == 2)
        p.type_colour2(pt, l.colour[0], l.colour[1]);
    else
        p.type_colour1(pt, l.colour[0]);
    // Chosen apart from the colours, so the curves may differ in length: kFieryJet blends three
    // colours over a two-point fade. With {1, 1, 0} the opacity holds until half of the life and
    // then falls; with {1, 0} it falls from the start.
    if (l.alphas >= 3)
        p.type_alpha3(pt, l.alpha[0], l.alpha[1], l.alpha[2]);
    else if (l.alphas == 2)
        p.type_alpha2(pt, l.alpha[0], l.alpha[1]);
    else
        p.type_alpha1(pt, l.alpha[0]);
    p.type_speed(pt, l.speed.min, l.speed.max, l.speed.incr, l.speed.wiggle);
    p.type_direction(pt, l.direction.min, l.direction.max, l.direction.incr, l.direction.wiggle);
    p.type_gravity(pt, l.gravity, l.gravity_direction);
    // With relative set, the angles are added to the direction of travel: an orientation of 0 then
    // points a streak along its flight, and it turns with the path if the direction changes.
    p.type_orientation(pt, l.orientation.min, l.orientation.max, l.orientation.incr,
                       l.orientation.wiggle, l.orientation.relative);
    p.type_blend(pt, l.additive);
    p.type_life(pt, l.life_min, l.life_max);
}

// The five entry points share the 98 rows out as 39, 20, 7, 19 and 13. Each fills the slots of its
// own rows, so with distinct ids they can run in any order, and a slot holds its handle only after
// its builder has run.
void re_effect_local_0() {
    build(0);
}
void re_effect_local_1() {
    build(1);
}
void re_effect_local_2() {
    build(2);
}
void re_effect_local_3() {
    build(3);
}
void re_effect_local_4() {
    build(4);
}

}  // namespace vm
