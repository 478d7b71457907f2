/*
 * Does the part of reading, writing, copying and comparing that needs no templates.
 * ReadRecordFields walks the entries of the data and hands each to the field of that name, whose
 * codec calls back in here for the value; writing, copying and comparing walk the type's field
 * list instead. All readers report through the shared ReadContext, whose failure count also tells
 * a caller whether something nested went wrong. The polymorphic functions first settle the
 * concrete type, then use the same walks.
 */
#include "engine/content/fields.h"

#include "engine/content/type_registry.h"

namespace FieldDetail {

void WrongKind(const Value& value, std::string_view expected, ReadContext& context) {
    context.Fail("expected {}, found {}", expected, Value::KindName(value.GetKind()));
}

std::optional<double> NonFiniteFromText(std::string_view text) {
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    if (text == "NaN") return NAN;
    return std::nullopt;
}

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// Passes whatever it cannot judge: a value that is no record, which ReadRecordFields reports, a
// record without a constructor name, and a context without registered types.
bool IsRecordOf(const Value& value, const TypeInfo& type, ReadContext& context) {
    // A record that names its constructor must name this type or one derived from it.
    if (!value.IsRecord() || value.AsRecord().type.empty() || !context.types) return true;
    const TypeInfo* named = context.types->Find(value.AsRecord().type);
    if (named && named->IsA(type)) return true;
    context.Fail("expected a {}, found a {}", type.Name(), value.AsRecord().type);
    return false;
}

// Success is measured by the failure count, since FieldInfo::Read returns nothing. Fields read
// before a failure stay written, so a caller that needs all or nothing must read into a copy, as
// ReadRecord does.
bool ReadRecordFields(const TypeInfo& type, void* record, const Value& value, ReadContext& context) {
    if (!value.IsRecord()) return WrongKind(value, "a record", context), false;
    const int failuresBefore = context.Failures();
    for (const auto& [name, entry] : value.AsRecord().entries) {
        const FieldInfo* field = type.FindField(name);
        if (field) {
            field->Read(record, entry, context);
        } else if (context.IsContent()) {
            // No field exists to put this name on the path, so it is done here. The JSON forms
            // skip unknown keys without a failure.
            ReadContext::FieldScope scope(context, name);
            context.Fail("{} has no such field", type.Name());
        }
    }
    if (context.IsContent()) {
        for (const auto& field : type.Fields()) {
            // Looks for absent keys only. A key that is present but null is reported by
            // MemberField::Read.
            if (field->IsRequired() && !value.AsRecord().Find(field->Name())) {
                ReadContext::FieldScope scope(context, field->Name());
                context.Fail("is required");
            }
        }
    }
    return context.Failures() == failuresBefore;
}

Value WriteRecordFields(const TypeInfo& type, const void* record, const WriteContext& context) {
    Value::Record written;
    for (const auto& field : type.Fields()) {
        Value value;
        // A field with no place in the form, such as a reference, leaves no entry at all rather
        // than a null.
        if (field->Write(record, value, context)) written.entries.emplace_back(field->Name(), std::move(value));
    }
    return written;
}

void CopyRecordFields(const TypeInfo& type, const void* from, void* to, const CopyContext& context) {
    for (const auto& field : type.Fields()) field->Copy(from, to, context);
}

bool EqualRecordFields(const TypeInfo& type, const void* a, const void* b) {
    for (const auto& field : type.Fields()) {
        if (!field->Equal(a, b)) return false;
    }
    return true;
}

// `out` is written before the range check, so after a false it may hold the rejected number;
// callers pass a local.
bool ReadInteger(const Value& value, int64_t min, int64_t max, int64_t& out, ReadContext& context) {
    if (value.IsInteger()) {
        out = value.AsInteger();
    } else if (value.IsNumber() && std::nearbyint(value.AsNumber()) == value.AsNumber() &&
               std::abs(value.AsNumber()) < 9.2e18) {
        // The bound of 9.2e18 lies just inside the int64 range, about 9.223e18, so this cast is
        // defined. 3.0 becomes 3, while 3.5, NaN and the infinities end in the error below.
        out = static_cast<int64_t>(value.AsNumber());
    } else {
        if (value.IsNumber()) return context.Fail("{} is not a whole number", value.AsNumber()), false;
        return WrongKind(value, "a whole number", context), false;
    }
    if (out < min || out > max) return context.Fail("{} does not fit", out), false;
    return true;
}

bool ReadFloats(const Value& value, float* out, int count, ReadContext& context) {
    static constexpr std::string_view Axes[] = {"x", "y", "z", "w"};
    // Starts from the current value, so a record may name only some axes: {y = 2} over (1, 1, 1)
    // gives (1, 2, 1). `out` is written once everything has been read, so a failure leaves it
    // unchanged.
    float read[4] = {out[0], count > 1 ? out[1] : 0, count > 2 ? out[2] : 0, count > 3 ? out[3] : 0};
    if (value.IsList()) {
        const Value::List& list = value.AsList();
        if (static_cast<int>(list.size()) != count) {
            return context.Fail("expected {} numbers, found {}", count, list.size()), false;
        }
        for (int i = 0; i < count; ++i) {
            if (!list[i].IsNumber()) return WrongKind(list[i], "a number", context), false;
            read[i] = static_cast<float>(list[i].AsNumber());
        }
    } else if (value.IsRecord()) {
        for (const auto& [name, entry] : value.AsRecord().entries) {
            const auto axis = std::find(Axes, Axes + count, name) - Axes;
            if (axis == count) return context.Fail("has no axis {}", name), false;
            if (!entry.IsNumber()) return WrongKind(entry, "a number", context), false;
            read[axis] = static_cast<float>(entry.AsNumber());
        }
    } else {
        return WrongKind(value, fmt::format("a list of {} numbers", count), context), false;
    }
    std::copy(read, read + count, out);
    return true;
}

bool ReadEnum(const TypeInfo& type, const Value& value, int64_t& out, ReadContext& context) {
    if (value.IsString()) {
        const int64_t* found = type.EnumValue(value.AsString());
        // A text that names no member is a failure, unlike a number without a member, which is
        // passed over below.
        if (!found) return context.Fail("{} has no member {}", type.Name(), value.AsString()), false;
        out = *found;
        return true;
    }
    int64_t number;
    if (!ReadInteger(value, INT64_MIN, INT64_MAX, number, context)) return false;
    // A value with no member keeps the field's default, so that switches and tables never see it.
    if (type.EnumName(number)) out = number;
    return true;
}

Value WriteEnum(const TypeInfo& type, int64_t value, const WriteContext& context) {
    if (context.form == DataForm::Content) {
        if (const std::string* name = type.EnumName(value)) return *name;
    }
    return value;
}

bool ReadColor(const Value& value, Color& out, ReadContext& context) {
    if (value.IsString()) {
        std::string_view text = value.AsString();
        if (!text.empty() && text.front() == '#') text.remove_prefix(1);
        uint32_t bits = 0;
        // Length and digits are checked before stoul, which would throw on a text without digits
        // and stop early at a stray character. Eight digits still fit 32 bits.
        const bool hex = (text.size() == 6 || text.size() == 8) &&
                         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(c); });
        if (!hex) return context.Fail("\"{}\" is not a colour", value.AsString()), false;
        bits = static_cast<uint32_t>(std::stoul(std::string(text), nullptr, 16));
        // Eight digits carry alpha in the last byte. For "EE3B3B80" the shift leaves EE3B3B, and
        // the low byte 0x80 = 128 gives 128 / 255, about 0.5.
        out = text.size() == 6 ? Color::FromHex(bits) : Color::FromHex(bits >> 8, (bits & 255) / 255.0f);
        return true;
    }
    if (value.IsList() && value.AsList().size() == 3) {
        Vec3 rgb;
        if (!ReadFloats(value, &rgb[0], 3, context)) return false;
        out = {rgb.r, rgb.g, rgb.b, 1};
        return true;
    }
    Vec4 rgba;
    if (!value.IsList() || value.AsList().size() != 4) {
        context.Fail("expected a colour: a hex text, or a list of three or four numbers");
        return false;
    }
    if (!ReadFloats(value, &rgba[0], 4, context)) return false;
    out = {rgba.r, rgba.g, rgba.b, rgba.a};
    return true;
}

