#include "services/AndroidTool.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "foundation/core/CustomPlayerPrefs.h"
#include "foundation/data/Json.h"
#include "services/AdSettings.h"
#include "services/CheckTouch.h"
#include "services/DesktopVideoHost.h"

namespace {

constexpr std::array<std::string_view, 6> kKindNames = {"None",   "Video",       "Revieve",
                                                        "TryNew", "ResultChest", "Time"};
constexpr std::array<std::pair<std::string_view, AndroidTool::Platform>, 6> kPlatforms = {{
    {"NONE", AndroidTool::Platform::NONE},
    {"OPPO", AndroidTool::Platform::OPPO},
    {"VIVO", AndroidTool::Platform::VIVO},
    {"HUAWEI", AndroidTool::Platform::HUAWEI},
    {"HONOR", AndroidTool::Platform::HONOR},
    {"XIAOMI", AndroidTool::Platform::XIAOMI},
}};

std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

void LogTool(std::string_view text) { engine::Log::Info("### AndroidTool ", text); }

// Outside of its strings the text holds only JSON's own words. The parser quotes any other word in
// its log, and a web reply must never reach the log.
bool OnlyJsonWords(std::string_view text) {
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80) {
      size_t end = i;
      while (end < text.size() &&
             ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z') ||
              static_cast<unsigned char>(text[end]) >= 0x80))
        ++end;
      const std::string_view word = text.substr(i, end - i);
      const bool exponent = word == "e" || word == "E";
      if (word != "true" && word != "false" && word != "null" && !exponent) return false;
      i = end - 1;
    }
  }
  return true;
}

// Reads a web reply without letting any of it reach the log.
bool ReadReply(const std::string& text, JsonValue& out) {
  if (!OnlyJsonWords(text)) return false;
  engine::LogCapture quiet(true);
  return Json::Deserialize(text, out);
}

}  // namespace

std::optional<std::string_view> AndroidToolEnumName(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kKindNames.size())) return std::nullopt;
  return kKindNames[static_cast<size_t>(kind)];
}

AndroidTool* AndroidTool::single() {
  if (!instance_ || instance_.get()->IsDestroying()) {
    auto* go = engine::GameObject::Create(std::string(objName));
    engine::GameObject::DontDestroyOnLoad(go);
    instance_ = go->AddComponent<AndroidTool>();
  }
  return instance_.get();
}

AndroidTool* AndroidTool::SingleIfExist() {
  return instance_ && !instance_.get()->IsDestroying() ? instance_.get() : nullptr;
}

void AndroidTool::Awake() {
  if (!SingleIfExist()) instance_ = this;  // before anything below calls the host through single()
  receiver_ = engine::MessageRouter::Main().Register(
      std::string(objName),
      [this](const std::string& method, const std::string& text) { OnMessage(method, text); });
  StartIpLookup();
  if (!AdSettings::Instance()->holidayAddress.empty()) StartRoutine(HolidayLookup());
}

void AndroidTool::OnDestroy() {
  receiver_.reset();
  if (instance_.get() == this) instance_ = nullptr;
}

void AndroidTool::OnMessage(const std::string& method, const std::string& text) {
  if (method == "AdSuccessCallBack") {
    AdSuccessCallBack(text);
  } else if (method == "AdZiTanChestCallBack") {
    AdZiTanChestCallBack(text);
  } else if (method == "AdZiTanYuanShengCallBack") {
    AdZiTanYuanShengCallBack(text);
  } else if (method == "AdChestCallBack") {
    AdChestCallBack(text);
  } else if (method == "SetPlatform") {
    SetPlatform(text);
  } else if (method == "SetVersion") {
    SetVersion(text);
  } else {
    engine::Log::Warning("### AndroidTool: unknown message ignored");
  }
}

void AndroidTool::CallHost(std::string_view method, std::vector<engine::JavaArgument> arguments) {
  (void)single();
  engine::AndroidInterop::Current().CallActivity(method, std::move(arguments));
}

