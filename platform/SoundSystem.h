#pragma once

#include <memory>

#include "core/Pool.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"

class SoundLibrary;

// Puts the shipped sound registry in use, registers the sound assets' templates and keeps the sound
// objects' pool warm with the library's start count.
// Least form until Game exists. It owns the app-wide pool while no other does, with the sound object as its
// one template.
class SoundSystem final : public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<SoundLibrary>;
  explicit SoundSystem(std::shared_ptr<SoundLibrary> library);
  ~SoundSystem() override;
  void Dispose() override;

 private:
  std::shared_ptr<SoundLibrary> library_;
  std::unique_ptr<Pool> ownPool_;
  engine::Ref<engine::GameObject> template_;
};
