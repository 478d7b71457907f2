// The base of records that are told apart by their type name in data, such as a model's shapes. Headers that
// declare such records include this one instead of the field lists.
#pragma once

class TypeInfo;

class PolymorphicRecord {
public:
    virtual ~PolymorphicRecord() = default;
    /// Set when the registry makes the record; a record made in code with `new` has none until then.
    const TypeInfo& Type() const { return *_type; }

private:
    friend class TypeRegistry;
    const TypeInfo* _type = nullptr;
};
