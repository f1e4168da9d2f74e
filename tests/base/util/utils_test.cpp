/*
 * Covers the general helpers: random choice, compact JSON, hashing, colour text, weekday steps and
 * scene operations. Random tests replace the engine's global source with a scripted one, so each
 * draw is known in advance. Scene tests share a fixture that fixes the frame length and advance
 * the runtime by hand, because routines and destruction take effect as frames run. Global settings
 * such as the source and the time scale outlive a test.
 */
#include "base/util/utils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/util/extensions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

using core::CompactJson;
using core::DayOfWeek;
using core::Extensions;
using core::GameDate;
using core::Utils;

namespace {

TEST(Shuffle, SwapsEachDrawWithTheLastUnshuffledPlace) {
    auto source = std::make_unique<engine::ScriptedRandomSource>();
    for (int k : {0, 2, 0})
        source->pushInt(k);
    // Random takes over ownership below, but the object itself does not move, so this pointer can
    // still push draws and count those left.
    auto* script = source.get();
    engine::Random::setSource(std::move(source));
    std::vector<char> list = {'a', 'b', 'c', 'd'};
    // k=0 swaps places 0 and 3, k=2 places 2 and 2, k=0 places 0 and 1.
    Extensions::Shuffle(list);
    // Step by step: abcd becomes dbca, stays dbca, then becomes bdca. Four entries need three
    // draws, which the empty script confirms.
    EXPECT_EQ(std::string(list.begin(), list.end()), "bdca");
    EXPECT_EQ(script->pendingInts(), 0u);

    std::vector<bool> one = {true};
    Extensions::Shuffle(one);  // draws nothing
    // vector<bool> hands out proxy objects instead of references, so the swap has to work for it
    // as well.
    std::vector<bool> flags = {true, false};
    script->pushInt(0);
    Extensions::Shuffle(flags);
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));
}

// The result is the first index whose running sum exceeds the draw. With weights 1, 0, 3 the sums
// are 1, 1, 4: a draw of 0.999 gives 0, and 1.0 skips the zero weight and gives 2. If no sum
// exceeds the draw, as with 4.0 or with all weights zero, the last index is the answer.
TEST(GetOneIndexRandom, DrawsInProportionToTheWeights) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int expected;
    };
    const Case cases[] = {
        {{1, 0, 3}, 0.0f, 0}, {{1, 0, 3}, 0.999f, 0}, {{1, 0, 3}, 1.0f, 2}, {{1, 0, 3}, 3.9f, 2},
        {{1, 0, 3}, 4.0f, 2}, {{0, 0, 0}, 0.0f, 2},   {{2, 2}, 1.99f, 0},   {{2, 2}, 2.0f, 1},
    };
    for (const auto& c : cases) {
        // A new source for each case holds exactly one draw, so nothing is left over for the next.
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        source->pushFloat(c.draw);
        engine::Random::setSource(std::move(source));
        EXPECT_EQ(Utils::GetOneIndexRandom(c.weights), c.expected) << c.draw;
    }
    engine::Random::seed(1);
}

// Whole numbers keep their ".0" and the members keep their order, since saved text is compared as
// a string here.
TEST(CompactJson, PositionsAndRotationsOnOneLine) {
    EXPECT_EQ(Extensions::GetSaveString(engine::Vec3(1.5f, 0, -2.25f)),
              R"({"x":1.5,"y":0.0,"z":-2.25})");
    EXPECT_EQ(Extensions::GetSaveString(engine::Quat::identity()),
              R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})");
    // Values with long or very small decimal forms show whether enough digits are written to read
    // the same vector back.
    const engine::Vec3 odd(0.1f, 123456.79f, -1e-7f);
    std::string text = Extensions::GetSaveString(odd);
    EXPECT_EQ(text.find_first_of("\t\r\n "), std::string::npos) << text;
    EXPECT_EQ(Extensions::RestoreFromSaveString(engine::Vec3(), text), odd);
    const engine::Quat q(0.0871557f, -0.3f, 0.5f, 0.8068f);
    EXPECT_EQ(Extensions::RestoreFromSaveString(engine::Quat(), Extensions::GetSaveString(q)), q);
}

// The texts are empty, cut off, an array and a member of the wrong type. Each yields the type's
// default: the vector passed in is (1,1,1), yet the result is zero, so that argument is no
// fallback.
TEST(CompactJson, UnreadableTextFallsBackWithAWarning) {
    engine::Log::setConsoleEnabled(false);
    for (const char* text : {"", "{", "[1,2,3]", R"({"x":"one"})"}) {
        engine::LogCapture cap;
        EXPECT_EQ(Extensions::RestoreFromSaveString(engine::Vec3(1, 1, 1), text), engine::Vec3())
            << text;
        EXPECT_EQ(Extensions::RestoreFromSaveString(engine::Quat(), text),
                  engine::Quat::identity());
        EXPECT_TRUE(cap.containsPart("GetFromJson")) << text;
    }
    // Missing members keep their defaults.
    EXPECT_EQ(Extensions::RestoreFromSaveString(engine::Vec3(), R"({"y":2})"),
              engine::Vec3(0, 2, 0));
}

