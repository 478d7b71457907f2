// One field list per class serves everything: loading designer data, copying a template with its inner references
// remapped, both JSON forms, comparison and validation.
//
//     void Barrier::Describe(Fields<Barrier>& fields) {
//         fields.Inherit<Component>();
//         fields.Required("arm", &Barrier::arm);
//         fields.Optional("openDelay", &Barrier::openDelay);   // the default is the member's initialiser
//         fields.Method("Open", &Barrier::Open);               // data may wire events to it
//     }
//
// A member's type decides how it is read and written, through `Codec<M>`: numbers, booleans, texts, enumerations
// (by member name, or by value in JSON), vectors, rotations (Euler degrees), colours, lists, maps, optional values,
// nested records that have a `Describe`, polymorphic records owned by `std::unique_ptr`, and `Ref`s (designer data
// only). Include this header only in .cpp files.
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/data_context.h"
#include "engine/content/polymorphic_record.h"
#include "engine/content/type_info.h"
#include "engine/content/value.h"
#include "engine/content/wired_event.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"

template <class T>
class Fields;

// One member of a described type, behind an interface that names neither the type nor the member.
// Loading, saving, copying and comparing walk a list of these. The record pointers are untyped, so
// a caller must pass the address of exactly the type whose list holds the field, not that of a
// base part; a wrong address goes undetected.
class FieldInfo {
public:
    FieldInfo(std::string name, bool required) : _name(std::move(name)), _required(required) {}
    virtual ~FieldInfo() = default;

    const std::string& Name() const { return _name; }
    bool IsRequired() const { return _required; }

    /// `record` points at the field list's own type.
    virtual void Read(void* record, const Value& value, ReadContext& context) const = 0;
    /// False when the field has no place in this form.
    virtual bool Write(const void* record, Value& out, const WriteContext& context) const = 0;
    virtual void Copy(const void* from, void* to, const CopyContext& context) const = 0;
    virtual bool Equal(const void* a, const void* b) const = 0;
    /// A required reference that is empty.
    virtual bool IsMissing(const void*) const { return false; }
    /// Every object that the field refers to.
    virtual void VisitReferences(const void*, const std::function<void(Object*)>&) const {}

private:
    std::string _name;
    bool _required;
};

// Needs a Describe that can be called without an object and takes Fields<T>. A class that merely
// inherits one taking Fields<Base> does not match, so each class needs its own to have its own
// list.
template <class T>
concept DescribedRecord = requires(Fields<T>& fields) {
    T::Describe(fields);
};

/// The field list of a type, described on first use.
template <class T>
const TypeInfo& DescribedTypeOf();

// ---- reading and writing one value of a member type

template <class M>
struct Codec;
// These two are declared before the codecs because the container codecs call them for their
// elements, and defined after them, where they test what a codec offers.
template <class M>
void CopyValue(const M& from, M& to, const CopyContext& context);
template <class M>
bool EqualValues(const M& a, const M& b);

namespace FieldDetail {
// For this and the next three, the untyped pointers must hold the address of an object of exactly
// `type`.
bool ReadRecordFields(const TypeInfo& type, void* record, const Value& value, ReadContext& context);
Value WriteRecordFields(const TypeInfo& type, const void* record, const WriteContext& context);
void CopyRecordFields(const TypeInfo& type, const void* from, void* to, const CopyContext& context);
bool EqualRecordFields(const TypeInfo& type, const void* a, const void* b);
bool ReadInteger(const Value& value, int64_t min, int64_t max, int64_t& out, ReadContext& context);
bool ReadFloats(const Value& value, float* out, int count, ReadContext& context);
bool ReadEnum(const TypeInfo& type, const Value& value, int64_t& out, ReadContext& context);
Value WriteEnum(const TypeInfo& type, int64_t value, const WriteContext& context);
bool ReadColor(const Value& value, Color& out, ReadContext& context);
Object* ReadReference(const Value& value, const TypeInfo& expected, ReadContext& context);
PolymorphicRecord* ReadPolymorphic(const Value& value, const TypeInfo& base, ReadContext& context);
Value WritePolymorphic(const PolymorphicRecord& record, const WriteContext& context);
PolymorphicRecord* ClonePolymorphic(const PolymorphicRecord& record, const CopyContext& context);
void WrongKind(const Value& value, std::string_view expected, ReadContext& context);
std::optional<double> NonFiniteFromText(std::string_view text);
std::string NonFiniteText(double value);
bool IsRecordOf(const Value& value, const TypeInfo& type, ReadContext& context);
}  // namespace FieldDetail

