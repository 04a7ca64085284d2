// The in-match HUD (the Game screen of the screen stack), as far as the match's pieces reach it so
// far: the two fighters' health bars, the finish-him banner and the question whether a touch lies
// on the game field.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "foundation/gui/GUIScreen.h"

class DraggerGizmos;
class TouchInfo;

class GameScreen : public GUIScreen {
 public:
  GameScreen() { type = GUIScreenType::Game; }

  static constexpr std::string_view ANIMATION_FINISH_HIM = "popout";
  static constexpr float raycastDistanceGameField = 1000;
  static constexpr std::string_view kFinishHimText = "终结他";
  static constexpr std::string_view kFinishHerText = "终结她";

  // The Game screen of the screen stack, shown or hidden; without a screen manager, the one in
  // the scene; null without one.
  static GameScreen* Find();

  engine::Ref<DraggerGizmos> draggerGizmos;            // read by the aimer
  engine::Ref<engine::BoxCollider> gameFieldCollider;  // on the UI layer
  // The camera touches are cast from; the UI manager's camera when not set.
  engine::Ref<engine::Camera> uiCamera;

  // Fill (health over initial health) of every health bar of the fighter; the bars clamp to 0..1.
  void SetFirstPlayerHealthFill(float fill, bool immediately);
  void SetSecondPlayerHealthFill(float fill, bool immediately);
  float FirstPlayerHealthFill() const { return firstPlayerHealthFill; }
  float SecondPlayerHealthFill() const { return secondPlayerHealthFill; }

  // The finishing-blow banner for a man or a woman, with its text and sounds.
  void ShowFinishHim(bool isMan);
  const std::string& FinishHimText() const { return finishText; }
  bool IsFinishHimShown() const { return isFinishHimShown; }

  // A ray from the UI camera through the touch, at most raycastDistanceGameField long against the
  // UI layer, hits the game-field collider.
  bool IsTouchOnGameField(const TouchInfo& touch) const;

  void Start() override;

 private:
  float firstPlayerHealthFill = 1;
  float secondPlayerHealthFill = 1;
  std::string finishText;
  bool isFinishHimShown = false;
  int uiLayerMask = 0;
};
