// A process that starts SDL the way a headless game does and quits: the floor the game's own
// start is measured against.

#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Quit();
    return 0;
}
