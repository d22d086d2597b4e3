#pragma once
// Small servers on 127.0.0.1 for the network tests: a UDP responder and an HTTP server, each
// on its own thread, answering as the test asks, and stopped promptly with the object.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

inline int bindLoopback(int type, std::uint16_t& port) {
    int fd = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
    return fd;
}

// Waits up to ms for fd to become readable, or for stop.
inline bool readable(int fd, const std::atomic<bool>& stop, int ms) {
    for (int waited = 0; waited < ms && !stop; waited += 10) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10) > 0) return true;
    }
    return false;
}

// Answers each datagram through `answer`, which gets the request and returns the datagrams to
// send back: each from the responder's own socket, or from a stranger's socket when the
// first byte of the returned entry is '!' (the '!' is dropped).
class UdpResponder {
public:
    using Answer = std::function<std::vector<std::string>(const std::string&)>;
    explicit UdpResponder(Answer answer) : answer_(std::move(answer)) {
        fd_ = bindLoopback(SOCK_DGRAM, port_);
        std::uint16_t unused;
        stranger_ = bindLoopback(SOCK_DGRAM, unused);
        thread_ = std::thread([this] { loop(); });
    }
    ~UdpResponder() {
        stop_ = true;
        thread_.join();
        close(fd_);
        close(stranger_);
    }
    std::uint16_t port() const { return port_; }
    int requests() const { return requests_; }

private:
    void loop() {
        while (!stop_) {
            if (!readable(fd_, stop_, 50)) continue;
            char buf[2048];
            sockaddr_in from{};
            socklen_t len = sizeof from;
            ssize_t n = recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n < 0) continue;
            ++requests_;
            for (std::string out : answer_(std::string(buf, size_t(n)))) {
                int via = fd_;
                if (!out.empty() && out[0] == '!') via = stranger_, out.erase(0, 1);
                sendto(via, out.data(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
            }
        }
    }
    Answer answer_;
    int fd_ = -1, stranger_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Serves GET requests one connection at a time. Paths:
//   /ok/<name>  200 with the body "payload of <name>"
//   /fail       500
//   /hang       sends nothing until the client gives up
//   /short      promises 100 bytes, sends 10 and closes
class HttpServer {
public:
    HttpServer() {
        fd_ = bindLoopback(SOCK_STREAM, port_);
        listen(fd_, 8);
        thread_ = std::thread([this] { loop(); });
    }
    ~HttpServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int hits(const std::string& path) {
        std::lock_guard l(m_);
        return hits_[path];
    }

private:
    void loop() {
        while (!stop_) {
            if (!readable(fd_, stop_, 50)) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            serve(c);
            close(c);
        }
    }
    void serve(int c) {
        std::string req;
        char buf[1024];
        while (req.find("\r\n\r\n") == std::string::npos && readable(c, stop_, 2000)) {
            ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0) return;
            req.append(buf, size_t(n));
        }
        std::string path = req.substr(4, req.find(' ', 4) - 4);
        {
            std::lock_guard l(m_);
            ++hits_[path];
        }
        if (path == "/hang") {
            while (readable(c, stop_, 5000) && read(c, buf, sizeof buf) > 0) {
            }
            return;
        }
        std::string out;
        if (path.rfind("/ok/", 0) == 0)
            out = reply("200 OK", "payload of " + path.substr(4));
        else if (path == "/short")
            out = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n0123456789";
        else if (path == "/fail")
            out = reply("500 Internal Server Error", "oops");
        else
            out = reply("404 Not Found", "no");
        [[maybe_unused]] ssize_t n = write(c, out.data(), out.size());
    }
    static std::string reply(const std::string& status, const std::string& body) {
        return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex m_;
    std::map<std::string, int> hits_;
    std::thread thread_;
};

}  // namespace eng::test
