// The online players' name plate on the HUD: each side's nickname and country flag, the left
// side the main player's.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "foundation/render/vorlTextMesh.h"

class MultiplayerNames : public engine::Behaviour {
 public:
  static constexpr const char* kUnknownFlag = "XX";

  engine::Ref<engine::vorlBaseSprite> firstPlayerFlagSprite;
  engine::Ref<engine::vorlBaseSprite> secondPlayerFlagSprite;
  engine::Ref<vorlTextMesh> firstPlayerName;
  engine::Ref<vorlTextMesh> secondPlayerName;

  // A nickname when it is not empty (else the authored text stays), and the flag of the country
  // code when the flags have one, else the "XX" flag.
  static void ShowPlayer(vorlTextMesh* name, engine::vorlBaseSprite* flag, const std::string& nickname,
                         const std::string& countryCode);
  void Start() override;
};
