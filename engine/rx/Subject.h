#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine::rx {

namespace detail {

// The observer list of a hot stream. Deliveries iterate a snapshot, so a subscription added during a
// delivery waits for the next value; a subscription disposed during a delivery is skipped at once.
template <typename T>
class SubjectCore final : public IObservable<T>, public std::enable_shared_from_this<SubjectCore<T>> {
 public:
  Disposable Subscribe(ObserverPtr<T> observer) override {
    if (!observer || disposed_) return EmptyDisposable();
    if (completed_) {
      observer->OnCompleted();
      return EmptyDisposable();
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(observer)});
    auto next = observers_ ? std::make_shared<List>(*observers_) : std::make_shared<List>();
    next->push_back(entry);
    observers_ = std::move(next);
    return std::make_shared<Subscription>(this->weak_from_this(), entry);
  }

  void OnNext(const T& value) {
    if (IsStopped()) return;
    const auto snapshot = observers_;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      // A local copy keeps an observer alive while it disposes its own subscription.
      if (auto observer = entry->observer) observer->OnNext(value);
    }
  }

  void OnCompleted() {
    if (IsStopped()) return;
    completed_ = true;
    const auto snapshot = std::exchange(observers_, nullptr);
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      if (auto observer = std::exchange(entry->observer, nullptr)) observer->OnCompleted();
    }
  }

  void Dispose() {
    disposed_ = true;
    const auto snapshot = std::exchange(observers_, nullptr);
    if (!snapshot) return;
    for (const auto& entry : *snapshot) entry->observer.reset();
  }

  bool HasObservers() const { return observers_ && !observers_->empty(); }
  bool IsStopped() const { return completed_ || disposed_; }

 private:
  struct Entry {
    ObserverPtr<T> observer;  // empty once the subscription ended
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  // Weak both ways: a handle kept after the subject is gone holds nothing.
  class Subscription final : public engine::IDisposable {
   public:
    Subscription(std::weak_ptr<SubjectCore> core, std::weak_ptr<Entry> entry)
        : core_(std::move(core)), entry_(std::move(entry)) {}
    void Dispose() override {
      const auto entry = std::exchange(entry_, {}).lock();
      if (!entry) return;
      entry->observer.reset();
      if (const auto core = core_.lock()) core->Remove(entry.get());
    }

   private:
    std::weak_ptr<SubjectCore> core_;
    std::weak_ptr<Entry> entry_;
  };

  void Remove(const Entry* entry) {
    if (!observers_) return;
    auto next = std::make_shared<List>(*observers_);
    std::erase_if(*next, [entry](const std::shared_ptr<Entry>& e) { return e.get() == entry; });
    observers_ = next->empty() ? nullptr : std::move(next);
  }

  std::shared_ptr<const List> observers_;
  bool completed_ = false;
  bool disposed_ = false;
};

}  // namespace detail

// A hot stream: OnNext delivers synchronously to the current observers in subscription order, with no
// replay for later subscribers. An observer's exception propagates to the OnNext caller and the later
// observers miss that value. Destroying the subject drops its observers. Main thread only.
template <typename T>
class Subject : public ObservableOperators<Subject<T>, T> {
 public:
  Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
  ~Subject() { core_->Dispose(); }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { core_->OnNext(value); }
  void OnNext() requires std::same_as<T, Unit> { core_->OnNext(Unit{}); }
  // Once: the observers get completion and go; later subscribers get completion at once.
  void OnCompleted() { core_->OnCompleted(); }
  // Drops the observers without completion; every later call does nothing.
  void Dispose() { core_->Dispose(); }

  bool HasObservers() const { return core_->HasObservers(); }
  Observable<T> AsObservable() const { return Observable<T>(core_); }

 private:
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

}  // namespace engine::rx