// As in the other codecs, Read returns false only after reporting to the context, because
// MemberField::Read ignores the result and relies on the failure count. Copy, Equal and IsWritten
// are optional parts of a codec: CopyValue, EqualValues and MemberField::Write look for them at
// compile time, and otherwise assign, compare with ==, or write the field.
template <>
struct Codec<bool> {
    static bool Read(const Value& value, bool& out, ReadContext& context) {
        if (!value.IsBool()) return FieldDetail::WrongKind(value, "a boolean", context), false;
        out = value.AsBool();
        return true;
    }
    static Value Write(bool value, const WriteContext&) { return value; }
};

template <class M>
requires std::is_integral_v<M> &&(!std::is_same_v<M, bool>)struct Codec<M> {
    static bool Read(const Value& value, M& out, ReadContext& context) {
        int64_t read;
        // ReadInteger works in int64_t, so the limit for uint64_t is lowered to INT64_MAX. For
        // uint8_t the limit is 255, and 256 fails with "does not fit".
        constexpr int64_t max = std::numeric_limits<M>::max() > INT64_MAX ? INT64_MAX : std::numeric_limits<M>::max();
        if (!FieldDetail::ReadInteger(value, std::numeric_limits<M>::min(), max, read, context)) return false;
        out = static_cast<M>(read);
        return true;
    }
    static Value Write(M value, const WriteContext&) { return static_cast<int64_t>(value); }
};

/// JSON has no infinities, so those and NaN are written as texts, and read back from them.
template <std::floating_point M>
struct Codec<M> {
    static bool Read(const Value& value, M& out, ReadContext& context) {
        if (value.IsString()) {
            const std::optional<double> special = FieldDetail::NonFiniteFromText(value.AsString());
            if (!special) return FieldDetail::WrongKind(value, "a number", context), false;
            out = static_cast<M>(*special);
            return true;
        }
        if (!value.IsNumber()) return FieldDetail::WrongKind(value, "a number", context), false;
        const double number = value.AsNumber();
        // Catches a finite double that is too large for M: 1e39 exceeds a float's maximum of about
        // 3.4e38. Infinities and NaN skip the test, as M can hold them.
        if (std::isfinite(number) && std::abs(number) > std::numeric_limits<M>::max()) {
            context.Fail("{} does not fit", number);
            return false;
        }
        out = static_cast<M>(number);
        return true;
    }
    static Value Write(M value, const WriteContext&) {
        if (!std::isfinite(value)) return FieldDetail::NonFiniteText(value);
        return static_cast<double>(value);
    }
};

template <>
struct Codec<std::string> {
    static bool Read(const Value& value, std::string& out, ReadContext& context) {
        if (!value.IsString()) return FieldDetail::WrongKind(value, "a text", context), false;
        out = value.AsString();
        return true;
    }
    static Value Write(const std::string& value, const WriteContext&) { return value; }
};

template <class M>
requires std::is_enum_v<M>
struct Codec<M> {
    static bool Read(const Value& value, M& out, ReadContext& context) {
        // Starts from the present value, because ReadEnum succeeds without writing when a number
        // has no member; the cast below then puts the same value back.
        int64_t read = static_cast<int64_t>(out);
        if (!FieldDetail::ReadEnum(TypeOf<M>(), value, read, context)) return false;
        out = static_cast<M>(read);
        return true;
    }
    static Value Write(M value, const WriteContext& context) {
        return FieldDetail::WriteEnum(TypeOf<M>(), static_cast<int64_t>(value), context);
    }
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using Vector = glm::vec<N, float, glm::defaultp>;
    static bool Read(const Value& value, Vector& out, ReadContext& context) {
        return FieldDetail::ReadFloats(value, &out[0], N, context);
    }
    static Value Write(const Vector& value, const WriteContext&) {
        Value::List list;
        for (int i = 0; i < N; ++i) list.emplace_back(double{value[i]});
        return list;
    }
};

