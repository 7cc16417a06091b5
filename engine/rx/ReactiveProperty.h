#pragma once

#include <memory>
#include <utility>

#include "engine/rx/Subject.h"

namespace engine::rx {

namespace detail {

template <typename T>
class PropertyCore final : public IObservable<T> {
 public:
  explicit PropertyCore(T initial) : value(std::move(initial)) {}

  // The current value at once, then every change.
  Disposable Subscribe(ObserverPtr<T> observer) override {
    if (!observer) return EmptyDisposable();
    const bool live = !subject->IsStopped();
    auto handle = subject->Subscribe(observer);
    if (!live) return handle;
    const T current = value;
    try {
      observer->OnNext(current);
    } catch (...) {
      handle->Dispose();
      throw;
    }
    return handle;
  }

  void Notify() {
    // A copy: an observer may set the value again while the others still get this one.
    const T current = value;
    subject->OnNext(current);
  }

  T value;
  std::shared_ptr<SubjectCore<T>> subject = std::make_shared<SubjectCore<T>>();
};

}  // namespace detail

// The read side of a ReactiveProperty, for owners that expose the value but keep the setter.
template <typename T>
class ReadOnlyReactiveProperty : public ObservableOperators<ReadOnlyReactiveProperty<T>, T> {
 public:
  virtual ~ReadOnlyReactiveProperty() { core_->subject->Dispose(); }
  ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
  ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;

  const T& Value() const { return core_->value; }
  bool HasObservers() const { return core_->subject->HasObservers(); }
  Observable<T> AsObservable() const { return Observable<T>(core_); }

 protected:
  explicit ReadOnlyReactiveProperty(T initial)
      : core_(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}

  std::shared_ptr<detail::PropertyCore<T>> core_;
};

// A value that tells its subscribers its current value when they subscribe and every change after.
// Main thread only.
template <typename T>
class ReactiveProperty final : public ReadOnlyReactiveProperty<T> {
 public:
  ReactiveProperty() : ReadOnlyReactiveProperty<T>(T{}) {}
  explicit ReactiveProperty(T initial) : ReadOnlyReactiveProperty<T>(std::move(initial)) {}

  // Notifies only when the new value differs by ==.
  void SetValue(T value) {
    if (this->core_->value == value) return;
    this->core_->value = std::move(value);
    this->core_->Notify();
  }
  void SetValueAndForceNotify(T value) {
    this->core_->value = std::move(value);
    this->core_->Notify();
  }
  // Completes the subscribers; the value can still be read and set, but nobody hears of it.
  void Dispose() { this->core_->subject->OnCompleted(); }
};

}  // namespace engine::rx
