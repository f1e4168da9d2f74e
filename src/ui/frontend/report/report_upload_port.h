#pragma once

// Sending a report form to the report endpoint. The request runs in the background and is polled
// once per frame. The NotBuilt implementation logs "NOT BUILT: <operation>" and fails the request.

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
    // Starts posting the form to the HTTPS endpoint.
    virtual void Post(const std::string& endpoint, const ReportForm& form) = 0;
    virtual ReportRequestState Poll() = 0;
};

class NotBuiltReportUploadPort : public ReportUploadPort {
  public:
    void Post(const std::string& endpoint, const ReportForm& form) override;
    ReportRequestState Poll() override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::ReportUploadPort> {
    using type = ui::NotBuiltReportUploadPort;
};
