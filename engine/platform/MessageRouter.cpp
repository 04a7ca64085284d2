/*
 * Send() queues messages under the mutex, and Deliver() takes the whole queue and looks up each
 * receiver by name as its turn comes. Receivers are not locked, so registering, resetting a token
 * and delivering belong on the main thread.
 */
#include "engine/platform/MessageRouter.h"

#include "engine/core/Log.h"

namespace engine {

MessageRouter::Registration& MessageRouter::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    // Gives up the name this token held before; otherwise its receiver would stay registered with
    // no token left to remove it.
    reset();
    router_ = other.router_;
    name_ = std::move(other.name_);
    id_ = other.id_;
    // The source must let go, or its destructor would unregister the name just moved here.
    other.router_ = nullptr;
  }
  return *this;
}

void MessageRouter::Registration::reset() {
  if (router_) router_->Unregister(name_, id_);
  router_ = nullptr;
}

MessageRouter& MessageRouter::Main() {
  static MessageRouter router;
  return router;
}

MessageRouter::Registration MessageRouter::Register(const std::string& objectName, Handler handler) {
  const uint64_t id = nextId_++;
  receivers_[objectName] = Receiver{id, std::move(handler)};
  return Registration(this, objectName, id);
}

void MessageRouter::Unregister(const std::string& name, uint64_t id) {
  auto it = receivers_.find(name);
  // The id guards a replaced name: if id 1 is replaced by id 2, resetting the first token finds 2
  // and leaves the newer receiver in place.
  if (it != receivers_.end() && it->second.id == id) receivers_.erase(it);
}

void MessageRouter::Send(std::string objectName, std::string method, std::string text) {
  std::lock_guard lock(mutex_);
  queue_.push_back(Message{std::move(objectName), std::move(method), std::move(text)});
}

size_t MessageRouter::Deliver() {
  std::vector<Message> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (const Message& message : batch) {
    auto it = receivers_.find(message.objectName);
    if (it == receivers_.end()) {
      Log::Warning("Message ", message.method, " to missing object \"", message.objectName, "\" dropped");
      continue;
    }
    // The copy keeps the callable alive while it runs, even if its map entry is erased or
    // replaced.
    Handler handler = it->second.handler;  // a handler may unregister itself
    handler(message.method, message.text);
  }
  return batch.size();
}

}  // namespace engine
