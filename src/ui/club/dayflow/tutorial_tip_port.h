#pragma once

#include "club/story_ports.h"

namespace ui {

// The driver's tip objects get their tip component, which shows the tip's text.
class TutorialTipObjects : public club::TutorialTipPort {
  public:
    void InitTipObject(engine::GameObject& tip, const std::string& locale) override;
};

}  // namespace ui
