#pragma once

// The report upload on the engine's HTTP client.

#include <memory>

#include "ui/frontend/report/report_upload_port.h"

namespace engine {
class HttpFormPost;
}

namespace ui {

class HttpReportUpload : public ReportUploadPort {
  public:
    HttpReportUpload();
    ~HttpReportUpload() override;
    void Post(const std::string& endpoint, const ReportForm& form) override;
    ReportRequestState Poll() override;

  private:
    std::unique_ptr<engine::HttpFormPost> post_;
};

}  // namespace ui
