/*
 * Compares two templates by walking their object trees in step from the roots and stopping at the
 * first difference.
 */
#include "engine/scene/template.h"

#include "engine/content/fields.h"
#include "engine/scene/component.h"

namespace {

bool SameTree(const SceneObject& a, const SceneObject& b) {
    if (a.Name() != b.Name() || a.IsActiveSelf() != b.IsActiveSelf() || a.Layer() != b.Layer() ||
        a.LocalPosition() != b.LocalPosition() || a.LocalRotation() != b.LocalRotation() ||
        a.LocalScale() != b.LocalScale() || a.Components().size() != b.Components().size() ||
        a.Children().size() != b.Children().size()) {
        return false;
    }
    // Components and children are matched by position, so the same ones in another order count as
    // different; the size checks above keep the indices in range.
    for (size_t i = 0; i < a.Components().size(); ++i) {
        const Component& first = *a.Components()[i];
        const Component& second = *b.Components()[i];
        // Types go first, because one type's field list then reads both records; the casts to void
        // give the start of each whole object.
        if (&first.Type() != &second.Type() ||
            !FieldDetail::EqualRecordFields(first.Type(), dynamic_cast<const void*>(&first),
                                            dynamic_cast<const void*>(&second))) {
            return false;
        }
    }
    for (size_t i = 0; i < a.Children().size(); ++i) {
        if (!SameTree(*a.Children()[i], *b.Children()[i])) return false;
    }
    return true;
}

}  // namespace

void Template::Describe(Fields<Template>& fields) {
    fields.Inherit<Asset>();
}

bool Template::Equals(const Template& other) const {
    return SameTree(*_root, *other._root);
}
