/*
 * Follows a template from registration to use: RegisterGameTemplates fills the registry, Find
 * returns a template from it and Instantiate builds an object. Each test begins with an empty
 * registry, and SoundsManager is checked both without and with the sound template present.
 */
#include "templates/GameTemplates.h"

#include <gtest/gtest.h>

#include "audio/SoundsManager.h"
#include "audio/StreamingSoundObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "support/TestWorld.h"

namespace {

// The world registers the game's templates; these tests register them themselves.
class GameTemplatesTest : public testing_support::WorldTest {
 protected:
  void SetUp() override { engine::Templates::Clear(); }
};

TEST_F(GameTemplatesTest, TheSoundTemplateIsRegisteredAndBuildsAStreamingSound) {
  // Shows that the template is absent at first, so the later Find succeeds only through
  // RegisterGameTemplates.
  EXPECT_EQ(engine::Templates::Find(SoundsManager::SIMPLE_SOUND_TEMPLATE), nullptr);
  RegisterGameTemplates();
  engine::TemplateRef sound = engine::Templates::Find(SoundsManager::SIMPLE_SOUND_TEMPLATE);
  ASSERT_NE(sound, nullptr);
  engine::GameObject* go = engine::Instantiate(sound);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "SimpleSoundTemplate(Clone)");
  EXPECT_NE(go->GetComponent<StreamingSoundObject>(), nullptr);
}

TEST_F(GameTemplatesTest, RegisteringAgainReplacesWhatWasRegistered) {
  RegisterGameTemplates();
  engine::TemplateRef first = engine::Templates::Find(SoundsManager::SIMPLE_SOUND_TEMPLATE);
  // Opened after the first registration, so only errors of the second one count.
  engine::LogCapture log;
  RegisterGameTemplates();
  engine::TemplateRef second = engine::Templates::Find(SoundsManager::SIMPLE_SOUND_TEMPLATE);
  ASSERT_NE(second, nullptr);
  // Compared by name, as the replacement may be a different object.
  EXPECT_EQ(second->name, first->name);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  engine::GameObject* go = engine::Instantiate(second);
  ASSERT_NE(go, nullptr);
  EXPECT_NE(go->GetComponent<StreamingSoundObject>(), nullptr);
}

TEST_F(GameTemplatesTest, TheSoundsManagerTakesTheRegisteredTemplateOrSaysItHasNone) {
  {
    engine::LogCapture log;
    SoundsManager* manager = engine::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
    EXPECT_EQ(manager->SimpleSoundTemplate, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no template 'SimpleSoundTemplate' is registered"));
    // Removes the first manager at once, so the second part starts without it.
    engine::Object::DestroyImmediate(manager->gameObject());
  }
  // Has to come before AddComponent, because the manager is expected to hold its template as soon
  // as it is added.
  RegisterGameTemplates();
  SoundsManager* manager = engine::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
  EXPECT_EQ(manager->SimpleSoundTemplate, engine::Templates::Find(SoundsManager::SIMPLE_SOUND_TEMPLATE));
}

}  // namespace
