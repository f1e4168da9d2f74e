/*
 * Serves curve holders from a per-asset cache, building the owning scene object on the first
 * Get(). A miss in GetCurve instantiates the asset under that object and looks for its curve
 * component. Only a success is stored, so a failing name is tried and warned about again on every
 * call.
 */
#include "data/club/balance_curves.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace DB {

GameBalanceCurves* GameBalanceCurves::Get() {
    if (!instance_) {
        auto* object = engine::GameObject::create(kObjectName);
        instance_ = engine::Ref<GameBalanceCurves>(object->addComponent<GameBalanceCurves>());
    }
    return instance_.get();
}

GB_CurveBase* GameBalanceCurves::GetCurve(const std::string& curvePrefab) {
    // An entry whose reference tests false counts as a miss and is overwritten below.
    if (auto it = holders_.find(curvePrefab); it != holders_.end() && it->second)
        return it->second.get();
    auto* copy = engine::Runtime::get().instantiate(curvePrefab, &gameObject().transform());
    if (!copy) {
        engine::Log::warning("Balance curve asset not found: " + curvePrefab);
        return nullptr;
    }
    copy->setName(curvePrefab);
    auto* holder = copy->getComponent<GB_CurveBase>();
    if (!holder) {
        engine::Log::warning("Balance curve asset holds no curve: " + curvePrefab);
        // The copy already hangs in the scene; left there, every retry would add another.
        engine::destroy(copy);
        return nullptr;
    }
    holders_[curvePrefab] = engine::Ref<GB_CurveBase>(holder);
    return holder;
}

}  // namespace DB
