// Runs web requests over one libcurl multi handle. Nothing happens between polls: the engine loop
// calls Poll() once per frame on the main thread, which moves transfers along without blocking and
// completes the finished ones (file requests complete on the first poll after sending).
#pragma once

#include <memory>
#include <vector>

namespace engine {

class WebRequest;

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();  // aborts what is still running
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client the engine loop polls.
  static HttpClient& Main();

  void Start(const std::shared_ptr<WebRequest>& request);
  void Poll();
  void Abort(WebRequest& request);
  // Requests sent and not yet done.
  size_t activeCount() const;

 private:
  struct Transfer;
  void Complete(Transfer& transfer, int curlResult);

  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<WebRequest>> pendingFiles_;
};

}  // namespace engine