Object* ReadReference(const Value& value, const TypeInfo& expected, ReadContext& context) {
    Object* object = nullptr;
    if (value.IsString()) {
        object = context.LoadAsset(value.AsString(), expected);
        if (!object) context.Fail("no {} at \"{}\"", expected.Name(), value.AsString());
    } else if (value.IsRecord()) {
        const int failuresBefore = context.Failures();
        object = context.ResolveReference(value.AsRecord(), expected);
        // ResolveReference may have reported the cause itself, so the general message is added
        // only when the count has not moved.
        if (!object && context.Failures() == failuresBefore) {
            context.Fail("refers to something that is not a {}", expected.Name());
        }
    } else {
        WrongKind(value, "a reference or an asset path", context);
    }
    return object;
}

// The caller owns the result. A record comes back even when some of its fields failed, which only
// the context's count shows; null means that no record was created.
PolymorphicRecord* ReadPolymorphic(const Value& value, const TypeInfo& base, ReadContext& context) {
    if (!value.IsRecord()) return WrongKind(value, "a record", context), nullptr;
    const Value::Record& record = value.AsRecord();
    std::string typeName = record.type;
    // Without a constructor name, an entry "type" names the type, which is how WritePolymorphic
    // stores it.
    if (typeName.empty()) {
        if (const Value* named = record.Find("type"); named && named->IsString()) typeName = named->AsString();
    }
    const TypeInfo* type = context.types ? context.types->Find(typeName) : nullptr;
    if (!type || !type->IsA(base) || !type->CanCreateRecord()) {
        context.Fail("\"{}\" is not a kind of {}", typeName, base.Name());
        return nullptr;
    }
    auto* created = static_cast<PolymorphicRecord*>(type->CreateRecord());
    Value::Record fields = record;
    std::erase_if(fields.entries, [](const auto& entry) { return entry.first == "type"; });
    // dynamic_cast to a void pointer gives the address of the whole object. The fields need
    // exactly that, because they cast the pointer straight back to the concrete type.
    ReadRecordFields(*type, dynamic_cast<void*>(created), Value(std::move(fields)), context);
    return created;
}

Value WritePolymorphic(const PolymorphicRecord& record, const WriteContext& context) {
    Value written = WriteRecordFields(record.Type(), dynamic_cast<const void*>(&record), context);
    written.AsRecord().entries.insert(written.AsRecord().entries.begin(), {"type", record.Type().Name()});
    return written;
}

// The caller owns the copy. Only listed fields are copied; other members keep what CreateRecord
// gave them.
PolymorphicRecord* ClonePolymorphic(const PolymorphicRecord& record, const CopyContext& context) {
    auto* copy = static_cast<PolymorphicRecord*>(record.Type().CreateRecord());
    CopyRecordFields(record.Type(), dynamic_cast<const void*>(&record), dynamic_cast<void*>(copy), context);
    return copy;
}

}  // namespace FieldDetail
