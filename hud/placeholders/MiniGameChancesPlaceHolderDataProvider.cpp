/*
 * Gives the rectangles of the chances buttons in the lottery and the thimbles bid choice. A
 * request first tries Held, which returns the kept view or picks up one the view provider has;
 * failing that, EnsureLoad starts a load unless one was started already, and the request returns
 * empty, so the caller has to ask again later. The two views have separate Loaded states, so one
 * loading or failing does not affect the other.
 */
#include "hud/placeholders/MiniGameChancesPlaceHolderDataProvider.h"

#include <exception>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "features/minigames/lottery/LotteryUIView.h"
#include "features/minigames/thimbles/ThimbleBidGameChoiseView.h"
#include "ui/IViewProvider.h"

using Thimbles_MiniGame::ThimbleBidGameChoiseView;

MiniGameChancesPlaceHolderDataProvider::MiniGameChancesPlaceHolderDataProvider(
    std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

MiniGameChancesPlaceHolderDataProvider::~MiniGameChancesPlaceHolderDataProvider() { _cts.Cancel(); }

const std::vector<EPlaceHolder>& MiniGameChancesPlaceHolderDataProvider::HandledTargets() const {
  static const std::vector<EPlaceHolder> targets = {EPlaceHolder::LotteryChances, EPlaceHolder::ThimbleChances};
  return targets;
}

std::optional<PlaceHolder> MiniGameChancesPlaceHolderDataProvider::GetPlaceHolderData(
    EPlaceHolder place, const std::optional<std::string>&) {
  engine::RectTransform* chances = nullptr;
  if (place == EPlaceHolder::ThimbleChances) {
    ThimbleBidGameChoiseView* view = Held(_thimbles);
    if (!view) {
      EnsureLoad(_thimbles);
      return std::nullopt;
    }
    chances = view->ChancesButtonRect();
    // The view is there but has no button rectangle: unlike a view still loading, this is logged,
    // and no new load is started.
    if (!chances) {
      engine::Log::Error("MiniGameChancesPlaceHolderDataProvider: ThimbleBidGameChoiseView.ChancesButtonRect is null");
      return std::nullopt;
    }
  } else if (place == EPlaceHolder::LotteryChances) {
    LotteryUIView* view = Held(_lottery);
    if (!view) {
      EnsureLoad(_lottery);
      return std::nullopt;
    }
    chances = view->ChancesButtonRect();
    if (!chances) {
      engine::Log::Error("MiniGameChancesPlaceHolderDataProvider: LotteryUIView.ChancesButtonRect is null");
      return std::nullopt;
    }
  } else {
    engine::Log::Error("MiniGameChancesPlaceHolderDataProvider: Unhandled place holder " +
                       engine::Enum::ToString(place));
    return std::nullopt;
  }
  PlaceHolder spot;
  spot.ClickablePlace = place;
  spot.PlaceRect = chances;
  return spot;
}

// The template bodies can stay in this source file because they are private and used here, for the
// two view types.
template <typename View>
View* MiniGameChancesPlaceHolderDataProvider::Held(const std::shared_ptr<Loaded<View>>& loaded) {
  // The view the chances button sits on is open when the player taps it: one the view provider holds already
  // is kept at once, so the first tap on the button finds its spot instead of starting a load of it.
  View* held = nullptr;
  // A view already kept short-circuits the test, so the provider is asked only while none is held;
  // the last check guards against a successful TryGet that leaves a null pointer.
  if (!loaded->view && _viewProvider && _viewProvider->TryGet(held) && held) loaded->view = held;
  return loaded->view.get();
}

template <typename View>
void MiniGameChancesPlaceHolderDataProvider::EnsureLoad(const std::shared_ptr<Loaded<View>>& loaded) {
  if (loaded->loadStarted || !_viewProvider) return;
  // Set before the coroutine starts: a load that fails at once clears the flag itself, and setting
  // it afterwards would block later loads.
  loaded->loadStarted = true;
  engine::Task<> load = LoadAsync<View>(loaded, _viewProvider, _cts.Token());
  load.Forget();
}

template <typename View>
engine::Task<> MiniGameChancesPlaceHolderDataProvider::LoadAsync(std::shared_ptr<Loaded<View>> loaded,
                                                                 std::shared_ptr<IViewProvider> viewProvider,
                                                                 engine::CancellationToken token) {
  // A view that came stays, and so does the started flag; no view or an error clears it, so that a later
  // request loads again.
  try {
    engine::Task<View*> load = viewProvider->GetAsync<View>();
    View* view = co_await load;
    // The provider is going away, so the view is not stored and the flag stays set.
    if (token.IsCancellationRequested()) co_return;
    loaded->view = view;
    if (!view) loaded->loadStarted = false;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[MiniGameChancesPlaceHolderDataProvider] A chances view did not load: ") +
                       error.what());
    loaded->loadStarted = false;
  }
}
