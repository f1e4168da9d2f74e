#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace view {

// Orders texts as a person reads them: a number inside a text compares by its value, so
// "Lightmap-2" comes before "Lightmap-10". Spaces are ignored.
class NaturalSortComparer {
  public:
    explicit NaturalSortComparer(bool inAscendingOrder = true) : isAscending(inAscendingOrder) {}

    // Below 0 when x sorts first, 0 when they tie, above 0 when y sorts first.
    int Compare(const std::string& x, const std::string& y);
    bool operator()(const std::string& x, const std::string& y) { return Compare(x, y) < 0; }
    void Dispose() { table_.clear(); }

    bool isAscending = true;

  private:
    const std::vector<std::string>& partsOf(const std::string& text);
    std::unordered_map<std::string, std::vector<std::string>> table_;
};

}  // namespace view
