// Shiftwork: the game in a portrait window. It takes no options and finds its content beside the program.
#include <cstdio>

#include "app/setup/application.h"
#include "engine/platform/frame_pacer.h"
#include "engine/scene/world.h"

int main() {
    std::string error;
    std::unique_ptr<Application> game = Application::Start({}, error);
    if (!game) {
        std::fprintf(stderr, "Shiftwork cannot start: %s\n", error.c_str());
        return 1;
    }
    FramePacer pacer(static_cast<float>(game->GetWorld().TargetFrameRate()));
    while (!game->IsQuitting()) {
        pacer.SetTargetRate(static_cast<float>(game->GetWorld().TargetFrameRate()));
        game->Frame(pacer.WaitForNextFrame());
    }
    return 0;
}
