#include "ui/frontend/report/ui_report_log.h"

// The build's report endpoint (VANTARO_REPORT_ENDPOINT); empty: this build sends no reports.
#ifndef VANTARO_REPORT_ENDPOINT
#define VANTARO_REPORT_ENDPOINT ""
#endif

namespace ui {

const char* UIReportLog::BuiltInEndpoint() {
    return VANTARO_REPORT_ENDPOINT;
}

std::string UIReportLog::reportEndpoint = UIReportLog::BuiltInEndpoint();

}  // namespace ui
