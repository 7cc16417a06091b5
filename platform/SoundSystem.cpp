#include "platform/SoundSystem.h"

#include "engine/scene/GameObject.h"
#include "platform/MSound.h"
#include "platform/MSoundInstance.h"
#include "platform/SoundLibrary.h"

SoundSystem::SoundSystem(std::shared_ptr<SoundLibrary> library) : library_(std::move(library)) {
  if (!library_) return;
  MSound::Init(library_->registry);
  library_->RegisterTemplates();
  if (Pool::Instance()) return;
  engine::GameObject& go = BuildSoundObjectTemplate(nullptr, library_->initialSpawnCount);
  engine::Object::DontDestroyOnLoad(go);
  template_ = &go;
  ownPool_ = std::make_unique<Pool>();
  ownPool_->templates.emplace_back(go.GetComponent<MSoundInstance>());
  ownPool_->Init();
}

SoundSystem::~SoundSystem() { Dispose(); }

void SoundSystem::Dispose() {
  if (library_ && MSound::inst == library_->registry) MSound::inst.reset();
  ownPool_.reset();
  if (template_) engine::Object::Destroy(template_.get());
  template_ = nullptr;
}
