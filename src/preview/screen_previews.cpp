#include "preview/screen_previews.h"

#include <map>

namespace vantaro {

namespace {

// Function-local, so a fixture's registration finds them made whatever the order of start-up.
std::map<ui::GUIType, PreviewOpener>& openers() {
    static std::map<ui::GUIType, PreviewOpener> registered;
    return registered;
}

std::vector<ui::GUIType>& duplicates() {
    static std::vector<ui::GUIType> twice;
    return twice;
}

}  // namespace

ScreenPreview::ScreenPreview(ui::GUIType type, PreviewOpener open) {
    if (!openers().emplace(type, open).second) duplicates().push_back(type);
}

PreviewOpener previewOf(ui::GUIType type) {
    auto found = openers().find(type);
    return found == openers().end() ? nullptr : found->second;
}

const std::vector<ui::GUIType>& duplicatePreviews() {
    return duplicates();
}

}  // namespace vantaro