void AndroidTool::CallGameStart() {
  LogTool("游戏开始");
  CallHost("OnGameStart");
}
void AndroidTool::CallGameOver() {
  LogTool("游戏结束");
  CallHost("OnGameOver");
}
void AndroidTool::CallBackMain() {
  LogTool("返回主页");
  CallHost("OnBackMain");
}
void AndroidTool::CallPause() {
  LogTool("暂停");
  CallHost("OnPause");
}

// Rewarded videos. Every request is a pending entry of its own; the Android side shows one video at
// a time and answers each with its kind, so an answer pays the oldest pending request of that kind
// and is then forgotten: a repeated, stale or unknown answer finds nothing and grants nothing.
AdRequest AndroidTool::CallAdEvent(AndroidToolEnum kind, AdCallBack callback) {
  const int id = ++nextId_;
  pending_.push_back(Pending{id, kind, std::move(callback)});
  const int number = static_cast<int>(kind);
  LogTool("视频广告" + std::string(AndroidToolEnumName(number).value_or("?")));
  CallHost(gameVideo1, {std::to_string(number)});
  // The desktop has no Android side: its stand-in plays a placeholder or has no video at all.
  if (!DesktopVideoHost::Play(kind)) Resolve(id, false);
  return AdRequest(id);
}

size_t AndroidTool::PendingCount() { return pending_.size(); }

void AndroidTool::Resolve(int id, bool watched) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
  if (it == pending_.end()) return;
  AdCallBack callback = std::move(it->callback);
  pending_.erase(it);  // before the call: a callback that asks again starts a new request
  if (callback) callback(watched);
}

void AndroidTool::Forget(int id) {
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void AndroidTool::AdSuccessCallBack(const std::string& text) {
  std::optional<int> kind = WholeNumber(text);
  if (!kind) {
    for (size_t i = 0; i < kKindNames.size(); ++i)
      if (kKindNames[i] == text) kind = static_cast<int>(i);
  }
  if (!kind) {
    engine::Log::Error("### AndroidTool 传入参数有误");
    return;
  }
  if (!AndroidToolEnumName(*kind)) {
    engine::Log::Error("### AndroidTool no reward kind ", *kind);
    return;
  }
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [k = *kind](const Pending& p) { return static_cast<int>(p.kind) == k; });
  if (it == pending_.end()) {
    engine::Log::Error("### AndroidTool 此委托没有数据", *AndroidToolEnumName(*kind));
    return;
  }
  Resolve(it->id, true);
}