TEST(Md5Sum, LowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Utils::Md5Sum("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // One non-ASCII character as its two UTF-8 bytes; the hash works on bytes, not on characters.
    EXPECT_EQ(Utils::Md5Sum("\xc3\xb1"), "94e9342ecbb1458b6043ecd3bfcbc192");
}

TEST(Colors, SixHexDigitsBothWays) {
    EXPECT_EQ(Extensions::ColorToString(engine::Color::red()), "FF0000");
    // 0.5 * 255 is 127.5 and rounds up to 80 in hex. Channels outside 0 to 1 are clamped, so 2.0
    // gives FF and -1.0 gives 00, and the alpha of 0.2 is dropped.
    EXPECT_EQ(Extensions::ColorToString(engine::Color(0.5f, 2.0f, -1.0f, 0.2f)), "80FF00");
    struct Case {
        const char* text;
        engine::Color expected;
    };
    // The leading # is optional, three digits are doubled (f00 reads as ff0000), and eight digits
    // include alpha. Colour names, other lengths and empty text give clear, not the white passed
    // in.
    const Case cases[] = {
        {"FF0000", engine::Color::red()}, {"#FF0000", engine::Color::red()},
        {"f00", engine::Color::red()},    {"00FF0080", engine::Color(0, 1, 0, 128 / 255.0f)},
        {"red", engine::Color::clear()},  {"12345", engine::Color::clear()},
        {"", engine::Color::clear()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Extensions::StringToColor(engine::Color::white(), c.text), c.expected) << c.text;
}

// GetNextWeekday counts the current day, so Wednesday from Wednesday is the same date and Tuesday
// is six days on. getWeeksDay can also go back: from Wednesday the 3rd, Monday is the 1st and
// Sunday the 7th. From a Sunday, Monday is the day after. The time of day is kept throughout.
TEST(Weekdays, NextAndWithinTheWeek) {
    const GameDate wednesday(2018, 1, 3, 14, 30);
    ASSERT_EQ(wednesday.dayOfWeek(), DayOfWeek::Wednesday);
    const GameDate sunday(2018, 1, 7, 9);
    struct Case {
        const char* name;
        GameDate got;
        GameDate expected;
    };
    const Case cases[] = {
        {"next Wednesday from Wednesday",
         Extensions::GetNextWeekday(wednesday, DayOfWeek::Wednesday), wednesday},
        {"next Tuesday from Wednesday", Extensions::GetNextWeekday(wednesday, DayOfWeek::Tuesday),
         GameDate(2018, 1, 9, 14, 30)},
        {"week's Monday from Wednesday", Extensions::getWeeksDay(wednesday, DayOfWeek::Monday),
         GameDate(2018, 1, 1, 14, 30)},
        {"week's Friday from Wednesday", Extensions::getWeeksDay(wednesday, DayOfWeek::Friday),
         GameDate(2018, 1, 5, 14, 30)},
        {"week's Sunday from Wednesday", Extensions::getWeeksDay(wednesday, DayOfWeek::Sunday),
         GameDate(2018, 1, 7, 14, 30)},
        {"week's Monday from Sunday", Extensions::getWeeksDay(sunday, DayOfWeek::Monday),
         GameDate(2018, 1, 8, 9)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;
}

class Marker : public engine::Component {};

// With 60 frames to the second, the tests below can turn frame counts into time.
class SceneHelpers : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    }
};

TEST_F(SceneHelpers, CheckAndSpawnFindsTheComponentOnAChild) {
    auto& rt = engine::Runtime::get();
    // The component sits on a child, not on the root, so a lookup limited to the spawned root
    // would miss it.
    rt.registerPrefab("Panel", [](engine::GameObject& root) {
        auto* child = engine::GameObject::create("Body");
        child->transform().setParent(&root.transform(), false);
        child->addComponent<Marker>();
    });
    auto* anchor = engine::GameObject::create("Anchor");
    anchor->transform().setPosition({1, 2, 3});
    Marker* marker = Extensions::CheckAndSpawn<Marker>("Panel", "panel", &anchor->transform());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject().name(), "Body");
    // The marker's parent is the spawned root, which must have taken the anchor's position.
    EXPECT_EQ(marker->transform().parent()->position(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(Extensions::CheckAndSpawn<Marker>("Missing", "missing"), nullptr);
}

// The parent is already empty before a frame runs. The references are tested after the frame, when
// the destroyed objects are gone and a Ref reads as false.
TEST_F(SceneHelpers, RemoveAllChildrenDetachesThenDestroys) {
    auto* parent = engine::GameObject::create("Parent");
    engine::Ref<engine::GameObject> first, second;
    for (int i = 0; i < 2; ++i) {
        auto* child = engine::GameObject::create("Child");
        child->transform().setParent(&parent->transform());
        (i == 0 ? first : second) = engine::Ref<engine::GameObject>(child);
    }
    Extensions::RemoveAllChildren(parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 0u);
    engine::Runtime::get().frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

class Caller : public engine::Component {};

// Starting a routine runs nothing yet: even a delay of 0 waits for the next frame. After 21 frames
// 0.35 s have passed and the 0.5 s delay is still pending; after 41 frames, about 0.68 s, it has
// run once.
TEST_F(SceneHelpers, DelayedFunctionWaitsRealTime) {
    auto& rt = engine::Runtime::get();
    auto* caller = engine::GameObject::create("Caller")->addComponent<Caller>();
    int immediate = 0, delayed = 0;
    caller->startRoutine(Utils::DelayedFunction([&] { ++immediate; }, 0));
    caller->startRoutine(Utils::DelayedFunction([&] { ++delayed; }, 0.5f));
    EXPECT_EQ(immediate, 0);
    engine::Time::setTimeScale(0);  // real time still runs
    rt.frame();
    EXPECT_EQ(immediate, 1);
    rt.runFrames(20);
    EXPECT_EQ(delayed, 0);
    rt.runFrames(20);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(immediate, 1);
    // The scale is global, so leaving it at 0 would freeze scaled time for later tests.
    engine::Time::setTimeScale(1);
}

}  // namespace
