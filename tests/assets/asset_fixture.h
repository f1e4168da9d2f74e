#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

// A fresh headless runtime with its own, initially empty, resources root.
class AssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        static int run = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("vantaro-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        std::filesystem::create_directories(root_);
        engine::Resources::setRoot(root_);
    }
    void TearDown() override {
        engine::Runtime::reset();  // the loaded assets go before their folder
        engine::Resources::setRoot({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void writeFile(const std::string& relative, const std::string& bytes) {
        auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void registerTemplate(const std::string& name) {
        engine::Runtime::get().registerPrefab(name, [](engine::GameObject&) {});
    }
    // Releases the unused assets as a closing screen asks for it, and waits until done.
    void releaseUnusedAssets() {
        auto op = engine::Runtime::get().unloadUnusedAssets();
        for (int i = 0; i < 10 && !op->isDone(); ++i)
            engine::Runtime::get().frame();
        ASSERT_TRUE(op->isDone());
    }

    std::filesystem::path root_;
};
