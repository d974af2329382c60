#include "game/data/skill_links.h"

namespace vm {

namespace {
// Stands in for the global record and the value store until they carry these
// fields; callers already go through the accessors below.
struct Placeholder {
    SkillFields fields;
    int character = 0;
    int notice = 0;
    int hold = 0;
};
Placeholder& placeholder() {
    static Placeholder p;
    return p;
}
}  // namespace

SkillFields& skill_fields() {
    return placeholder().fields;
}
int current_character() {
    return placeholder().character;
}
int& shop_notice() {
    return placeholder().notice;
}
int& skill_learn_hold() {
    return placeholder().hold;
}
SkillTextSource skill_text_source() {
    return {};
}

// Test hook for the current character while the value store is not here.
int& placeholder_character() {
    return placeholder().character;
}

}  // namespace vm
