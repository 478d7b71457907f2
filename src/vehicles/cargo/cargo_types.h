// The kinds of load the cranes move, where a load stands in its life, and how a zone places a load dropped into it.
#pragma once

#include "engine/content/named_enum.h"

namespace Game::CargoSystem {

/// Only sorting zones compare it.
NAMED_ENUM(CargoType, None = 0, Log = 1, BurnLog = 2, Boards = 3, CardboardBox = 4, BrokeCardboardBox = 5,
           BrokeEmptyBox = 6, BrokeCarrotBox = 7, BrokeTomatoBox = 8, BoxWithCarrot = 9, BoxWithTomato = 10,
           BoxWithEggplant = 11, BoxWithPotato = 12, LogsBunch = 13, LogsBunchSmall = 14, Haystack = 15, OakLog = 16,
           SpruceLog = 17, BirchLog = 18, DarkOakLog = 19, BeechLog = 20, Road = 21, HomePanel = 22, PortContainer = 23,
           BuildContainer = 24, Rock = 25, AirPlaneEngine = 26, AirPlaneWing = 27);

/// Available: lying in a source zone, to be taken (outlined). UnAvailable: not to be taken. Transportation: hanging
/// on a crane. Dropped: just let go over a zone, which takes it in.
NAMED_ENUM(CargoState, None = 0, Available = 1, UnAvailable = 2, Transportation = 3, Dropped = 4);

/// OnlyCenter: the zone's middle. OnNearestPoint: the free drop place nearest to where the crane aimed, used once.
/// OnAnyCenterPoint: the zone's centre line, where the crane aimed across it. OnAnyPoint: where the crane aimed.
NAMED_ENUM(DropCargoType, None = 0, OnlyCenter = 1, OnNearestPoint = 2, OnAnyCenterPoint = 3, OnAnyPoint = 4);

}  // namespace Game::CargoSystem
