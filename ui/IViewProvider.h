#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "content/AssetReference.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "ui/ViewBinding.h"
#include "ui/qa/QaViewProbe.h"

// Serves the views that live outside every scene: the template bound to a view type is loaded from the
// content on first request, instantiated once through the container and handed to every later request
// until the view is released. A null view means that the template is unavailable; callers must be ready
// for it. In a QA trace build every view handed out that is not a screen carries a view probe once the trace
// is on, so the trace tells when it shows and hides.
class IViewProvider {
 public:
  virtual ~IViewProvider() = default;

  template <typename T>
  engine::Task<T*> GetAsync();
  template <typename T>
  engine::Task<T*> GetAsync(ViewKey key);
  // Made from the reference, without a binding; stays cached for the provider's life.
  template <typename T>
  engine::Task<T*> GetAsync(AssetReference reference);
  // The cached view of (T, no key), when it exists and has not been destroyed.
  template <typename T>
  bool TryGet(T*& view) const;
  template <typename T>
  bool Release();
  template <typename T>
  bool Release(ViewKey key);

  // A view type and an optional key.
  struct ViewId {
    std::type_index type;
    std::optional<ViewKey> key;
    friend bool operator<(const ViewId& a, const ViewId& b) {
      if (a.type != b.type) return a.type < b.type;
      return a.key < b.key;
    }
  };
  // Instantiates a template through the container and answers its view component (null without one).
  using CreateView = engine::Component* (*)(engine::di::Container&, const engine::Template&);
  struct Request {
    ViewId id;
    // The full name of the view type, for messages.
    std::string typeName;
    CreateView create;
  };

 protected:
  virtual engine::Task<engine::Component*> GetByBinding(Request request) = 0;
  virtual engine::Task<engine::Component*> GetByReference(Request request, AssetReference reference) = 0;
  virtual engine::Component* Cached(const ViewId& id) const = 0;
  virtual bool ReleaseBinding(const ViewId& id) = 0;

 private:
  template <typename T>
  static engine::Component* Create(engine::di::Container& container, const engine::Template& tmpl) {
    return container.InstantiateTemplate<T>(tmpl);
  }
  template <typename T>
  static Request RequestOf(std::optional<ViewKey> key) {
    return Request{ViewId{typeid(T), std::move(key)}, engine::di::TypeName<T>(), &Create<T>};
  }
  template <typename T>
  static engine::Task<T*> As(engine::Task<engine::Component*> view) {
    engine::Component* made = co_await view;
    // On every hand-out, not only the first: a view made before the trace was on gets its probe at its next
    // request. The probe refuses screens and a second probe.
    QA_TRACE(QaViewProbe::Attach(made));
    co_return dynamic_cast<T*>(made);
  }
};

template <typename T>
engine::Task<T*> IViewProvider::GetAsync() {
  return As<T>(GetByBinding(RequestOf<T>(std::nullopt)));
}

template <typename T>
engine::Task<T*> IViewProvider::GetAsync(ViewKey key) {
  return As<T>(GetByBinding(RequestOf<T>(std::move(key))));
}

template <typename T>
engine::Task<T*> IViewProvider::GetAsync(AssetReference reference) {
  return As<T>(GetByReference(RequestOf<T>(std::nullopt), std::move(reference)));
}

template <typename T>
bool IViewProvider::TryGet(T*& view) const {
  view = dynamic_cast<T*>(Cached(ViewId{typeid(T), std::nullopt}));
  return view != nullptr;
}

template <typename T>
bool IViewProvider::Release() {
  return ReleaseBinding(ViewId{typeid(T), std::nullopt});
}

template <typename T>
bool IViewProvider::Release(ViewKey key) {
  return ReleaseBinding(ViewId{typeid(T), std::move(key)});
}
