/*
 * Translates a ReportForm into the fields and files of the engine's form post and its poll result
 * into a ReportRequestState.
 */
#include "ui/frontend/report/http_report_upload.h"

#include "engine/net/http_form_post.h"

namespace ui {

HttpReportUpload::HttpReportUpload() : post_(std::make_unique<engine::HttpFormPost>()) {}

// Defined here because unique_ptr needs the complete HttpFormPost to delete it.
HttpReportUpload::~HttpReportUpload() = default;

void HttpReportUpload::Post(const std::string& endpoint, const ReportForm& form) {
    std::vector<engine::HttpFormField> fields;
    for (const ReportForm::Field& field : form.fields)
        fields.push_back({field.name, field.value});
    std::vector<engine::HttpFormFile> files;
    for (const ReportForm::BinaryPart& part : form.parts)
        files.push_back({part.name, part.bytes, part.fileName, part.mediaType});
    post_->start(endpoint, fields, files);
}

ReportRequestState HttpReportUpload::Poll() {
    engine::HttpPostResult result = post_->poll();
    // Filled by position, so the order must match the members of ReportRequestState.
    return {result.done, result.error, result.status, result.body};
}

}  // namespace ui
