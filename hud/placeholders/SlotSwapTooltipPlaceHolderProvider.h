#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "ui/tutorial/IDynamicPlaceHolderDataProvider.h"

namespace engine {
class RectTransform;
}
class IAllySlotsController;
class IViewProvider;

// The fight's swap hint points at a squad slot: a zero-size anchor under the tooltip view's canvas is moved
// over the slot whose number is the place id, and handed out as the spot. The tooltip view must be loaded
// already; nothing here loads it.
class SlotSwapTooltipPlaceHolderProvider final : public IDynamicPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IAllySlotsController>, IViewProvider>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider>;

  static constexpr const char* AnchorName = "SlotSwapTooltipAnchor";

  SlotSwapTooltipPlaceHolderProvider(engine::di::Lazy<IAllySlotsController> slots,
                                     std::shared_ptr<IViewProvider> viewProvider);

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder clickablePlace,
                                                const std::optional<std::string>& id) override;

 private:
  bool EnsureAnchor();
  void PlaceAnchor(const engine::Vector3& worldPosition);

  engine::di::Lazy<IAllySlotsController> _slots;
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<engine::RectTransform> _anchor;
};
