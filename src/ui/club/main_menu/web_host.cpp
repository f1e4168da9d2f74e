/*
 * Keeps one host string for the whole process, starting from the build setting, and puts page
 * paths behind it.
 */
#include "ui/club/main_menu/web_host.h"

#ifndef VANTARO_WEB_HOST
#define VANTARO_WEB_HOST ""
#endif

namespace ui {

namespace {

std::string& storedHost() {
    static std::string host = VANTARO_WEB_HOST;
    return host;
}

}  // namespace

const std::string& WebHost::host() {
    return storedHost();
}

void WebHost::setHost(std::string host) {
    // Paths bring their own leading slash, so "host//" is cut to "host" and "/PatchNotes" joins
    // with just one.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    storedHost() = std::move(host);
}

std::string WebHost::page(std::string_view path) {
    if (storedHost().empty()) return {};
    return storedHost() + std::string(path);
}

void WebHost::resetForTesting() {
    storedHost() = VANTARO_WEB_HOST;
}

}  // namespace ui
