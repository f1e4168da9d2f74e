#pragma once

// A fresh table hub loaded from small texts, with the console quiet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/hub/dao.h"
#include "engine/core/log.h"

class CharacterTablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DB::DAO::createEmpty();
    }

    // One data line: every cell followed by a TAB.
    static std::string row(const std::vector<std::string>& cells) {
        std::string out;
        for (const auto& cell : cells)
            out += cell + "\t";
        return out + "\n";
    }

    // A table section: "###name", the header and the rows.
    static std::string section(const std::string& name, const std::vector<std::string>& header,
                               const std::vector<std::vector<std::string>>& rows) {
        std::string out = "###" + name + "\n" + row(header);
        for (const auto& cells : rows)
            out += row(cells);
        return out + "\n";
    }

    static void load(const std::string& text) { DB::DAO::Load(DB::DAO::getDAOFromData(text)); }
};
