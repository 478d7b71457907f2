/*
 * Gathers the registrations of the engine and of the game's modules into one function, which
 * `Application::Start` hands to the world through `registerTypes`. A module whose types designer
 * data should name needs its call here.
 */
#include "app/setup/game_types.h"

#include "cockpit/cockpit_types.h"
#include "economy/economy_types.h"
#include "engine/engine_types.h"
#include "foundation/kit/kit_types.h"
#include "foundation/shell/shell_types.h"
#include "levels/level_types.h"
#include "presentation/presentation_types.h"
#include "publisher/publisher_types.h"
#include "vehicles/vehicle_types.h"

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterPublisherTypes(types);
    RegisterKitTypes(types);
    RegisterShellTypes(types);
    RegisterVehicleTypes(types);
    RegisterCockpitTypes(types);
    RegisterLevelTypes(types);
    RegisterPresentationTypes(types);
    RegisterEconomyTypes(types);
}
