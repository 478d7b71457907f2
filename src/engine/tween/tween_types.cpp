/*
 * Registers the easing enum, the curve and the curve's key with the type registry under fixed
 * names.
 */
#include "engine/tween/tween_types.h"

#include "engine/content/type_registry.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

void RegisterTweenTypes(TypeRegistry& types) {
    types.AddEnum<Ease>("Ease");
    types.AddRecord<Curve>("Curve");
    types.AddRecord<Curve::Key>("CurveKey");
}
