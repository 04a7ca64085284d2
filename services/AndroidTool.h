// The game's bridge to the regional publisher's Android side: rewarded videos, screen-change
// notices, the channel's service buttons, the ad shield and the Android side's timers. It lives on
// the object "AndroidObj", made on first use and kept across scene loads; the Android side answers
// with messages to that object.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "engine/platform/AndroidInterop.h"
#include "engine/platform/MessageRouter.h"

namespace engine {
class GameObject;
class WebRequest;
}  // namespace engine

// Reward kinds of a rewarded video; the number is what travels to and from the Android side.
enum class AndroidToolEnum : int {
  None = 0,
  Video = 1,        // more ammunition
  Revieve = 2,      // the second life
  TryNew = 3,       // try a character
  ResultChest = 4,  // the result screen's chest key
  Time = 5,         // more time
};

// A rewarded video asked for and not answered yet. Its callback runs at most once; dropping the
// request (its owner destroyed) or Cancel() forgets the callback, so a late answer grants nothing.
class AdRequest {
 public:
  AdRequest() = default;
  explicit AdRequest(int id) : id_(id) {}
  AdRequest(AdRequest&& other) noexcept : id_(other.id_) { other.id_ = 0; }
  AdRequest& operator=(AdRequest&& other) noexcept;
  AdRequest(const AdRequest&) = delete;
  AdRequest& operator=(const AdRequest&) = delete;
  ~AdRequest() { Cancel(); }

  bool IsPending() const;
  void Cancel();
  int Id() const { return id_; }

 private:
  int id_ = 0;
};

class AndroidTool : public engine::Behaviour {
 public:
  static constexpr std::string_view objName = "AndroidObj";
  // Host activity methods.
  static constexpr std::string_view gameVideo1 = "GameVideo1";
  static constexpr std::string_view gameVideo2 = "ChaPing";
  static constexpr std::string_view gameVideo3 = "BtnChaPing";
  static constexpr std::string_view gameVideo4 = "KeFu";
  static constexpr std::string_view gameVideo5 = "MoreGame";
  static constexpr std::string_view gameVideo6 = "GameToAndroidExit";
  static constexpr std::string_view gameVideo7 = "TimerAD";
  static constexpr std::string_view gameVideo8 = "DeleteAllAD";
  static constexpr std::string_view Version = "Version";
  static constexpr std::string_view YinSi = "Hide";
  static constexpr std::string_view Quit = "QuitGame";
  static constexpr std::string_view kVersionKey = "VersionNum";
  // The longest version text kept.
  static constexpr size_t kMaxVersionLength = 64;

  // The distribution channel.
  enum class Platform : int { NONE = 0, OPPO = 1, VIVO = 2, HUAWEI = 3, HONOR = 4, XIAOMI = 5 };

  // The bridge, created on first use.
  static AndroidTool* single();
  // The bridge when it exists.
  static AndroidTool* SingleIfExist();

  static void CallGameStart();  // "OnGameStart"
  static void CallGameOver();   // "OnGameOver"
  static void CallBackMain();   // "OnBackMain"
  static void CallPause();      // "OnPause"

  // Asks for a rewarded video of `kind`. The callback gets true when the video was watched (grant
  // then) and false when none could be shown; it may run before this returns. Keep the request
  // while waiting: dropping it forgets the callback.
  using AdCallBack = std::function<void(bool watched)>;
  [[nodiscard]] static AdRequest CallAdEvent(AndroidToolEnum kind, AdCallBack callback);
  // Requests not yet answered.
  static size_t PendingCount();

  // Native ad and banner requests to the host.
  static void ChaPing();
  static void ShowBanner();
  // The service buttons of the channel: privacy, more games, quit, customer service.
  void AddBtn(engine::GameObject* privacy, engine::GameObject* more, engine::GameObject* quit,
              engine::GameObject* kefu);
  static void KeFu();
  static void MoreGame();
  static void QuitGame();
  static void YinSiButton();

  // Messages from the Android side (delivered to "AndroidObj"; public for the router).
  void AdSuccessCallBack(const std::string& text);
  void AdZiTanChestCallBack(const std::string& text);
  void AdZiTanYuanShengCallBack(const std::string& text);
  void AdChestCallBack(const std::string& text);
  void SetPlatform(const std::string& text);
  void SetVersion(const std::string& text);
  static std::string GetVersion();

  // The ad shield (native ads and banners; never the chest-tap overlay).
  bool ShieldAddress = false;
  static inline const std::vector<std::string> PinBiAddress = {"北京市", "上海市", "广州市", "深圳市",
                                                               "东莞市"};
  bool useZiTanChest = false;
  bool useZiTanYuanSheng = false;
  float baoXiangTime = 0;
  float yuanShengTime = 0;
  Platform currentPlatform = Platform::NONE;
  // Public holidays and make-up working days from the calendar.
  std::vector<engine::DateTime> holiday;
  std::vector<engine::DateTime> buban;
  // Whether `day` is a work day by the calendar (weekends when it holds no holidays).
  bool CheckWorkDay(const engine::DateTime& day) const;
  // The look-ups finished so far (tests wait on them).
  int ipLookupsDone = 0;
  int holidayLookupsDone = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Pending {
    int id;
    AndroidToolEnum kind;
    AdCallBack callback;
  };
  friend class AdRequest;

  static void CallHost(std::string_view method, std::vector<engine::JavaArgument> arguments = {});
  static void Resolve(int id, bool watched);
  static void Forget(int id);
  void OnMessage(const std::string& method, const std::string& text);
  void StartIpLookup();
  engine::Routine IpLookup();
  engine::Routine HolidayLookup();
  void ApplyIpReply(const std::string& text);
  void SendLookupNotices();
  void SetButtons(bool privacy, bool more, bool quit, bool kefu);

  static inline engine::Ref<AndroidTool> instance_;
  static inline std::deque<Pending> pending_;
  static inline int nextId_ = 0;
  engine::MessageRouter::Registration receiver_;
  engine::Ref<engine::GameObject> hideBtn, moreBtn, quitBtn, kefuBtn;
};

// The name of a reward kind ("Revieve"), or nothing for a number outside the kinds.
std::optional<std::string_view> AndroidToolEnumName(int kind);