template <int N>
struct Codec<glm::vec<N, int, glm::defaultp>> {
    using Vector = glm::vec<N, int, glm::defaultp>;
    static bool Read(const Value& value, Vector& out, ReadContext& context) {
        // Starts from the current value, so a record that names one axis keeps the others: {x = 3}
        // over (1, 2) gives (3, 2).
        glm::vec<N, float, glm::defaultp> read(out);
        if (!FieldDetail::ReadFloats(value, &read[0], N, context)) return false;
        for (int i = 0; i < N; ++i) {
            // Checked before `out` is assigned, so a 2.5 in one axis leaves the whole vector as it
            // was instead of being cut to 2.
            if (read[i] != std::floor(read[i])) return context.Fail("{} is not a whole number", read[i]), false;
        }
        out = Vector(read);
        return true;
    }
    static Value Write(const Vector& value, const WriteContext&) {
        Value::List list;
        for (int i = 0; i < N; ++i) list.emplace_back(int64_t{value[i]});
        return list;
    }
};

/// Rotations are written as Euler angles in degrees.
template <>
struct Codec<Quat> {
    // The data holds three angles, not the four parts of the quaternion, so a list of four numbers
    // is refused. FromEuler and ToEuler must agree on axis order and unit, or a saved rotation
    // would come back different.
    static bool Read(const Value& value, Quat& out, ReadContext& context) {
        Vec3 degrees;
        if (!FieldDetail::ReadFloats(value, &degrees[0], 3, context)) return false;
        out = FromEuler(degrees);
        return true;
    }
    static Value Write(const Quat& value, const WriteContext& context) {
        return Codec<Vec3>::Write(ToEuler(value), context);
    }
};

/// Colours are hex texts ("EE3B3B", "#EE3B3B80") or lists of three or four channels.
template <>
struct Codec<Color> {
    static bool Read(const Value& value, Color& out, ReadContext& context) {
        return FieldDetail::ReadColor(value, out, context);
    }
    static Value Write(const Color& value, const WriteContext&) {
        return Value::List{double{value.r}, double{value.g}, double{value.b}, double{value.a}};
    }
};

template <class M>
struct Codec<std::vector<M>> {
    // Builds a new list and replaces `out` even when entries failed: the good ones are kept, each
    // bad one is reported, and the result is false. Null entries are dropped and later ones move
    // up, so 1, null, 3 becomes a list of two.
    static bool Read(const Value& value, std::vector<M>& out, ReadContext& context) {
        if (value.IsNull()) return out.clear(), true;
        if (!value.IsList()) return FieldDetail::WrongKind(value, "a list", context), false;
        std::vector<M> read;
        read.reserve(value.AsList().size());
        bool ok = true;
        for (size_t i = 0; i < value.AsList().size(); ++i) {
            const Value& entry = value.AsList()[i];
            if (entry.IsNull()) continue;
            // Entries are numbered from 1, as in Lua. The number counts dropped nulls too, so it
            // matches the position in the data and not the one in `read`.
            ReadContext::FieldScope scope(context, fmt::format("[{}]", i + 1));
            M element{};
            if (Codec<M>::Read(entry, element, context)) {
                read.push_back(std::move(element));
            } else {
                ok = false;
            }
        }
        out = std::move(read);
        return ok;
    }
    static Value Write(const std::vector<M>& value, const WriteContext& context) {
        Value::List list;
        for (const M& element : value) list.push_back(Codec<M>::Write(element, context));
        return list;
    }
    static void Copy(const std::vector<M>& from, std::vector<M>& to, const CopyContext& context) {
        // Elements that `to` already has are copied into, not rebuilt, so whatever their codec
        // does not copy stays as it was.
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], context);
    }
    static bool Equal(const std::vector<M>& a, const std::vector<M>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!EqualValues(a[i], b[i])) return false;
        }
        return true;
    }
};

