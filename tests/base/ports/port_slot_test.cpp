#include "base/ports/port_slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "support/stand_in.h"

namespace slot_test {

// A port with a NotBuilt stand-in.
class Answer {
  public:
    virtual ~Answer() = default;
    virtual int value() = 0;
};
class NotBuiltAnswer : public Answer {
  public:
    int value() override {
        base::notBuilt("Answer.value");
        return 0;
    }
};
class RealAnswer : public Answer {
  public:
    int value() override { return 42; }
};

// A port with neutral answers of its own.
class Neutral {
  public:
    virtual ~Neutral() = default;
    virtual int value() { return 0; }
};
class RealNeutral : public Neutral {
  public:
    int value() override { return 5; }
};

// A port the real code implements whole: no stand-in.
class Whole {
  public:
    virtual ~Whole() = default;
    virtual int value() = 0;
};
class RealWhole : public Whole {
  public:
    int value() override { return 7; }
};

}  // namespace slot_test

template <>
struct base::NotBuiltOf<slot_test::Answer> {
    using type = slot_test::NotBuiltAnswer;
};

namespace {

// An empty result means that no slot of that name is listed, so the tests assert on it before they
// read the fields.
std::optional<base::PortSlotState> stateOf(const std::string& port) {
    for (const base::PortSlotState& state : base::portSlotStates())
        if (state.port == port) return state;
    return std::nullopt;
}

TEST(PortSlot, TheStandInAnswersUntilInstalledAndNoneBringsItBack) {
    using slot_test::Answer;
    engine::LogCapture log;
    EXPECT_EQ(base::port<Answer>().value(), 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "NOT BUILT: Answer.value"));
    ASSERT_TRUE(stateOf("slot_test::Answer"));
    EXPECT_FALSE(stateOf("slot_test::Answer")->installed);
    EXPECT_TRUE(stateOf("slot_test::Answer")->standIn);

    standIn<Answer>(std::make_shared<slot_test::RealAnswer>());
    EXPECT_EQ(base::port<Answer>().value(), 42);
    EXPECT_TRUE(stateOf("slot_test::Answer")->installed);
    // The standIn flag tells whether the NotBuilt class is answering; an object put in through
    // standIn<>() counts as installed instead.
    EXPECT_FALSE(stateOf("slot_test::Answer")->standIn);

    useNotBuilt<Answer>();
    EXPECT_EQ(base::port<Answer>().value(), 0);
    EXPECT_FALSE(stateOf("slot_test::Answer")->installed);
    EXPECT_TRUE(stateOf("slot_test::Answer")->standIn);
}

int errorsNaming(const engine::LogCapture& log, const std::string& text) {
    int count = 0;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos)
            ++count;
    return count;
}

TEST(PortSlot, AnUninstalledNeutralPortAnswersItselfAndSaysSoOnce) {
    using slot_test::Neutral;
    // Starts from an uninstalled port, whatever ran before.
    useNotBuilt<Neutral>();
    engine::LogCapture log;
    EXPECT_EQ(base::port<Neutral>().value(), 0);
    EXPECT_EQ(base::port<Neutral>().value(), 0);
    // Two calls but one error: the message comes once per time the port is left uninstalled, not
    // once per call.
    EXPECT_EQ(errorsNaming(log, "Port not installed: slot_test::Neutral"), 1);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, "NOT BUILT"));
    ASSERT_TRUE(stateOf("slot_test::Neutral"));
    EXPECT_FALSE(stateOf("slot_test::Neutral")->installed);
    EXPECT_FALSE(stateOf("slot_test::Neutral")->standIn);

    standIn<Neutral>(std::make_shared<slot_test::RealNeutral>());
    EXPECT_EQ(base::port<Neutral>().value(), 5);
    EXPECT_TRUE(stateOf("slot_test::Neutral")->installed);
    // Still one, since an installed port adds no message.
    EXPECT_EQ(errorsNaming(log, "slot_test::Neutral"), 1);

    // Taken out again, it says so again.
    base::installPort<Neutral>(nullptr);
    EXPECT_EQ(base::port<Neutral>().value(), 0);
    EXPECT_EQ(errorsNaming(log, "slot_test::Neutral"), 2);
}

TEST(PortSlot, AStandInComesOutWithTheTestAndLeavesWhatWasInstalled) {
    using slot_test::Neutral;
    auto wired = std::make_shared<slot_test::RealNeutral>();
    base::installPort<Neutral>(wired);
    standIn<Neutral>(std::make_shared<slot_test::RealNeutral>());
    standIn<Neutral>(std::make_shared<Neutral>());
    useNotBuilt<Neutral>();
    // Three replacements are stacked on top of wired, and one call has to bring back what was
    // there before the first of them. The check compares pointers because another RealNeutral
    // would also answer 5.
    support::takeOutStandIns();
    EXPECT_EQ(base::installedPort<Neutral>(), wired);
    base::installPort<Neutral>(nullptr);
}

TEST(PortSlot, APortWithoutAStandInIsEmptyUntilInstalled) {
    using slot_test::Whole;
    useNotBuilt<Whole>();
    ASSERT_TRUE(stateOf("slot_test::Whole"));
    EXPECT_FALSE(stateOf("slot_test::Whole")->installed);
    EXPECT_FALSE(stateOf("slot_test::Whole")->standIn);
    EXPECT_DEATH(base::port<Whole>(), "");

    standIn<Whole>(std::make_shared<slot_test::RealWhole>());
    EXPECT_EQ(base::port<Whole>().value(), 7);
    EXPECT_TRUE(stateOf("slot_test::Whole")->installed);
    useNotBuilt<Whole>();
}

}  // namespace
