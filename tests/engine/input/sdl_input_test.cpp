/*
 * Checks the step from SDL events to the engine's input state. Events, built by hand or polled
 * from SDL, go through the fixture's source, and a frame then makes them readable through the
 * input queries. The last test uses a virtual SDL controller to cover opening a pad as well, and
 * is skipped where SDL cannot make one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_input.h"

using namespace engine;

class SdlInputTest : public EngineTest {
  protected:
    SdlInput source{nullptr};
    void send(SDL_Event event) { source.handle(event); }
};

TEST_F(SdlInputTest, SdlEventsBecomeKeysButtonsAndControllerReadings) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    send(key);
    // The same event is sent again with another key, so both presses fall in one frame; the repeat
    // check below relies on it still naming Q.
    key.key.keysym.sym = SDLK_q;
    send(key);
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3, while the engine reads it as button 1.
    mouse.button.button = SDL_BUTTON_RIGHT;
    mouse.button.x = 40;
    mouse.button.y = 30;
    send(mouse);
    SDL_Event pad{};
    pad.type = SDL_CONTROLLERBUTTONDOWN;
    pad.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    send(pad);
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The largest 16-bit axis value. SDL counts down as positive on this axis, so the engine's
    // reading is the opposite, -1.
    stick.caxis.value = 32767;  // pushed down
    send(stick);
    // The value of 32767 carries over; a trigger keeps its sign and reads 1.
    stick.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    send(stick);
    rt().frame();

    EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    EXPECT_EQ(Input::mousePosition(), (Vec2{40, 30}));
    EXPECT_TRUE(Input::getPadButtonDown(PadButton::B));
    EXPECT_EQ(Input::getPadAxis(PadAxis::LeftY), -1.0f) << "up is positive";
    EXPECT_EQ(Input::getPadAxis(PadAxis::RightTrigger), 1.0f);

    // A key-up marked as a repeat has to be ignored, so Q stays held.
    key.key.repeat = 1;
    key.type = SDL_KEYUP;
    send(key);
    rt().frame();
    EXPECT_TRUE(Input::getKey(KeyCode::Q)) << "key repeats are not presses or releases";
}

TEST_F(SdlInputTest, PointerPositionsAreScaledToTheDrawablesPixels) {
    // The drawable is twice the window in both directions, so (100, 50) becomes (200, 100).
    EXPECT_EQ(SdlInput::toCanvasPixels({100, 50}, 640, 360, 1280, 720), (Vec2{200, 100}));
    EXPECT_EQ(SdlInput::toCanvasPixels({100, 50}, 640, 360, 640, 360), (Vec2{100, 50}));
    // A window size of zero gives no scale to work with, and the position comes back unchanged.
    EXPECT_EQ(SdlInput::toCanvasPixels({100, 50}, 0, 0, 1280, 720), (Vec2{100, 50}));
}

// A pad plugged in as SDL sees one (a virtual game controller, so CI needs no device): it is
// opened when SDL announces it, and its buttons and sticks reach the game's input.
TEST_F(SdlInputTest, AVirtualPadIsOpenedAndItsButtonsAndSticksReachTheInput) {
    // Lets SDL deliver controller events even when no window of the process has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual joysticks in this SDL: " << SDL_GetError();
    // This handle is the test's own, used to set the virtual buttons and sticks; the source opens
    // the pad for itself.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // The order matters: SDL first turns device changes into events, the loop hands them to the
    // source, and the frame makes them readable.
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            send(event);
        rt().frame();
    };
    pump();  // the device-added event opens the pad

    // A virtual change is only stored here; the update in the next pump turns it into an event.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pump();
    EXPECT_TRUE(Input::getPadButton(PadButton::A));
    EXPECT_GT(Input::getPadAxis(PadAxis::LeftX), 0.9f);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
    pump();
    EXPECT_FALSE(Input::getPadButton(PadButton::A));

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
}
