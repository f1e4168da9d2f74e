#pragma once

// The rest of a season fast-forwarded: five real seconds of time-lapse, then on leaving every
// remaining match up to the season end is decided (the club's lost) and the clock jumps there.

#include <optional>
#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_SeasontimeLapse : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_SeasontimeLapse";
    static constexpr float kRealSeconds = 5.0f;
    static constexpr float kOneHour = 1.0f / 24.0f;

    CEOState_SeasontimeLapse() : CEOState_Base(false, 1) { CEOState_SeasontimeLapse::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
    void Reset() override {
        CEOState_Base::Reset();
        timeCounting = false;
    }

    // The season end as game days: the `SeasonEnd` calendar row's weekday, on or after
    // 1 January (1 July from July on) of the year of `now`, plus its starting weeks and 9 hours.
    // None without the row or with an unknown weekday.
    static std::optional<float> seasonEndTime(float now);
    // Decides hour by hour every match due from `from` to an hour before `to`, the club's lost,
    // then moves the clock on by the whole span (never back).
    static void playOutSeason(float from, float to);

    bool timeCounting = false;
    float realTimeCount = 0.0f;
    float startRealTime = 0.0f;
    float endRealTime = 0.0f;
};

}  // namespace club
