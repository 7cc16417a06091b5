#pragma once

#include <atomic>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/IDisposable.h"
#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"

// Access to the container's services for code the container did not build (views, scene objects,
// static utilities, console commands). New code takes its dependencies by injection instead.
class ServiceLocator final : public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<engine::di::Container>;
  using Interfaces = engine::di::Implements<engine::IDisposable>;

  explicit ServiceLocator(engine::di::Container& container);
  ~ServiceLocator() override;
  ServiceLocator(const ServiceLocator&) = delete;
  ServiceLocator& operator=(const ServiceLocator&) = delete;

  // The locator constructed last; null before the first one (and after it was destroyed).
  static ServiceLocator* Instance() { return instance_.load(); }

  // Resolved once and cached by type; empty when T is not bound. A cached scene object that has been
  // destroyed since is forgotten and T resolved again, so a replaced scene service is picked up.
  template <typename T>
  std::shared_ptr<T> Get() {
    const void* const key = &kTypeKey<T>;
    if (auto cached = _cachedServices.find(key); cached != _cachedServices.end()) {
      if (cached->second.IsAlive()) return std::static_pointer_cast<T>(cached->second.service);
      _cachedServices.erase(cached);
    }
    if (!_container->HasBinding<T>()) return nullptr;
    std::shared_ptr<T> service = _container->Resolve<T>();
    CachedService entry{service, nullptr};
    if constexpr (std::is_polymorphic_v<T>) {
      if (const auto* object = dynamic_cast<const engine::Object*>(service.get()))
        entry.life = object->LifeToken();
    }
    _cachedServices[key] = std::move(entry);
    return service;
  }

  // Clears the cache.
  void Dispose() override { _cachedServices.clear(); }

 private:
  struct CachedService {
    std::shared_ptr<void> service;
    // Set for engine objects, which outlive their destruction only as this flag.
    std::shared_ptr<engine::detail::Life> life;
    bool IsAlive() const { return service && (!life || life->alive); }
  };

  // One distinct address per type keys the cache: a type_index hashes the type's whole mangled name on
  // every look-up, and the board's hot paths look services up many times a frame. The tag is writable
  // data so that no linker folds two types' tags into one.
  template <typename T>
  static inline char kTypeKey = 0;

  static std::atomic<ServiceLocator*> instance_;

  engine::di::Container* _container;
  std::unordered_map<const void*, CachedService> _cachedServices;
};

// The service bound for T through the current locator; null before there is one or when T is not bound.
template <typename T>
std::shared_ptr<T> LocatedService() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<T>() : nullptr;
}

// Binds the locator as one shared, disposable instance created as soon as the container is built, so
// that `Instance` is set before anything else asks for it.
class ServiceLocatorInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
