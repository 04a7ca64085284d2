// Text messages from the platform's outside (Java, SDKs, native libraries) to named scene
// objects: (object name, method name, one string). Sent from any thread, delivered on the main
// thread on the next frame's Deliver().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class MessageRouter {
 public:
  using Handler = std::function<void(const std::string& method, const std::string& text)>;

  // Unregisters when the returned token is reset or destroyed.
  class Registration {
   public:
    Registration() = default;
    Registration(MessageRouter* router, std::string name, uint64_t id)
        : router_(router), name_(std::move(name)), id_(id) {}
    Registration(Registration&& other) noexcept { *this = std::move(other); }
    Registration& operator=(Registration&& other) noexcept;
    ~Registration() { reset(); }
    void reset();

   private:
    MessageRouter* router_ = nullptr;
    std::string name_;
    uint64_t id_ = 0;
  };

  static MessageRouter& Main();

  // The object of that name receives the messages; a later registration of the same name replaces
  // it, as a later object of that name would.
  [[nodiscard]] Registration Register(const std::string& objectName, Handler handler);
  // Any thread.
  void Send(std::string objectName, std::string method, std::string text);
  // Main thread, once per frame: delivers what was sent before the call, in order. A message to a
  // name nobody holds is dropped with a warning.
  size_t Deliver();

 private:
  struct Message {
    std::string objectName, method, text;
  };
  struct Receiver {
    uint64_t id;
    Handler handler;
  };
  void Unregister(const std::string& name, uint64_t id);

  std::mutex mutex_;
  std::vector<Message> queue_;
  std::map<std::string, Receiver> receivers_;  // main thread only
  uint64_t nextId_ = 1;
};

}  // namespace engine
