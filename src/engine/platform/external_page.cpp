/*
 * Hands an address to the system browser through SDL or, while the browser is switched off, adds
 * it to a list in memory. The switch starts off.
 */
#include "engine/platform/external_page.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl_library.h"

namespace engine {

namespace {

bool& browserEnabled() {
    static bool enabled = false;
    return enabled;
}

std::vector<std::string>& recordedPages() {
    static std::vector<std::string> pages;
    return pages;
}

}  // namespace

void ExternalPage::open(const std::string& url) {
    if (url.empty()) return;
    if (!browserEnabled()) {
        recordedPages().push_back(url);
        Log::info("Page not opened (no browser): " + url);
        return;
    }
    const SdlLibrary* sdl = SdlLibrary::get();
    // A missing SDL and a failed call end in the same warning; the caller is not told.
    if (!sdl || sdl->openUrl(url.c_str()) != 0)
        Log::warning("The page could not be opened: " + url);
}

void ExternalPage::setBrowserEnabled(bool enabled) {
    browserEnabled() = enabled;
}

const std::vector<std::string>& ExternalPage::recorded() {
    return recordedPages();
}

void ExternalPage::resetForTesting() {
    // Only the list is emptied; the browser switch keeps its value.
    recordedPages().clear();
}

}  // namespace engine
