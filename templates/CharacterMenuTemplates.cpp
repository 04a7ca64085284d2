// Templates of the catalogue characters' menu presentations, one per character of
// content/resources/profile/catalogue.json under the name its "guiCharacter" gives: the shop icon
// and the avatar icon from the page of menu icons, the icon's marks (check, crown, circle, the
// three choice marks), the "choose" effect and the avatar, which is the fighter's own skeleton with
// its "idle", "anger", "win", "lose", "scare", "stand_up", "spawn" and "default" animations. The
// catalogue instantiates each under its character.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/vorl/vorlBaseSprite.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "profile/GUICharacter.h"
#include "templates/CharacterContent.h"
#include "templates/AtlasPage.h"
#include "templates/ContentFile.h"

namespace {

using engine::Vector3;

// The page of menu icons: its picture and its regions ([x, y, width, height] from the top left).

// What the menu needs of a catalogue entry (the catalogue's other fields are the shop's).
struct CatalogueCharacter {
  std::string kind = "character";
  std::string shopItemID;
  std::string characterTemplate;
  std::string guiCharacter;

  static const JsonRecordInfo& JsonDescription() {
    using E = CatalogueCharacter;
    static const JsonRecordInfo info = JsonRecord<E>("CatalogueCharacter")
                                           .Field("kind", &E::kind)
                                           .Field("shopItemID", &E::shopItemID)
                                           .Field("characterTemplate", &E::characterTemplate)
                                           .Field("guiCharacter", &E::guiCharacter)
                                           .Build();
    return info;
  }
};

struct CatalogueCharacters {
  std::vector<CatalogueCharacter> availibleInApps;

  static const JsonRecordInfo& JsonDescription() {
    static const JsonRecordInfo info = JsonRecord<CatalogueCharacters>("CatalogueCharacters")
                                           .Field("availibleInApps", &CatalogueCharacters::availibleInApps)
                                           .Build();
    return info;
  }
};

// Where each mark sits on a 64-pixel icon, in front of it (the circle behind).
constexpr Vector3 kCheckAt{24, -24, -1}, kCrownAt{0, 36, -1}, kCircleAt{0, 0, 1}, kChoiceAt{-24, 24, -1},
    kChooseAt{0, 0, -2};

std::shared_ptr<engine::vorlSpriteCollectionData>& Atlas() {
  static std::shared_ptr<engine::vorlSpriteCollectionData> atlas;
  return atlas;
}

std::shared_ptr<engine::vorlSpriteCollectionData> ReadAtlas() {
  return ReadAtlasPage(CharacterContent::kMenuAtlasResource, "character_menu");
}

engine::TemplateRef SpriteTemplate(const std::string& name, int sprite, Vector3 at) {
  return engine::MakeTemplate(name, [sprite, at](engine::GameObject& go) {
    go.AddComponent<engine::vorlSprite>()->SetSprite(Atlas(), sprite);
    go.transform()->set_localPosition(at);
  });
}

engine::TemplateRef SkeletonTemplate(const std::string& name,
                                     std::shared_ptr<const engine::SkeletonData> data, Vector3 at) {
  return engine::MakeTemplate(name, [data, at](engine::GameObject& go) {
    go.AddComponent<engine::SkeletonAnimation>()->set_skeletonDataAsset(data);
    go.transform()->set_localPosition(at);
  });
}

// The marks every icon shares, made once per registration.
struct Marks {
  engine::TemplateRef check, crown, circle, first, second, both, choose;
};

}  // namespace

std::shared_ptr<engine::vorlSpriteCollectionData> CharacterMenuAtlas() { return Atlas(); }

