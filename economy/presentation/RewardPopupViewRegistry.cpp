/*
 * Turns a mediator type into a live view by finding its entry in the supported list, running that
 * entry's typed load and keeping the result in a map. Initialize starts every load without
 * waiting, and synchronous readers then look only at the map. A reader that comes before its load
 * has ended gets null.
 */
#include "economy/presentation/RewardPopupViewRegistry.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/presentation/PopupMediatorView.h"
#include "engine/Log.h"
#include "engine/scene/Component.h"

RewardPopupViewRegistry::RewardPopupViewRegistry(std::vector<MediatorType> supportedTypes,
                                                 std::shared_ptr<IViewProvider> viewProvider)
    : _supportedTypes(std::move(supportedTypes)), _viewProvider(std::move(viewProvider)) {}

const RewardPopupViewRegistry::MediatorType* RewardPopupViewRegistry::Supported(std::type_index type) const {
  for (const MediatorType& supported : _supportedTypes)
    if (supported.type == type) return &supported;
  return nullptr;
}

engine::Task<PopupMediatorView*> RewardPopupViewRegistry::GetMediatorInstance(std::type_index mediatorType) {
  const MediatorType* supported = Supported(mediatorType);
  if (!supported || !_viewProvider) co_return nullptr;
  if (PopupMediatorView* cached = CachedMediatorInstance(mediatorType)) co_return cached;
  PopupMediatorView* view = nullptr;
  try {
    engine::Task<engine::Component*> load = supported->load(*_viewProvider);
    // The cast gives null both for a load that gave nothing and for a component that is no
    // mediator view, so neither is stored below.
    view = dynamic_cast<PopupMediatorView*>(co_await load);
  } catch (const std::exception& e) {
    // A failed load gives none, like an unavailable view.
    engine::Log::Warning(std::string("[RewardPopupViewRegistry] The mediator view did not load: ") + e.what());
    co_return nullptr;
  }
  if (view) _instances[mediatorType] = view;
  co_return view;
}

PopupMediatorView* RewardPopupViewRegistry::CachedMediatorInstance(std::type_index mediatorType) const {
  const auto found = _instances.find(mediatorType);
  return found == _instances.end() ? nullptr : found->second.get();
}

void RewardPopupViewRegistry::Initialize() {
  // Forget lets the loads run on unawaited; a standard exception from one is logged inside
  // GetMediatorInstance.
  for (const MediatorType& supported : _supportedTypes) GetMediatorInstance(supported.type).Forget();
}