/// Maps have text keys, or enumeration keys written as member names. The engine form has no maps.
template <class K, class M>
struct Codec<std::map<K, M>> {
    static bool Read(const Value& value, std::map<K, M>& out, ReadContext& context) {
        if (value.IsNull()) return out.clear(), true;
        if (!value.IsRecord()) return FieldDetail::WrongKind(value, "a record", context), false;
        std::map<K, M> read;
        bool ok = true;
        for (const auto& [name, entry] : value.AsRecord().entries) {
            // A null entry adds no key, so it reads the same as a key that is left out.
            if (entry.IsNull()) continue;
            ReadContext::FieldScope scope(context, name);
            K key{};
            if constexpr (std::is_same_v<K, std::string>) {
                key = name;
            } else if (!Codec<K>::Read(Value(name), key, context)) {
                ok = false;
                continue;
            }
            M element{};
            if (Codec<M>::Read(entry, element, context)) {
                // When a key occurs twice, the last entry that can be read wins.
                read[key] = std::move(element);
            } else {
                ok = false;
            }
        }
        out = std::move(read);
        return ok;
    }
    static Value Write(const std::map<K, M>& value, const WriteContext& context) {
        Value::Record record;
        for (const auto& [key, element] : value) {
            std::string name;
            if constexpr (std::is_same_v<K, std::string>) {
                name = key;
            } else {
                // Keys use the Content form whatever the map's own form is, because the JSON forms
                // write an enumeration as a number while a record needs text keys. A key without a
                // member becomes its digits, 7 giving "7".
                const Value written = Codec<K>::Write(key, WriteContext(DataForm::Content));
                name = written.IsString() ? written.AsString() : fmt::format("{}", written.AsInteger());
            }
            record.entries.emplace_back(std::move(name), Codec<M>::Write(element, context));
        }
        return record;
    }
    static void Copy(const std::map<K, M>& from, std::map<K, M>& to, const CopyContext& context) {
        // Cleared first, so keys that only `to` had do not survive. to[key] then creates each
        // element for CopyValue to fill.
        to.clear();
        for (const auto& [key, element] : from) CopyValue(element, to[key], context);
    }
    static bool Equal(const std::map<K, M>& a, const std::map<K, M>& b) {
        if (a.size() != b.size()) return false;
        // Both maps are sorted by key, so walking them in step compares matching entries.
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
            if (!(i->first == j->first) || !EqualValues(i->second, j->second)) return false;
        }
        return true;
    }
};

/// Null or absent reads as no value.
template <class M>
struct Codec<std::optional<M>> {
    static bool Read(const Value& value, std::optional<M>& out, ReadContext& context) {
        if (value.IsNull()) return out.reset(), true;
        // Read aside, so a failure leaves the old value. It also means that a nested record starts
        // from M's initialisers, not from the value that `out` already holds.
        M read{};
        if (!Codec<M>::Read(value, read, context)) return false;
        out = std::move(read);
        return true;
    }
    static Value Write(const std::optional<M>& value, const WriteContext& context) {
        if (value) return Codec<M>::Write(*value, context);
        // The engine form writes a default where the value is absent: an empty optional int
        // becomes 0, and reads back as a present 0.
        if (context.form == DataForm::Engine) return Codec<M>::Write(M{}, context);
        return Value();
    }
    static void Copy(const std::optional<M>& from, std::optional<M>& to, const CopyContext& context) {
        if (!from) return to.reset();
        if (!to) to.emplace();
        CopyValue(*from, *to, context);
    }
    static bool Equal(const std::optional<M>& a, const std::optional<M>& b) {
        return a.has_value() == b.has_value() && (!a || EqualValues(*a, *b));
    }
};

/// A nested record. Null reads as absent; keys that the data leaves out keep the member's initialiser.
template <DescribedRecord M>
requires(!std::is_base_of_v<Object, M>) struct Codec<M> {
    static bool Read(const Value& value, M& out, ReadContext& context) {
        // Leaves `out` as it is, unlike the list, map and optional codecs, which empty theirs on
        // null.
        if (value.IsNull()) return true;
        if (!FieldDetail::IsRecordOf(value, DescribedTypeOf<M>(), context)) return false;
        return FieldDetail::ReadRecordFields(DescribedTypeOf<M>(), &out, value, context);
    }
    static Value Write(const M& value, const WriteContext& context) {
        return FieldDetail::WriteRecordFields(DescribedTypeOf<M>(), &value, context);
    }
    static void Copy(const M& from, M& to, const CopyContext& context) {
        FieldDetail::CopyRecordFields(DescribedTypeOf<M>(), &from, &to, context);
    }
    static bool Equal(const M& a, const M& b) { return FieldDetail::EqualRecordFields(DescribedTypeOf<M>(), &a, &b); }
};

