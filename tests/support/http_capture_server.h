#pragma once

// A one-shot HTTP server on 127.0.0.1 for tests of the HTTP client: it accepts one request,
// keeps it whole, and answers with the status it is given. It never blocks: pump() is called
// from the same loop that polls the client.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace support {

class HttpCaptureServer {
  public:
    explicit HttpCaptureServer(int status = 200, std::string body = "ok")
        : status_(status), body_(std::move(body)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::fcntl(listener_, F_SETFL, O_NONBLOCK);
    }
    ~HttpCaptureServer() {
        if (client_ >= 0) ::close(client_);
        if (listener_ >= 0) ::close(listener_);
    }
    HttpCaptureServer(const HttpCaptureServer&) = delete;
    HttpCaptureServer& operator=(const HttpCaptureServer&) = delete;

    std::string url(const std::string& path = "/report") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // A port nothing listens on (this one, once closed).
    int port() const { return port_; }

    // Accepts, reads what has arrived and answers once the request is whole.
    void pump() {
        if (answered_) return;
        if (client_ < 0) {
            client_ = ::accept(listener_, nullptr, nullptr);
            if (client_ < 0) return;
            ::fcntl(client_, F_SETFL, O_NONBLOCK);
        }
        char buffer[4096];
        for (ssize_t n; (n = ::recv(client_, buffer, sizeof buffer, 0)) > 0;)
            request_.append(buffer, static_cast<std::size_t>(n));
        if (!whole()) return;
        std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                             " Status\r\nContent-Length: " + std::to_string(body_.size()) +
                             "\r\nConnection: close\r\n\r\n" + body_;
        ::send(client_, answer.data(), answer.size(), MSG_NOSIGNAL);
        ::close(client_);
        client_ = -1;
        answered_ = true;
    }

    const std::string& request() const { return request_; }
    bool answered() const { return answered_; }

  private:
    bool whole() const {
        std::size_t end = request_.find("\r\n\r\n");
        if (end == std::string::npos) return false;
        std::size_t at = request_.find("Content-Length: ");
        if (at == std::string::npos || at > end) return true;
        std::size_t length = std::strtoul(request_.c_str() + at + 16, nullptr, 10);
        return request_.size() >= end + 4 + length;
    }

    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    int status_;
    std::string body_;
    std::string request_;
    bool answered_ = false;
};

}  // namespace support
