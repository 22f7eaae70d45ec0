#include "platform/device/ApplicationQuit.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

void ApplicationQuit::Request() {
    if (requested) return;
    requested = true;
    spdlog::info("quit: the game asked to end");
    // In a window, the same road as closing it: the window's event loop sees SDL_QUIT and stops.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}
