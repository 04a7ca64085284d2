/*
 * Holds the settings and the result of one request and leaves the work to an HttpClient. Send
 * passes the client a shared pointer to this object, and the client calls Finish when the request
 * succeeds, fails or is aborted.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

namespace engine {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads b for the whole length of a.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  // std::make_shared can't reach the private constructor.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url)));
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
  if (sent_) {
    Log::Warning("WebRequest: header \"", name, "\" set after sending ", url_, "; ignored");
    return;
  }
  for (auto& header : requestHeaders_) {
    if (EqualsNoCase(header.first, name)) {
      header.second = value;
      return;
    }
  }
  requestHeaders_.emplace_back(name, value);
}

void WebRequest::Send() { Send(HttpClient::Main()); }

void WebRequest::Send(HttpClient& client) {
  if (sent_) return;
  client.Start(shared_from_this());
}

void WebRequest::Abort() {
  if (!sent_ || done_) return;
  if (client_) client_->Abort(*this);
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
  // Searches from the back, so the last of several headers with one name wins.
  for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it) {
    if (EqualsNoCase(it->first, name)) return it->second;
  }
  return std::nullopt;
}

std::optional<std::string> WebRequest::FilePathOf(const std::string& url) {
  if (StartsWithNoCase(url, "file://")) return url.substr(7);
  const size_t colon = url.find("://");
  if (colon != std::string::npos) return std::nullopt;
  return url;
}

void WebRequest::Finish(long code, std::string error, bool networkError) {
  done_ = true;
  // Stops a later Abort from reaching a client that may be gone.
  client_ = nullptr;
  responseCode_ = code;
  error_ = std::move(error);
  networkError_ = networkError;
}

}  // namespace engine
