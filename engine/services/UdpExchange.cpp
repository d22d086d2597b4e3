/*
 * Runs one UDP request on its own thread and hands the result over through a block both sides own.
 * The constructor starts the worker, which looks up the host, sends, waits and fills in the reply;
 * the caller polls done() and reads reply() only once that is true. Setting `finished` is the
 * worker's last write on success and failure alike, so the reply needs no lock.
 */
#include "engine/services/UdpExchange.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

// Held by shared_ptr on both sides, so a detached worker can still write here after the
// UdpExchange is gone; the last owner closes the pipe.
struct UdpExchange::Shared {
    enum Phase { Resolving, Waiting };
    std::atomic<int> phase{Resolving};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    int wake[2] = {-1, -1};  // the destructor writes to wake[1] to end a wait
    UdpReply reply;          // written by the worker before `finished`

    Shared() {
        // Without a pipe the wait polls the socket alone and notices a cancel only when that poll
        // returns.
        if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
    }
    ~Shared() {
        for (int fd : wake)
            if (fd >= 0) ::close(fd);
    }
    void fail(std::string why) {
        reply.ok = false;
        reply.error = std::move(why);
        // Release pairs with the acquire in done(): a caller that sees true also sees the reply
        // written before it.
        finished.store(true, std::memory_order_release);
    }
};

namespace {
using Clock = std::chrono::steady_clock;

struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

struct Resolved {
    sockaddr_storage addr{};
    socklen_t len = 0;
    int family = AF_UNSPEC;
};

bool resolve(const std::string& host, std::uint16_t port, Resolved& out, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* list = nullptr;
    int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
    if (rc != 0 || !list) {
        error = "cannot resolve " + host + ": " + gai_strerror(rc);
        return false;
    }
    std::memcpy(&out.addr, list->ai_addr, list->ai_addrlen);
    out.len = list->ai_addrlen;
    out.family = list->ai_family;
    freeaddrinfo(list);
    return true;
}

void describe(const sockaddr_storage& from, socklen_t len, UdpReply& r) {
    char host[NI_MAXHOST] = "", serv[NI_MAXSERV] = "";
    getnameinfo(reinterpret_cast<const sockaddr*>(&from), len, host, sizeof host, serv, sizeof serv,
                NI_NUMERICHOST | NI_NUMERICSERV);
    r.senderAddress = host;
    r.senderPort = std::uint16_t(std::atoi(serv));
}

// Waits for the answer; true when one arrived.
bool await(UdpExchange::Shared& s, int fd, Clock::time_point deadline) {
    Bytes buf(65536);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return s.fail("no answer in time"), false;
        pollfd fds[2] = {{fd, POLLIN, 0}, {s.wake[0], POLLIN, 0}};
        // The remaining time was rounded down, so one millisecond is added: with 12.7 ms left it
        // polls for 13 and does not wake just short of the deadline.
        int n = poll(fds, s.wake[0] >= 0 ? 2 : 1, int(left.count()) + 1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return s.fail(std::string("poll: ") + std::strerror(errno)), false;
        if (s.cancelled || (fds[1].revents & POLLIN)) return s.fail("cancelled"), false;
        // POLLERR goes on to recvfrom, which returns the pending error, such as a refused port,
        // instead of polling again until the deadline.
        if (n == 0 || !(fds[0].revents & (POLLIN | POLLERR))) continue;
        sockaddr_storage from{};
        socklen_t len = sizeof from;
        ssize_t got = recvfrom(fd, buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got < 0) return s.fail(std::string("receive: ") + std::strerror(errno)), false;
        buf.resize(size_t(got));
        s.reply.bytes = std::move(buf);
        describe(from, len, s.reply);
        return true;
    }
}

void run(std::shared_ptr<UdpExchange::Shared> s, std::string host, std::uint16_t port, Bytes request,
         std::chrono::milliseconds bound) {
    // Taken before the lookup, so its time counts: with a 3000 ms bound and an 800 ms lookup, 2200
    // ms remain for the answer.
    auto deadline = Clock::now() + bound;
    Resolved to;
    std::string error;
    if (!resolve(host, port, to, error)) return s->fail(error);
    // The phase is set before `cancelled` is read, while the destructor sets `cancelled` before it
    // reads the phase. With sequentially consistent atomics at least one side sees the other:
    // either this worker stops here or the destructor joins it. Swapping either pair could leave a
    // detached worker sending and waiting.
    s->phase = UdpExchange::Shared::Waiting;
    if (s->cancelled) return s->fail("cancelled");
    Socket sock;
    sock.fd = socket(to.family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock.fd < 0 || connect(sock.fd, reinterpret_cast<sockaddr*>(&to.addr), to.len) != 0)
        return s->fail(std::string("socket: ") + std::strerror(errno));
    if (send(sock.fd, request.data(), request.size(), 0) != ssize_t(request.size()))
        return s->fail(std::string("send: ") + std::strerror(errno));
    if (!await(*s, sock.fd, deadline)) return;
    s->reply.ok = true;
    s->finished.store(true, std::memory_order_release);
}

}  // namespace

UdpExchange::UdpExchange(std::string host, std::uint16_t port, Bytes request, std::chrono::milliseconds bound)
    : shared_(std::make_shared<Shared>()) {
    worker_ = std::thread(run, shared_, std::move(host), port, std::move(request), bound);
}

UdpExchange::~UdpExchange() {
    shared_->cancelled = true;
    if (shared_->wake[1] >= 0) {
        char c = 1;
        [[maybe_unused]] ssize_t n = ::write(shared_->wake[1], &c, 1);
    }
    if (shared_->phase == Shared::Resolving && !shared_->finished.load(std::memory_order_acquire))
        worker_.detach();
    else
        worker_.join();
}

bool UdpExchange::done() const { return shared_->finished.load(std::memory_order_acquire); }

const UdpReply& UdpExchange::reply() const { return shared_->reply; }

}  // namespace eng
