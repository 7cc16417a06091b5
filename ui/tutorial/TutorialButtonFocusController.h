#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/TutorialFocusTarget.h"

class IPlaceHolderDataFacade;
class IViewProvider;
class InvertedMaskView;

// The tutorial's input area over the screen cover: finds the control of a place through the place lookup,
// waits until it can be pressed, opens the cover's hole over it and reports the press. The cover is loaded
// once at start-up and hidden; one click wait runs at a time, a new one cancelling the one before.
class TutorialButtonFocusController final : public ITutorialInputAreaController,
                                            public IInitializable,
                                            public engine::IDisposable {
 public:
  static constexpr float FocusTargetWaitTimeoutSeconds = 30;
  // A target still missing (not on screen, or not pressable) after this long is waited for with the cover
  // off, so the game stays free to play until the target comes and is lit.
  static constexpr float FreeInputWhileMissingSeconds = 1.5f;
  static constexpr int StalledClickReportSeconds = 15;
  static constexpr float TargetLostSeconds = 2;
  static constexpr int TargetLostRetries = 2;

  using Inject = engine::di::Deps<IViewProvider, IPlaceHolderDataFacade>;
  using Interfaces = engine::di::Implements<ITutorialInputAreaController, IInitializable, engine::IDisposable>;
  TutorialButtonFocusController(std::shared_ptr<IViewProvider> viewProvider,
                                std::shared_ptr<IPlaceHolderDataFacade> placeHolderFacade);
  ~TutorialButtonFocusController() override;

  void Initialize() override;
  void Dispose() override;

  engine::Task<bool> WaitClickToAllowedPlace(EPlaceHolder clickablePlace, bool highlight,
                                             std::string placeId) override;
  engine::Task<> HighlightButton(ObservedButton* button) override;
  engine::Task<> DisableDark() override;
  void Disable() override;
  void Enable() override;
  void CancelPendingClick() override;

  // The cover, once loaded and while it exists.
  InvertedMaskView* MaskView() const;
  // The place whose click is awaited now; empty when none.
  static const std::string& AwaitedPlace() { return _awaitedPlace; }

  // Whether a tap at the centre of the target's rectangle reaches the target (or its button): the topmost hit
  // there, the tutorial's cover skipped, is the target's.
  static bool IsReachableByClick(const TutorialFocusTarget& target);
  static std::string DescribeRect(const engine::RectTransform* rect);

 private:
  struct Shared;
  engine::Task<> InitializeViewAsync();
  bool IsMaskAlive() const;
  static engine::Task<TutorialFocusTarget> WaitForFocusTargetAsync(
      std::shared_ptr<Shared> self, EPlaceHolder clickablePlace, std::optional<std::string> placeId,
      engine::CancellationToken token);
  static engine::Task<bool> WaitUntilUnreachableAsync(TutorialFocusTarget target, engine::CancellationToken token);
  // True once clicked (or once the button is gone); `listening` turns true when the click is listened for.
  static engine::Task<bool> WaitForButtonClick(TutorialFocusTarget target, engine::CancellationToken token,
                                               std::shared_ptr<bool> listening);
  static engine::Task<bool> WaitUntilButtonGoneAsync(engine::Ref<ObservedButton> button,
                                                     engine::CancellationToken token);
  static engine::Task<> ReportWhileStalledAsync(std::string place, TutorialFocusTarget target,
                                                engine::CancellationToken token);
  static engine::Task<bool> RunClickWait(std::shared_ptr<Shared> self, EPlaceHolder clickablePlace, bool highlight,
                                         std::string placeId, engine::CancellationToken token);
  static void LogFocus(EPlaceHolder place, const std::string& placeId, bool found, bool buttonActive,
                       const engine::RectTransform* rect, bool highlight, bool hasImage, const std::string& reason);

  std::shared_ptr<Shared> _shared;

  static inline std::string _awaitedPlace;
};
