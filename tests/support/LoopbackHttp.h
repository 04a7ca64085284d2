// A test-only HTTP server on 127.0.0.1 with a port of its own: each path answers with a fixed
// status and body, optionally after a delay (a slow reply). Needs cpp-httplib (the test programs
// get THROWDOWN_HAVE_HTTPLIB when it is installed).
#pragma once

#ifdef THROWDOWN_HAVE_HTTPLIB

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackHttp {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    int delayMs = 0;
  };

  LoopbackHttp() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Reply reply{404, "", 0};
      {
        std::lock_guard<std::mutex> lock(mutex_);
        paths_.push_back(request.path);
        agents_.push_back(request.get_header_value("User-Agent"));
        auto it = replies_.find(request.path);
        if (it != replies_.end()) reply = it->second;
      }
      // In steps, so stopping the server does not wait out a slow reply.
      for (int waited = 0; waited < reply.delayMs && !stopping_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      response.status = reply.status;
      // The engine's client keeps connections; a closed one lets the server stop without waiting.
      response.set_header("Connection", "close");
      response.set_content(reply.body, "application/json");
    });
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackHttp() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  LoopbackHttp(const LoopbackHttp&) = delete;
  LoopbackHttp& operator=(const LoopbackHttp&) = delete;

  void Set(const std::string& path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = std::move(reply);
  }
  // "http://127.0.0.1:<port>".
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<std::string> Paths() {
    std::lock_guard<std::mutex> lock(mutex_);
    return paths_;
  }
  std::vector<std::string> Agents() {
    std::lock_guard<std::mutex> lock(mutex_);
    return agents_;
  }

 private:
  httplib::Server server_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<std::string> paths_, agents_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace testing_support

#endif  // THROWDOWN_HAVE_HTTPLIB
