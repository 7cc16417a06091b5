#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/render/Sprite.h"
#include "tests/support/ContentWaitStubs.h"
#include "worldmap/areas/AreaBannerDataProvider.h"

namespace worldmap_testing {

// Each data load waits until the test answers it with a banner of a sprite, or fails it; records loads and
// releases by key.
class ScriptedBannerAssets final : public testing_support::HeldDataLoads {
 public:
  using HeldDataLoads::Answer;
  void Answer(const std::string& sprite) {
    auto banner = std::make_shared<AreaBannerSprite>(sprite);
    banner->sprite = engine::Sprites::Get(sprite);
    Answer(std::shared_ptr<engine::Object>(banner));
  }
  void Fail() { HeldDataLoads::Fail(std::make_exception_ptr(std::runtime_error("bundle is corrupt"))); }
};

}  // namespace worldmap_testing
