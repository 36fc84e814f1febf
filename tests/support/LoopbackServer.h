#pragma once
// A tiny HTTP server on 127.0.0.1 (ephemeral port) for tests of network code,
// on its own thread. Each connection gets the current response after the
// current delay; both can change between requests. Silent mode holds
// connections open without a word (for time-outs). Hold mode keeps each
// request waiting until Release() answers all waiting ones with the current
// response: a test decides exactly when a slow answer arrives.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lp::test {

class LoopbackServer {
 public:
  enum class Mode { Answer, Silent, Hold };

  explicit LoopbackServer(std::string response, Mode mode = Mode::Answer)
      : hold_(mode == Mode::Hold), response_(std::move(response)), silent_(mode == Mode::Silent) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = Loopback(0);
    ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listen_, 16);
    socklen_t len = sizeof addr;
    ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    for (int fd : held_) ::close(fd);
    for (int fd : waitingFds_) ::close(fd);
    ::close(listen_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // The whole HTTP response for a body.
  static std::string Response(int status, const std::string& body, const std::string& extraHeaders = {}) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
  }
  // A port on which nothing listens (bound once, then released).
  static int ClosedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = Loopback(0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
  }

  void Answer(int status, const std::string& body) {
    std::lock_guard<std::mutex> lock(mutex_);
    response_ = Response(status, body);
    silent_ = false;
  }
  void Silent() {
    std::lock_guard<std::mutex> lock(mutex_);
    silent_ = true;
  }
  void SetDelayMs(int ms) { delayMs_ = ms; }
  // From now on requests wait for Release() (those already answered are not affected).
  void Hold() { hold_ = true; }
  // Lets the `count` oldest waiting requests (all of them when negative) be
  // answered with the current response, in the order they came; later
  // requests wait again while hold mode lasts. The answers go out from the
  // server's thread right after: the caller keeps its client running (a
  // request's head may still be on its way). Returns how many were let go.
  int Release(int count = -1) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int free = static_cast<int>(waitingFds_.size()) - toAnswer_;
    const int n = count < 0 ? free : std::min(count, free);
    toAnswer_ += n;
    return n;
  }
  // Stops holding and answers what waits.
  void StopHolding() {
    hold_ = false;
    Release();
  }
  // Requests waiting and not yet let go.
  int waiting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(waitingFds_.size()) - toAnswer_;
  }

  int port() const { return port_; }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int connections() const { return connections_; }
  std::string firstRequestLine() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requestLines_.empty() ? std::string() : requestLines_.front();
  }
  std::vector<std::string> requestLines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requestLines_;
  }

 private:
  static sockaddr_in Loopback(int port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
  }

  void Run() {
    while (!stop_) {
      AnswerWaiting();
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 2) <= 0) continue;
      int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      ++connections_;
      std::string response;
      bool silent;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        response = response_;
        silent = silent_;
      }
      if (silent) {
        held_.push_back(fd);
        continue;
      }
      if (hold_) {
        std::lock_guard<std::mutex> lock(mutex_);
        waitingFds_.push_back(fd);
        continue;
      }
      Serve(fd, response);
      ::close(fd);
    }
  }

  void AnswerWaiting() {
    for (;;) {
      int fd;
      std::string response;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (toAnswer_ == 0 || waitingFds_.empty()) return;
        fd = waitingFds_.front();
        waitingFds_.erase(waitingFds_.begin());
        --toAnswer_;
        response = response_;
      }
      RecordHead(fd);
      Send(fd, response);
      ::close(fd);
    }
  }

  void RecordHead(int fd) {
    std::string head = ReadHead(fd);
    std::lock_guard<std::mutex> lock(mutex_);
    requestLines_.push_back(head.substr(0, head.find("\r\n")));
  }

  void Serve(int fd, const std::string& response) {
    RecordHead(fd);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs_.load());
    while (!stop_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Send(fd, response);
  }

  static void Send(int fd, const std::string& response) {
    timeval sendLimit{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
    size_t sent = 0;
    while (sent < response.size()) {
      ssize_t n = ::send(fd, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;  // the client hung up
      sent += static_cast<size_t>(n);
    }
  }

  std::string ReadHead(int fd) {
    std::string head;
    char buf[1024];
    while (!stop_ && head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) continue;
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      head.append(buf, static_cast<size_t>(n));
    }
    return head;
  }

  int listen_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> delayMs_{0};
  std::vector<int> held_;  // server thread only until join
  std::atomic<bool> hold_{false};
  std::vector<int> waitingFds_;  // hold mode's requests, oldest first; under mutex_
  int toAnswer_ = 0;             // how many of them are let go; under mutex_
  mutable std::mutex mutex_;
  std::string response_;
  bool silent_ = false;
  std::vector<std::string> requestLines_;
};

}  // namespace lp::test
