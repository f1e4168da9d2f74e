/*
 * Sends form posts to a capture server in the same process and checks both the bytes that arrive
 * and the result the client reports. Client and server share one thread, so runUntilDone has to
 * move each of them forward in turn. A reply with an error status and a request that never got a
 * reply are told apart by the result's error and status.
 */
#include "engine/net/http_form_post.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../support/http_capture_server.h"

namespace {

using engine::HttpFormPost;
using engine::HttpPostResult;
using support::HttpCaptureServer;

// Polls the client and the server in turn, as a frame loop would, for at most ten seconds.
HttpPostResult runUntilDone(HttpFormPost& post, HttpCaptureServer* server) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // The server answers only when pumped. It is null in tests where nobody is meant to
        // answer.
        if (server) server->pump();
        HttpPostResult result = post.poll();
        if (result.done) return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reports done with an error text, so a hung request fails a test that expects an empty error
    // instead of blocking it.
    return {true, "test gave up", 0, ""};
}

TEST(HttpFormPost, PostsFieldsThenFilesToTheServer) {
    HttpCaptureServer server(200, "thanks");
    HttpFormPost post;
    // The file's content is built with an explicit length of 3, because it holds a zero byte at
    // which a plain literal would be cut off.
    post.start(server.url(), {{"email", "ana@example.test"}, {"description", "<b>hi</b> & bye"}},
               {{"file", std::string("\x01\x00\x02", 3), "slot.sav", "application/skr"}});
    HttpPostResult result = runUntilDone(post, &server);

    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "thanks");
    const std::string& request = server.request();
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(request.rfind("POST /report HTTP/1.1", 0), 0u);
    EXPECT_NE(request.find("multipart/form-data; boundary="), std::string::npos);
    std::size_t email = request.find("name=\"email\"\r\n\r\nana@example.test\r\n");
    std::size_t description = request.find("name=\"description\"\r\n\r\n<b>hi</b> & bye\r\n");
    std::size_t file = request.find(
        "name=\"file\"; filename=\"slot.sav\"\r\n"
        "Content-Type: application/skr\r\n\r\n" +
        std::string("\x01\x00\x02", 3));
    // A part that is missing gives npos, the largest value, which could satisfy the order checks
    // below, so each part must be found first.
    ASSERT_NE(email, std::string::npos);
    ASSERT_NE(description, std::string::npos);
    ASSERT_NE(file, std::string::npos);
    EXPECT_LT(email, description);
    EXPECT_LT(description, file);
    EXPECT_FALSE(post.running());
}

TEST(HttpFormPost, AnErrorStatusIsAnAnswerNotATransportError) {
    HttpCaptureServer server(503, "busy");
    HttpFormPost post;
    post.start(server.url(), {{"a", "b"}}, {});
    HttpPostResult result = runUntilDone(post, &server);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.status, 503);
    EXPECT_EQ(result.body, "busy");
}

TEST(HttpFormPost, RequestsThatCannotBeMadeEndWithAnError) {
    int closedPort = 0;
    {
        // Borrows a port from a server that is gone at the end of this block, which leaves a port
        // number with no listener.
        HttpCaptureServer closed;
        closedPort = closed.port();
    }
    const struct {
        const char* name;
        std::string url;
    } cases[] = {
        {"nothing listening", "http://127.0.0.1:" + std::to_string(closedPort) + "/"},
        {"a file address", "file:///etc/hostname"},
        {"not an address", "::"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpFormPost post;
        post.start(c.url, {{"a", "b"}}, {});
        HttpPostResult result = runUntilDone(post, nullptr);
        EXPECT_TRUE(result.done);
        EXPECT_NE(result.error, "");
        // No reply was received, so there is no HTTP status to report.
        EXPECT_EQ(result.status, 0);
    }
}

// A poll before start() must report done, or a caller that loops until then would never finish.
TEST(HttpFormPost, PollWithoutARequestIsDoneWithAnError) {
    HttpFormPost post;
    HttpPostResult result = post.poll();
    EXPECT_TRUE(result.done);
    EXPECT_NE(result.error, "");
}

}  // namespace
