/*
 * Posts one multipart form through the upload class to a local capture server, pumping the server
 * and polling the upload in turn on one thread until the answer is back, then checks both the
 * answer and the bytes the server received.
 */
#include "ui/frontend/report/http_report_upload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/http_capture_server.h"

namespace {

TEST(HttpReportUpload, TheFormReachesTheServerAndItsAnswerComesBack) {
    support::HttpCaptureServer server(201, "stored");
    ui::HttpReportUpload upload;
    ui::ReportForm form;
    form.fields = {{"action", "level upload"}, {"email", "ana@example.test"}};
    form.parts = {{"logs", "line one\nline two\n", "logs.txt", "application/skr"}};
    upload.Post(server.url(), form);

    ui::ReportRequestState state;
    // The deadline turns an answer that never comes into a failed assertion after ten seconds, not
    // a test that hangs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!state.done && std::chrono::steady_clock::now() < deadline) {
        server.pump();
        state = upload.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(state.done);
    EXPECT_EQ(state.error, "");
    EXPECT_EQ(state.status, 201);
    EXPECT_EQ(state.responseText, "stored");
    EXPECT_NE(server.request().find("name=\"action\"\r\n\r\nlevel upload\r\n"), std::string::npos);
    EXPECT_NE(server.request().find("filename=\"logs.txt\""), std::string::npos);
    EXPECT_NE(server.request().find("line one\nline two\n"), std::string::npos);
}

}  // namespace
