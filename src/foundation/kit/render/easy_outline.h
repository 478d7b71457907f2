// An outline at its full width whenever it is enabled (and the width is above 0).
#pragma once

#include "foundation/kit/render/listed_outline.h"

namespace OutlineSystem {

class EasyOutline final : public ListedOutline {
public:
    static void Describe(Fields<EasyOutline>& fields);

protected:
    void OnEnable() override;
};

}  // namespace OutlineSystem
