/*
 * Drives a text field through injected key, text and composition events and checks its text,
 * caret, selection, clipboard and focus, along with what is drawn. Each scripted step is injected
 * and followed by one frame, so the input module and event system handle it before the next step;
 * some tests call the event system or the field directly instead. Caret positions count code
 * points, not bytes. The fixture owns one field with its label and one button below it, which
 * gives Tab somewhere to go. The clipboard is shared state, so it is set before use.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using engine::KeyCode;
using namespace engine::ui;

namespace {

// One thing the player does, in a frame of its own.
struct Step {
    // Press puts the key down and up within one frame. Hold leaves it down, so a script needs a
    // later Release, with any Repeat steps in between.
    enum class Kind { Type, Compose, Press, Hold, Repeat, Release } kind;
    std::string text;
    KeyCode key = KeyCode::None;
    // Only Press steps read the modifier; the other kinds ignore it.
    KeyCode modifier = KeyCode::None;
};

Step typed(std::string utf8) {
    return {Step::Kind::Type, std::move(utf8)};
}
Step composing(std::string utf8) {
    return {Step::Kind::Compose, std::move(utf8)};
}
Step press(KeyCode key) {
    return {Step::Kind::Press, "", key};
}
Step shifted(KeyCode key) {
    return {Step::Kind::Press, "", key, KeyCode::LeftShift};
}
Step control(KeyCode key) {
    return {Step::Kind::Press, "", key, KeyCode::LeftControl};
}
Step hold(KeyCode key) {
    return {Step::Kind::Hold, "", key};
}
Step repeat(KeyCode key) {
    return {Step::Kind::Repeat, "", key};
}
Step release(KeyCode key) {
    return {Step::Kind::Release, "", key};
}

void inject(const Step& step) {
    namespace in = engine::inject;
    switch (step.kind) {
        case Step::Kind::Type:
            in::text(step.text);
            break;
        case Step::Kind::Compose:
            in::composition(step.text);
            break;
        case Step::Kind::Press:
            // The modifier goes down before the key and comes up after it, so that it is held for
            // the whole key press.
            if (step.modifier != KeyCode::None) in::key(step.modifier, true);
            in::key(step.key, true);
            in::key(step.key, false);
            if (step.modifier != KeyCode::None) in::key(step.modifier, false);
            break;
        case Step::Kind::Hold:
            in::key(step.key, true);
            break;
        case Step::Kind::Repeat:
            in::keyRepeat(step.key);
            break;
        case Step::Kind::Release:
            in::key(step.key, false);
            break;
    }
}

}  // namespace

// A canvas with an input field and a button, and an event system fed by the devices.
class TypedTextTest : public UiTest {
  protected:
    // The label covers the field exactly, so the text starts at x = 100 on screen. The button sits
    // lower, which puts it after the field in reading order.
    void SetUp() override {
        UiTest::SetUp();
        auto* events = engine::GameObject::create("Events");
        system = events->addComponent<EventSystem>();
        events->addComponent<StandaloneInputModule>();
        auto& root = canvas();
        auto& object = child(root, "Input", {100, 100, 600, 40});
        field = object.addComponent<InputField>();
        field->targetGraphic = engine::Ref<Graphic>(object.addComponent<Image>());
        shown = child(object, "Text", {0, 0, 600, 40}).addComponent<Text>();
        field->textComponent = engine::Ref<Text>(shown);
        auto& next = child(root, "Next", {100, 200, 200, 40});
        next.addComponent<Image>();
        button = next.addComponent<Button>();
        // Clears what an earlier test may have left, so that a paste cannot depend on the test
        // order.
        engine::Clipboard::setText("");
        rt().frame();
    }
    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            inject(step);
            // Without a frame for each step, several events would arrive together and their order
            // of handling would not be tested.
            rt().frame();
        }
    }
    EventSystem* system = nullptr;
    InputField* field = nullptr;
    Text* shown = nullptr;
    Button* button = nullptr;
};

TEST_F(TypedTextTest, KeyAndTextEventsEditTheFocusedFieldByWholeLetters) {
    const std::string cafe = "caf\xC3\xA9";                              // precomposed é
    const std::string combining = "cafe\xCC\x81";                        // e + combining acute
    const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語
    const std::string honbun = "\xE6\x9C\xAC\xE8\xAA\x9E";               // 本語
    const std::string smile = "\xF0\x9F\x98\x80";                        // 4 bytes
    const std::string ni = "\xE4\xBD\xA0";                               // 你
    // The field before: its text (the caret at the end), its limit and the clipboard.
    struct Before {
        std::string text;
        // Counted in code points; 0 means no limit, as the cases that leave it out show.
        int limit = 0;
        std::string clipboard;
        // Characters dropped from typed and pasted text, but not from text given to setText().
        std::u32string refused;
    };
    // The field after; the text shown and the clipboard are as before when not given.
    struct After {
        std::string text;
        // In code points from the start: after the four letters of the first case it is 4, though
        // they take 12 bytes.
        int caret = 0;
        // Given only where the label differs from the field's text, as during a composition.
        std::optional<std::string> shown;
        std::optional<std::string> clipboard;
    };
    struct Case {
        const char* name;
        Before before;
        std::vector<Step> steps;
        After after;
    };
    const Step shiftLeft = shifted(KeyCode::LeftArrow);
    // Word moves stop at a word's start going left and at its end going right: from 15 in "Hello
    // big world" the caret goes to 10, 6 and then 9. In a paste a line break, CR LF included,
    // becomes one space, as does a tab, and other control characters go. A selection is removed
    // before the limit is applied, so pasting "xyz1" over two of five letters leaves room for
    // "xy". While a composition is pending, Backspace does not touch the committed text. Typing
    // only refused characters keeps the selection.
    const std::vector<Case> cases = {
        {"multi-byte letters go in whole",
         {},
         {typed("\xC3\xB1"), typed("\xE6\x97\xA5\xE6\x9C\xAC"), typed(smile)},
         {"\xC3\xB1\xE6\x97\xA5\xE6\x9C\xAC" + smile, 4}},
        {"backspace after an accent takes the whole letter",
         {},
         {typed(cafe), press(KeyCode::Backspace)},
         {"caf", 3}},
        {"backspace after a combining accent takes the accent alone",
         {},
         {typed(combining), press(KeyCode::Backspace)},
         {"cafe", 4}},
        {"backspace after a four-byte letter",
         {"ab" + smile},
         {press(KeyCode::Backspace)},
         {"ab", 2}},
        {"delete before a wide letter",
         {nihongo},
         {press(KeyCode::Home), press(KeyCode::Delete)},
         {honbun, 0}},
        {"the caret steps over whole letters",
         {"a\xC3\xA9"},
         {press(KeyCode::LeftArrow), press(KeyCode::LeftArrow), press(KeyCode::RightArrow),
          typed("x")},
         {"ax\xC3\xA9", 2}},
        {"a held key repeats",
         {"abc"},
         {hold(KeyCode::Backspace), repeat(KeyCode::Backspace), release(KeyCode::Backspace)},
         {"a", 1}},
        {"control and the arrows go a word at a time",
         {"Hello big world"},
         {control(KeyCode::LeftArrow), control(KeyCode::LeftArrow), control(KeyCode::RightArrow),
          typed("!")},
         {"Hello big! world", 10}},
        {"control and backspace or delete take a word",
         {"Hello big world"},
         {control(KeyCode::Backspace), press(KeyCode::Home), control(KeyCode::Delete)},
         {" big ", 0}},
        {"typing replaces the selection",
         {"Hello"},
         {shiftLeft, shiftLeft, typed("p!")},
         {"Help!", 5}},
        {"backspace deletes the selection alone",
         {nihongo},
         {press(KeyCode::Home), shifted(KeyCode::RightArrow), press(KeyCode::Backspace)},
         {honbun, 0}},
        {"paste replaces the selection",
         {"Hello World", 0, "Welt"},
         {shiftLeft, shiftLeft, shiftLeft, shiftLeft, shiftLeft, control(KeyCode::V)},
         {"Hello Welt", 10}},
        {"pasted lines join with spaces",
         {"", 0, "a\r\nb\nc\x01"},
         {control(KeyCode::V)},
         {"a b c", 5}},
        {"cut takes the selection to the clipboard",
         {cafe},
         {control(KeyCode::A), control(KeyCode::X)},
         {"", 0, std::nullopt, cafe}},
        {"copy keeps the text",
         {cafe},
         {shiftLeft, control(KeyCode::C)},
         {cafe, 3, std::nullopt, "\xC3\xA9"}},
        {"the maximum length counts letters",
         {"", 5},
         {typed("abcd"), typed("\xC3\xA9g")},
         {"abcd\xC3\xA9", 5}},
        {"a full field takes nothing typed or pasted",
         {"abc", 3, "xy"},
         {typed("d"), control(KeyCode::V)},
         {"abc", 3}},
        {"paste over a selection keeps to the maximum",
         {"abcde", 5, "xyz1"},
         {shiftLeft, shiftLeft, control(KeyCode::V)},
         {"abcxy", 5}},
        {"composition is shown at the caret but not committed",
         {"ab"},
         {press(KeyCode::LeftArrow), composing("ni"), press(KeyCode::Backspace)},
         {"ab", 1, "anib"}},
        {"committed text ends the composition",
         {"ab"},
         {composing("ni"), typed(ni)},
         {"ab" + ni, 3}},
        {"a dropped composition leaves the text",
         {"ab"},
         {composing("ka"), composing("")},
         {"ab", 2}},
        {"refused characters are left out of what is typed and pasted",
         {"", 0, "a\\b\tc", U"\\"},
         {typed("x\\n"), control(KeyCode::V)},
         {"xnab c", 6}},
        {"a refused character typed over a selection leaves it",
         {"Hello", 0, "", U"\\"},
         {shiftLeft, typed("\\")},
         {"Hello", 4}},
        {"text set by the game keeps refused characters",
         {"a\\nb", 0, "", U"\\"},
         {typed("c")},
         {"a\\nbc", 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the focus away from the field first, so that the select() below starts a new edit
        // instead of carrying on the last case's.
        system->setSelectedGameObject(nullptr);
        field->characterLimit = c.before.limit;
        field->refusedCharacters = c.before.refused;
        // Set before select(), which puts the caret at the end of the text it finds.
        field->setText(c.before.text);
        engine::Clipboard::setText(c.before.clipboard);
        field->select();  // focused, the caret at the end
        ASSERT_TRUE(field->isFocused());
        play(c.steps);
        EXPECT_EQ(field->text(), c.after.text);
        EXPECT_EQ(field->caretPosition(), c.after.caret);
        EXPECT_EQ(shown->shownText(), c.after.shown.value_or(c.after.text));
        // Falls back to the clipboard from before, so a case that does not mention it also checks
        // that it was left alone.
        EXPECT_EQ(engine::Clipboard::text(), c.after.clipboard.value_or(c.before.clipboard));
    }
}

TEST_F(TypedTextTest, TextInputIsOnOnlyWhileAFieldHasTheFocus) {
    std::vector<std::string> ended;
    // Collects every ended edit, so the comparison below also fails if leaving the field reports
    // twice.
    field->onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    EXPECT_FALSE(engine::Input::textInputActive());
    play({press(KeyCode::Tab)});  // reading order: the field first
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(engine::Input::textInputActive());
    // The Tab between the two texts moves the focus to the button, so "d" has no field to go to.
    play({typed("abc"), press(KeyCode::Tab), typed("d")});
    EXPECT_EQ(system->currentSelectedGameObject(), &button->gameObject());
    EXPECT_FALSE(engine::Input::textInputActive());
    EXPECT_EQ(field->text(), "abc");  // nothing typed reaches a field without the focus
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});

    // Escape in the field ends the edit and keeps what was typed; the next one is no longer the
    // field's.
    int unhandled = 0;
    system->onUnhandledCancel.addListener([&] { ++unhandled; });
    field->select();
    field->typeText("x");
    // The first cancel is used up by the edit and the field stays selected, so the count stays 0;
    // the second finds no edit to end and is reported as unhandled.
    system->cancel();
    EXPECT_EQ(field->text(), "abcx");
    EXPECT_FALSE(engine::Input::textInputActive());
    EXPECT_EQ(unhandled, 0);
    system->cancel();
    EXPECT_EQ(unhandled, 1);
    // Return edits the selected field again; a field taking the focus from another keeps text
    // input on; a disabled field lets it go.
    system->submit();
    ASSERT_TRUE(engine::Input::textInputActive());
    auto& otherObject = child(field->gameObject(), "Other", {0, 60, 300, 40});
    auto* other = otherObject.addComponent<InputField>();
    // The focus passes straight from one field to the other, so the old field letting go must not
    // switch off the input the new one has just asked for.
    other->activateInputField();
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(engine::Input::textInputActive());
    field->activateInputField();
    ASSERT_TRUE(engine::Input::textInputActive());
    // The object is switched off while its field has the focus, so there is no cancel or Tab to
    // end the edit.
    field->gameObject().setActive(false);
    EXPECT_FALSE(engine::Input::textInputActive());
}

TEST_F(TypedTextTest, ALongLineScrollsSoTheCaretStaysInTheField) {
    const Rect box{100, 100, 600, 40};  // the field's text, in pixels at one unit per pixel
    // Finds the caret in the draw list by its colour and checks that it is clipped to the text
    // box. It returns -1 when no caret is drawn, which fails the range checks below.
    auto caretX = [&] {
        engine::render::DrawList list;
        collectCanvases(list, 1920, 1080);
        float x = -1;
        for (const auto& command : list.commands)
            if (const auto* quad = std::get_if<engine::render::Quad>(&command);
                quad && quad->color == field->caretColor) {
                x = quad->rect.x;
                EXPECT_TRUE(quad->clip.enabled);
                EXPECT_EQ(quad->clip.rect, box);
            }
        return x;
    };
    // A colour that nothing else in the scene is given, so no other quad is taken for the caret.
    field->caretColor = {1, 0, 1, 1};
    field->select();
    play({typed(std::string(200, 'W'))});
    float atEnd = caretX();
    EXPECT_GE(atEnd, box.x);
    // The caret's whole width must fit, not just its left edge, so the limit is 700 for a box from
    // 100 to 700.
    EXPECT_LE(atEnd + field->caretWidth, box.x + box.width + 0.01f);
    EXPECT_GT(shown->scrollX, 0);
    // The test never sets these two: the field makes its label a single clipped line, without
    // which there would be nothing to scroll.
    EXPECT_FALSE(shown->wrap);
    EXPECT_EQ(shown->fit, TextFit::Clip);
    play({press(KeyCode::Home)});
    EXPECT_FLOAT_EQ(caretX(), box.x);
    EXPECT_EQ(shown->scrollX, 0);
}

TEST_F(TypedTextTest, AClickPutsTheCaretAtTheNearestLetterAndShiftClickSelects) {
    field->setText("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // four two-byte letters
    std::vector<TextSpan> spans = shown->spans();
    ASSERT_FALSE(spans.empty());
    const auto& metrics = engine::render::textMetrics();
    // Screen position of the gap after that many letters. 100 is the left edge of the text, and
    // the prefix is measured as a whole in the label's own style.
    auto xAfter = [&](int letters) {
        std::string prefix;
        for (int i = 0; i < letters; ++i)
            prefix += "\xC3\xA9";
        return 100 + metrics.advance(spans.front().style, prefix);
    };
    // One pixel to the right of the first gap, so the nearest gap is still 1. A plain click puts
    // the anchor there too.
    system->click({xAfter(1) + 1, 120});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->caretPosition(), 1);
    EXPECT_EQ(field->selectionAnchor(), 1);
    engine::inject::key(KeyCode::LeftShift, true);
    // The frame lets the held Shift reach the input state before the click reads it.
    rt().frame();
    // One pixel short of the third gap, so the caret rounds up to 3. The anchor stays at 1, which
    // selects the second and third letters: two letters, four bytes.
    system->click({xAfter(3) - 1, 120});
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(field->selectedText(), "\xC3\xA9\xC3\xA9");
    // The input method is told where the caret is.
    rt().frame();
    engine::TextInputRect caret = engine::Input::textInputRect();
    EXPECT_NEAR(caret.x, xAfter(3), 0.5f);
    EXPECT_GT(caret.height, 0);
}

TEST_F(TypedTextTest, ThePendingTextIsUnderlinedAndTypedMarkupShowsAsTyped) {
    shown->richText = false;  // the field shows its text plain whatever the label says
    field->setText("<b>ab");
    field->select();
    // The caret goes from 5 to 4, between "a" and "b", and the pending "ni" is drawn there. The
    // "<b>" must come out as three plain characters.
    play({press(KeyCode::LeftArrow), composing("ni")});
    engine::render::DrawList list;
    collectCanvases(list, 1920, 1080);
    std::string drawn, underlined;
    for (const auto& command : list.commands)
        if (const auto* run = std::get_if<engine::render::TextRun>(&command)) {
            // Runs are joined in draw order, so the text can be split at the composition and still
            // be compared whole.
            drawn += run->text;
            if (run->underline) underlined += run->text;
        }
    EXPECT_EQ(drawn, "<b>anib");
    EXPECT_EQ(underlined, "ni");
}

TEST_F(TypedTextTest, TheCaretBlinksAndShowsAgainOnEachKey) {
    field->setText("abc");
    field->select();
    // Hides the fixture's label of the same name for the rest of this test.
    std::vector<bool> shown;
    // Runs the frames first and then notes the state; with 0 it reads the state as the last step
    // left it.
    auto note = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            rt().frame();
        shown.push_back(field->caretShown());
    };
    note(1);   // just focused
    note(36);  // 0.6 s
    // The key comes while the caret is dark, so its showing at once proves that the key restarts
    // the blink.
    play({press(KeyCode::LeftArrow)});
    note(0);
    // The time counts from the key press: dark at 0.6 s, and lit again 30 frames later at 1.1 s.
    note(36);
    note(30);  // 1.1 s
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true}));
}
