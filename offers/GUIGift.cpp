/*
 * Draws a gift cell by comparing its own index with the next gift to open, and keeps the countdown
 * text current while the cell is enabled. SetType picks the look and ShowOnly switches the four
 * roots; the open button just raises OnGiftOpen with this cell.
 */
#include "offers/GUIGift.h"

#include <cstdio>

#include "foundation/render/vorlTextMesh.h"

std::string_view GUIGift::IconName(GiftType type) {
  switch (type) {
    case GiftType::Coins1:
      return ICON_COINS1;
    case GiftType::Coins2:
      return ICON_COINS2;
    case GiftType::Coins3:
      return ICON_COINS3;
    case GiftType::Coins4:
      return ICON_COINS4;
    case GiftType::Chest:
      return ICON_CHEST;
    case GiftType::Archer:
      return ICON_ARCHER;
  }
  return ICON_COINS1;
}

std::string GUIGift::FormatTime(engine::TimeSpan remaining) {
  if (remaining <= engine::TimeSpan::Zero()) return "00:00:00";
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(),
                remaining.Seconds());
  return text;
}

void GUIGift::OnEnable() {
  // Clearing first keeps a repeated enable from subscribing twice.
  subscriptions_.Clear();
  if (engine::vorlUIItem* button = buttonOpen.get())
    subscriptions_ += button->OnClick.Add([this] { OnGiftOpen.Invoke(this); });
  subscriptions_ += GiftManager::OnTimeForGiftChanged.Add([this](engine::TimeSpan remaining) {
    if (vorlTextMesh* label = labelTimer.get()) label->set_text(FormatTime(remaining));
  });
}

void GUIGift::OnDisable() { subscriptions_.Clear(); }

void GUIGift::ShowOnly(const engine::Ref<engine::GameObject>& root) {
  // Roots are matched by address, so `root` must be one of these four members; a copy would switch
  // them all off.
  for (const engine::Ref<engine::GameObject>* look : {&rootDay, &rootButton, &rootCheck, &rootTimer}) {
    if (engine::GameObject* go = look->get()) go->SetActive(look == &root);
  }
}

void GUIGift::SetType(GiftType newType, int currentNumberGift) {
  type = newType;
  if (engine::vorlSprite* icon = iconGift.get()) icon->SetSprite(IconName(newType));
  // With 2 as the next gift, cells 0 and 1 show the check, cell 2 the button or timer, cell 3 the
  // day.
  if (numberGift < currentNumberGift) {
    ShowOnly(rootCheck);
    return;
  }
  if (numberGift > currentNumberGift) {
    ShowOnly(rootDay);
    return;
  }
  const GiftManager* gifts = GiftManager::InstanceIfExist();
  if (gifts && gifts->IsGiftAvailable()) {
    ShowOnly(rootButton);
  } else {
    ShowOnly(rootTimer);
    // Filled here so the label is right before the next OnTimeForGiftChanged arrives.
    if (vorlTextMesh* label = labelTimer.get()) label->set_text(FormatTime(GiftManager::TimeNeed()));
  }
}
