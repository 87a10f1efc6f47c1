// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks: an accept thread and a few
// handler threads; each connection carries one request and is closed after the reply, or, with
// keep-alive on, carries requests until the client closes it (one handler thread per open
// connection). Bounded: it stops after maxConnections connections and when destroyed. Its threads
// block until something happens: a wake-up pipe, written once when the server stops, ends every
// wait at once. A reply may misstate its length, come in chunks or until the connection closes, and
// repeat its body, or its trailer fields, until the client stops reading, as a faulty or hostile
// server would.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool hang = false;  // read the request, never answer
        int dripMs = 0;     // when set, send the reply one byte at a time, this far apart
        enum class Framing { LENGTH, CHUNKED, UNTIL_CLOSE };
        Framing framing = Framing::LENGTH;
        long long statedLength = -1;   // LENGTH: the Content-Length stated, when not the body's own
        bool endless = false;          // the body again and again until the client stops reading
        bool endlessTrailers = false;  // CHUNKED: after the last chunk, trailer fields without end
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler, size_t maxConnections = 5000, size_t handlers = 8)
        : _handler(std::move(handler)), _maxConnections(maxConnections) {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(_listen, 128);
        socklen_t len = sizeof addr;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        if (pipe(_wake) != 0) _wake[0] = _wake[1] = -1;
        _acceptor = std::thread([this] { acceptLoop(); });
        for (size_t i = 0; i < handlers; ++i) _workers.emplace_back([this] { workLoop(); });
    }

    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stop = true;
        }
        if (_wake[1] >= 0) {
            const char byte = 1;
            ssize_t ignored = write(_wake[1], &byte, 1);
            (void)ignored;
        }
        _changed.notify_all();
        _acceptor.join();
        for (auto& t : _workers) t.join();
        for (int fd : _queue) close(fd);
        close(_listen);
        for (int fd : _wake)
            if (fd >= 0) close(fd);
    }

    // Set before the first request.
    void setKeepAlive(bool on) { _keepAlive = on; }
    size_t connectionCount() const { return _accepted.load(); }

    int port() const { return _port; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    std::vector<Request> requests() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requests;
    }
    // Waits (at most timeoutMs of wall-clock time) until a request for the path has arrived.
    bool waitForPath(const std::string& path, int timeoutMs) {
        std::unique_lock<std::mutex> lock(_mutex);
        return _changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
            for (auto& r : _requests)
                if (r.path == path) return true;
            return _stop;
        });
    }

    // While held, requests are read and listed but their replies wait until release() (or the
    // server stops): a test can look at what the game shows before an answer comes.
    void hold() {
        std::lock_guard<std::mutex> lock(_mutex);
        _held = true;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _held = false;
        }
        _changed.notify_all();
    }

    // A loopback port with nothing listening on it.
    static int refusedPort() {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        close(s);
        return ntohs(addr.sin_port);
    }

