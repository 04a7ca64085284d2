// Presents the special-gift character just unlocked, its header naming the videos watched or the
// online wins it took.
#pragma once

#include <string>
#include <string_view>

#include "offers/CharacterPopup.h"

class SpecialGiftCharacterPopup : public CharacterPopup {
 public:
  static constexpr std::string_view HEADER_LABEL_VIDEO_GIFT =
      "ui.popup.menu.special.gift.video.character.header.label";
  static constexpr std::string_view HEADER_LABEL_MULTIPLAYER_GIFT =
      "ui.popup.menu.special.gift.multiplayer.character.header.label";

  SpecialGiftCharacterPopup() { typePopup = PopupType::SpecialGiftCharacter; }

  // Authored.
  engine::Ref<vorlTextMesh> headerLabel;

  // The header for `character`: the localised text with every "%" replaced by the count it took.
  static std::string HeaderFor(const ShopItemCharacter* character);

 protected:
  ShopItemCharacter* CharacterToPresent() const override;
  void Present() override;
};
