#pragma once

#include <memory>

#include "core/Pool.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"

class SoundLibrary;

// Puts the shipped sound registry in use, registers the sound assets' templates and lists the sound object,
// with the library's start count, among the app-wide pool's templates; the pool makes its idle instances when
// the game's start puts it in use.
class SoundSystem final : public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<SoundLibrary, engine::di::Optional<Pool>>;
  SoundSystem(std::shared_ptr<SoundLibrary> library, engine::di::Optional<Pool> pool);
  ~SoundSystem() override;
  void Dispose() override;

 private:
  std::shared_ptr<SoundLibrary> library_;
  engine::Ref<engine::GameObject> template_;
};
