/*
 * Feeds SDL's events to the engine's input as device reports, and carries Input's wishes for the
 * cursor and text entry back to SDL. handle() takes one event at a time and sends it through small
 * mapping functions; a key or button they do not know is dropped. syncCursor() is the way back,
 * and compares with remembered state so that SDL is called only on a change. SDL calls go through
 * sdl(), which dereferences the opened library, so SdlLibrary::get() must have succeeded before a
 * SdlInput is made. pads_ holds the open controllers by joystick instance id until removal or
 * destruction.
 */
#include "engine/platform/sdl_input.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/sdl_library.h"

namespace engine {
namespace {

// Letters, digits and F1 to F12 are consecutive runs in SDL, so an offset is enough as long as
// KeyCode keeps the same runs consecutive: SDLK_c is SDLK_a + 2 and becomes A + 2. A key with no
// entry becomes None, which handle() drops.
KeyCode keyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LGUI:
            return KeyCode::LeftCommand;
        case SDLK_RGUI:
            return KeyCode::RightCommand;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCode::Minus;
        // Where the layout has no key of its own for '+', it shares the '=' key.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return KeyCode::Plus;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        default:
            return KeyCode::None;
    }
}

// SDL counts left, middle, right; here right comes before middle, so the numbers are mapped one by
// one. -1 marks a button that handle() ignores.
int mouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// SDL's button order is the order of PadButton.
int padButtonOf(Uint8 button) {
    // The button is unsigned, so only the upper bound needs a check.
    return button < static_cast<int>(PadButton::Count) ? button : -1;
}

