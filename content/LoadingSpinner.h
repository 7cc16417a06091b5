#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "content/ILoadingSpinner.h"
#include "content/ILoadingSpinnerView.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"

// Counts the spinner's users and the input lock's users separately and drives the overlay view on the first
// and last of each. A debounce above 0 holds a first Show back that long, so a quick Show and Hide show
// nothing.
class LoadingSpinner final : public ILoadingSpinner, public engine::IDisposable {
 public:
  static constexpr float DefaultDebounceSeconds = 0;

  using Inject = engine::di::Deps<ILoadingSpinnerView>;
  using Interfaces = engine::di::Implements<ILoadingSpinner, engine::IDisposable>;

  explicit LoadingSpinner(std::shared_ptr<ILoadingSpinnerView> view) : LoadingSpinner(std::move(view), DefaultDebounceSeconds) {}
  LoadingSpinner(std::shared_ptr<ILoadingSpinnerView> view, float debounceSeconds);
  ~LoadingSpinner() override;
  LoadingSpinner(const LoadingSpinner&) = delete;
  LoadingSpinner& operator=(const LoadingSpinner&) = delete;

  void Show() override;
  engine::Task<> Hide() override;
  void LockInput() override;
  void UnlockInput() override;
  void Dispose() override;

  bool IsVisible() const { return _visible; }
  std::int32_t RefCount() const { return _refCount; }
  std::int32_t InputLockCount() const { return _inputLockCount; }

 private:
  void SetVisible(bool visible);
  void SchedulePendingShow();
  void CancelPendingShow();

  std::shared_ptr<ILoadingSpinnerView> _view;
  float _debounceSeconds;
  std::int32_t _refCount = 0;
  std::int32_t _inputLockCount = 0;
  bool _visible = false;
  std::optional<engine::CancellationTokenSource> _pendingShowCts;
  std::shared_ptr<LoadingSpinner*> _self = std::make_shared<LoadingSpinner*>(this);
};
