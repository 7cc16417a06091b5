#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "features/liveops/ratrace/ui/RatRaceRootViewLoader.h"
#include "ui/IViewProvider.h"
#include "ui/tutorial/IDynamicPlaceHolderDataProvider.h"

class RatRaceUiRootView;

// Answers the rat race's five tooltip spots with the anchors of its windows: RatRaceHard1 on the welcome
// window, the other four on the main window. Before the view root was ever loaded it answers none and starts
// the load, so a later request is answered.
class RatRacePlaceHolderDataProvider final : public IDynamicPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider>;

  explicit RatRacePlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider);

  const std::vector<EPlaceHolder>& HandledTargets() const override { return _targets; }
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place, const std::optional<std::string>& placeId) override;

 private:
  engine::RectTransform* Anchor(EPlaceHolder place);

  std::vector<EPlaceHolder> _targets{EPlaceHolder::RatRaceHard1, EPlaceHolder::RatRaceHard2, EPlaceHolder::RatRaceHard3,
                                     EPlaceHolder::RatRaceSoft1, EPlaceHolder::RatRaceSoft2};
  std::shared_ptr<IViewProvider> _viewProvider;
  RatRaceRootViewLoader _viewInit;
  engine::Ref<RatRaceUiRootView> _root;
};
