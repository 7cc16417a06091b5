#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The fortune wheel's bindings: its view and screen canvas from the content, its save, its table, its
// introduction dialogue and its game.
class FortuneWheelInstaller final : public engine::di::Installer {
 public:
  AssetReference _fortuneWheelViewAssetReference{"fortune_wheel_view"};
  AssetReference _fortuneWheelScreenCanvasAssetReference{"fortune_wheel_canvas"};

  void InstallBindings(engine::di::Container& container) override;
};
