#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"

class IRemoteAssetsManager;

// Whether some content is ready, with an event on every change.
class IReadinessSource {
 public:
  virtual ~IReadinessSource() = default;
  virtual bool IsReady() const = 0;
  virtual engine::Event<>& OnReadyChanged() = 0;
};

// Set once the owner's views are loaded; raises only on a real change.
class ReadinessFlag final : public IReadinessSource {
 public:
  bool IsReady() const override { return ready_; }
  engine::Event<>& OnReadyChanged() override { return changed_; }
  void MarkReady();
  void Reset();

 private:
  bool ready_ = false;
  engine::Event<> changed_;
};

class ReadinessSources {
 public:
  // Ready when both are; raises on every change of either, whether or not its own value changed.
  class Composite final : public IReadinessSource, public engine::IDisposable {
   public:
    explicit Composite(std::vector<std::shared_ptr<IReadinessSource>> sources);
    ~Composite() override;
    bool IsReady() const override;
    engine::Event<>& OnReadyChanged() override { return changed_; }
    void Dispose() override;

   private:
    std::vector<std::shared_ptr<IReadinessSource>> sources_;
    std::vector<engine::SubscriptionToken> tokens_;
    engine::Event<> changed_;
  };

  // Ready when the asset manager reports every label's group loaded; raises on every group loaded.
  class GroupReadinessSource final : public IReadinessSource, public engine::IDisposable {
   public:
    GroupReadinessSource(std::shared_ptr<IRemoteAssetsManager> assets, std::vector<std::string> labels);
    ~GroupReadinessSource() override;
    bool IsReady() const override;
    engine::Event<>& OnReadyChanged() override { return changed_; }
    void Dispose() override;

   private:
    std::shared_ptr<IRemoteAssetsManager> assets_;
    std::vector<std::string> labels_;
    engine::SubscriptionToken token_ = 0;
    engine::Event<> changed_;
  };

  static std::shared_ptr<Composite> And(std::shared_ptr<IReadinessSource> a,
                                        std::shared_ptr<IReadinessSource> b);
  static std::shared_ptr<GroupReadinessSource> GroupReadiness(std::shared_ptr<IRemoteAssetsManager> assets,
                                                              std::vector<std::string> labels);
};
