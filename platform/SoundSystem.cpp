/*
 * Sets up sound in constructor steps that stop early when the library or the pool is missing;
 * Dispose, which the destructor also runs, takes back the shared registry and the template.
 */
#include "platform/SoundSystem.h"

#include "engine/scene/GameObject.h"
#include "platform/MSound.h"
#include "platform/MSoundInstance.h"
#include "platform/SoundLibrary.h"

SoundSystem::SoundSystem(std::shared_ptr<SoundLibrary> library, engine::di::Optional<Pool> pool)
    : library_(std::move(library)) {
  if (!library_) return;
  MSound::Init(library_->registry);
  library_->RegisterTemplates();
  if (!pool) return;
  engine::GameObject& go = BuildSoundObjectTemplate(nullptr, library_->initialSpawnCount);
  engine::Object::DontDestroyOnLoad(go);
  template_ = &go;
  pool->AddTemplate(*go.GetComponent<MSoundInstance>());
}

SoundSystem::~SoundSystem() { Dispose(); }

void SoundSystem::Dispose() {
  // The registry is cleared only while it is still this library's, so one put in use later stays.
  if (library_ && MSound::inst == library_->registry) MSound::inst.reset();
  if (template_) engine::Object::Destroy(template_.get());
  template_ = nullptr;
}
