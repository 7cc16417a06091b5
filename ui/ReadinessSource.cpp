/*
 * Implements a hand-set flag, a combination of sources and a source backed by asset groups. The
 * last two cache no readiness: IsReady asks their inputs on each call, and the event carries no
 * value, so a listener has to query again.
 */
#include "ui/ReadinessSource.h"

#include "content/IRemoteAssetsManager.h"

void ReadinessFlag::MarkReady() {
  if (ready_) return;
  // Set before raising, so a handler that calls IsReady sees the new state.
  ready_ = true;
  changed_.Raise();
}

void ReadinessFlag::Reset() {
  if (!ready_) return;
  ready_ = false;
  changed_.Raise();
}

ReadinessSources::Composite::Composite(std::vector<std::shared_ptr<IReadinessSource>> sources)
    : sources_(std::move(sources)) {
  // Tokens are stored in the order of the sources, because Dispose pairs them by index.
  for (auto& source : sources_)
    tokens_.push_back(source->OnReadyChanged().Subscribe([this] { changed_.Raise(); }));
}

ReadinessSources::Composite::~Composite() {
  Dispose();
}

bool ReadinessSources::Composite::IsReady() const {
  // An empty list counts as ready.
  for (const auto& source : sources_)
    if (!source->IsReady()) return false;
  return true;
}

void ReadinessSources::Composite::Dispose() {
  for (std::size_t i = 0; i < tokens_.size(); ++i) sources_[i]->OnReadyChanged().Unsubscribe(tokens_[i]);
  // With the tokens gone, the destructor's Dispose after an explicit one does nothing. The sources
  // stay, so IsReady still works, but changes are no longer passed on.
  tokens_.clear();
}

ReadinessSources::GroupReadinessSource::GroupReadinessSource(std::shared_ptr<IRemoteAssetsManager> assets,
                                                             std::vector<std::string> labels)
    : assets_(std::move(assets)), labels_(std::move(labels)) {
  // The loaded group's name is ignored, so a group outside `labels_` raises the event too.
  token_ = assets_->OnGroupLoaded.Subscribe([this](const std::string&) { changed_.Raise(); });
}

ReadinessSources::GroupReadinessSource::~GroupReadinessSource() {
  Dispose();
}

bool ReadinessSources::GroupReadinessSource::IsReady() const {
  return assets_->IsGroupLoaded(labels_);
}

void ReadinessSources::GroupReadinessSource::Dispose() {
  if (token_ != 0) assets_->OnGroupLoaded.Unsubscribe(token_);
  // Zero marks the subscription as ended, so a repeated Dispose skips it.
  token_ = 0;
}

std::shared_ptr<ReadinessSources::Composite> ReadinessSources::And(std::shared_ptr<IReadinessSource> a,
                                                                   std::shared_ptr<IReadinessSource> b) {
  return std::make_shared<Composite>(
      std::vector<std::shared_ptr<IReadinessSource>>{std::move(a), std::move(b)});
}

std::shared_ptr<ReadinessSources::GroupReadinessSource> ReadinessSources::GroupReadiness(
    std::shared_ptr<IRemoteAssetsManager> assets, std::vector<std::string> labels) {
  return std::make_shared<GroupReadinessSource>(std::move(assets), std::move(labels));
}