/// A record told apart by its type name, such as one shape of a model.
template <class M>
requires std::is_base_of_v<PolymorphicRecord, M>
struct Codec<std::unique_ptr<M>> {
    static bool Read(const Value& value, std::unique_ptr<M>& out, ReadContext& context) {
        if (value.IsNull()) return out.reset(), true;
        PolymorphicRecord* read = FieldDetail::ReadPolymorphic(value, TypeOf<M>(), context);
        if (!read) return false;
        // The static_cast relies on ReadPolymorphic having checked with IsA that the type is M or
        // derived from it. The unique_ptr takes ownership here and frees the record it held.
        out.reset(static_cast<M*>(read));
        return true;
    }
    static Value Write(const std::unique_ptr<M>& value, const WriteContext& context) {
        return value ? FieldDetail::WritePolymorphic(*value, context) : Value();
    }
    static void Copy(const std::unique_ptr<M>& from, std::unique_ptr<M>& to, const CopyContext& context) {
        // Makes a new record, so the two sides do not share one, and frees what `to` held.
        to.reset(from ? static_cast<M*>(FieldDetail::ClonePolymorphic(*from, context)) : nullptr);
    }
    static bool Equal(const std::unique_ptr<M>& a, const std::unique_ptr<M>& b) {
        if (!a || !b) return !a && !b;
        // The types must match before the fields are compared, because the list of a's type is
        // applied to both records, and its casts would be wrong for a `b` of another type.
        return &a->Type() == &b->Type() && FieldDetail::EqualRecordFields(a->Type(), dynamic_cast<const void*>(a.get()),
                                                                          dynamic_cast<const void*>(b.get()));
    }
};

/// References exist in designer data only: another object of the same file, or an asset by its path.
template <class M>
struct Codec<Ref<M>> {
    static bool Read(const Value& value, Ref<M>& out, ReadContext& context) {
        if (value.IsNull()) return out = nullptr, true;
        // The JSON forms carry no references, so whatever stands here is skipped without a failure
        // and the member stays as it was.
        if (!context.IsContent()) return true;
        Object* object = FieldDetail::ReadReference(value, TypeOf<M>(), context);
        if (!object) return false;
        // ReadReference is given the expected type but returns a plain Object, so this cast both
        // checks and converts.
        M* typed = dynamic_cast<M*>(object);
        if (!typed) {
            context.Fail("{} is not a {}", object->Describe(), TypeOf<M>().Name());
            return false;
        }
        out = typed;
        return true;
    }
    static Value Write(const Ref<M>&, const WriteContext&) { return Value(); }
    static void Copy(const Ref<M>& from, Ref<M>& to, const CopyContext& context) {
        M* original = from.Get();
        // An object of the template is swapped for its copy; one outside it has no entry in the
        // map and is kept. The map must be complete before fields are copied, or a reference to an
        // object not yet entered would go on pointing into the template.
        to = original ? dynamic_cast<M*>(context.Remap(original)) : nullptr;
    }
    static bool Equal(const Ref<M>& a, const Ref<M>& b) { return a == b; }
    static bool IsWritten(const WriteContext&) { return false; }
};

/// Raw data, kept as it was written.
template <>
struct Codec<Value> {
    static bool Read(const Value& value, Value& out, ReadContext&) {
        out = value;
        return true;
    }
    static Value Write(const Value& value, const WriteContext&) { return value; }
};

