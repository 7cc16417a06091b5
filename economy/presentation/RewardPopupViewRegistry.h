#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"
#include "startup/foundation/Initializables.h"

class PopupMediatorView;

// Hands out the mediator views of the supported types, each loaded once through the view provider. The
// container's binding of a mediator reads the cache and never waits on a load: the registry starts every
// supported load when the services initialise, so a look-up after the content is ready finds the view.
class RewardPopupViewRegistry final : public IInitializable {
 public:
  // A mediator view type and its typed load from the view provider.
  struct MediatorType {
    std::type_index type;
    engine::Task<engine::Component*> (*load)(IViewProvider& provider);

    template <class T>
    static MediatorType Of() {
      return {typeid(T), [](IViewProvider& provider) { return LoadAs<T>(provider); }};
    }

   private:
    template <class T>
    static engine::Task<engine::Component*> LoadAs(IViewProvider& provider) {
      engine::Task<T*> load = provider.GetAsync<T>();
      T* view = co_await load;
      co_return view;
    }
  };

  RewardPopupViewRegistry(std::vector<MediatorType> supportedTypes, std::shared_ptr<IViewProvider> viewProvider);

  // None for an unsupported type or a load that gave no mediator (nothing is kept then, so a later call
  // loads again).
  engine::Task<PopupMediatorView*> GetMediatorInstance(std::type_index mediatorType);
  // The loaded mediator of the type, without loading; none before its load has ended.
  PopupMediatorView* CachedMediatorInstance(std::type_index mediatorType) const;

  // Starts the load of every supported type.
  void Initialize() override;

 private:
  const MediatorType* Supported(std::type_index type) const;

  std::vector<MediatorType> _supportedTypes;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::map<std::type_index, engine::Ref<PopupMediatorView>> _instances;
};
