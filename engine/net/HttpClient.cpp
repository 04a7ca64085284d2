/*
 * Fetches web addresses and reads files for WebRequest objects, making progress only inside Poll.
 * Start queues a file request, or builds a Transfer whose curl handle writes straight into the
 * request's body and headers. Poll reads the queued files, drives curl and passes finished
 * transfers to Complete, which frees the curl side and then calls Finish; Abort leaves by the same
 * steps early. Both lists share ownership, so a request lives until it finishes even if the game
 * lets go of it. The lists have no lock, so a client belongs to one thread.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <mutex>
#include <string>

#include "engine/core/FileIo.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace engine {

// Must not move while it runs: curl holds pointers to this object, to errorBuffer and to vectors
// inside the request. Hence the unique_ptr in transfers_ and the share in the request. There is no
// destructor, so whoever erases a Transfer first frees easy and headers.
struct HttpClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

// Called once per piece of the body. curl fails the transfer if the returned count differs from
// what it delivered.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::vector<uint8_t>*>(user);
  body->insert(body->end(), data, data + size * count);
  return size * count;
}

std::string Trim(std::string text) {
  // Takes unsigned char because std::isspace is undefined for negative values.
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// curl passes one header line per call, with its line end, which Trim removes. Only the first
// colon splits, so "Date: 10:20" gives the value "10:20"; the blank line after the headers has no
// colon and is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) {
    headers->clear();  // a new answer (after a redirect or a 100 Continue)
  } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
    headers->emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return size * count;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient() {
  GlobalInit();
  // If this fails, file requests still work, while Start finishes each web request with an error.
  multi_ = curl_multi_init();
  if (!multi_) Log::Error("HttpClient: could not create the transfer handle; web requests will fail");
}

// Transfers go first, because their handles must leave the multi handle before it is cleaned up.
// Each Abort erases one entry, which ends the loop, and Finish clears the request's pointer to
// this client, so a request may outlive it.
HttpClient::~HttpClient() {
  while (!transfers_.empty()) Abort(*transfers_.back()->request);
  for (auto& request : pendingFiles_) request->Finish(0, "Request aborted", true);
  pendingFiles_.clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Main() {
  static HttpClient client;
  return client;
}

size_t HttpClient::activeCount() const { return transfers_.size() + pendingFiles_.size(); }

void HttpClient::Start(const std::shared_ptr<WebRequest>& request) {
  if (!request || request->sent_) return;
  // Set before anything can fail, so a request gets one try: after a failed start it is done and
  // can't be sent again.
  request->sent_ = true;
  request->client_ = this;
  if (WebRequest::FilePathOf(request->url_)) {
    pendingFiles_.push_back(request);
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->easy = curl_easy_init();
  if (!multi_ || !transfer->easy) {
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    Log::Error("HttpClient: cannot start ", request->url_);
    request->Finish(0, "Cannot start the request", true);
    return;
  }
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  // No signals (we are not the only thread) and never a proxy from the environment.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->body_);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request->responseHeaders_);
  if (request->timeoutSeconds_ > 0) {
    // Rounded up because curl takes 0 as no limit: 0.0004 s becomes 1 ms. The cap keeps the value
    // within a 32-bit long.
    const double ms = std::ceil(request->timeoutSeconds_ * 1000.0);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(ms, 2147483647.0)));
  }
  for (const auto& [name, value] : request->requestHeaders_) {
    const std::string line = name + ": " + value;
    // On failure curl returns null and leaves the old list intact, so the list is replaced only on
    // success; otherwise the headers so far would be lost.
    if (curl_slist* grown = curl_slist_append(transfer->headers, line.c_str())) transfer->headers = grown;
  }
  // curl keeps the pointer and doesn't copy the list, so it is freed only once the transfer is
  // over.
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    curl_slist_free_all(transfer->headers);
    curl_easy_cleanup(easy);
    Log::Error("HttpClient: cannot queue ", request->url_);
    request->Finish(0, "Cannot start the request", true);
    return;
  }
  transfers_.push_back(std::move(transfer));
}

void HttpClient::Poll() {
  // Files: read whole, completing on this poll.
  std::vector<std::shared_ptr<WebRequest>> files;
  files.swap(pendingFiles_);
  for (auto& request : files) {
    // Has a value here, because Start queues only requests for which FilePathOf gave a path.
    const std::string path = *WebRequest::FilePathOf(request->url_);
    // Regular files only, within the request's bound: a pipe or device at the path must not hang
    // or flood the game.
    FileRead read = ReadRegularFile(path, request->maxFileBytes_);
    if (read.status != FileRead::Status::Ok) {
      request->Finish(0,
                      read.status == FileRead::Status::Missing
                          ? "Cannot open file " + path + ": missing"
                          : "Cannot read file " + path + ": " + read.error,
                      true);
      continue;
    }
    request->body_.assign(read.bytes.begin(), read.bytes.end());
    request->Finish(0, "", false);
  }

  if (!multi_ || transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(Multi(multi_), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Complete removes the handle, after which the message may no longer be read; the result is
    // therefore passed by value.
    if (transfer) Complete(*transfer, message->data.result);
  }
}

void HttpClient::Complete(Transfer& transfer, int curlResult) {
  long code = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
  const auto result = static_cast<CURLcode>(curlResult);
  std::string error;
  bool networkError = false;
  if (result != CURLE_OK) {
    networkError = true;
    error = transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer) : curl_easy_strerror(result);
    // A time-out halfway through a 200 answer reports 0, not 200.
    code = 0;
    Log::Warning("WebRequest: GET ", transfer.request->url_, " failed: ", error);
  } else if (code >= 400) {
    // A 404 gives "HTTP/1.1 404" with networkError false, and the body the server sent stays
    // readable.
    error = "HTTP/1.1 " + std::to_string(code);
  }
  // The handle leaves the multi handle before its cleanup. The error text was copied earlier
  // because its buffer goes with the Transfer; after the erase below, transfer dangles.
  curl_multi_remove_handle(Multi(multi_), transfer.easy);
  curl_slist_free_all(transfer.headers);
  curl_easy_cleanup(transfer.easy);
  std::shared_ptr<WebRequest> keep = transfer.request;  // the vector entry goes first
  transfers_.erase(std::find_if(transfers_.begin(), transfers_.end(),
                                [&](const std::unique_ptr<Transfer>& t) { return t.get() == &transfer; }));
  keep->Finish(code, std::move(error), networkError);
}

void HttpClient::Abort(WebRequest& request) {
  for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
    // Found by address; a request in neither list is left unchanged.
    if ((*it)->request.get() != &request) continue;
    Transfer& transfer = **it;
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    curl_slist_free_all(transfer.headers);
    curl_easy_cleanup(transfer.easy);
    // The list may hold the last share, and then request would dangle after the erase.
    std::shared_ptr<WebRequest> keep = transfer.request;
    transfers_.erase(it);
    // Drops a partly received body. Queued files need no such step, since Poll is what reads them.
    keep->body_.clear();
    keep->Finish(0, "Request aborted", true);
    return;
  }
  for (auto it = pendingFiles_.begin(); it != pendingFiles_.end(); ++it) {
    if (it->get() != &request) continue;
    std::shared_ptr<WebRequest> keep = *it;
    pendingFiles_.erase(it);
    keep->Finish(0, "Request aborted", true);
    return;
  }
}

}  // namespace engine
