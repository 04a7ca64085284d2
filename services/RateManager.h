// The publisher's rate-us service: the manager with its settings records, the native back end over
// the closed `vyservices` library (its flow callbacks handed to the main thread through a
// class-wide queue) and the do-nothing back end, the game's subclass, and the older rate bridge.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/CallbackEvents.h"

class RateTexts {
 public:
  RateTexts() = default;
  RateTexts(std::string title, std::string message, std::string laterButton, std::string okButton)
      : title(std::move(title)),
        message(std::move(message)),
        laterButton(std::move(laterButton)),
        okButton(std::move(okButton)) {}
  const std::string& Title() const { return title; }
  const std::string& Message() const { return message; }
  const std::string& LaterButton() const { return laterButton; }
  const std::string& OkButton() const { return okButton; }

 private:
  std::string title, message, laterButton, okButton;
};

struct RateSettings {
  bool WillUseNativePopup = true;
  RateTexts Texts;
  float MinimumActiveTimePerSession = 0;  // seconds
  int QuestionLimitPerVersion = 0;
  int MinimumSessionStarts = 0;
  float MinimumDaysInterval = 0;  // days
  int MinimumPositiveExperiences = 0;
  bool ShouldUseIOSNativePopup = false;
};

using RateAction = std::function<void()>;

class RateManagerDeleagate {
 public:
  virtual ~RateManagerDeleagate() = default;
  virtual RateSettings GetSettings() = 0;
  virtual void PopupWillAppearBehaviour() = 0;
  virtual void PopupDidAppearBehaviour() = 0;
  virtual void PopupWillDisappearBehaviour() = 0;
  virtual void PopupDidDisappearBehaviour() = 0;
  virtual void ShowRatePopupBehaviour(RateAction rateBehaviour, RateAction cancelBehaviour) = 0;
};

class RateImplementation {
 public:
  virtual ~RateImplementation() = default;
  virtual void StartWithDelegate(RateManagerDeleagate& manager) = 0;    // 0
  virtual bool CanShowRatePopup() = 0;                                  // 1
  virtual bool ShowRatePopup() = 0;                                     // 2
  virtual bool ShowRatePopupWithId(const std::string& identifier) = 0;  // 3
  virtual void Disable() = 0;                                           // 4
  virtual void Enable() = 0;                                            // 5
  virtual void ExperienceCompleted() = 0;                               // 6
  virtual bool RequestIgnoreAppOnBackgroundOnce() = 0;                  // 7
};

class RateManager;

// The native back end. The library calls the flow functions on its own threads; they only queue.
class CApiRateImplementation : public engine::Behaviour, public RateImplementation {
 public:
  static CallbackEvents& callbackEvents();
  // Forgets the manager (it is going).
  static void ForgetManager(const RateManager* manager);

  void Update() override { callbackEvents().TryInvokeEvents(); }

  void StartWithDelegate(RateManagerDeleagate& manager) override;
  bool CanShowRatePopup() override;
  bool ShowRatePopup() override;
  bool ShowRatePopupWithId(const std::string& identifier) override;
  void Disable() override;
  void Enable() override;
  void ExperienceCompleted() override;
  bool RequestIgnoreAppOnBackgroundOnce() override;

  // The library's flow callbacks (any thread); dropped while no manager is known.
  static void WillAppearNative();
  static void DidAppearNative();
  static void WillDisappearNative();
  static void DidDisappearNative();
  static void CustomPromptNative(void (*rate)(), void (*cancel)());
};

class NullRateImplementation : public engine::Behaviour, public RateImplementation {
 public:
  void StartWithDelegate(RateManagerDeleagate&) override {}
  bool CanShowRatePopup() override { return false; }
  bool ShowRatePopup() override { return false; }
  bool ShowRatePopupWithId(const std::string&) override { return false; }
  void Disable() override {}
  void Enable() override {}
  void ExperienceCompleted() override {}
  bool RequestIgnoreAppOnBackgroundOnce() override { return false; }
};

class RateManager : public engine::Behaviour, public RateManagerDeleagate {
 public:
  static constexpr std::string_view keyNumShownInVersion = "rate_num_shown_version_";
  static constexpr bool LOGS_ARE_ENABLED = false;

  static RateManager* InstanceIfExist() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  void Initialize();
  // Asks the library to show its prompt when the game's conditions hold, the library says it
  // can, and this version's limit is not reached. Returns whether it was asked.
  bool ShowPopupOnConditions();
  bool ShowPopupOnConditions(const std::string& identifier);
  void Disable();
  void Enable();
  void ExperienceCompleted();
  bool RequestIgnoreAppOnBackgroundOnce();
  bool IsShowingPopup() const { return isShowingPopup; }
  int NumPopupsShownInCurrentVersion() const { return numPopupsShownInCurrentVersion; }
  RateImplementation* implementation() const;

  void PopupWillAppearBehaviour() override;
  void PopupDidAppearBehaviour() override;
  void PopupWillDisappearBehaviour() override {}
  void PopupDidDisappearBehaviour() override;
  void ShowRatePopupBehaviour(RateAction rateBehaviour, RateAction cancelBehaviour) override;

  virtual void CustomRatePopupBehaviour(RateAction rateBehaviour, RateAction cancelBehaviour) = 0;
  virtual bool RateIsEnabled() = 0;
  virtual bool ConditionsAreMet() = 0;
  virtual std::string GetVersionString() = 0;
  virtual void OnPopupShown() = 0;
  virtual void OnPopupDismissed() = 0;

 protected:
  int numPopupsShownInCurrentVersion = 0;
  bool isShowingPopup = false;

 private:
  bool ShowWhenAllowed(const std::function<bool(RateImplementation&)>& show);
  std::string ShownKey() { return std::string(keyNumShownInVersion) + GetVersionString(); }

  static inline RateManager* instance_ = nullptr;
  engine::Ref<engine::Behaviour> implementationComponent_;
  RateImplementation* implementation_ = nullptr;
};

class GameRate : public RateManager {
 public:
  bool willUseNativePopup = true;
  std::string rateTitle, rateMsg, rateBtnLater, rateBtnOk;  // localisation keys
  float minimumActiveTimePerSession = 0;
  int questionLimitPerVersion = 0;
  int minimumSessionStarts = 0;
  float minimumDaysInterval = 0;
  int minimumPositiveExperiences = 0;
  bool shouldUseIOSNativePopup = false;

  static GameRate* Instance() { return dynamic_cast<GameRate*>(InstanceIfExist()); }

  void Awake() override;

  RateSettings GetSettings() override;
  void CustomRatePopupBehaviour(RateAction, RateAction) override {}
  bool RateIsEnabled() override { return true; }
  bool ConditionsAreMet() override { return true; }
  // The application's version, so the per-version limit starts again with each version.
  std::string GetVersionString() override;
  void OnPopupShown() override {}
  void OnPopupDismissed() override {}

 private:
  void SetupTestSettings();
};

// The older rate bridge: never started here, so the library never asks it for a prompt.
class VYRateCNativeImplementation {
 public:
  // Raised on the main thread when the library asks for the game's own prompt; the handler shows
  // the rate popup and runs the action when the player rates.
  static inline engine::Event<RateAction> OnShowRatePopup;

  static void InitRatePopup() {}
  // The library's custom-prompt callback (any thread): hands the request to the services root.
  static void ShowRatePopupBehaviourCallback(void (*rateCallback)(), void (*cancelCallback)());
};
