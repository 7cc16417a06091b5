/*
 * Turns a sound name or asset reference into a playing pooled object. Play by name looks the
 * reference up in the registry and hands it to Play by reference, which starts a detached
 * coroutine that loads the sound, picks an entry and plays it. Lookups depend on inst being set,
 * while playing by reference does not use the registry.
 */
#include "platform/MSound.h"

#include <exception>

#include <fmt/format.h>

#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/task/Task.h"
#include "platform/ISoundProvider.h"
#include "platform/MSoundInstance.h"
#include "platform/SO_Sound.h"

std::shared_ptr<MSound> MSound::inst;

namespace {

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// Each missing piece ends it silently, and the pooled object is taken last, so none is held while
// the asset loads or when there is nothing to play.
engine::Task<> PlayDetached(AssetReference reference, std::optional<engine::Vector2> position,
                            std::optional<SoundModifier> modifier) {
  try {
    ServiceLocator* locator = ServiceLocator::Instance();
    std::shared_ptr<ISoundProvider> provider = locator ? locator->Get<ISoundProvider>() : nullptr;
    if (!provider) co_return;
    engine::Task<std::shared_ptr<SO_Sound>> load = provider->GetSound(reference);
    std::shared_ptr<SO_Sound> sound = co_await load;
    if (!sound) co_return;
    std::shared_ptr<SoundEntry> entry = sound->GetSound();
    if (!entry || !entry->clip || entry->clip->loadState() == engine::AudioDataLoadState::Failed) co_return;
    MSoundInstance* instance = Pool::Get<MSoundInstance>();
    if (!instance) co_return;
    const engine::Vector2 at = position.value_or(engine::Vector2{0, 0});
    instance->transform().SetPosition({at.x, at.y, 0});
    instance->Play(*entry, modifier);
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[MSound] {}", engine::ExceptionFullText(e)));
  }
}

}  // namespace

const AssetReferenceWithKey* MSound::Find(const std::string& name) const {
  for (const AssetReferenceWithKey& ref : _soundRefs)
    if (ref.Key == name) return &ref;
  return nullptr;
}

// A sound the registry lacks plays as silence; the game goes on, so it is a warning, and one per name is
// enough to find it (a footstep asks for its sound at every step).
void MSound::ReportMissing(const std::string& name) {
  // insert().second is false for a name already in the set, so its second request returns here.
  // Without a registry there is no set, and each request is logged.
  if (inst && !inst->_reportedMissing.insert(name).second) return;
  engine::Log::Warning("Can't find the '" + name + "' sound!");
}

void MSound::Play(const std::string& name, std::optional<engine::Vector2> position,
                  std::optional<SoundModifier> modifier) {
  // Before a registry is set, playing by name does nothing and logs nothing, unlike FindRef, which
  // warns.
  if (!inst) return;
  const AssetReferenceWithKey* found = inst->Find(name);
  if (!found) {
    ReportMissing(name);
    return;
  }
  // The explicit optional selects the overload by reference.
  Play(std::optional<AssetReference>(found->Reference), position, modifier);
}

void MSound::Play(const std::optional<AssetReference>& reference, std::optional<engine::Vector2> position,
                  std::optional<SoundModifier> modifier) {
  if (!reference) {
    engine::Log::Error("Can't find the sound!");
    return;
  }
  engine::Task<> play = PlayDetached(*reference, position, modifier);
  play.Forget();
}

std::optional<AssetReference> MSound::FindRef(const std::string& name) {
  const AssetReferenceWithKey* found = inst ? inst->Find(name) : nullptr;
  if (!found) {
    ReportMissing(name);
    return std::nullopt;
  }
  // Only the runtime key is carried over into the returned reference.
  return AssetReference(found->Reference.RuntimeKey);
}
