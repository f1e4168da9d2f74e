#pragma once

#include <string>

namespace ui {

// The persistent loading screen. Until the screen draws itself it keeps its state and logs the
// progress it is given.
class Loading {
  public:
    // Opens it with its progress at 0.
    static void Show();
    // Ignored when `percent` is neither 0 nor above the shown progress; otherwise stored with
    // its text key. At 100 or more the screen hides, else it opens when closed.
    static void SetProgress(float percent, const std::string& textKey);
    static void Hide();
    static bool IsOpen() { return s_open; }

    static float progress() { return s_progress; }
    static const std::string& textKey() { return s_textKey; }

    static void resetForTesting();

  private:
    static inline bool s_open = false;
    static inline float s_progress = 0;
    static inline std::string s_textKey;
};

}  // namespace ui
