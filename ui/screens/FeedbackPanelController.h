/*
 * Declares the controller that holds the feedback panel between openings and shares itself with
 * its running load.
 */
#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/screens/FeedbackPanel.h"
#include "ui/screens/IFeedbackPanelController.h"

class IViewProvider;

// Loads the feedback form on its first opening, keeps it and shows it.
class FeedbackPanelController final : public IFeedbackPanelController,
                                      public std::enable_shared_from_this<FeedbackPanelController> {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IFeedbackPanelController>;

  // The controller must be owned by a shared_ptr, since ShowAsync calls shared_from_this.
  explicit FeedbackPanelController(std::shared_ptr<IViewProvider> viewProvider);

  engine::Task<> ShowAsync() override;
  FeedbackPanel* Panel() const override { return _panel.get(); }

 private:
  static engine::Task<> ShowBody(std::shared_ptr<FeedbackPanelController> self);

  std::shared_ptr<IViewProvider> _viewProvider;
  // Null until a load succeeds; a failed load leaves it null, so the next ShowAsync tries again.
  engine::Ref<FeedbackPanel> _panel;
};