// Sticks: SDL's Y grows downwards; ours grows upwards. Triggers: 0 to 1.
float padAxisValue(Uint8 axis, Sint16 raw) {
    // A Sint16 reaches one step further below zero than above it, so each side has its own
    // divisor: -32768 gives exactly -1 and 32767 exactly 1.
    float v = raw >= 0 ? raw / 32767.0f : raw / 32768.0f;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
    return v;
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window) : window_(window) {
    // A failure is only logged. controllers_ then stays false, which makes openController() ignore
    // devices and keeps the destructor from quitting a subsystem that was not started.
    if (sdl().initSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        controllers_ = true;
    else
        Log::warning(std::string("Game controllers are not available: ") + sdl().getError());
    // SDL starts with text input on; it is on only while a text field has the focus.
    sdl().stopTextInput();
    // Both functions look SDL up through sdl() at each call and hold no reference to this object.
    // They stay installed until the destructor takes them out.
    Clipboard::useSystem(
        [] {
            // SDL allocates this text and it must go back through SDL's own free, so it is copied
            // into a string first. A null result reads as empty text.
            char* text = sdl().getClipboardText();
            std::string out = text ? text : "";
            sdl().free(text);
            return out;
        },
        [](const std::string& text) { sdl().setClipboardText(text.c_str()); });
}

SdlInput::~SdlInput() {
    // The clipboard lets go of SDL first, and the controllers are closed before their subsystem
    // quits. Pads still open here are closed without a padDisconnected report.
    Clipboard::useSystem(nullptr, nullptr);
    if (textInput_) sdl().stopTextInput();
    for (auto& [id, pad] : pads_)
        sdl().gameControllerClose(pad);
    if (controllers_) sdl().quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Vec2 SdlInput::toCanvasPixels(Vec2 point, int windowWidth, int windowHeight, int drawableWidth,
                              int drawableHeight) {
    // Each axis has its own ratio and falls back to 1 on its own. A window 800 wide with a
    // drawable 1600 wide gives 2, so x = 100 becomes 200. Swapping the two pairs of sizes converts
    // the other way, as syncCursor() does.
    float sx = windowWidth > 0 && drawableWidth > 0
                   ? static_cast<float>(drawableWidth) / windowWidth
                   : 1.0f;
    float sy = windowHeight > 0 && drawableHeight > 0
                   ? static_cast<float>(drawableHeight) / windowHeight
                   : 1.0f;
    return {point.x * sx, point.y * sy};
}

Vec2 SdlInput::pointer(int x, int y) const {
    int w = 0, h = 0, dw = 0, dh = 0;
    // Without a window the sizes stay 0, and the point comes back unscaled.
    if (window_) {
        sdl().getWindowSize(window_, &w, &h);
        sdl().glGetDrawableSize(window_, &dw, &dh);
    }
    return toCanvasPixels({static_cast<float>(x), static_cast<float>(y)}, w, h, dw, dh);
}

void SdlInput::openController(int deviceIndex) {
    // A plain joystick without a game-controller mapping is passed over here.
    if (!controllers_ || !sdl().isGameController(deviceIndex)) return;
    SDL_GameController* pad = sdl().gameControllerOpen(deviceIndex);
    if (!pad) {
        Log::warning(std::string("A game controller cannot be opened: ") + sdl().getError());
        return;
    }
    // A device index is only a place in SDL's current list and can shift as devices come and go.
    // The instance id stays with the device while it is connected, and later events carry it, so
    // it is the key of pads_.
    int id = sdl().joystickInstanceID(sdl().gameControllerGetJoystick(pad));
    // SDL counts the opens of one controller, so a second open of a known pad is balanced by this
    // close; the first one stays open and no second connection is reported.
    if (pads_.count(id)) {
        sdl().gameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
    const char* name = sdl().gameControllerName(pad);
    inject::padConnected(name ? name : "", id);
}

// Takes the instance id, not a device index. An id that is not in pads_ is ignored, so a
// disconnection is reported only for a pad whose connection was.
void SdlInput::closeController(int instanceId) {
    auto it = pads_.find(instanceId);
    if (it == pads_.end()) return;
    sdl().gameControllerClose(it->second);
    pads_.erase(it);
    inject::padDisconnected(instanceId);
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // sym follows the user's keyboard layout rather than the key's physical place.
            if (KeyCode key = keyOf(event.key.keysym.sym); key != KeyCode::None) {
                // SDL marks the key-downs it sends while a key is held. They go out as repeats, so
                // a held key counts as one press.
                if (!event.key.repeat)
                    inject::key(key, event.type == SDL_KEYDOWN);
                else if (event.type == SDL_KEYDOWN)
                    inject::keyRepeat(key);
            }
            break;
        case SDL_TEXTINPUT:
            // Typed text arrives apart from the key events, already composed by the layout or
            // input method.
            inject::text(event.text.text);
            break;
        case SDL_TEXTEDITING:
            // Text still being composed, with the cursor's place in it; it is not yet typed.
            inject::composition(event.edit.text, event.edit.start);
            break;
        case SDL_MOUSEMOTION:
            inject::mouseMove(pointer(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int b = mouseButtonOf(event.button.button); b >= 0) {
                // The position goes first, so the button report applies where the click happened
                // even if no motion event came before it.
                inject::mouseMove(pointer(event.button.x, event.button.y));
                inject::mouseButton(b, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // With the flipped direction SDL's wheel values have the opposite sign; multiplying by
            // -1 gives both settings the same meaning.
            float dir = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            inject::scroll({event.wheel.x * dir, event.wheel.y * dir});
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_ENTER ||
                event.window.event == SDL_WINDOWEVENT_LEAVE) {
                InputEvent e;
                e.kind = InputEvent::Kind::MousePresence;
                e.down = event.window.event == SDL_WINDOWEVENT_ENTER;
                Input::post(e);
            }
            break;
        // `which` is a device index in this event, but an instance id in the removal, button and
        // axis events below.
        case SDL_CONTROLLERDEVICEADDED:
            openController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (int b = padButtonOf(event.cbutton.button); b >= 0)
                inject::padButton(static_cast<PadButton>(b), event.type == SDL_CONTROLLERBUTTONDOWN,
                                  event.cbutton.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // An axis beyond PadAxis is dropped; the cast relies on PadAxis following SDL's axis
            // order.
            if (event.caxis.axis < static_cast<int>(PadAxis::Count))
                inject::padAxis(static_cast<PadAxis>(event.caxis.axis),
                                padAxisValue(event.caxis.axis, event.caxis.value),
                                event.caxis.which);
            break;
        default:
            break;
    }
}

void SdlInput::syncCursor() {
    bool wanted = Input::cursorVisible();
    // cursorShown_ starts true, so the first call reaches SDL only if the cursor is to be hidden.
    if (wanted != cursorShown_) {
        sdl().showCursor(wanted ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = wanted;
    }
    if (bool typing = Input::textInputActive(); typing != textInput_) {
        if (typing)
            sdl().startTextInput();
        else
            sdl().stopTextInput();
        textInput_ = typing;
    }
    // The caret's rectangle tells the input method where to put its candidate window. It is sent
    // only while text input is on and when it differs from the last one sent.
    if (TextInputRect caret = Input::textInputRect(); textInput_ && !(caret == textRect_)) {
        int w = 0, h = 0, dw = 0, dh = 0;
        sdl().getWindowSize(window_, &w, &h);
        sdl().glGetDrawableSize(window_, &dw, &dh);
        // Drawable pixels back to window coordinates.
        Vec2 origin = toCanvasPixels({caret.x, caret.y}, dw, dh, w, h);
        // Both corners are converted and the size is taken from their difference. At twice the
        // pixels, a caret 1 pixel wide at x = 200 runs from 100 to 100.5, which truncates to 0 and
        // is raised to 1 so the rectangle is never empty.
        Vec2 end = toCanvasPixels({caret.x + caret.width, caret.y + caret.height}, dw, dh, w, h);
        SDL_Rect rect{static_cast<int>(origin.x), static_cast<int>(origin.y),
                      std::max(1, static_cast<int>(end.x - origin.x)),
                      std::max(1, static_cast<int>(end.y - origin.y))};
        sdl().setTextInputRect(&rect);
        textRect_ = caret;
    }
}

}  // namespace engine
