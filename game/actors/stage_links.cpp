/*
 * Looks up stage types by name and reads or writes their fields by name; a failed type lookup is
 * not kept, so id tries again on the next call.
 */
#include "game/actors/stage_links.h"

#include <variant>

#include "engine/world/object_type.h"
#include "game/core/fields.h"

namespace vm {

eng::TypeId StageType::id() const {
    if (id_ == eng::kNoType) id_ = eng::types().find(name_);
    return id_;
}

eng::Real stage_field(const eng::Instance& inst, std::string_view field) {
    FieldValue v;
    if (!field_get(inst, field, &v)) return 0;
    // A field that holds something other than a Real reads as 0 too.
    const auto* n = std::get_if<eng::Real>(&v);
    return n != nullptr ? *n : 0;
}

void stage_field_set(eng::Instance& inst, std::string_view field, eng::Real value) {
    field_set(inst, field, FieldValue{value});
}

}  // namespace vm
