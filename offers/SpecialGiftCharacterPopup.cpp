/*
 * Chooses the gift character last opened and builds its header by comparing it with the two gift
 * characters GiftManager knows.
 */
#include "offers/SpecialGiftCharacterPopup.h"

#include "foundation/data/LocalisationManager.h"
#include "foundation/render/vorlTextMesh.h"
#include "offers/GiftManager.h"

namespace {

std::string ReplacePercent(std::string text, int count) {
  const std::string value = std::to_string(count);
  // The search resumes after the inserted digits: with count 10, "Win % games" becomes "Win 10
  // games".
  for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + value.size()))
    text.replace(at, 1, value);
  return text;
}

}  // namespace

ShopItemCharacter* SpecialGiftCharacterPopup::CharacterToPresent() const {
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  return gifts ? gifts->LastOpenedSpecialGiftCharacter() : nullptr;
}

std::string SpecialGiftCharacterPopup::HeaderFor(const ShopItemCharacter* character) {
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  if (!gifts || !character) return {};
  // The multiplayer gift is tested first, so it wins if both gifts are the same character. Any
  // other character gets an empty header.
  if (character == gifts->MultiplayerGiftCharacter())
    return ReplacePercent(
        LocalisationManager::LocalizedStringOrSource(std::string(HEADER_LABEL_MULTIPLAYER_GIFT)),
        gifts->MultiplayerWinsForGiftCharacter());
  if (character == gifts->VideoGiftCharacter())
    return ReplacePercent(LocalisationManager::LocalizedStringOrSource(std::string(HEADER_LABEL_VIDEO_GIFT)),
                          gifts->VideosForGiftCharacter());
  return {};
}

void SpecialGiftCharacterPopup::Present() {
  CharacterPopup::Present();
  // Set after the base Present, and cleared to empty text when item is null.
  if (vorlTextMesh* header = headerLabel.get()) header->set_text(HeaderFor(item.get()));
}
