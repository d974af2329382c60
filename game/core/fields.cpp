/*
 * Keeps a process-wide table of field definitions per object type and reads or writes instance
 * fields through it by name. FieldTable fills it through type_fields_add; field_set and field_get
 * look the name up with find_field, starting at the instance's own type, and then call the stored
 * accessor. The kind is checked before a setter runs, and fields_apply turns each refusal into a
 * debug log line.
 */
#include "game/core/fields.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/str.h"

namespace vm {

namespace {

// Types are facts of the process, and so are their fields.
std::map<eng::TypeId, std::vector<FieldDef>>& tables() {
    static std::map<eng::TypeId, std::vector<FieldDef>> t;
    return t;
}

FieldKind kind_of(const FieldValue& v) {
    if (std::holds_alternative<eng::Real>(v)) return FieldKind::number;
    if (std::holds_alternative<std::string>(v)) return FieldKind::text;
    return FieldKind::instance;
}

const char* kind_name(FieldKind k) {
    switch (k) {
        case FieldKind::number:
            return "a number";
        case FieldKind::text:
            return "a text";
        case FieldKind::instance:
            return "an instance";
        case FieldKind::number_or_none:
            return "a number or \"none\"";
    }
    return "?";
}

// number_or_none needs its own rule because kind_of never answers it: a number fits, and of the
// texts just "none", so "None" is refused.
bool fits(FieldKind kind, const FieldValue& v) {
    if (kind != FieldKind::number_or_none) return kind_of(v) == kind;
    const auto* text = std::get_if<std::string>(&v);
    return std::holds_alternative<eng::Real>(v) || (text != nullptr && *text == kFieldNone);
}

}  // namespace

const std::vector<FieldDef>& type_fields(eng::TypeId type) {
    static const std::vector<FieldDef> none;
    const auto it = tables().find(type);
    return it == tables().end() ? none : it->second;
}

void type_fields_add(eng::TypeId type, FieldDef def) {
    // Every run registers the game again: a field declared twice is the same field.
    auto& fields = tables()[type];
    for (FieldDef& f : fields) {
        if (f.name == def.name) {
            // Replaced in place, so the field keeps its position in declaration order.
            f = std::move(def);
            return;
        }
    }
    fields.push_back(std::move(def));
}

// The pointer leads into the type's vector: use it before the next type_fields_add for that type,
// which may move the elements.
const FieldDef* find_field(eng::TypeId type, std::string_view name) {
    // Nearest type first, so a field declared again on a child hides the parent's.
    for (eng::TypeId t = type; t != eng::kNoType; t = eng::types().parent(t)) {
        for (const FieldDef& f : type_fields(t))
            if (f.name == name) return &f;
    }
    return nullptr;
}

bool field_set(eng::Instance& inst, std::string_view name, const FieldValue& value,
               std::string* why) {
    const FieldDef* f = find_field(inst.object_index(), name);
    if (f == nullptr) {
        if (why != nullptr) *why = eng::str::cat({"no field \"", name, "\""});
        return false;
    }
    // The number, text and instance setters call std::get, which throws on another alternative, so
    // a misfit has to stop here.
    if (!fits(f->kind, value)) {
        // For number_or_none the refused text itself is quoted, as in: takes a number or "none",
        // not "auto".
        const auto* text = std::get_if<std::string>(&value);
        if (why != nullptr)
            *why = eng::str::cat({"field \"", name, "\" takes ", kind_name(f->kind), ", not ",
                                  text != nullptr && f->kind == FieldKind::number_or_none
                                      ? eng::str::cat({"\"", *text, "\""})
                                      : std::string(kind_name(kind_of(value)))});
        return false;
    }
    f->set(inst, value);
    return true;
}

bool field_get(const eng::Instance& inst, std::string_view name, FieldValue* out) {
    const FieldDef* f = find_field(inst.object_index(), name);
    if (f == nullptr) return false;
    if (out != nullptr) *out = f->get(inst);
    return true;
}

int fields_apply(eng::Instance& inst, const FieldValues& values) {
    int set = 0;
    for (const auto& [name, value] : values) {
        std::string why;
        if (field_set(inst, name, value, &why))
            ++set;
        else
            eng::log_debug(
                eng::str::cat({"fields: ", eng::types().name(inst.object_index()), ": ", why}));
    }
    return set;
}

}  // namespace vm
