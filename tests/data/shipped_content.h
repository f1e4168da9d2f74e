#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "engine/core/resources.h"

// The shipped localisation table by key: (English, Spanish).
class ShippedTexts {
  public:
    // Reads the table from the resources root currently set.
    void load() {
        auto text = engine::Resources::loadText(core::LocaleManager::kTableResource);
        ASSERT_TRUE(text);
        size_t start = 0;
        while (start < text->size()) {
            size_t end = text->find('\n', start);
            if (end == std::string::npos) end = text->size();
            std::string line = text->substr(start, end - start);
            start = end + 1;
            size_t a = line.find('\t');
            size_t b = a == std::string::npos ? a : line.find('\t', a + 1);
            if (b == std::string::npos) continue;
            texts_[line.substr(0, a)] = {line.substr(a + 1, b - a - 1), line.substr(b + 1)};
        }
    }

    // Fails unless the key has both an English and a Spanish text.
    void expectText(const std::string& key) const {
        auto it = texts_.find(key);
        ASSERT_NE(it, texts_.end()) << "missing text " << key;
        EXPECT_FALSE(it->second.first.empty()) << "no English for " << key;
        EXPECT_FALSE(it->second.second.empty()) << "no Spanish for " << key;
    }

  private:
    std::map<std::string, std::pair<std::string, std::string>> texts_;
};

// A fixture over `Base` with the shipped game data, the new-game state and the shipped texts.
template <class Base>
class ShippedContent : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        engine::Resources::setRoot({});
        DB::DAO::loadDefaultEst();
        DB::DAO::loadDinData(DB::DAO::getDefaultDinData());
        texts.load();
    }

    void expectText(const std::string& key) { texts.expectText(key); }

    ShippedTexts texts;
};