/// Designer data only: a list of `call(target, "Method", argument)`, checked against the target's methods.
template <>
struct Codec<WiredEvent> {
    static bool Read(const Value& value, WiredEvent& out, ReadContext& context) {
        // Null or a JSON form leaves the bindings as they were. Past the next check, the list in
        // the data replaces them.
        if (!context.IsContent() || value.IsNull()) return true;
        if (!value.IsList()) return FieldDetail::WrongKind(value, "a list of call(...)", context), false;
        out.bindings.clear();
        bool ok = true;
        for (size_t i = 0; i < value.AsList().size(); ++i) {
            ReadContext::FieldScope scope(context, fmt::format("[{}]", i + 1));
            const Value& call = value.AsList()[i];
            if (!call.IsRecord() || call.AsRecord().type != "@call") {
                FieldDetail::WrongKind(call, "call(target, \"Method\", argument)", context);
                ok = false;
                continue;
            }
            WiredEvent::Binding binding{nullptr, call["method"].IsString() ? call["method"].AsString() : "",
                                        call["argument"]};
            // Looked up as any Object, since the method name and not the class decides whether the
            // target fits.
            Object* target = FieldDetail::ReadReference(call["target"], TypeOf<Object>(), context);
            if (!target) {
                ok = false;
                continue;
            }
            // Checked while reading, so an unknown method is reported with its file and field, and
            // its binding is left out while the others stay.
            if (!target->Type().FindMethod(binding.method)) {
                context.Fail("{} has no method {} that data may call", target->Type().Name(), binding.method);
                ok = false;
                continue;
            }
            binding.target = target;
            // An argument record whose identity is not 0 is also resolved to an object.
            // `reference` keeps that object so that Copy can remap it, while `argument` keeps the
            // raw data.
            if (const Value& argument = call["argument"]; argument.IsRecord() && argument.AsRecord().identity != 0)
                binding.reference = context.ResolveReference(argument.AsRecord(), TypeOf<Object>());
            out.bindings.push_back(std::move(binding));
        }
        return ok;
    }
    static Value Write(const WiredEvent&, const WriteContext&) { return Value(); }
    static bool IsWritten(const WriteContext&) { return false; }
    static void Copy(const WiredEvent& from, WiredEvent& to, const CopyContext& context) {
        // Copies the bindings whole, then points each target and reference at its copy, so an
        // event inside a copied template calls the copy's objects and not the template's.
        to.bindings = from.bindings;
        for (WiredEvent::Binding& binding : to.bindings) {
            if (Object* target = binding.target.Get()) binding.target = context.Remap(target);
            if (Object* reference = binding.reference.Get()) binding.reference = context.Remap(reference);
        }
    }
    static bool Equal(const WiredEvent& a, const WiredEvent& b) {
        if (a.bindings.size() != b.bindings.size()) return false;
        for (size_t i = 0; i < a.bindings.size(); ++i) {
            if (!(a.bindings[i].method == b.bindings[i].method) ||
                !(a.bindings[i].argument == b.bindings[i].argument)) {
                return false;
            }
        }
        return true;
    }
};

template <class M>
concept CopiesItself = requires(const M& from, M& to, const CopyContext& context) {
    Codec<M>::Copy(from, to, context);
};

template <class M>
void CopyValue(const M& from, M& to, const CopyContext& context) {
    // Plain assignment suits numbers and texts. A type that holds references needs a codec with
    // Copy, or its references would still point into the template.
    if constexpr (CopiesItself<M>) {
        Codec<M>::Copy(from, to, context);
    } else {
        to = from;
    }
}

template <class M>
bool EqualValues(const M& a, const M& b) {
    // Without an Equal in the codec, == decides, so a float that holds NaN is unequal even to its
    // own copy.
    if constexpr (requires { Codec<M>::Equal(a, b); }) {
        return Codec<M>::Equal(a, b);
    } else {
        return a == b;
    }
}

