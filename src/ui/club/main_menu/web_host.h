#pragma once

#include <string>
#include <string_view>

namespace ui {

// The host of the product's web pages, a build setting that may be changed at run time; empty
// when the build has none, and then no page is offered.
class WebHost {
  public:
    static const std::string& host();
    static void setHost(std::string host);
    // The host followed by `path` ("/PatchNotes"); empty without a host.
    static std::string page(std::string_view path);
    static void resetForTesting();
};

}  // namespace ui
