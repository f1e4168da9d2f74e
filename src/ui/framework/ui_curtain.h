#pragma once

// The full-screen transition curtain. Nothing shows it yet, so hiding finds it hidden.
class UICurtain {
  public:
    // Drops one open request; when none remain the curtain is hidden.
    static void Hide();
    static bool IsShown() { return s_openRequests > 0; }

    static void resetForTesting() { s_openRequests = 0; }

  private:
    static inline int s_openRequests = 0;
};
