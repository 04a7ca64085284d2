#include "services/AndroidTool.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/AndroidInterop.h"

AndroidTool* AndroidTool::single() {
  if (!instance_ || instance_.get()->IsDestroying()) {
    auto* go = engine::GameObject::Create(std::string(objName));
    engine::GameObject::DontDestroyOnLoad(go);
    instance_ = go->AddComponent<AndroidTool>();
  }
  return instance_.get();
}

void AndroidTool::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

void AndroidTool::CallHost(const char* method) {
  (void)single();
  engine::AndroidInterop::Current().CallActivity(method, {});
}

void AndroidTool::CallGameStart() { CallHost("OnGameStart"); }
void AndroidTool::CallGameOver() { CallHost("OnGameOver"); }
void AndroidTool::CallBackMain() { CallHost("OnBackMain"); }
void AndroidTool::CallPause() { CallHost("OnPause"); }

// TODO(ads): no video layer yet: every request is answered "not available" at once.
AdRequest AndroidTool::CallAdEvent(AndroidToolEnum /*kind*/, AdCallBack callback) {
  if (callback) callback(false);
  return AdRequest{};
}

AdRequest& AdRequest::operator=(AdRequest&& other) noexcept {
  if (this != &other) {
    Cancel();
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}
bool AdRequest::IsPending() const { return false; }
void AdRequest::Cancel() { id_ = 0; }
