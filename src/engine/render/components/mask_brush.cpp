/*
 * Each late frame fills two quads on the enabled masks, the bar where it stands and the strip its
 * front edge crossed since the last frame, then keeps that edge for the next.
 */
#include "engine/render/components/mask_brush.h"

#include <algorithm>
#include <array>

#include "engine/content/fields.h"
#include "engine/render/components/paint_mask.h"

void MaskBrush::Describe(Fields<MaskBrush>& fields) {
    fields.Inherit<Component>();
    fields.Optional("width", &MaskBrush::width);
    fields.Optional("depth", &MaskBrush::depth);
    fields.Optional("value", &MaskBrush::value);
    fields.Optional("on", &MaskBrush::on);
}

void MaskBrush::SetOn(bool paint) {
    on = paint;
    // Without this, a brush switched on somewhere else would paint a strip from where it last
    // worked.
    _last.reset();
}

MaskBrush::Edge MaskBrush::LeadingEdge() const {
    const SceneObject& host = Host();
    return {host.TransformPoint(Vec3(-width / 2, 0, depth / 2)), host.TransformPoint(Vec3(width / 2, 0, depth / 2))};
}

void MaskBrush::OnLateFrame() {
    if (!on) return;
    const Edge now = LeadingEdge();
    const SceneObject& host = Host();
    // Corners run round the outline: front left, front right, back right, back left.
    const std::array<Vec3, 4> bar{now.left, now.right, host.TransformPoint(Vec3(width / 2, 0, -depth / 2)),
                                  host.TransformPoint(Vec3(-width / 2, 0, -depth / 2))};
    const uint8_t paint = static_cast<uint8_t>(std::clamp(value, 0, 255));
    for (PaintMask* mask : PaintMask::Enabled(GetWorld())) {
        mask->FillWorldPolygon(bar, paint);
        if (_last) {
            const std::array<Vec3, 4> swept{_last->left, _last->right, now.right, now.left};
            mask->FillWorldPolygon(swept, paint);
        }
    }
    // Stored after the loop, so each mask gets the same strip.
    _last = now;
}
