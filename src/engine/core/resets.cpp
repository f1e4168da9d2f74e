/*
 * Keeps named callbacks in one list, made on first use so that other files can register during
 * static initialisation, and runs them in the order their names were first added.
 */
#include "engine/core/resets.h"

#include <utility>

namespace engine {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

void Resets::add(const std::string& name, std::function<void()> reset) {
    for (auto& entry : entries())
        if (entry.name == name) {
            // Replaced in place, so the name keeps its position.
            entry.reset = std::move(reset);
            return;
        }
    entries().push_back({name, std::move(reset)});
}

void Resets::resetAll() {
    // A reset must not add a new name: growing the list would invalidate this loop.
    for (const auto& entry : entries())
        if (entry.reset) entry.reset();
}

std::vector<std::string> Resets::names() {
    std::vector<std::string> out;
    for (const auto& entry : entries())
        out.push_back(entry.name);
    return out;
}

}  // namespace engine