template <class M>
void VisitValue(const M& value, const std::function<void(Object*)>& visit) {
    // The kinds are told apart by their member functions, and the order matters: a map also has
    // begin(), so the test for pairs must come before the one for lists. std::string has begin()
    // too and is excluded by name. A number matches no branch and refers to nothing.
    if constexpr (requires {
                      value.Get();
                      value.IsEmpty();
                  }) {
        if (Object* object = value.Get()) visit(object);
    } else if constexpr (requires { value.begin()->second; }) {
        for (const auto& [key, element] : value) VisitValue(element, visit);
    } else if constexpr (requires { value.begin(); } && !std::is_same_v<M, std::string>) {
        for (const auto& element : value) VisitValue(element, visit);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) VisitValue(*value, visit);
    } else if constexpr (DescribedRecord<M> && !std::is_base_of_v<Object, M>) {
        for (const auto& field : DescribedTypeOf<M>().Fields()) field->VisitReferences(&value, visit);
    } else if constexpr (requires { value.get()->Type(); }) {
        // An empty pointer has no type to ask. The fields are those of the record's actual type,
        // not of M, hence the cast to the address of the whole object.
        if (value) {
            for (const auto& field : value->Type().Fields()) {
                field->VisitReferences(dynamic_cast<const void*>(value.get()), visit);
            }
        }
    }
}

// ---- the field list

template <class T, class M>
class MemberField : public FieldInfo {
public:
    // T is the class being described, even when one of its bases declares the member: Fields
    // passes a pointer to the base's member, which converts to one of T. The methods below can
    // therefore cast the record to T.
    MemberField(std::string name, bool required, M T::*member)
        : FieldInfo(std::move(name), required), _member(member) {}

    void Read(void* record, const Value& value, ReadContext& context) const override {
        ReadContext::FieldScope scope(context, Name());
        // Only a key that is present gets this far. In the JSON forms a null goes on to the codec,
        // which decides what it means, even for a required field.
        if (value.IsNull() && IsRequired() && context.IsContent()) {
            context.Fail("is required");
            return;
        }
        M& member = static_cast<T*>(record)->*_member;
        Codec<M>::Read(value, member, context);
    }
    bool Write(const void* record, Value& out, const WriteContext& context) const override {
        if constexpr (requires { Codec<M>::IsWritten(context); }) {
            if (!Codec<M>::IsWritten(context)) return false;
        }
        // Recognises maps by their pair elements; in the engine form such a field leaves no key.
        if constexpr (requires(M map) { map.begin()->second; }) {
            if (context.form == DataForm::Engine) return false;
        }
        out = Codec<M>::Write(static_cast<const T*>(record)->*_member, context);
        return true;
    }
    void Copy(const void* from, void* to, const CopyContext& context) const override {
        CopyValue(static_cast<const T*>(from)->*_member, static_cast<T*>(to)->*_member, context);
    }
    bool Equal(const void* a, const void* b) const override {
        return EqualValues(static_cast<const T*>(a)->*_member, static_cast<const T*>(b)->*_member);
    }
    bool IsMissing(const void* record) const override {
        // Only a type with IsEmpty, such as Ref, can be missing; for other members the answer is
        // false whether required or not.
        if constexpr (requires(const M& ref) { ref.IsEmpty(); }) {
            return IsRequired() && (static_cast<const T*>(record)->*_member).IsEmpty();
        }
        return false;
    }
    void VisitReferences(const void* record, const std::function<void(Object*)>& visit) const override {
        VisitValue(static_cast<const T*>(record)->*_member, visit);
    }

private:
    M T::*_member;
};

/// A base's field, seen through a derived type.
template <class Derived, class Base>
class InheritedField : public FieldInfo {
public:
    // Keeps a reference to the base's field, not a copy. The base's list holds its fields through
    // unique_ptr, so the address stays valid while that list keeps the field.
    explicit InheritedField(const FieldInfo& inner) : FieldInfo(inner.Name(), inner.IsRequired()), _inner(inner) {}

    void Read(void* record, const Value& value, ReadContext& context) const override {
        _inner.Read(Up(record), value, context);
    }
    bool Write(const void* record, Value& out, const WriteContext& context) const override {
        return _inner.Write(Up(const_cast<void*>(record)), out, context);
    }
    void Copy(const void* from, void* to, const CopyContext& context) const override {
        _inner.Copy(Up(const_cast<void*>(from)), Up(to), context);
    }
    bool Equal(const void* a, const void* b) const override {
        return _inner.Equal(Up(const_cast<void*>(a)), Up(const_cast<void*>(b)));
    }
    bool IsMissing(const void* record) const override { return _inner.IsMissing(Up(const_cast<void*>(record))); }
    void VisitReferences(const void* record, const std::function<void(Object*)>& visit) const override {
        _inner.VisitReferences(Up(const_cast<void*>(record)), visit);
    }

private:
    // A void pointer cannot be adjusted, so it goes back to Derived first and then to Base, which
    // may lie at another address under multiple inheritance. Longer chains take one step per
    // level: for C from B from A, this wrapper goes from C to B, and the field it wraps goes from
    // B to A.
    static void* Up(void* record) { return static_cast<Base*>(static_cast<Derived*>(record)); }
    const FieldInfo& _inner;
};

