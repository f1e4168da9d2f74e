/*
 * Gives engine tests a runtime that is reset before and after each test, and a component that
 * writes its lifecycle calls to a journal as text.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

// A fresh headless runtime stepping 1/60 s per frame.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::reset();
        // Set after the reset so that it reaches the runtime the test will use.
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    }
    void TearDown() override { engine::Runtime::reset(); }
    // Asks for the runtime on each call, since a test may reset it halfway.
    engine::Runtime& rt() { return engine::Runtime::get(); }
};

// Records its lifecycle calls into a shared journal.
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        // Runs after the note, so what the hook causes is journaled behind this update.
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    std::function<void()> onUpdate;

  private:
    void note(const char* what) { journal_.push_back(label_ + ":" + what); }
    std::vector<std::string>& journal_;
    std::string label_;
};
