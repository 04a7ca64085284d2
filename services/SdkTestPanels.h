// Developer panels that exercise the ad networks and a tester of image decoding. Nothing in the game
// creates them; they act only where a scene (or a test) places them. The panels draw rows of buttons
// in the immediate GUI pass; app keys are shown masked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class ImmediateGui;
class Texture;
}  // namespace engine

// A screen-relative row: x 10 %, width 80 %, height 6 % of the screen, top at `y` of its height.
engine::Rect PanelRow(float y);

class SdkTestPanel : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnGUI(engine::ImmediateGui& gui) = 0;
  // The rows' texts of the last pass, top first.
  const std::vector<std::string>& labels() const { return labels_; }

 protected:
  // One row at `y`: true when it was clicked.
  bool Row(engine::ImmediateGui& gui, float y, const std::string& text);
  // Sets the panel's font size for the pass and puts the old one back when done.
  static void RowFont(engine::ImmediateGui& gui);
  std::vector<std::string> labels_;

 private:
  engine::Subscription guiPass_;
};

class TestAdmob : public SdkTestPanel {
 public:
  bool bannerButtonShow = false;
  void OnGUI(engine::ImmediateGui& gui) override;
};

class TestSupersonic : public SdkTestPanel {
 public:
  int videosAnswered = 0;
  void OnGUI(engine::ImmediateGui& gui) override;
};

class TestTapjoy : public SdkTestPanel {
 public:
  void OnGUI(engine::ImmediateGui& gui) override;
};

// The publisher's services, in fixed 200 x 50 pixel boxes.
class TestVyServices : public SdkTestPanel {
 public:
  static constexpr float kWidth = 200, kHeight = 50;
  void OnGUI(engine::ImmediateGui& gui) override;

 private:
  bool Fixed(engine::ImmediateGui& gui, float x, float y, const std::string& text, bool button = true);
};

class ImageLoaderTester : public engine::Behaviour {
 public:
  std::vector<std::uint8_t> asset;           // the raw bytes to test
  std::vector<std::uint8_t> unknownBytes;    // the bytes read
  std::shared_ptr<engine::Texture> texture;  // the decoded image, when there was one
  void Start() override;
};
