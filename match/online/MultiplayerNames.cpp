/*
 * Fills both name plates from the left and right player settings the match manager holds.
 */
#include "match/online/MultiplayerNames.h"

#include "match/online/MultiplayerManager.h"

void MultiplayerNames::ShowPlayer(vorlTextMesh* name, engine::vorlBaseSprite* flag,
                                  const std::string& nickname, const std::string& countryCode) {
  if (name && !nickname.empty()) name->set_text(nickname);
  if (!flag) return;
  // The collection can be empty, so it is tested before the name lookup; either miss ends in the
  // fallback flag.
  const auto& flags = flag->Collection();
  if (flags && flags->HasSpriteName(countryCode)) {
    flag->SetSprite(countryCode);
  } else {
    flag->SetSprite(kUnknownFlag);
  }
}

void MultiplayerNames::Start() {
  const MultiplayerManager* manager = MultiplayerManager::InstanceIfExist();
  // With no manager there are no settings to read, and the authored plates stay as they are.
  if (!manager) return;
  const LocalPlayerSettings& left = manager->LeftPlayerSettings();
  const LocalPlayerSettings& right = manager->RightPlayerSettings();
  ShowPlayer(firstPlayerName.get(), firstPlayerFlagSprite.get(), left.nickname, left.countryCode);
  ShowPlayer(secondPlayerName.get(), secondPlayerFlagSprite.get(), right.nickname, right.countryCode);
}
