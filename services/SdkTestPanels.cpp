/*
 * Draws debug panels in the immediate GUI pass and tries to decode raw bytes as an image. An
 * enabled panel subscribes to the pass; each time, the shared base sets the font, empties the
 * recorded labels and calls the panel's own OnGUI. Drawing and input are one step: the call that
 * draws a button also tells whether it was clicked, and the panel acts on that at once. Disabling
 * a panel drops the subscription, which captures the panel itself.
 */
#include "services/SdkTestPanels.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ImmediateGui.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "services/AdNetworks.h"
#include "services/NewsfeedManager.h"
#include "services/RateManager.h"
#include "services/SuperSonicManager.h"
#include "services/VYServices.h"
#include "services/ZuSupersonicManager.h"

// Fractions become pixels: on a 1080 x 1920 screen, y = 0.29 gives x 108, top 556.8, width 864 and
// height 115.2. Rows 0.08 apart thus keep a gap of 0.02 of the height.
engine::Rect PanelRow(float y) {
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  return {w * 0.1f, h * y, w * 0.8f, h * 0.06f};
}

void SdkTestPanel::OnEnable() {
  if (engine::ImmediateGui* gui = engine::ImmediateGui::Current())
    guiPass_ = gui->OnGUI.Add([this](engine::ImmediateGui& pass) {
      const int saved = pass.fontSize;
      RowFont(pass);
      // Cleared before the rows are drawn, so labels_ holds one pass and does not grow from frame
      // to frame.
      labels_.clear();
      OnGUI(pass);
      pass.fontSize = saved;
    });
}

void SdkTestPanel::OnDisable() { guiPass_.Reset(); }

bool SdkTestPanel::Row(engine::ImmediateGui& gui, float y, const std::string& text) {
  labels_.push_back(text);
  return gui.Button(PanelRow(y), text);
}

void SdkTestPanel::RowFont(engine::ImmediateGui& gui) {
  // A height of 1920 gives 67 (67.2 cut); below 29 pixels the product cuts to 0, so 1 is the
  // floor.
  gui.fontSize = std::max(1, static_cast<int>(static_cast<float>(engine::Screen::height()) * 0.035f));
}

namespace {
const char* TrueFalse(bool value) { return value ? "TRUE" : "FALSE"; }
}  // namespace

void TestAdmob::OnGUI(engine::ImmediateGui& gui) {
  Row(gui, 0.29f, "KEY = " + MaskedKey(ZuAdmobSettings::AppKey()));
  Row(gui, 0.37f, "UNIT = " + MaskedKey(ZuAdmobSettings::UnitID()));
  if (Row(gui, 0.45f, "Initialize ")) ZuAdmobManager::Initialize();
  Row(gui, 0.53f, std::string("Banner Load == ") + TrueFalse(ZuAdmobManager::IsBannerAvailable()));
  if (Row(gui, 0.61f, bannerButtonShow ? "Hide Banner" : "Show Banner")) {
    if (bannerButtonShow) {
      ZuAdmobManager::HideBanner();
    } else {
      ZuAdmobManager::ShowBanner();
    }
    // The flag follows the clicks and picks the next pass's caption; it is not read back from the
    // ad network.
    bannerButtonShow = !bannerButtonShow;
  }
}

void TestSupersonic::OnGUI(engine::ImmediateGui& gui) {
  Row(gui, 0.05f, "KEY = " + MaskedKey(ZuSupersonicSettings::AppKey()));
  if (Row(gui, 0.13f, "Initialize ")) ZuSupersonicManager::Initialize();
  // Drawing this row can also start set-up: IsInterstitialAvailable initializes the hub while the
  // facade is not marked as ready.
  Row(gui, 0.21f,
      std::string("Interstitial Avalaible == ") + TrueFalse(SuperSonicManager::IsInterstitialAvailable()));
  if (Row(gui, 0.29f, "Show Interstitial")) SuperSonicManager::ShowInterstitial();
  Row(gui, 0.37f, std::string("Video Avalaible == ") + TrueFalse(SuperSonicManager::IsVideoAvailable()));
  // Counts answers of both kinds, a watched video and a refusal alike.
  if (Row(gui, 0.45f, "Show Video")) SuperSonicManager::ShowVideo([this](bool) { ++videosAnswered; });
  Row(gui, 0.53f, "Version == ");
}

void TestTapjoy::OnGUI(engine::ImmediateGui& gui) {
  Row(gui, 0.29f, "KEY = " + MaskedKey(ZuTapjoySettings::AppKey()));
  if (Row(gui, 0.45f, "Initialize ")) ZuTapjoyManager::Initialize();
}

bool TestVyServices::Fixed(engine::ImmediateGui& gui, float x, float y, const std::string& text,
                           bool button) {
  labels_.push_back(text);
  const engine::Rect r{x, y, kWidth, kHeight};
  if (button) return gui.Button(r, text);
  gui.Box(r, text);
  return false;
}

void TestVyServices::OnGUI(engine::ImmediateGui& gui) {
  if (Fixed(gui, 10, 10, "CompanyInfo"))
    if (CompanyInfoManager* pages = CompanyInfoManager::InstanceIfExist()) pages->DisplayCorporateInfo();
  if (Fixed(gui, 300, 10, "MoreGames"))
    if (CompanyInfoManager* pages = CompanyInfoManager::InstanceIfExist()) pages->DisplayMoreGamesPage();
  NewsfeedManager* news = NewsfeedManager::InstanceIfExist();
  // Fixed stands left of && so that the button is drawn even without a manager; the other way
  // round it would vanish.
  if (Fixed(gui, 10, 100, "Newsfeed") && news) news->ShowBoard();
  const int unread = news ? news->GetUnreadMessagesCount() : 0;
  const int total = news ? news->GetMessagesCount() : 0;
  Fixed(gui, 300, 100, std::to_string(unread) + " unread / " + std::to_string(total) + " total", false);
  if (Fixed(gui, 10, 200, "RateIt"))
    if (RateManager* rate = RateManager::InstanceIfExist()) rate->ShowPopupOnConditions();
}

void ImageLoaderTester::Start() {
  unknownBytes = asset;
  if (unknownBytes.size() < 4) {
    engine::Log::Warning("数据为空或太小");
    return;
  }
  // Decoding goes into a local texture; the member is set only on success, so bytes that fail to
  // decode leave it as it was.
  auto decoded = engine::Texture::Create(2, 2, engine::TextureFormat::RGBA32, false);
  // The decoder bounds the image's size before it decodes anything.
  if (!decoded->LoadImage(unknownBytes)) {
    engine::Log::Warning("byte[] 无法被识别为图片格式（PNG/JPG等）");
    return;
  }
  engine::Log::Info("成功将 byte[] 解码为图片！");
  texture = std::move(decoded);
}