bool RegisterCharacterMenuTemplates() {
  Atlas() = ReadAtlas();
  CatalogueCharacters catalogue;
  if (!ReadContentFile(CharacterContent::kCatalogueResource, catalogue) || !Atlas()) return false;
  const std::string catalogueFile = std::string(CharacterContent::kCatalogueResource) + ".json";
  const std::string atlasFile = std::string(CharacterContent::kMenuAtlasResource) + ".json";
  bool ok = true;
  auto sprite = [&](std::string_view region) {
    const int id = Atlas()->GetSpriteIdByName(region, -1);
    if (id < 0) {
      engine::Log::Error(atlasFile, ": there is no region \"", region, "\"");
      ok = false;
    }
    return id;
  };
  std::shared_ptr<const engine::SkeletonData> chooseData =
      engine::SkeletonData::LoadResource(CharacterContent::kChooseSkeletonResource);
  if (!chooseData) {
    engine::Log::Error(CharacterContent::kChooseSkeletonResource, ".json: the choose effect cannot be read");
    ok = false;
  } else {
    for (std::string_view animation :
         {GUICharacter::ANIMATION_CHOOSE_HIDDEN, GUICharacter::ANIMATION_CHOOSE_PICK}) {
      if (chooseData->FindAnimation(animation) == nullptr) {
        engine::Log::Error(CharacterContent::kChooseSkeletonResource,
                           ".json: the choose effect has no animation \"", animation, "\"");
        ok = false;
      }
    }
  }
  const Marks marks{
      SpriteTemplate("IconCheck", sprite(CharacterContent::kCheckRegion), kCheckAt),
      SpriteTemplate("IconCrown", sprite(CharacterContent::kCrownRegion), kCrownAt),
      SpriteTemplate("IconCircle", sprite(CharacterContent::kCircleRegion), kCircleAt),
      SpriteTemplate("IconChoiceFirst", sprite(CharacterContent::kChoiceFirstRegion), kChoiceAt),
      SpriteTemplate("IconChoiceSecond", sprite(CharacterContent::kChoiceSecondRegion), kChoiceAt),
      SpriteTemplate("IconChoiceBoth", sprite(CharacterContent::kChoiceBothRegion), kChoiceAt),
      SkeletonTemplate("IconChoose", chooseData, kChooseAt)};

  for (const CatalogueCharacter& entry : catalogue.availibleInApps) {
    if (entry.kind != "character") continue;
    std::shared_ptr<const engine::SkeletonData> skeleton =
        CharacterContent::SkeletonOfFighter(entry.characterTemplate);
    if (!skeleton && CharacterContent::IsFighterLeftOut(entry.characterTemplate)) continue;  // logged
    const int icon = sprite(std::string(CharacterContent::kShopIconPrefix) + entry.shopItemID);
    const int avatarIcon = sprite(std::string(CharacterContent::kAvatarIconPrefix) + entry.shopItemID);
    if (!skeleton) {
      engine::Log::Error(catalogueFile, ": the character \"", entry.shopItemID, "\" names no fighter \"",
                         entry.characterTemplate, "\"");
      ok = false;
    }
    if (entry.guiCharacter.empty()) {
      engine::Log::Error(catalogueFile, ": the character \"", entry.shopItemID,
                         "\" names no menu presentation");
      ok = false;
    }
    if (!skeleton || icon < 0 || avatarIcon < 0 || entry.guiCharacter.empty()) continue;
    const engine::TemplateRef iconShop = SpriteTemplate("IconShop_" + entry.shopItemID, icon, {0, 0, 0});
    const engine::TemplateRef avatar = SkeletonTemplate("Avatar_" + entry.shopItemID, skeleton, {0, 0, 0});
    engine::Templates::Register(engine::MakeTemplate(entry.guiCharacter, [=](engine::GameObject& root) {
      auto* look = root.AddComponent<GUICharacter>();
      look->iconShop = iconShop;
      look->iconShopSpriteId = icon;
      look->iconAvatarSpriteId = avatarIcon;
      look->checkSprite = marks.check;
      look->crownSpriteTemplate = marks.crown;
      look->circleSprite = marks.circle;
      look->choiceFirstSprite = marks.first;
      look->choiceSecondSprite = marks.second;
      look->choiceFirstAndSecondSprite = marks.both;
      // Away from the carousel's centre the circle shrinks a little faster than its icon.
      look->scaleCircle = engine::AnimationCurve::Linear(0.5f, 0.8f, 1, 1);
      look->animationSkeleton = avatar;
      look->skeletonAsset = skeleton;
      look->animationIconChoose = marks.choose;
    }));
  }
  return ok;
}
