#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "economy/presentation/ResultView.h"
#include "economy/presentation/ResultViewData.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/IViewProvider.h"
#include "ui/items/ItemVisual.h"

class LootSubviewBase;
class LootViewRouter;
class ObservedButton;
struct ElementUIStylePreset;

// The base of the popups that show what the player got, one item visual at a time with a title block: the
// shared loot router draws the visual through the subview of its type. A show that comes while another is
// on screen waits in a queue until the next Hide, unless it is forced.
class RewardBasePopup : public engine::Component {
 public:
  engine::Ref<ObservedButton> CloseButton;

  void Construct(std::shared_ptr<IViewProvider> viewProvider);
  using InjectMethod = engine::di::Method<&RewardBasePopup::Construct>;

  // Ends when the subview has shown, or at once when the call was queued, dropped, or found no router or
  // subview. A forced show empties the queue and draws over what is on screen.
  engine::Task<> Show(std::shared_ptr<const ItemVisual> visualData, ResultViewData viewData, bool force);
  // Hides every subview shown since the last hide (awaiting the last), then starts the oldest queued show.
  // The mode has no effect.
  engine::Task<> Hide(EWindowEffectsMode mode);
  engine::Task<> ShowQueuedAsync(std::shared_ptr<const ItemVisual> visual, ResultViewData viewData,
                                 bool showCloseButton);
  engine::Task<> HideResultContainer();
  bool IsOpened() const { return _isShowing || !_queue.empty(); }
  // A derived popup restyles its own frame here.
  virtual void ChangeStyle(const ElementUIStylePreset& style);
  // The shared router, fetched once; none when its view is unavailable.
  engine::Task<LootViewRouter*> GetSubviewRouterAsync();

  // The subviews shown since the last hide, in the order shown.
  const std::vector<engine::Ref<LootSubviewBase>>& ActiveViews() const { return _activeViews; }

 private:
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<LootViewRouter> _subviewRouter;
  std::vector<engine::Ref<LootSubviewBase>> _activeViews;
  std::deque<std::pair<std::shared_ptr<const ItemVisual>, ResultViewData>> _queue;
  bool _isShowing = false;
  std::int32_t _showGeneration = 0;
};
