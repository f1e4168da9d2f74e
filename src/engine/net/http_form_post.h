#pragma once

// Posts a multipart form over HTTP(S) without blocking: start() hands the request to libcurl and
// poll(), called once per frame, moves it on. One request at a time; no thread of its own.
// The caller decides which addresses may be posted to.

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct HttpFormField {
    std::string name;
    std::string value;
};

struct HttpFormFile {
    std::string name;
    std::string bytes;
    std::string fileName;
    std::string mediaType;
};

struct HttpPostResult {
    bool done = false;
    std::string error;  // set when the request could not be made or did not complete
    long status = 0;    // the server's status code once an answer came
    std::string body;   // the answer's body, cut at kMaxBody bytes
};

class HttpFormPost {
  public:
    static constexpr std::size_t kMaxBody = 64 * 1024;
    static constexpr long kConnectTimeoutSeconds = 15;
    static constexpr long kTimeoutSeconds = 120;

    HttpFormPost();
    ~HttpFormPost();
    HttpFormPost(const HttpFormPost&) = delete;
    HttpFormPost& operator=(const HttpFormPost&) = delete;

    // Starts posting the fields and files, in that order; a request still running is dropped.
    void start(const std::string& url, const std::vector<HttpFormField>& fields,
               const std::vector<HttpFormFile>& files);
    // Moves the request on; done once it ended (with its error or its status). Without a request
    // it is done with an error.
    HttpPostResult poll();
    bool running() const;

  private:
    struct Request;
    std::unique_ptr<Request> request_;
    HttpPostResult finished_;
};

}  // namespace engine
