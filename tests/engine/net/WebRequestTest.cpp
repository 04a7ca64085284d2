/*
 * Sends requests through an HttpClient, whose Poll calls carry them to completion, and checks the
 * state each one ends in. Three outcomes are kept apart: success, an HTTP error that has a status
 * and a body, and a network error, where no usable answer came. Local files, a refused connection
 * and an unsupported scheme need no server. The other tests talk to a small HTTP server on the
 * loopback address and are built only when THROWDOWN_HAVE_HTTPLIB is defined.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"

#ifdef THROWDOWN_HAVE_HTTPLIB
#include <httplib.h>
#endif

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Polls like the engine loop does, one "frame" per millisecond, until the request is done.
bool PollUntilDone(HttpClient& client, const WebRequest& request, double seconds) {
  // The deadline bounds the wait, so a request that never finishes fails the caller's assertion
  // instead of hanging the run. The steady clock keeps changes of the system time out of it.
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (!request.isDone() && Clock::now() < deadline) {
    client.Poll();
    if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asks the request again rather than reporting a timeout, so one that finished in the very last
  // poll still counts as done.
  return request.isDone();
}

// A local port that nothing listens on: bound, never listened, then closed.
int UnusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in the address is still zero, which makes the system pick a free one. The number is
  // then read back with getsockname, which must happen before the socket is closed.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) ADD_FAILURE() << "bind failed";
  socklen_t length = sizeof(address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

TEST(WebRequestTest, FileUrlsAndPlainPathsMapToPaths) {
  EXPECT_EQ(WebRequest::FilePathOf("file:///data/a.json"), "/data/a.json");
  // The scheme is matched without regard to case.
  EXPECT_EQ(WebRequest::FilePathOf("FILE:///data/a.json"), "/data/a.json");
  EXPECT_EQ(WebRequest::FilePathOf("/data/a.json"), "/data/a.json");
  EXPECT_EQ(WebRequest::FilePathOf("http://127.0.0.1/a"), std::nullopt);
  // Here "file:" appears only inside a jar URL, not at its start, so the address is not taken for
  // a plain file.
  EXPECT_EQ(WebRequest::FilePathOf("jar:file:///x.apk!/assets/a"), std::nullopt);
}

TEST(WebRequestTest, ReadsAFileOnTheNextPoll) {
  // Per process: other builds may run this test at the same time.
  const std::string path = testing::TempDir() + "webrequest_file-" + std::to_string(::getpid()) + ".bin";
  {
    // The inner scope closes the stream, which flushes the bytes to disk before any request reads
    // them.
    std::ofstream out(path, std::ios::binary);
    // The explicit length keeps the zero byte and what follows it: 8 + 1 + 4 = 13 bytes. Built
    // from the literal alone, the string would end after "settings" and the test could not tell
    // whether a read stops at a zero byte.
    out << std::string("settings\0body", 13);
  }
  HttpClient client;
  for (const std::string& url : {"file://" + path, path}) {
    auto request = WebRequest::Get(url);
    request->Send(client);
    // Send only hands the request to the client. Even a local file is read in Poll, so callers see
    // the same order of events for files as for the network.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(client.activeCount(), 1u);
    client.Poll();
    ASSERT_TRUE(request->isDone());
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), std::string("settings\0body", 13));
    EXPECT_EQ(request->downloadedBytes(), 13u);
  }
  std::remove(path.c_str());

  // The file has just been removed, so its path is known to be absent. A failed open ends as a
  // network error and, like a success, leaves nothing active in the client.
  auto missing = WebRequest::Get("file://" + path);
  missing->Send(client);
  client.Poll();
  ASSERT_TRUE(missing->isDone());
  EXPECT_TRUE(missing->isNetworkError());
  EXPECT_NE(missing->error().find("Cannot open file"), std::string::npos);
  EXPECT_EQ(client.activeCount(), 0u);
}

TEST(WebRequestTest, RefusedConnectionFailsAsANetworkError) {
  LogCapture capture;
  HttpClient client;
  auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x");
  request->SetTimeout(5);
  request->Send(client);
  ASSERT_TRUE(PollUntilDone(client, *request, 5));
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_FALSE(request->isHttpError());
  // No HTTP answer arrived, so there is no status to report and the code stays 0. That is what
  // separates this case from an HTTP error.
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_FALSE(request->error().empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "failed"));
}

TEST(WebRequestTest, OtherSchemesAreNotFetched) {
  LogCapture capture;
  HttpClient client;
  auto request = WebRequest::Get("ftp://127.0.0.1/x");
  request->Send(client);
  ASSERT_TRUE(PollUntilDone(client, *request, 2));
  EXPECT_TRUE(request->isNetworkError());
}

#ifdef THROWDOWN_HAVE_HTTPLIB

// Runs a server on its own thread for the lifetime of the object. The handlers are registered
// before the port is bound and the thread starts, and the constructor returns only once the server
// is running, so a test may send a request straight away.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("X-Test", "yes");
      // Echoes the request's User-Agent in a response header, which lets a test see what the
      // client really sent.
      response.set_header("X-Agent", request.get_header_value("User-Agent"));
      response.set_content("hi there", "text/plain");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("nothing", "text/plain");
    });
    // Answers after up to 300 steps of 10 ms, about 3 seconds, which is far longer than the
    // timeout that the test sets.
    server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      // Sleeps in steps so that stopping the server does not wait out the whole delay.
      for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      response.set_content("late", "text/plain");
    });
    // Binding here, before the thread starts, makes the port known to Url. Listening blocks until
    // the server is stopped, hence the separate thread.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop() before the accept loop runs would be missed and leave the thread listening.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Set before the stop so that a /slow handler still in its loop leaves it within about one 10
    // ms step.
    stopping_ = true;
    server_.stop();
    // The thread works on server_, so it has to end before the members are destroyed. Destroying a
    // std::thread that is still joinable would also terminate the program.
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  // Atomic because the destructor writes it on the test's thread while a handler reads it on a
  // server thread.
  std::atomic<bool> stopping_{false};
  int port_ = 0;
  std::thread thread_;
};

TEST(WebRequestTest, GetCompletesWithStatusBodyAndHeaders) {
  LoopbackServer server;
  HttpClient client;
  auto request = WebRequest::Get(server.Url("/hello"));
  request->SetRequestHeader("User-Agent", "first");
  // Header names ignore case, so this replaces the first value instead of adding a second header;
  // the echoed X-Agent below confirms it.
  request->SetRequestHeader("user-agent", "Throwdown/1.0");
  request->SetTimeout(5);
  request->Send(client);
  EXPECT_FALSE(request->isDone());  // nothing happens before the poll
  ASSERT_TRUE(PollUntilDone(client, *request, 5));
  EXPECT_FALSE(request->isNetworkError());
  EXPECT_FALSE(request->isHttpError());
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text(), "hi there");
  EXPECT_EQ(request->GetResponseHeader("x-test"), "yes");
  EXPECT_EQ(request->GetResponseHeader("X-Agent"), "Throwdown/1.0");
  // An absent header gives nullopt, which a caller can tell from a header with an empty value.
  EXPECT_EQ(request->GetResponseHeader("X-None"), std::nullopt);
  EXPECT_EQ(client.activeCount(), 0u);
}

TEST(WebRequestTest, HttpErrorIsNotANetworkError) {
  LoopbackServer server;
  HttpClient client;
  auto request = WebRequest::Get(server.Url("/missing"));
  request->Send(client);
  ASSERT_TRUE(PollUntilDone(client, *request, 5));
  EXPECT_FALSE(request->isNetworkError());
  // A 404 is a complete answer: the body stays readable, and the error text is filled in as well.
  EXPECT_TRUE(request->isHttpError());
  EXPECT_EQ(request->responseCode(), 404);
  EXPECT_EQ(request->text(), "nothing");
  EXPECT_FALSE(request->error().empty());
}

TEST(WebRequestTest, TimesOut) {
  LogCapture capture;
  LoopbackServer server;
  HttpClient client;
  auto request = WebRequest::Get(server.Url("/slow"));
  request->SetTimeout(0.2);
  const auto start = Clock::now();
  request->Send(client);
  ASSERT_TRUE(PollUntilDone(client, *request, 3));
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
  // The lower bound shows that the request did wait for its 0.2 s timeout, with a little slack for
  // timer rounding.
  EXPECT_GE(took, 0.19);
  EXPECT_LT(took, 2.5);  // well before the 3 s answer, with room for a loaded machine
}

TEST(WebRequestTest, AbortEndsARunningRequestAndTheClientCleansUp) {
  // Both requests are created outside the client's block, so they outlive it and can be inspected
  // after it is gone.
  LoopbackServer server;
  auto request = WebRequest::Get(server.Url("/slow"));
  auto left = WebRequest::Get(server.Url("/slow"));
  {
    HttpClient client;
    request->Send(client);
    left->Send(client);
    client.Poll();
    // Abort takes effect at once, with no further poll. The client then counts only the other
    // request as active.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(client.activeCount(), 1u);
  }
  EXPECT_TRUE(left->isDone());  // the client's end aborts what it still runs
  EXPECT_TRUE(left->isNetworkError());
}

#endif

}  // namespace
}  // namespace engine
