// One GET of a web address or a packaged file. Sent through an HttpClient, which advances it when
// polled on the main thread; a routine waits on isDone(). Results are only written by that poll,
// so they are safe to read from game code without locks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  // "http://" and "https://" go to the network; "file://..." and plain paths read a file.
  static std::shared_ptr<WebRequest> Get(std::string url);

  const std::string& url() const { return url_; }
  // Only before sending. A later value for the same name replaces the earlier one.
  void SetRequestHeader(const std::string& name, const std::string& value);
  // Whole request, seconds; 0 waits without limit.
  void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }
  double timeout() const { return timeoutSeconds_; }
  // The largest file a file request reads (only a regular file is read); a larger one fails.
  static constexpr size_t kDefaultMaxFileBytes = 64u << 20;
  void SetMaxFileBytes(size_t bytes) { maxFileBytes_ = bytes; }

  // Starts the request on the client (the main client when none is given). Sending twice is ignored.
  void Send();
  void Send(HttpClient& client);
  // Ends a running request; it completes at once as a network error "Request aborted".
  void Abort();

  bool isSent() const { return sent_; }
  bool isDone() const { return done_; }
  // Transport failure: no connection, time-out, unreadable file, abort.
  bool isNetworkError() const { return networkError_; }
  // The server answered with a status of 400 or more.
  bool isHttpError() const { return !networkError_ && responseCode_ >= 400; }
  // HTTP status; 0 for files and for requests that got no answer.
  long responseCode() const { return responseCode_; }
  // Empty when the request succeeded.
  const std::string& error() const { return error_; }
  const std::vector<uint8_t>& data() const { return body_; }
  std::string text() const { return std::string(body_.begin(), body_.end()); }
  size_t downloadedBytes() const { return body_.size(); }
  // Last answer's headers (after redirects), name compared without case.
  std::optional<std::string> GetResponseHeader(const std::string& name) const;
  const std::vector<std::pair<std::string, std::string>>& responseHeaders() const { return responseHeaders_; }

  // Reads a file path from "file://" URLs ("file:///a/b" and "file://a/b" both mean the path after
  // the scheme), or the URL itself when it has no scheme; nullopt for network addresses.
  static std::optional<std::string> FilePathOf(const std::string& url);

 private:
  friend class HttpClient;
  explicit WebRequest(std::string url) : url_(std::move(url)) {}
  void Finish(long code, std::string error, bool networkError);

  std::string url_;
  std::vector<std::pair<std::string, std::string>> requestHeaders_;
  double timeoutSeconds_ = 0;
  size_t maxFileBytes_ = kDefaultMaxFileBytes;
  HttpClient* client_ = nullptr;
  bool sent_ = false;
  bool done_ = false;
  bool networkError_ = false;
  long responseCode_ = 0;
  std::string error_;
  std::vector<uint8_t> body_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
};

}  // namespace engine
