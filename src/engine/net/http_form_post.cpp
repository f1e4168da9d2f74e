#include "engine/net/http_form_post.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

namespace {

void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* body = static_cast<std::string*>(target);
    std::size_t bytes = size * count;
    std::size_t room = HttpFormPost::kMaxBody - std::min(body->size(), HttpFormPost::kMaxBody);
    body->append(data, std::min(bytes, room));
    return bytes;
}

}  // namespace

struct HttpFormPost::Request {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::string body;
    char errorText[CURL_ERROR_SIZE] = {};
    std::string startError;

    ~Request() {
        if (multi && easy) curl_multi_remove_handle(multi, easy);
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (multi) curl_multi_cleanup(multi);
    }
};

HttpFormPost::HttpFormPost() = default;
HttpFormPost::~HttpFormPost() = default;

bool HttpFormPost::running() const {
    return request_ != nullptr;
}

void HttpFormPost::start(const std::string& url, const std::vector<HttpFormField>& fields,
                         const std::vector<HttpFormFile>& files) {
    initialiseCurlOnce();
    request_ = std::make_unique<Request>();
    finished_ = {};
    Request& r = *request_;
    r.multi = curl_multi_init();
    r.easy = curl_easy_init();
    if (!r.multi || !r.easy) {
        r.startError = "the HTTP client could not start";
        return;
    }
    r.mime = curl_mime_init(r.easy);
    for (const HttpFormField& field : fields) {
        curl_mimepart* part = curl_mime_addpart(r.mime);
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
    }
    for (const HttpFormFile& file : files) {
        curl_mimepart* part = curl_mime_addpart(r.mime);
        curl_mime_name(part, file.name.c_str());
        curl_mime_data(part, file.bytes.data(), file.bytes.size());
        curl_mime_filename(part, file.fileName.c_str());
        if (!file.mediaType.empty()) curl_mime_type(part, file.mediaType.c_str());
    }
    curl_easy_setopt(r.easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(r.easy, CURLOPT_MIMEPOST, r.mime);
    // Web addresses only; no redirects, peers verified (libcurl's defaults, kept explicit).
    curl_easy_setopt(r.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(r.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(r.easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(r.easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(r.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(r.easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(r.easy, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(r.easy, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(r.easy, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(r.easy, CURLOPT_ERRORBUFFER, r.errorText);
    if (curl_multi_add_handle(r.multi, r.easy) != CURLM_OK)
        r.startError = "the request could not be queued";
}

HttpPostResult HttpFormPost::poll() {
    if (!request_) {
        if (finished_.done) return finished_;
        return {true, "no request", 0, ""};
    }
    Request& r = *request_;
    auto finish = [this](HttpPostResult result) {
        request_.reset();
        finished_ = result;
        return result;
    };
    if (!r.startError.empty()) return finish({true, r.startError, 0, ""});

    int stillRunning = 0;
    if (CURLMcode code = curl_multi_perform(r.multi, &stillRunning); code != CURLM_OK)
        return finish({true, curl_multi_strerror(code), 0, ""});
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(r.multi, &queued)) {
        if (message->msg != CURLMSG_DONE || message->easy_handle != r.easy) continue;
        CURLcode result = message->data.result;
        HttpPostResult outcome{true, "", 0, r.body};
        if (result != CURLE_OK) {
            outcome.error = r.errorText[0] ? r.errorText : curl_easy_strerror(result);
        } else {
            curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &outcome.status);
        }
        return finish(outcome);
    }
    return {};
}

}  // namespace engine
