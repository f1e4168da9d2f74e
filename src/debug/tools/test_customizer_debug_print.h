#pragma once

// A developer aid: releasing the space key prints the story player's looks (aspect and morph
// rows) as compact JSON.

#include <string>

#include "engine/core/object.h"

namespace characters {
class Customizer;
}  // namespace characters
namespace DB {
class DAOData;
}  // namespace DB

namespace debug {

class TestCustomizerDebugPrint : public engine::Component {
  public:
    void update() override;

    // {"characterAspect":{column: cell, ...},"characterMorph":{...}}; a missing row is null.
    static std::string customizerJson(const characters::Customizer& customizer);
    // {column: cell, ...} of one row, compact; "null" for none.
    static std::string rowJson(const DB::DAOData* row);
};

}  // namespace debug
