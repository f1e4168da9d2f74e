/*
 * Checks how the balance curve cache turns asset names into curve holders. SetUp registers three
 * prefabs with the runtime; the tests then take the cache from GameBalanceCurves::Get() and ask
 * GetCurve for a holder by name. A second lookup has to give the same pointer, a failed one gives
 * null and a warning, and lookups have to work again in the world that follows Runtime::reset().
 */
#include <gtest/gtest.h>

#include "data/club/balance_curves.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

class BalanceCurves : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        auto& rt = engine::Runtime::get();
        rt.setFixedDelta(1.0f / 60.0f);
        // A single key of value 1 makes the curve constant, so evaluate(3) still gives 1.
        rt.registerPrefab("ExamCurves", [](engine::GameObject& o) {
            o.addComponent<DB::Examen_CurvesHolder>()->popularity.addKey({0, 1, 0, 0});
        });
        rt.registerPrefab("MoneyCurve",
                          [](engine::GameObject& o) { o.addComponent<DB::GB_Curves>(); });
        // Registered but without a curve component, which keeps the "holds no curve" warning apart
        // from the "not found" one.
        rt.registerPrefab("Empty", [](engine::GameObject&) {});
    }
};

TEST_F(BalanceCurves, OneHolderPerAssetUnderTheCacheObject) {
    auto* cache = DB::GameBalanceCurves::Get();
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->gameObject().name(), "Code_GameBalanceCurves");
    EXPECT_EQ(DB::GameBalanceCurves::Get(), cache);

    auto* exam = cache->GetCurve("ExamCurves");
    ASSERT_TRUE(exam);
    EXPECT_EQ(cache->GetCurve("ExamCurves"), exam);
    EXPECT_EQ(exam->gameObject().name(), "ExamCurves");
    EXPECT_EQ(exam->gameObject().transform().parent(), &cache->gameObject().transform());
    ASSERT_TRUE(dynamic_cast<DB::Examen_CurvesHolder*>(exam));
    EXPECT_FLOAT_EQ(static_cast<DB::Examen_CurvesHolder*>(exam)->popularity.evaluate(3), 1.0f);

    auto* money = cache->GetCurve("MoneyCurve");
    ASSERT_TRUE(money);
    EXPECT_NE(money, exam);
    EXPECT_TRUE(dynamic_cast<DB::GB_Curves*>(money));
}

TEST_F(BalanceCurves, MissingAssetOrCurveGivesNone) {
    engine::LogCapture cap;
    EXPECT_FALSE(DB::GameBalanceCurves::Get()->GetCurve("Nowhere"));
    EXPECT_FALSE(DB::GameBalanceCurves::Get()->GetCurve("Empty"));
    EXPECT_TRUE(cap.contains(engine::LogLevel::Warning, "Balance curve asset not found: Nowhere"));
    EXPECT_TRUE(
        cap.contains(engine::LogLevel::Warning, "Balance curve asset holds no curve: Empty"));
}

TEST_F(BalanceCurves, AFreshWorldMakesAFreshCache) {
    auto* first = DB::GameBalanceCurves::Get();
    ASSERT_TRUE(first->GetCurve("MoneyCurve"));
    // `first` belongs to the old world, so nothing below touches it. MoneyCurve is registered on
    // the new runtime before it is looked up.
    engine::Runtime::reset();
    engine::Runtime::get().registerPrefab(
        "MoneyCurve", [](engine::GameObject& o) { o.addComponent<DB::GB_Curves>(); });
    auto* second = DB::GameBalanceCurves::Get();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->GetCurve("MoneyCurve"));
}

}  // namespace
