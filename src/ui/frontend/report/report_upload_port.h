#pragma once

// Sending a report form to the report endpoint. The request runs in the background and is polled
// once per frame. The form decides which endpoints may be posted to.

#include <string>
#include <vector>

#include "base/ports/port_slot.h"

namespace ui {

struct ReportForm {
    struct Field {
        std::string name;
        std::string value;
    };
    struct BinaryPart {
        std::string name;
        std::string bytes;
        std::string fileName;
        std::string mediaType;
    };
    // Kept in the order they were added; values are plain data, never markup.
    std::vector<Field> fields;
    std::vector<BinaryPart> parts;

    const Field* field(const std::string& name) const {
        for (const auto& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    const BinaryPart* part(const std::string& name) const {
        for (const auto& p : parts)
            if (p.name == name) return &p;
        return nullptr;
    }
};

struct ReportRequestState {
    bool done = false;
    std::string error;  // set when the request failed
    long status = 0;
    std::string responseText;
};

class ReportUploadPort {
  public:
    virtual ~ReportUploadPort() = default;
    // Starts posting the form to the endpoint; a post still running is dropped.
    virtual void Post(const std::string& endpoint, const ReportForm& form) = 0;
    virtual ReportRequestState Poll() = 0;
};

}  // namespace ui
