#pragma once

// Screens for the flow-state tests: the open screen types as a set; alerts keep their texts and
// answers.

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "club/flow/flow_ports.h"
#include "club/flow/screens_under_test.h"

class RecordingScreens : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    void showScreen(ui::GUIType guiType) override { open.insert(guiType); }
    void closeScreen(ui::GUIType guiType) override { open.erase(guiType); }
    void showCEOAlert(const std::string& title, const std::string& desc, bool,
                      std::function<void(bool)> answer) override {
        alerts.push_back(title + "|" + desc);
        answers.push_back(std::move(answer));
    }
    std::set<ui::GUIType> open;
    std::vector<std::string> alerts;
    std::vector<std::function<void(bool)>> answers;
};
