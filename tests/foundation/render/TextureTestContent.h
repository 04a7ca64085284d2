// A throw-away content folder (resources and streaming assets) with small generated images, in the
// test world's own folder.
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
#include "support/TestWorld.h"

class TextureContentTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    root_ = world.folder() / "content";
    std::filesystem::create_directories(root_ / "resources");
    std::filesystem::create_directories(root_ / "streaming");
    engine::Resources::SetContentRoot(root_);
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
};
