/*
 * Runs one multipart POST through a libcurl multi handle that moves only when the caller polls.
 * start() builds the handles, the form and the options in a fresh Request; a failure there is kept
 * as text and reported by the next poll(). poll() lets libcurl do what it can without waiting,
 * then looks for the completion message. Once the request has ended, the Request is dropped and
 * its result kept for later polls.
 */
#include "engine/net/http_form_post.h"

#include <algorithm>

#include "engine/net/curl_library.h"

namespace engine {

namespace {

// Keeps what still fits and drops the rest, yet reports the whole chunk as taken: a smaller number
// would make libcurl abort the transfer. With 65,000 bytes held and a chunk of 1,000, room is 536,
// so 536 are appended and 1,000 returned.
std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    std::size_t bytes = size * count;
    std::size_t room = HttpFormPost::kMaxBody - std::min(body->size(), HttpFormPost::kMaxBody);
    body->append(data, std::min(bytes, room));
    return bytes;
}

}  // namespace

struct HttpFormPost::Request {
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string startError;

    // The order matters: the easy handle leaves the multi handle before its own cleanup, and the
    // form is freed after the easy handle that uses it. Each is tested because start() can stop
    // with only some of them made.
    ~Request() {
        if (!curl) return;
        if (multi && easy) curl->multiRemoveHandle(multi, easy);
        if (easy) curl->easyCleanup(easy);
        if (mime) curl->mimeFree(mime);
        if (multi) curl->multiCleanup(multi);
    }
};

HttpFormPost::HttpFormPost() = default;
HttpFormPost::~HttpFormPost() = default;

bool HttpFormPost::running() const {
    return request_ != nullptr;
}

void HttpFormPost::start(const std::string& url, const std::vector<HttpFormField>& fields,
                         const std::vector<HttpFormFile>& files) {
    request_ = std::make_unique<Request>();
    finished_ = {};
    Request& r = *request_;
    r.curl = CurlLibrary::get();
    if (!r.curl) {
        r.startError = "the HTTP client could not start";
        return;
    }
    const CurlLibrary& curl = *r.curl;
    r.multi = curl.multiInit();
    r.easy = curl.easyInit();
    if (!r.multi || !r.easy) {
        r.startError = "the HTTP client could not start";
        return;
    }
    r.mime = curl.mimeInit(r.easy);
    for (const HttpFormField& field : fields) {
        curl_mimepart* part = curl.mimeAddpart(r.mime);
        curl.mimeName(part, field.name.c_str());
        // libcurl copies the bytes, so the fields need not outlive start(); the explicit size lets
        // a value contain zero bytes.
        curl.mimeData(part, field.value.data(), field.value.size());
    }
    for (const HttpFormFile& file : files) {
        curl_mimepart* part = curl.mimeAddpart(r.mime);
        curl.mimeName(part, file.name.c_str());
        curl.mimeData(part, file.bytes.data(), file.bytes.size());
        curl.mimeFilename(part, file.fileName.c_str());
        if (!file.mediaType.empty()) curl.mimeType(part, file.mediaType.c_str());
    }
    curl.easySetopt(r.easy, CURLOPT_URL, url.c_str());
    curl.easySetopt(r.easy, CURLOPT_MIMEPOST, r.mime);
    // Web addresses only; no redirects, peers verified (libcurl's defaults, kept explicit).
    curl.easySetopt(r.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(r.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easySetopt(r.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(r.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easySetopt(r.easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(r.easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl.easySetopt(r.easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl.easySetopt(r.easy, CURLOPT_WRITEFUNCTION, &appendBody);
    curl.easySetopt(r.easy, CURLOPT_WRITEDATA, &r.body);
    // libcurl writes here during later polls, so the buffer lives in the Request and not on this
    // call's stack.
    curl.easySetopt(r.easy, CURLOPT_ERRORBUFFER, r.errorText);
    if (curl.multiAddHandle(r.multi, r.easy) != CURLM_OK)
        r.startError = "the request could not be queued";
}

HttpPostResult HttpFormPost::poll() {
    if (!request_) {
        if (finished_.done) return finished_;
        return {true, "no request", 0, ""};
    }
    Request& r = *request_;
    // Takes the result by value, since the reset destroys the body and error texts it was built
    // from.
    auto finish = [this](HttpPostResult result) {
        request_.reset();
        finished_ = result;
        return result;
    };
    if (!r.startError.empty()) return finish({true, r.startError, 0, ""});

    const CurlLibrary& curl = *r.curl;
    int stillRunning = 0;
    if (CURLMcode code = curl.multiPerform(r.multi, &stillRunning); code != CURLM_OK)
        return finish({true, curl.multiStrerror(code), 0, ""});
    int queued = 0;
    while (CURLMsg* message = curl.multiInfoRead(r.multi, &queued)) {
        if (message->msg != CURLMSG_DONE || message->easy_handle != r.easy) continue;
        CURLcode result = message->data.result;
        HttpPostResult outcome{true, "", 0, r.body};
        if (result != CURLE_OK) {
            // The buffer can be empty even after a failure; the general text for the code then
            // stands in.
            outcome.error = r.errorText[0] ? r.errorText : curl.easyStrerror(result);
        } else {
            // An answer such as 404 comes here too: the transfer completed, so error stays empty
            // and the status tells.
            curl.easyGetinfo(r.easy, CURLINFO_RESPONSE_CODE, &outcome.status);
        }
        return finish(outcome);
    }
    return {};
}

}  // namespace engine
