#pragma once

// Balance curves: components placed on curve assets, and the cache that hands them out.
// Nothing in the game evaluates them yet.

#include <string>
#include <unordered_map>

#include "engine/core/curve.h"
#include "engine/core/object.h"

namespace DB {

// The common base of the balance curve holders; the cache keeps holders by this type.
class GB_CurveBase : public engine::Component {};

// A general balance curve.
class GB_Curves : public GB_CurveBase {
  public:
    engine::AnimationCurve GameBalance_Value;
};

// The holder of the exam curves.
class Examen_CurvesHolder : public GB_CurveBase {
  public:
    engine::AnimationCurve popularity;
};

// The cache of curve holders: one scene object "Code_GameBalanceCurves", made on first use,
// under which every holder asked for is made once from its asset (a registered prefab).
class GameBalanceCurves : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Code_GameBalanceCurves";

    // The single instance, made on first use.
    static GameBalanceCurves* Get();

    // The holder made from the curve asset: the cached one when the asset was asked for before,
    // else a new one named after the asset. None when the asset is missing or holds no curve.
    GB_CurveBase* GetCurve(const std::string& curvePrefab);

  private:
    static inline engine::Ref<GameBalanceCurves> instance_;
    std::unordered_map<std::string, engine::Ref<GB_CurveBase>> holders_;
};

}  // namespace DB
