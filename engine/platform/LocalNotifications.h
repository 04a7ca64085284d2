// The system's local notifications: registration, scheduling and cancelling. The desktop build
// shows none; its implementation makes no call and only records what the game asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/platform/ServiceOverride.h"

namespace engine {

struct LocalNotification {
  DateTime fireDate;  // local time
  std::string title;
  std::string text;
  std::string soundName;

  bool operator==(const LocalNotification&) const = default;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void RegisterForNotifications() = 0;
  virtual void Schedule(const LocalNotification& notification) = 0;
  // Drops every notification this app scheduled and that has not fired yet.
  virtual void CancelAll() = 0;

  static LocalNotifications& Current();
  [[nodiscard]] static ServiceSlot<LocalNotifications>::Override Install(LocalNotifications& replacement);
};

class DesktopLocalNotifications : public LocalNotifications {
 public:
  void RegisterForNotifications() override { ++registrations_; }
  void Schedule(const LocalNotification& notification) override {
    scheduled_.push_back(notification);
    pending_.push_back(notification);
  }
  void CancelAll() override {
    ++cancellations_;
    pending_.clear();
  }

  int registrations() const { return registrations_; }
  int cancellations() const { return cancellations_; }
  // Every request in order, and those still pending after the last cancel.
  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
  const std::vector<LocalNotification>& pending() const { return pending_; }

 private:
  int registrations_ = 0;
  int cancellations_ = 0;
  std::vector<LocalNotification> scheduled_;
  std::vector<LocalNotification> pending_;
};

}  // namespace engine
