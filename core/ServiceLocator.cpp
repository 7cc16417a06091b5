/*
 * Publishes the latest locator through a static pointer and binds the class in the container.
 */
#include "core/ServiceLocator.h"

#include "engine/di/Installer.h"

std::atomic<ServiceLocator*> ServiceLocator::instance_{nullptr};

ServiceLocator::ServiceLocator(engine::di::Container& container) : _container(&container) {
  instance_.store(this);
}

ServiceLocator::~ServiceLocator() {
  ServiceLocator* self = this;
  // Clears the pointer only while it still names this locator, so a newer one stays published.
  instance_.compare_exchange_strong(self, nullptr);
}

void ServiceLocatorInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesAndSelfTo<ServiceLocator>().AsSingle().NonLazy();
}
