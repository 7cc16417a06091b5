#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "ui/tutorial/IDynamicPlaceHolderDataProvider.h"

class IViewProvider;
class LotteryUIView;
namespace Thimbles_MiniGame {
class ThimbleBidGameChoiseView;
}

// The chances buttons of the lottery and of the bid-thimbles choice, as plain places. Each view is taken
// from the view provider when it holds it already, else loaded on the first request that needs it, and
// kept; until it is there the spot answers nothing. A load that ends without a view, or with an error, lets
// a later request start another.
class MiniGameChancesPlaceHolderDataProvider final : public IDynamicPlaceHolderDataProvider {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IDynamicPlaceHolderDataProvider>;

  explicit MiniGameChancesPlaceHolderDataProvider(std::shared_ptr<IViewProvider> viewProvider);
  ~MiniGameChancesPlaceHolderDataProvider() override;

  const std::vector<EPlaceHolder>& HandledTargets() const override;
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder place,
                                                const std::optional<std::string>& placeId) override;

 private:
  // One view's load, shared with a running load that may outlive the provider until its cancellation.
  template <typename View>
  struct Loaded {
    engine::Ref<View> view;
    bool loadStarted = false;
  };

  // The kept view, else the one the view provider holds already (then kept); null when neither is there.
  template <typename View>
  View* Held(const std::shared_ptr<Loaded<View>>& loaded);
  template <typename View>
  void EnsureLoad(const std::shared_ptr<Loaded<View>>& loaded);
  template <typename View>
  static engine::Task<> LoadAsync(std::shared_ptr<Loaded<View>> loaded, std::shared_ptr<IViewProvider> viewProvider,
                                  engine::CancellationToken token);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<Loaded<LotteryUIView>> _lottery = std::make_shared<Loaded<LotteryUIView>>();
  std::shared_ptr<Loaded<Thimbles_MiniGame::ThimbleBidGameChoiseView>> _thimbles =
      std::make_shared<Loaded<Thimbles_MiniGame::ThimbleBidGameChoiseView>>();
  engine::CancellationTokenSource _cts;
};
