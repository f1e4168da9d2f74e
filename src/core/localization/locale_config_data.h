#pragma once

#include <string>
#include <vector>

namespace core {

// Configuration kept beside the language table: translation sources by version and mark-up
// tag conversions. Nothing reads it at run time.
struct LocaleData {
    std::string version;
    std::string url;
    std::string reference_lang;
    std::string forced_lang;
    bool strict = false;
    int skip_lines = 0;
};

struct CustomTag {
    std::string tagName;
    std::string startTag;
    std::string endTag;
};

struct CustomSingleTag {
    std::string tagName;
    std::string replaceTag;
};

struct LocaleConfigData {
    std::vector<std::string> ValidLanguages;
    std::vector<LocaleData> TranslationUrls;
    std::vector<CustomTag> CustomTags;
    std::vector<CustomSingleTag> CustomSingleTags;
};

}  // namespace core
