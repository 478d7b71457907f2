/*
 * Builds folder paths as text, the records folder from environment variables and the program
 * folder from SDL, each with a fallback.
 */
#include "engine/platform/data_folder.h"

#include <SDL.h>

#include <cstdlib>

std::string PlatformDataFolder() {
    constexpr const char* GameFolder = "shiftwork/";
    // The standard says a relative value is to be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        std::string base = dataHome;
        if (base.back() != '/') base += '/';
        return base + GameFolder;
    }
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the result is ./.local/share/shiftwork/, relative to the working
    // directory.
    std::string base = home && home[0] ? home : ".";
    if (base.back() != '/') base += '/';
    return base + ".local/share/" + GameFolder;
}

std::string ProgramFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "./";
    SDL_free(base);
    return folder;
}
