#pragma once

#include "core/events/game_event.h"

namespace core {

// The club's money changed by `amount` (the data manager adds its whole part).
class DataMoneyChangedEvent : public GameEvent {
  public:
    explicit DataMoneyChangedEvent(float amount) : amount(amount) {}
    float amount;
};

// A change of the club team's followers by `amount`.
class DataFollowersChangedEvent : public GameEvent {
  public:
    explicit DataFollowersChangedEvent(int amount) : amount(amount) {}
    int amount;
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

// A rectangle on the screen, in pixels.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// Challenge experience was granted; `origin` is where the gain is shown from.
class ChangeChallengeExperienceEvent : public GameEvent {
  public:
    ChangeChallengeExperienceEvent(int xp, ScreenRect origin) : xp(xp), origin(origin) {}
    int xp;
    ScreenRect origin;
};

}  // namespace core