template <class T>
class Fields {
public:
    // The object lives only while Describe runs, and its results go into the TypeInfo. The order
    // of the calls becomes the order of the fields, and so the order in which they are written,
    // copied and visited.
    explicit Fields(TypeInfo& type) : _type(type) {}

    /// Takes the base's fields (and methods) first.
    template <class Base>
    requires std::is_base_of_v<Base, T>
    void Inherit() {
        // Describes the base now if that has not happened yet, so its list is complete before it
        // is wrapped.
        const TypeInfo& base = DescribedTypeOf<Base>();
        _type._base = &base;
        for (const auto& field : base.Fields()) {
            _type._fields.push_back(std::make_unique<InheritedField<T, Base>>(*field));
        }
        // Methods are copied as they are, because they take an Object and find their class by
        // dynamic_cast. Fields need the wrapper for the address step.
        _type._methods.insert(_type._methods.end(), base._methods.begin(), base._methods.end());
    }

    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T>
    void Optional(std::string name, M Owner::*member) {
        _type._fields.push_back(std::make_unique<MemberField<T, M>>(std::move(name), false, member));
    }

    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T>
    void Required(std::string name, M Owner::*member) {
        // When reading, the mark counts only in designer data, where an absent or null value
        // fails; an absent key in a JSON form leaves the member alone.
        _type._fields.push_back(std::make_unique<MemberField<T, M>>(std::move(name), true, member));
    }

    /// A method that events wired in data may call, with no argument or one.
    template <class Owner>
    void Method(std::string name, void (Owner::*method)()) {
        // Any argument in the data is ignored. The dynamic_cast throws std::bad_cast when the
        // object is not a T.
        _type._methods.push_back({std::move(name), [method](Object& object, const Value&, ReadContext&) {
                                      (dynamic_cast<T&>(object).*method)();
                                  }});
    }
    template <class Owner, class A>
    void Method(std::string name, void (Owner::*method)(A)) {
        using Argument = std::remove_cvref_t<A>;
        _type._methods.push_back({std::move(name), [method](Object& object, const Value& value, ReadContext& context) {
                                      // Const and reference are stripped from the parameter type,
                                      // so a method taking const std::string& receives a local
                                      // string that ends with the call and must not be kept by
                                      // reference. When the argument cannot be read, the method is
                                      // not called and the context holds the failure.
                                      Argument argument{};
                                      if (Codec<Argument>::Read(value, argument, context)) {
                                          (dynamic_cast<T&>(object).*method)(argument);
                                      }
                                  }});
    }

private:
    TypeInfo& _type;
};

template <class T>
const TypeInfo& DescribedTypeOf() {
    TypeInfo& type = TypeOf<T>();
    if constexpr (DescribedRecord<T>) {
        if (!type._described) {
            // Set before Describe runs, so a type that asks for its own list while being described
            // gets the unfinished one instead of recursing without end.
            type._described = true;
            Fields<T> fields(type);
            T::Describe(fields);
        }
    }
    return type;
}

/// Reads a whole record from a JSON form; false, and `out` untouched, when any of it is unreadable.
template <class T>
bool ReadRecord(const Value& value, T& out, DataForm form) {
    ReadContext context(form);
    // Reading into a copy means that keys the data leaves out keep the values of `out`, and that a
    // failure halfway is thrown away with the copy. T must be copyable for this.
    T read = out;
    if (!Codec<T>::Read(value, read, context) || context.Failed()) return false;
    out = std::move(read);
    return true;
}

template <class T>
Value WriteRecord(const T& record, DataForm form) {
    return Codec<T>::Write(record, WriteContext(form));
}
