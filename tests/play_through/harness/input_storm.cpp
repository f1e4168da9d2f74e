/*
 * Posts random player input to the engine and advances the game frame by frame under it. Before
 * each frame a handful of events is drawn, each one handed to a routine for the pointer, mouse
 * buttons, wheel, keys, typing or pad. All of them draw from one seeded generator, so adding or
 * reordering a draw changes everything that follows for a given seed. Keys and mouse buttons left
 * down are remembered between frames, which lets later events release them and lets the storm end
 * with nothing held.
 */
#include "play_through/harness/input_storm.h"

#include <algorithm>
#include <array>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "play_through/harness/play_driver.h"

namespace play_through {

namespace {

using engine::KeyCode;

// The keys a player reaches for most: the focus, confirm and cancel, typing's own keys.
constexpr std::array kCommonKeys = {KeyCode::Return,    KeyCode::Escape,      KeyCode::Space,
                                    KeyCode::Tab,       KeyCode::Backspace,   KeyCode::Delete,
                                    KeyCode::LeftArrow, KeyCode::RightArrow,  KeyCode::UpArrow,
                                    KeyCode::DownArrow, KeyCode::Home,        KeyCode::End,
                                    KeyCode::LeftShift, KeyCode::LeftControl, KeyCode::KeypadEnter};

// Pieces of typed text: plain words, rich-text tags and escapes a field must keep as typed,
// accents, scripts the fonts may lack, and an emoji beyond the basic plane.
constexpr std::array kTypedPieces = {
    "a",          "Zz",        "42",  " ",  "  ", "\\n", "\\", "\\t", "<b>",
    "</color>",   "<size=90>", "{0}", "%s", "\t", "ñ",   "É",  "ü",   "漢字",
    "ありがとう", "😀",         "'",   "\"", ";",  "|",   "~",  "-"};

}  // namespace

// The pad is announced here, ahead of the pad events that later frames may post.
InputStorm::InputStorm(PlayDriver& driver, uint32_t seed) : driver_(driver), random_(seed) {
    engine::inject::padConnected("Storm pad");
}

// Gives 0 to top - 1, since the distribution includes both its ends: below(4) is 0, 1, 2 or 3.
// `top` must be at least 1, or the range is invalid.
int InputStorm::below(int top) {
    return std::uniform_int_distribution<int>(0, top - 1)(random_);
}

float InputStorm::between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

bool InputStorm::chance(float probability) {
    return between(0, 1) < probability;
}

int InputStorm::run(int frames) {
    int ran = 0;
    // Quit is checked before posting, so no input or frame follows a request to quit and the count
    // returned may fall short of `frames`.
    for (; ran < frames && !engine::Runtime::get().quitRequested(); ++ran) {
        postSome();
        driver_.frame();
    }
    return ran;
}

void InputStorm::releaseAll() {
    for (KeyCode key : heldKeys_)
        engine::inject::key(key, false);
    for (int button : heldButtons_)
        engine::inject::mouseButton(button, false);
    heldKeys_.clear();
    heldButtons_.clear();
    // The releases are only posted above; this frame lets the game take them in, unless it is
    // already quitting.
    if (!engine::Runtime::get().quitRequested()) driver_.frame();
}

// Posts 0 to 3 events. The bounds are cumulative out of 100, so the shares are 40 pointer, 18
// button, 6 wheel, 20 key, 8 text and 8 pad; moving one bound changes the shares on both sides of
// it.
void InputStorm::postSome() {
    const int events = below(4);
    for (int i = 0; i < events; ++i) {
        const int kind = below(100);
        if (kind < 40)
            movePointer();
        else if (kind < 58)
            toggleButton();
        else if (kind < 64)
            turnWheel();
        else if (kind < 84)
            toggleKey();
        else if (kind < 92)
            typeText();
        else
            movePad();
    }
}

void InputStorm::movePointer() {
    const engine::Vec2 size = engine::ui::Screen::size();
    // Mostly a short move (a drag when a button is held), now and then a jump anywhere, a few
    // pixels past the edges included.
    if (chance(0.7f))
        pointer_ = {pointer_.x + between(-40, 40), pointer_.y + between(-40, 40)};
    else
        pointer_ = {between(-4, size.x + 4), between(-4, size.y + 4)};
    // The position is kept for the next short move and for taps. Short moves are not clamped, so
    // they can carry it past the edges until a jump brings it back.
    engine::inject::mouseMove(pointer_);
    ++moves_;
}

void InputStorm::toggleButton() {
    // The left button mostly; a held one is let go.
    const int button = chance(0.75f) ? 0 : 1 + below(2);
    auto held = std::find(heldButtons_.begin(), heldButtons_.end(), button);
    if (held != heldButtons_.end()) {
        engine::inject::mouseButton(button, false);
        heldButtons_.erase(held);
    } else if (chance(0.3f)) {
        // A tap is posted whole at the pointer, so it is not added to the held buttons; only the
        // plain press below is.
        engine::inject::tap(pointer_, button);
    } else {
        engine::inject::mouseButton(button, true);
        heldButtons_.push_back(button);
    }
    ++presses_;
}

void InputStorm::turnWheel() {
    // Gives -3 to 3; a zero turn is posted and counted as well.
    engine::inject::scroll({0, static_cast<float>(below(7) - 3)});
    ++wheels_;
}

void InputStorm::toggleKey() {
    // A held key is let go, or typed again as a held key does.
    if (!heldKeys_.empty() && chance(0.5f)) {
        // The list is known not to be empty here, which below() needs.
        const size_t at = static_cast<size_t>(below(static_cast<int>(heldKeys_.size())));
        if (chance(0.2f)) {
            engine::inject::keyRepeat(heldKeys_[at]);
        } else {
            engine::inject::key(heldKeys_[at], false);
            heldKeys_.erase(heldKeys_.begin() + static_cast<std::ptrdiff_t>(at));
        }
        ++keys_;
        return;
    }
    // The second case gives codes 1 to Count - 1, leaving out code 0 and Count itself.
    const KeyCode key =
        chance(0.6f) ? kCommonKeys[static_cast<size_t>(below(static_cast<int>(kCommonKeys.size())))]
                     : static_cast<KeyCode>(1 + below(static_cast<int>(KeyCode::Count) - 1));
    // A key already down is neither pressed nor listed twice, so one release is enough to clear
    // it; nothing is counted then.
    if (std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end()) return;
    engine::inject::key(key, true);
    heldKeys_.push_back(key);
    ++keys_;
}

void InputStorm::typeText() {
    std::string text;
    for (int pieces = 1 + below(4); pieces > 0; --pieces)
        text += kTypedPieces[static_cast<size_t>(below(static_cast<int>(kTypedPieces.size())))];
    // One text in ten goes in as a composition instead of finished text, with 0, 1 or 2 as its
    // second argument.
    if (chance(0.1f))
        engine::inject::composition(text, below(3));
    else
        engine::inject::text(text);
    ++texts_;
}

void InputStorm::movePad() {
    if (chance(0.6f)) {
        const auto button =
            static_cast<engine::PadButton>(below(static_cast<int>(engine::PadButton::Count)));
        engine::inject::padButton(button, chance(0.5f));
    } else {
        const auto axis =
            static_cast<engine::PadAxis>(below(static_cast<int>(engine::PadAxis::Count)));
        // Three in ten axis events are exactly zero, which a draw between -1 and 1 would hardly
        // ever give.
        engine::inject::padAxis(axis, chance(0.3f) ? 0.0f : between(-1, 1));
    }
    ++pads_;
}

std::string InputStorm::summary() const {
    return std::to_string(moves_) + " pointer moves, " + std::to_string(presses_) +
           " button presses and releases, " + std::to_string(wheels_) + " wheel turns, " +
           std::to_string(keys_) + " keys, " + std::to_string(texts_) + " typed texts, " +
           std::to_string(pads_) + " pad events";
}

std::vector<Step> stepsThrough(const std::vector<Step>& steps, const std::string& last) {
    auto named = std::find_if(steps.begin(), steps.end(),
                              [&](const Step& step) { return step.name == last; });
    // The end of a range is exclusive, so one is added to take in the named step: with steps a, b,
    // c and last b, the result is a, b. When nothing matches, `named` is already the end and must
    // not be advanced.
    return {steps.begin(), named == steps.end() ? named : named + 1};
}

bool hasStep(const std::vector<Step>& steps, const std::string& name) {
    return std::any_of(steps.begin(), steps.end(),
                       [&](const Step& step) { return step.name == name; });
}

}  // namespace play_through
