/*
 * Runs texture downloads against a small HTTP server on the loopback address, inside the test
 * process, and is compiled only when httplib is available. The fixture makes one PNG and keeps its
 * bytes, which each test hands to its own server. The server answers on its own threads while the
 * test thread pumps the engine until the callbacks have been called, so the state both sides touch
 * is atomic. Between them the tests cover sharing one download, failing with null and cancelling
 * without a reply.
 */
#include <gtest/gtest.h>

#ifdef THROWDOWN_HAVE_HTTPLIB

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "TextureTestContent.h"
#include "engine/core/Log.h"
#include "foundation/render/TextureProviderWWW.h"

namespace {

using TexturePtr = std::shared_ptr<engine::Texture>;

// Lives for one test: the constructor returns once the server is running, and the destructor ends
// the handlers and joins the thread.
class ImageServer {
 public:
  explicit ImageServer(std::string png) : png_(std::move(png)) {
    server_.Get("/hero.png", [this](const httplib::Request&, httplib::Response& response) {
      // Counted on arrival, before the delay, so a second download would show even if its reply
      // were never used.
      ++served_;
      // Slow enough that a second request arrives while the first is in flight.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      response.set_content(png_, "image/png");
    });
    server_.Get("/missing.png", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("nothing here", "text/plain");
    });
    // The status and content type claim success, so this request can fail only when the body is
    // decoded.
    server_.Get("/garbage.png", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("not an image at all", "image/png");
    });
    server_.Get("/slow.png", [this](const httplib::Request&, httplib::Response& response) {
      // Waits up to 300 x 10 ms = 3 s, far beyond the 0.3 s time-out set in the failure test.
      // Checking the flag each round ends the wait within about 10 ms of shutdown.
      for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      response.set_content(png_, "image/png");
    });
    // The engine's shared client keeps connections open; one answer per connection lets stop() return.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, so parallel test runs do not collide. Binding happens before
    // the thread starts, which makes port_ ready for Url().
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ImageServer() {
    // Set before stopping and joining, or a handler still in its slow loop would hold the join up
    // for the rest of its 3 s.
    stopping_ = true;
    server_.stop();
    // Required: destroying a std::thread that is still joinable terminates the program.
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int served() const { return served_; }

 private:
  std::string png_;
  httplib::Server server_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> served_{0};
  int port_ = 0;
  std::thread thread_;
};

struct Answers {
  std::vector<TexturePtr> got;
  TextureCallback Callback() {
    return TextureCallback([this](TexturePtr t) { got.push_back(std::move(t)); });
  }
};

}  // namespace

class TextureProviderWWWTest : public TextureContentTest {
 protected:
  void SetUp() override {
    TextureContentTest::SetUp();
    // The PNG is written through the fixture and read back as raw bytes. Binary mode matters,
    // since newline translation would damage the image on Windows.
    std::filesystem::path file = WritePng("streaming", "served.png", 6, 4, {0, 128, 0, 255});
    std::ifstream in(file, std::ios::binary);
    png_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string png_;
};

TEST_F(TextureProviderWWWTest, DownloadAnswersEveryRequestMadeWhileInFlight) {
  ImageServer server(png_);
  const std::string url = server.Url("/hero.png");
  Answers first, second;
  TextureCache::LoadTextureAsync(url, TextureDataSource::WWW, engine::TextureFormat::RGBA32, false,
                                 first.Callback());
  // Lets the first request get going before the second is made for the same address.
  engine.Step(1.0f / 60);
  EXPECT_TRUE(TextureCache::HasIncompleteDownloads());
  EXPECT_EQ(TextureCache::LoadTexture(url, TextureDataSource::WWW), nullptr);  // no instant download
  TextureCache::LoadTextureAsync(url, TextureDataSource::WWW, engine::TextureFormat::RGBA32, false,
                                 second.Callback());
  // Pumps until both have answered instead of stepping a fixed number of frames, because the reply
  // takes real time: the handler alone sleeps 50 ms.
  ASSERT_TRUE(Pump(engine, [&] { return !first.got.empty() && !second.got.empty(); }));
  ASSERT_EQ(first.got.size(), 1u);
  ASSERT_EQ(second.got.size(), 1u);
  ASSERT_TRUE(first.got[0]);
  EXPECT_EQ(first.got[0], second.got[0]);
  EXPECT_EQ(first.got[0]->width(), 6);
  EXPECT_EQ(first.got[0]->GetPixel32(0, 0).g, 128);
  EXPECT_FALSE(first.got[0]->isReadable);
  EXPECT_EQ(server.served(), 1);  // one download for both
  EXPECT_FALSE(TextureCache::HasIncompleteDownloads());
  EXPECT_EQ(TextureCache::LoadTexture(url, TextureDataSource::WWW), first.got[0]);
}

TEST_F(TextureProviderWWWTest, FailedDownloadsAnswerWithNull) {
  ImageServer server(png_);
  // Kept well under the 3 s of the slow handler, so that case ends by time-out and not with a late
  // image.
  TextureProviderWWW::timeoutSeconds = 0.3;
  struct Case {
    std::string url;
    // Text that must also appear in a logged error, to tell a refused status from a body that is
    // no image.
    const char* why;
  };
  const Case cases[] = {
      {server.Url("/missing.png"), "404"},
      {server.Url("/garbage.png"), "no image"},
      {server.Url("/slow.png"), ""},           // time-out
      {"http://127.0.0.1:1/refused.png", ""},  // nothing listens there
  };
  for (const Case& c : cases) {
    engine::LogCapture capture;
    Answers answers;
    TextureCache::LoadTextureAsync(c.url, TextureDataSource::WWW, engine::TextureFormat::RGBA32, false,
                                   answers.Callback());
    ASSERT_TRUE(Pump(engine, [&] { return !answers.got.empty(); })) << c.url;
    ASSERT_EQ(answers.got.size(), 1u) << c.url;
    EXPECT_EQ(answers.got[0], nullptr) << c.url;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Can't download texture by url : " + c.url))
        << c.url;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.why)) << c.url;
    auto provider = TextureCache::GetProviderForPath(c.url, TextureDataSource::WWW);
    // Back to NotLoaded, so a failed address can be requested again.
    EXPECT_EQ(provider->state(), TextureState::NotLoaded) << c.url;
  }
}

TEST_F(TextureProviderWWWTest, UnloadCancelsARunningDownload) {
  ImageServer server(png_);
  const std::string url = server.Url("/slow.png");
  Answers answers;
  TextureCache::LoadTextureAsync(url, TextureDataSource::WWW, engine::TextureFormat::RGBA32, false,
                                 answers.Callback());
  // Two frames start the download, and the slow handler keeps it unanswered, so the unload meets a
  // running request.
  engine.StepFrames(2);
  TextureCache::UnloadTexture(url);
  // Checked before any further step: the cancel must take effect within the unload call.
  EXPECT_FALSE(TextureCache::HasIncompleteDownloads());
  engine.StepFrames(5);
  // Unlike a failed download, a cancelled one does not answer with null; its callback is dropped.
  EXPECT_TRUE(answers.got.empty());
}

#endif  // THROWDOWN_HAVE_HTTPLIB
