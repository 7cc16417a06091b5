/*
 * Registers the templates of the feedback panel and the in-game review screen, and binds the
 * panel's view, its controller, the review prompt's controller and the console commands as single
 * instances.
 */
#include "features/rateus/RateUsInstaller.h"

#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "features/rateus/RateUsCheats.h"
#include "features/rateus/RateUsController.h"
#include "platform/services/IReviewController.h"
#include "player/IPlayerTimeTrackingController.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"
#include "ui/screens/FeedbackPanel.h"
#include "ui/screens/FeedbackPanelController.h"
#include "ui/screens/IngameReviewScreen.h"

void RateUsInstaller::InstallBindings(engine::di::Container& container) {
  engine::Templates::Register(FeedbackPanel::TemplateName, FeedbackPanel::MakeTemplate());
  engine::Templates::Register(IngameReviewScreen::TemplateName, IngameReviewScreen::MakeTemplate());
  container.BindInstance(ViewBinding::Of<FeedbackPanel>("feedback_panel"));
  container.BindInterfacesTo<FeedbackPanelController>().AsSingle();
  container.BindInterfacesTo<RateUsController>().AsSingle();
  // No other binding here takes this class as a dependency, and its commands are registered in its
  // constructor, so it is created eagerly; a lazy binding would leave the console without them.
  container.Bind<RateUsCheats>().To<RateUsCheats>().AsSingle().NonLazy();
}
