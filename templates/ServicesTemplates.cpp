// The publisher's templates: the template holder "Corvanta/Prefabs/CorvantaHelper" and the
// publisher's managers it names (analytics, services root, news board, rate-us, company pages).
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "match/AdMobManager.h"
#include "services/CheckTouch.h"
#include "services/CorvantaManager.h"
#include "services/CorvantaTemplates.h"
#include "services/GameBramoth.h"
#include "services/NewsfeedManager.h"
#include "services/RateManager.h"
#include "services/SuperSonicManager.h"
#include "services/VYMediationManager.h"
#include "services/VYServices.h"
#include "templates/GameTemplates.h"

namespace {
constexpr std::string_view kManagersTemplate = "CorvantaManagers";
// The fighter that takes the spawner's first place.
constexpr std::string_view kNewRobinHoodTemplate = "Character_robinhood";
}  // namespace

void RegisterServicesTemplates() {
  engine::TemplateRef managers =
      engine::MakeTemplate(std::string(kManagersTemplate), [](engine::GameObject& root) {
        root.AddComponent<CorvantaManager>();
        root.AddComponent<GameBramoth>();
        root.AddComponent<FletchgardNewsfeed>();
        root.AddComponent<GameRate>();
        root.AddComponent<CompanyInfoManager>();
        // The ads: the mediation manager first, since the facade sets up its interstitials.
        root.AddComponent<VYMediationManager>();
        root.AddComponent<SuperSonicManager>();
        root.AddComponent<AdMobManager>();
      });
  engine::Templates::Register(managers);
  engine::Templates::Register(engine::MakeTemplate(
      std::string(CorvantaTemplates::kTemplateName), [managers](engine::GameObject& root) {
        auto* holder = root.AddComponent<CorvantaTemplates>();
        holder->corvantaManagers = managers;
        holder->newRobinHood = engine::Templates::Find(kNewRobinHoodTemplate);
      }));
  // The regional bridge's chest-tap overlay.
  engine::Templates::Register(engine::MakeTemplate(std::string(CheckTouch::kTemplateName),
                                                   [](engine::GameObject& root) { root.AddComponent<CheckTouch>(); }));
}
