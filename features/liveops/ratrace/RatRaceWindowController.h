/*
 * Puts the main race window and the stage reward window behind one controller with two kinds of
 * calls. Show and Hide return at once, while ShowAsync and ShowStageCompletionAsync hand back
 * tasks that end when the player has closed or continued, or early with false. The private static
 * flows do the waiting, and the state fields are what they compare against when they resume.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceMainWindowBuildHelper.h"
#include "features/liveops/ratrace/IRatRacePersonalProgressController.h"
#include "features/liveops/ratrace/IRatRaceRewardController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/IRatRaceWindowController.h"
#include "features/liveops/ratrace/ui/RatRaceRootViewLoader.h"
#include "ui/IBlockingUiState.h"
#include "ui/IViewProvider.h"

class RatRaceRewardWindowView;
class RatRaceWindowView;

// The rat race main window's controller. While the window is up the blocking id "RatRaceMainWindow" is
// open, so queued popups wait. A draw is built without waiting and can finish late: one that began before
// the latest Hide is dropped, so a closed window never comes back over the reward window.
class RatRaceWindowController final : public IRatRaceWindowController, public engine::IDisposable {
 public:
  // The same key opens the block after a draw and closes it in Hide and Dispose; a different key
  // in one of them would leave popups waiting.
  static constexpr const char* BlockingId = "RatRaceMainWindow";

  using Inject = engine::di::Deps<IRatRaceStorage, IRatRaceController, IEventsCalendarController,
                                  IRatRaceStageController, IRatRaceMainWindowBuildHelper, IRatRaceRewardController,
                                  IRatRacePersonalProgressController, IEventInfoWindowController, IViewProvider,
                                  IBlockingUiState, engine::di::Id<"RatRaceInfoData", EventInfoWindowData>>;
  using Interfaces = engine::di::Implements<IRatRaceWindowController, engine::IDisposable>;

  // The parameters follow the Inject list in order, with the info data bound by its id as the last
  // one, so both have to change together.
  RatRaceWindowController(std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IRatRaceController> race,
                          std::shared_ptr<IEventsCalendarController> calendar,
                          std::shared_ptr<IRatRaceStageController> stages,
                          std::shared_ptr<IRatRaceMainWindowBuildHelper> buildHelper,
                          std::shared_ptr<IRatRaceRewardController> rewards,
                          std::shared_ptr<IRatRacePersonalProgressController> personal,
                          std::shared_ptr<IEventInfoWindowController> eventInfo,
                          std::shared_ptr<IViewProvider> views, std::shared_ptr<IBlockingUiState> blocking,
                          EventInfoWindowData infoData);
  ~RatRaceWindowController() override;

  // Raised by Hide with the id of the event that was open, or an empty string if none was. Not
  // raised while no view has been bound.
  engine::Event<const std::string&>& OnWindowClosed() override { return _onWindowClosed; }
  // Raised after each completed draw outside the reward flow, so one opening can raise it more
  // than once, for instance after a claim.
  engine::Event<const std::string&>& OnWindowShown() override { return _onWindowShown; }
  void Show(const std::string& eventId) override;
  void Hide() override;
  // The task ends when the window closes, not when it appears.
  engine::Task<bool> ShowAsync(const std::string& eventId) override;
  // Plays the closing draw, then the reward window, and ends after the player continues. A false
  // result means the reward was not collected through this call.
  engine::Task<bool> ShowStageCompletionAsync(const std::string& eventId) override;
  void Dispose() override;

  // Empty while the window is closed, and set by Show before the draw is ready, so a value here
  // doesn't prove that the window is visible.
  const std::optional<std::string>& CurrentEventId() const { return _currentEventId; }
  // True only from the start of the closing draw until the next Hide; it is already false while
  // the reward window is up.
  bool IsRewardFlow() const { return _rewardFlow; }

 private:
  // The flows are static and take the controller as a pointer, which makes each use of it after a
  // wait explicit. Strings are passed by value so that they live as long as the task.
  static engine::Task<bool> InitializeViews(RatRaceWindowController* self, engine::CancellationToken token);
  static engine::Task<> BindTimer(RatRaceWindowController* self, std::string eventId,
                                  engine::CancellationToken token);
  static engine::Task<> RefreshAndShow(RatRaceWindowController* self, std::uint64_t hides,
                                       engine::CancellationToken token);
  static engine::Task<bool> ShowAsyncFlow(RatRaceWindowController* self, std::string eventId,
                                          engine::CancellationToken token);
  static engine::Task<bool> StageCompletionFlow(RatRaceWindowController* self, std::string eventId,
                                                engine::CancellationToken token);
  void StartRefresh();
  void OnContinue(const std::string& eventId);
  void OnClaim();
  void OnInfo();

  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IRatRaceController> _race;
  std::shared_ptr<IEventsCalendarController> _calendar;
  std::shared_ptr<IRatRaceStageController> _stages;
  std::shared_ptr<IRatRaceMainWindowBuildHelper> _buildHelper;
  std::shared_ptr<IRatRaceRewardController> _rewards;
  std::shared_ptr<IRatRacePersonalProgressController> _personal;
  std::shared_ptr<IEventInfoWindowController> _eventInfo;
  std::shared_ptr<IBlockingUiState> _blocking;
  EventInfoWindowData _infoData;
  // Shared way to the root view for every flow; InitializeViews asks it again on each call.
  RatRaceRootViewLoader _root;
  // Both views stay null until InitializeViews finds them, so code outside the flows has to test
  // them before use.
  engine::Ref<RatRaceWindowView> _view;
  engine::Ref<RatRaceRewardWindowView> _rewardView;
  std::optional<std::string> _currentEventId;
  bool _rewardFlow = false;
  // Counts the Hides; a draw that began before the latest one is dropped.
  std::uint64_t _hides = 0;
  // Holds a value only while the reward window waits for the player. OnContinue completes it and
  // Dispose cancels it, each emptying the field first.
  std::optional<engine::TaskCompletionSource<>> _stageCompletion;
  // Cancelled once, in Dispose; every flow started here holds one of its tokens.
  engine::CancellationTokenSource _lifetime;
  bool _disposed = false;
  engine::Event<const std::string&> _onWindowClosed;
  engine::Event<const std::string&> _onWindowShown;
};
