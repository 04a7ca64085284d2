// A throw-away content folder (resources and streaming assets) with small generated images.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/render/TextureCache.h"

class TextureContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::Resources::ContentRoot();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ =
        std::filesystem::temp_directory_path() / ("throwdown-tex-" + std::string(info->test_suite_name()) +
                                                  "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "resources");
    std::filesystem::create_directories(root_ / "streaming");
    engine::Resources::SetContentRoot(root_);
    TextureCache::providers.clear();
  }
  void TearDown() override {
    TextureCache::providers.clear();
    engine::Resources::SetContentRoot(previousRoot_);
    std::filesystem::remove_all(root_);
  }

  // A w x h PNG filled with one colour, under content/<folder>/<relative>.
  std::filesystem::path WritePng(const std::string& folder, const std::string& relative, int w, int h,
                                 engine::Color32 colour) {
    std::filesystem::path file = root_ / folder / relative;
    std::filesystem::create_directories(file.parent_path());
    auto texture = engine::Texture::Create(w, h);
    texture->Fill(colour);
    EXPECT_TRUE(texture->SavePNG(file));
    return file;
  }
  std::filesystem::path WriteFile(const std::string& folder, const std::string& relative,
                                  const std::string& text) {
    std::filesystem::path file = root_ / folder / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  // Steps frames (sleeping a little between them, for real sockets) until pred holds.
  static bool Pump(engine::Engine& engine, const std::function<bool()>& pred, double seconds = 5.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      engine.Step(1.0f / 60.0f);
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return pred();
  }

  std::filesystem::path root_;
  std::filesystem::path previousRoot_;
};
