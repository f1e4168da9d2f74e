#pragma once

#include <cmath>
#include <optional>

#include "base/events/game_event.h"

namespace core {

// A rectangle on the screen, in pixels.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The club's money changed by `amount`, a whole amount (the fraction is cut toward zero).
class DataMoneyChangedEvent : public GameEvent {
  public:
    explicit DataMoneyChangedEvent(float amount) : amount(std::trunc(amount)) {}
    float amount;
};

// A change of the club team's followers by `amount`; no screen place to show it from.
class DataFollowersChangedEvent : public GameEvent {
  public:
    explicit DataFollowersChangedEvent(int amount) : amount(amount) {}
    int amount;
    std::optional<ScreenRect> originRect;
};

class DataLikesChangedEvent : public GameEvent {
  public:
    explicit DataLikesChangedEvent(int amount) : amount(amount) {}
    int amount;
};

class DataPhotoUploadsChangedEvent : public GameEvent {
  public:
    explicit DataPhotoUploadsChangedEvent(int amount) : amount(amount) {}
    int amount;
};

class DataTotalViewersChangedEvent : public GameEvent {
  public:
    explicit DataTotalViewersChangedEvent(int amount) : amount(amount) {}
    int amount;
};

class DataExamChangedEvent : public GameEvent {
  public:
    explicit DataExamChangedEvent(float amount) : amount(amount) {}
    float amount;
};

// Challenge experience was granted; `origin` is where the gain is shown from.
class ChangeChallengeExperienceEvent : public GameEvent {
  public:
    ChangeChallengeExperienceEvent(int xp, ScreenRect origin) : xp(xp), origin(origin) {}
    int xp;
    ScreenRect origin;
};

}  // namespace core