AdRequest& AdRequest::operator=(AdRequest&& other) noexcept {
  if (this != &other) {
    Cancel();
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

bool AdRequest::IsPending() const {
  return id_ != 0 && std::any_of(AndroidTool::pending_.begin(), AndroidTool::pending_.end(),
                                 [this](const AndroidTool::Pending& p) { return p.id == id_; });
}

void AdRequest::Cancel() {
  if (id_ != 0) AndroidTool::Forget(id_);
  id_ = 0;
}

// Native ads, banners and the service pages.
void AndroidTool::ChaPing() {
  LogTool("插屏广告");
  CallHost(gameVideo2);
  AndroidTool* tool = single();
  if (!tool->ShieldAddress) ShowBanner();
}
void AndroidTool::ShowBanner() { CallHost("ShowBanner"); }
void AndroidTool::KeFu() {
  LogTool("联系客服");
  CallHost(gameVideo4);
}
void AndroidTool::MoreGame() {
  LogTool("更多精彩");
  CallHost(gameVideo5);
}
void AndroidTool::QuitGame() {
  LogTool("退出游戏");
  CallHost(Quit);
}
void AndroidTool::YinSiButton() {
  LogTool("隐私政策");
  CallHost(YinSi);
}

void AndroidTool::AddBtn(engine::GameObject* privacy, engine::GameObject* more, engine::GameObject* quit,
                         engine::GameObject* kefu) {
  hideBtn = privacy;
  moreBtn = more;
  quitBtn = quit;
  kefuBtn = kefu;
  CallHost("JudgeChannel");
}

void AndroidTool::SetButtons(bool privacy, bool more, bool quit, bool kefu) {
  auto set = [](const engine::Ref<engine::GameObject>& button, bool shown) {
    if (engine::IsAlive(button)) button.get()->SetActive(shown);
  };
  set(hideBtn, privacy);
  set(moreBtn, more);
  set(quitBtn, quit);
  set(kefuBtn, kefu);
}

void AndroidTool::SetPlatform(const std::string& text) {
  LogTool("当前平台是: " + text.substr(0, 32));
  std::optional<Platform> platform;
  if (std::optional<int> number = WholeNumber(text)) {
    platform = static_cast<Platform>(*number);
  } else {
    for (const auto& [name, value] : kPlatforms)
      if (name == text) platform = value;
  }
  if (platform) {
    currentPlatform = *platform;
    switch (*platform) {
      case Platform::OPPO:
        SetButtons(true, true, false, true);
        break;
      case Platform::VIVO:
        SetButtons(true, false, false, true);
        break;
      case Platform::HUAWEI:
        SetButtons(true, false, true, false);
        break;
      case Platform::HONOR:
      case Platform::XIAOMI:
        SetButtons(true, false, false, false);
        break;
      default:
        SetButtons(false, false, false, false);
        break;
    }
  }
  StartIpLookup();
}

// The Android side's text is kept only when it looks like a version: short, printable ASCII.
void AndroidTool::SetVersion(const std::string& text) {
  const bool plain = !text.empty() && text.size() <= kMaxVersionLength &&
                     std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
  if (!plain) {
    engine::Log::Error("### AndroidTool: a version text that is no version was refused");
    return;
  }
  CustomPlayerPrefs::SetString(kVersionKey, text, true);
}

std::string AndroidTool::GetVersion() { return CustomPlayerPrefs::GetString(kVersionKey, ""); }

void AndroidTool::AdZiTanChestCallBack(const std::string& text) { useZiTanChest = text == "1"; }
void AndroidTool::AdZiTanYuanShengCallBack(const std::string& text) { useZiTanYuanSheng = text == "1"; }
void AndroidTool::AdChestCallBack(const std::string& text) {
  if (text == "1" || text == "0") CheckTouch::Show(text == "1", nullptr);
}

void AndroidTool::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  const AdSettings& settings = *AdSettings::Instance();
  if (useZiTanChest) {
    baoXiangTime += dt;
    if (baoXiangTime >= settings.chestOverlayPeriodSeconds) {
      baoXiangTime = 0;
      CheckTouch::Show(true, nullptr);
    }
  }
  if (useZiTanYuanSheng) {
    yuanShengTime += dt;
    if (yuanShengTime >= settings.nativeAdPeriodSeconds) {
      yuanShengTime = 0;
      LogTool("执行 zt");
      ChaPing();
    }
  }
}

// The IP look-up: only when switched on; its reply decides the shield and is never logged. The
// notices go to the Android side when the look-up ends, whatever became of it, and also when the
// look-up is off.
void AndroidTool::StartIpLookup() {
  if (AdSettings::Instance()->ipLookupEnabled && !AdSettings::Instance()->ipLookupAddress.empty()) {
    StartRoutine(IpLookup());
  } else {
    SendLookupNotices();
  }
}

engine::Routine AndroidTool::IpLookup() {
  const AdSettings& settings = *AdSettings::Instance();
  auto request = engine::WebRequest::Get(settings.ipLookupAddress + "/getIp");
  request->SetTimeout(settings.ipLookupTimeoutSeconds);
  request->Send();
  while (!request->isDone()) co_await engine::NextFrame{};
  if (request->isNetworkError() || request->isHttpError() ||
      request->downloadedBytes() > static_cast<size_t>(settings.lookupMaxReplyBytes)) {
    LogTool("下载失败");
    ShieldAddress = true;
  } else {
    LogTool("下载成功！！");
    const std::string text = request->text();
    ApplyIpReply(text);
  }
  SendLookupNotices();
  ++ipLookupsDone;
}

void AndroidTool::ApplyIpReply(const std::string& text) {
  JsonValue reply;
  if (!ReadReply(text, reply)) reply = JsonValue{};
  const JsonValue* data = reply.Find("data");
  const JsonValue* city = data ? data->Find("city") : nullptr;
  const std::string* name = city ? city->Get<std::string>() : nullptr;
  if (!name) {
    engine::Log::Error("### AndroidTool: the location reply was not understood; the shield stays as it was");
    return;
  }
  // Every listed city is tested; the first match shields.
  for (const std::string& listed : PinBiAddress) {
    if (*name == listed) {
      ShieldAddress = true;
      return;
    }
    ShieldAddress = false;
  }
}

void AndroidTool::SendLookupNotices() {
  LogTool("自弹");
  CallHost("OnZiTanChest");
  LogTool("自弹");
  CallHost("OnZiTanYuanSheng");
  LogTool(std::string("当前是否白包 ") + (ShieldAddress ? "true" : "false"));
}

engine::Routine AndroidTool::HolidayLookup() {
  const AdSettings& settings = *AdSettings::Instance();
  const std::string url =
      settings.holidayAddress + "/api/holiday/year/" + std::to_string(engine::DateTime::Now().Year());
  auto request = engine::WebRequest::Get(url);
  request->SetRequestHeader("User-Agent", "Mozilla/5.0 (Windows NT 10.0; Win64; x64)");
  request->SetTimeout(settings.holidayTimeoutSeconds);
  request->Send();
  while (!request->isDone()) co_await engine::NextFrame{};
  holiday.clear();
  buban.clear();
  ++holidayLookupsDone;
  if (request->isNetworkError() || request->isHttpError() ||
      request->downloadedBytes() > static_cast<size_t>(settings.lookupMaxReplyBytes)) {
    engine::Log::Warning("### AndroidTool 请求失败: the holiday calendar could not be read");
    co_return;
  }
  JsonValue reply;
  const bool parsed = ReadReply(request->text(), reply);
  const JsonValue* days = parsed ? reply.Find("holiday") : nullptr;
  const auto* entries = days ? days->Get<JsonValue::Dictionary>() : nullptr;
  if (!entries) {
    engine::Log::Warning("### AndroidTool: the holiday calendar was not understood");
    co_return;
  }
  for (const auto& [key, entry] : *entries) {
    const JsonValue* off = entry.Find("holiday");
    const JsonValue* date = entry.Find("date");
    const bool* isHoliday = off ? off->Get<bool>() : nullptr;
    const std::string* dateText = date ? date->Get<std::string>() : nullptr;
    if (!isHoliday || !dateText) continue;
    int y = 0, m = 0, d = 0;
    if (dateText->size() != 10 || std::sscanf(dateText->c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) continue;
    std::optional<engine::DateTime> day = engine::DateTime::FromParts(y, m, d);
    if (!day) continue;
    (*isHoliday ? holiday : buban).push_back(*day);
  }
}

bool AndroidTool::CheckWorkDay(const engine::DateTime& day) const {
  const engine::DateTime date = day.Date();
  auto listed = [&date](const std::vector<engine::DateTime>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&date](const engine::DateTime& d) { return d.Ticks() == date.Ticks(); });
  };
  if (!holiday.empty()) {
    if (listed(holiday)) return false;
    if (listed(buban)) return true;
  }
  const engine::DayOfWeek dow = date.DayOfWeek();
  return dow != engine::DayOfWeek::Saturday && dow != engine::DayOfWeek::Sunday;
}
