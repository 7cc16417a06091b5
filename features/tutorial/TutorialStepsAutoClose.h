#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialStep.h"

class ITutorialHud;

// The steps that close HUD windows so the next step starts from a known screen. Without a HUD (or the
// window) each completes at once; none of them fails.

// Closes every HUD window, telling the board it is back on it, and waits for the end of the frame.
class TutorialStep_AutoCloseAllWindows final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_AutoCloseAllWindows(std::shared_ptr<ITutorialHud> hud) : _hud(std::move(hud)) {}
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};

// Closes the open warehouse window and waits for the end of the frame.
class TutorialStep_AutoCloseWarehouse final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_AutoCloseWarehouse(std::shared_ptr<ITutorialHud> hud) : _hud(std::move(hud)) {}
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};

// Closes the kiosk window when it is open or closing and waits, polling every 50 ms of unscaled time for at
// most 2 s of real time, until it is fully closed.
class TutorialStep_AutoCloseKiosk final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_AutoCloseKiosk(std::shared_ptr<ITutorialHud> hud) : _hud(std::move(hud)) {}
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};

// Waits 1 s of game time, then closes the business window.
class TutorialStep_AutoCloseBusiness final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_AutoCloseBusiness(std::shared_ptr<ITutorialHud> hud) : _hud(std::move(hud)) {}
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};

// Hides the character window and waits for the end of the frame.
class TutorialStep_AutoCloseDromakWindow final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_AutoCloseDromakWindow(std::shared_ptr<ITutorialHud> hud) : _hud(std::move(hud)) {}
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};

// Hides the gang screen and waits for the end of the frame.
class TutorialStep_AutoCloseGangScreen final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<ITutorialHud>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  explicit TutorialStep_AutoCloseGangScreen(std::shared_ptr<ITutorialHud> hud) : _hud(std::move(hud)) {}
  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  std::shared_ptr<ITutorialHud> _hud;
  bool _stepFailed = false;
};
