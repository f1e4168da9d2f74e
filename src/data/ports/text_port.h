#pragma once

// What the table rules need of the localisation: texts by key.

#include <string>
#include <string_view>
#include "base/ports/port_slot.h"

#include "base/localization/locale_labels.h"

namespace DB {

class TextPort {
  public:
    virtual ~TextPort() = default;
    virtual std::string getLiteral(std::string_view key) = 0;
    virtual std::string getLiteral(std::string_view key, const core::LocaleLabels& labels) = 0;
};

}  // namespace DB
