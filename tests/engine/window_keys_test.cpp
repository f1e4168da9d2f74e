// The window's own keys: F11 and Alt+Return ask to switch between full screen and a window.
// Only where a display is offered for it (tests/app/window_keys_test.sh starts one).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/sdl_backend.h"

namespace {

void pushKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

TEST(WindowKeys, F11AndAltReturnAskForFullScreenAndOtherKeysDoNot) {
    if (!std::getenv("VANTARO_WINDOW_TESTS")) GTEST_SKIP() << "needs a display";
    auto window = engine::WindowBackend::create("Keys", 800, 600);
    ASSERT_TRUE(window);
    int asked = 0;
    window->onFullScreenToggleAsked([&] { ++asked; });
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        int asks;
    };
    for (const Case& c : {Case{SDLK_F11, KMOD_NONE, 1}, Case{SDLK_RETURN, KMOD_LALT, 1},
                          Case{SDLK_RETURN, KMOD_RALT, 1}, Case{SDLK_RETURN, KMOD_NONE, 0},
                          Case{SDLK_F10, KMOD_NONE, 0}}) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        asked = 0;
        pushKey(c.key, c.mod);
        window->pollEvents();
        EXPECT_EQ(asked, c.asks);
    }
}

TEST(WindowKeys, AWindowGoesToTheSizeAskedAndOnlyThePlayersResizeIsHeard) {
    if (!std::getenv("VANTARO_WINDOW_TESTS")) GTEST_SKIP() << "needs a display";
    auto window = engine::WindowBackend::create("Sizes", 800, 600);
    ASSERT_TRUE(window);
    int heard = 0;
    window->onResizedByThePlayer([&](int, int) { ++heard; });
    window->applyDisplaySettings({1024, 768, false, false, 0});
    for (int i = 0; i < 10; ++i)
        window->pollEvents();
    EXPECT_EQ(window->width(), 1024);
    EXPECT_EQ(window->height(), 768);
    EXPECT_EQ(heard, 0) << "the game's own resize is not the player's";
}

}  // namespace