private:
    bool stopping() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _stop;
    }

    // Blocks until fd is readable (true) or the server stops (false).
    bool waitReadable(int fd) {
        for (;;) {
            pollfd p[2] = {{fd, POLLIN, 0}, {_wake[0], POLLIN, 0}};
            int r = poll(p, _wake[0] >= 0 ? 2 : 1, _wake[0] >= 0 ? -1 : 50);
            if (stopping()) return false;
            if (r < 0) return false;
            if (r > 0 && p[0].revents) return true;
        }
    }

    void acceptLoop() {
        size_t accepted = 0;
        while (accepted < _maxConnections) {
            if (!waitReadable(_listen)) return;
            int fd = accept(_listen, nullptr, nullptr);
            if (fd < 0) continue;
            ++accepted;
            ++_accepted;
            std::lock_guard<std::mutex> lock(_mutex);
            _queue.push_back(fd);
            _changed.notify_all();
        }
    }

    void workLoop() {
        for (;;) {
            int fd;
            {
                std::unique_lock<std::mutex> lock(_mutex);
                _changed.wait(lock, [this] { return _stop || !_queue.empty(); });
                if (_stop) return;
                fd = _queue.front();
                _queue.pop_front();
            }
            serve(fd);
            close(fd);
        }
    }

    // Reads into buf until pred holds, the peer closes or the server stops. False on close/stop.
    bool readMore(int fd, std::string& buf) {
        char chunk[65536];
        if (!waitReadable(fd)) return false;
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buf.append(chunk, static_cast<size_t>(n));
        return true;
    }

    void serve(int fd) {
        std::string buf;
        while (serveOne(fd, buf) && _keepAlive) {
        }
    }

    // Reads one request from the connection (buf holds bytes already read) and answers it. False
    // when the connection is to be closed.
    bool serveOne(int fd, std::string& buf) {
        size_t headerEnd;
        while ((headerEnd = buf.find("\r\n\r\n")) == std::string::npos)
            if (!readMore(fd, buf) || buf.size() > 1 << 20) return false;
        Request req;
        std::string head = buf.substr(0, headerEnd);
        size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        req.method = head.substr(0, sp1);
        req.path = head.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t length = 0;
        size_t cl = head.find("Content-Length: ");
        if (cl != std::string::npos) length = std::stoul(head.substr(cl + 16));
        while (buf.size() < headerEnd + 4 + length)
            if (!readMore(fd, buf)) return false;
        req.body = buf.substr(headerEnd + 4, length);
        buf.erase(0, headerEnd + 4 + length);
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _requests.push_back(req);
        }
        _changed.notify_all();
        Reply reply = _handler(req);
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _changed.wait(lock, [this] { return _stop || !_held; });
            if (_stop) return false;
        }
        if (reply.hang) {
            std::string ignored;
            while (readMore(fd, ignored)) {
            }
            return false;
        }
        using Framing = Reply::Framing;
        const bool keepAlive = _keepAlive && reply.framing != Framing::UNTIL_CLOSE;
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\n";
        if (reply.framing == Framing::LENGTH)
            out +=
                "Content-Length: " +
                std::to_string(reply.statedLength >= 0 ? static_cast<unsigned long long>(reply.statedLength)
                                                       : reply.body.size()) +
                "\r\n";
        if (reply.framing == Framing::CHUNKED) out += "Transfer-Encoding: chunked\r\n";
        out += keepAlive ? "\r\n" : "Connection: close\r\n\r\n";
        if (!sendAll(fd, out)) return false;
        // Framed once: an endless reply sends the same piece again without making it anew.
        std::string piece = reply.body;
        if (reply.framing == Framing::CHUNKED && !piece.empty()) {
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            piece = size + piece + "\r\n";
        }
        do {
            if (reply.dripMs > 0) {
                for (char byte : piece) {
                    std::unique_lock<std::mutex> lock(_mutex);
                    if (_changed.wait_for(lock, std::chrono::milliseconds(reply.dripMs),
                                          [this] { return _stop; }))
                        return false;
                    lock.unlock();
                    if (!sendAll(fd, std::string(1, byte))) return false;
                }
            } else if (!sendAll(fd, piece)) {
                return false;
            }
        } while (reply.endless && !reply.body.empty());
        if (reply.framing == Framing::CHUNKED && reply.endlessTrailers) {
            std::string fields;
            for (int i = 0; i < 512; ++i)
                fields += "X-Trailer-" + std::to_string(i) + ": " + std::string(100, 't') + "\r\n";
            if (!sendAll(fd, "0\r\n")) return false;
            while (sendAll(fd, fields)) {
            }
            return false;
        }
        if (reply.framing == Framing::CHUNKED && !sendAll(fd, "0\r\n\r\n")) return false;
        return keepAlive;
    }

    // Sends all of data; false when the peer has gone or the server stops. Never blocks past a stop.
    bool sendAll(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
            pollfd p[2] = {{fd, POLLOUT, 0}, {_wake[0], POLLIN, 0}};
            int r = poll(p, _wake[0] >= 0 ? 2 : 1, _wake[0] >= 0 ? -1 : 50);
            if (stopping() || r < 0) return false;
            if (r > 0 && (p[0].revents & (POLLERR | POLLHUP))) return false;
        }
        return true;
    }

    Handler _handler;
    size_t _maxConnections;
    int _listen = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<int> _queue;
    std::vector<Request> _requests;
    bool _stop = false;
    bool _held = false;
    bool _keepAlive = false;
    int _wake[2] = {-1, -1};
    std::atomic<size_t> _accepted{0};
    std::thread _acceptor;
    std::vector<std::thread> _workers;
};
