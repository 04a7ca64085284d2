// Presents the offer scheduler's gift character, which the menu has just granted.
#pragma once

#include "offers/CharacterPopup.h"

class GiftPopup : public CharacterPopup {
 public:
  GiftPopup() { typePopup = PopupType::GiftPopup; }

 protected:
  ShopItemCharacter* CharacterToPresent() const override;
};
