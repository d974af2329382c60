/*
 * Holds the English wording of the skills and the labels shown around them. The skill texts sit in
 * one table, each row giving a skill id, its name, its description and the input that triggers it.
 * lang_fill_en_skills writes the labels one field at a time and then passes the whole table to
 * lang_write_skill_rows. In the texts '#' marks a line break, and neighbouring literals without a
 * comma between them form one string. The ids have gaps, such as 9, 30 and 37 to 49, so a row's
 * position does not give its id.
 */
#include "game/text/lang_en.h"

#include "game/text/lang_fill.h"

namespace vm {

namespace {

// The notation words keep their trailing blank ("Attack "), as the
// notations have always read.
constexpr SkillText kSkills[] = {
    {2, "Upper Attack", "Launches the target into the air.", "Attack  > Attack  > ↑ + Attack "},
    {3, "Rush Kick",
     "Adds a side kick to the running attack that pushes the opponent away.#"
     "Use the direction key to set the direction.",
     "(While running) Attack  > Attack #(After the Attack) → + Attack  > Attack "},
    {4, "Additional Attack ", "Adds one more hit to the normal ground attack.",
     "Attack  > Attack  > Attack  > Attack "},
    {5, "Sword Press",
     "Plunges from the air to the ground with a downward strike.#"
     "Can be used after a normal air attack.#"
     "Use the direction key to set the direction.",
     "(Air) ↓ + Attack "},
    {6, "Air Dash", "Dashes forward quickly through the air.#Can lead into the running attack.",
     "(Air) ←← Or →→"},
    {7, "Earth Boulder",
     "Hurls an unstable magic rock from the air to the ground.#"
     "Can be used after a normal air attack.#"
     "Allows another air action afterwards.#"
     "Use the direction key to set the direction.",
     "(Air) ↓ + jump"},
    {8, "Magic Blade", "Lays magic on the weapon for more damage for a short time.",
     "(Hold) Attack "},
    {10, "Rising Slash", "Rises into the air while launching the target.", ""},
    {11, "Fire Shield",
     "Raises a curtain of fire in front that blocks attacks and burns attackers.#"
     "Hold the key to keep it up for a while.",
     ""},
    {12, "Spin Cleave", "Rises with spinning cuts, then slams down to the ground.", ""},
    {13, "Dark Gate",
     "Pulls in the targets in range with dark power.#Close targets also take damage and a short "
     "stun.",
     ""},
    {14, "Rapid Slash", "Several fast cuts, then a finishing blow.", ""},
    {15, "Icycle Edge", "Fires a blade of ice that draws enemies together.", ""},
    {16, "Slash Rush",
     "Dashes forward several times, cutting through enemies.#Use the direction key to set the "
     "direction.",
     ""},
    {17, "Lightening Wave",
     "Fires a huge sword wave of lightning that strikes and pushes the target.", ""},
    {18, "Moment Slash", "Launches the target straight up, then cuts it many times in an instant.",
     ""},
    {19, "Light Bringer",
     "Lays light on the weapon so that a number of attacks deal extra light damage.", ""},
    {20, "Moon Splitter", "A forward spinning cut followed by a rising cut.", ""},
    {21, "Lightning Bolt",
     "Calls down repeated lightning strikes over a wide area in front.#"
     "Hold the key to keep them going.",
     ""},
    {22, "Sword Gust",
     "The spinning sword raises a gust that pulls in nearby targets and knocks them forward.", ""},
    {23, "Frozen Orb", "An orb of cold waves keeps hitting nearby targets, then blows them away.",
     ""},
    {24, "Storm Spin",
     "Stabs forward, then rises with spinning hits that tear through enemies.#"
     "Hold the down key to stop rising.",
     ""},
    {25, "Thorns of Light",
     "Moves slowly while sending out light that keeps hurting nearby targets.", ""},
    {26, "Spiral Stab",
     "Spins into a fast dash that stabs through everything in front.#Hold the key to keep it "
     "going.",
     ""},
    {27, "Flaming Lence", "Draws a magic circle that casts several flame spears in a short time.",
     ""},
    {28, "Iron Halo", "Spinning blades circle the body and keep hurting nearby targets.", ""},
    {29, "Elemental Slash", "Cuts that strike several times with random elements.", ""},
    {31, "Sting Kick",
     "Adds a knee kick to the running attack that launches the target.#"
     "Use the direction key to set the direction.",
     "(While running) Attack  > Attack "},
    {32, "Axe Heel",
     "Plunges from the air to the ground with a diving kick.#"
     "Can be used after a normal air attack.#"
     "Use the direction key to set the direction.",
     "(Air) ↓ + Attack "},
    {33, "Additional Attack ", "Adds more hits to the normal ground and air attacks.",
     "(Ground) Attack  > Attack  > Attack  > Attack #(Air) Attack  > Attack "},
    {34, "Mana Shield", "Raises a shield that reduces damage for a while.", "(Hold) Attack "},
    {35, "Counter Guard",
     "When hit, has a chance to reduce the damage and throw nearby attackers into a hurt state.#"
     "Does not work while under super armor.",
     ""},
    {36, "Double jump", "Jumps once more in the air.", "(Air) jump"},
    {50, "HP Potion mastery", "Raises the recovery of the HP potion.", ""},
    {51, "MP Potion Mastery", "Raises the recovery of the MP potion.", ""},
    {52, "Vesmire Training", "Has a chance to regain part of the MP spent on an active skill.", ""},
    {53, "Endure", "When hit, has a chance of super armor that ignores the hurt motion.", ""},
    {54, "Refine Mana", "Raises the chance that a hit creates a mana orb.", ""},
    {55, "Pursuit", "Has a chance of an extra hit on basic and command attacks.", ""},
    {56, "Preservation", "When hit, has a chance to reduce part of the damage.", ""},
    {57, "Back Step",
     "A quick, low hop backwards that dodges attacks.#"
     "Can cancel any basic ground attack.#"
     "Use the direction key to set the direction.",
     "Battle Key: Back Step"},
    {60, "Upper Kick", "Launches the target into the air.", "Attack  > Attack  > ↑ + Attack "},
    {61, "Flurry Shot",
     "Shoots arrows straight ahead.#"
     "A strong shot follows every three arrows.#"
     "Can be used on the ground, also while dashing.",
     "↓ + Attack "},
    {62, "Multi Shot", "Fires three arrows at once in a fan, aimed diagonally down.",
     "(Air) ↓ + Attack "},
    {63, "Summon Wisp",
     "Summons a wisp of a random element that supports you in battle.#"
     "It shoots from range when you use basic attacks and commands.#"
     "Its status power follows your element power.",
     ""},
    {64, "Dancing Edge", "Moves in an instant, cutting every target in its path several times.",
     ""},
    {65, "Arrow Shower", "Shoots a bundle of magic arrows into the sky that rains arrows ahead.",
     ""},
    {66, "Dash", "Dashes forward instead of running.", "←← Or →→#(Air) ←← Or →→"},
};

}  // namespace

// Labels and skill rows do not read each other, so their order is free. Each label holds only the
// word, without a colon or a value: LANG_DURATION is "Duration" and nothing more, and whatever
// joins it to a number has to supply the separator. Adding a colon here would put it wherever the
// label is used.
void lang_fill_en_skills(__localize& t) {
    // The index is the kind of skill. The three words match the kinds told apart in the
    // LANG_TUTORIAL_SKILLM captions of the story fill: skills that always work, skills entered as
    // commands, and skills used from a slot for MP. Reordering the entries would give each kind
    // another kind's name.
    t.LANG_SYS_TYPE[0] = "Passive";
    t.LANG_SYS_TYPE[1] = "Action";
    t.LANG_SYS_TYPE[2] = "Active";

    // The same word also stands in LANG_STATE[0] and LANG_POPUP_DEC[43], for a condition and a
    // difficulty. As separate fields they let another language use a different word for each, and
    // a change to one does not reach the others.
    t.LANG_NORMAL = "Normal";
    t.LANG_PHYSICAL = "Physical";
    t.LANG_MAGICAL = "Magical";
    t.LANG_NORMAL_EFFECT = "Basic Effect";
    t.LANG_ADD_EFFECT = "Addition Effect";
    t.LANG_COMMAND = "Command";
    t.LANG_COOLTIME = "Cool Down";
    t.LANG_COST_MP = "MP Cost";
    t.LANG_ATK = "Damage";
    t.LANG_ATK_TOTAL = "Total Damage";
    t.LANG_DURATION = "Duration";
    // The spelling of the member follows its declaration, so it can only be changed together with
    // the declaration and its other uses.
    t.LANG_HARM_REDUCATION = "Damage Reduction";
    t.LANG_NUMBER_OF_HITS = "Hit Rate";
    t.LANG_PULL_RANGE = "Pulling Range";
    t.LANG_NUMBER_OF_TARGETS = "Number of Targets";
    t.LANG_DISTANCE = "Distance";
    t.LANG_PROBABILITY = "Activation Chance";
    t.LANG_RECOVERY_EFFECT = "Recovery Effect";
    // From here to LANG_WIDE the texts are one-word tags. The word does not always follow the
    // member's name, since LANG_WIDE reads "Splash", so trace a tag by its member and not by the
    // word on the screen.
    t.LANG_SMASH = "Smash";
    t.LANG_BARRAGE = "Barrage";
    t.LANG_INHALATION = "Inhale";
    t.LANG_PROTECTION = "Protect";
    t.LANG_RETENTION = "Retain";
    t.LANG_WIDE = "Splash";
    // Brings no blank of its own: a 5 placed straight before it reads "5s". A language that wants
    // a gap there can carry it in its own string.
    t.LANG_TIME_SECONDS = "s";
    t.LANG_EQUIPABLE = "Equipable";
    t.LANG_ALL = "Total";
    // The two labels tell apart what belongs to one character and what the whole account shares.
    // With the second as %%2, LANG_TUTORIAL_SKILLM[6] explains it as "learn once for all
    // characters".
    t.LANG_CHAR_BOUND = "Character Exclusive";
    t.LANG_ACCOUNT_BOUND = "Account Exclusive";

    // The call passes no count and the table has no end marker, so the length has to come from the
    // array's type; a pointer to the first row would lose it. Row 2, for example, brings "Upper
    // Attack", its description and its notation together under id 2. A new skill needs a new row
    // with an id that no other row uses. The notations contain arrows, which lie outside ASCII, so
    // the file's encoding has to be kept when it is saved.
    lang_write_skill_rows(t, kSkills);
}

}  // namespace vm
