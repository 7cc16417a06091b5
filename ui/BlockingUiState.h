#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/di/Deps.h"
#include "ui/IBlockingUiState.h"

// The set of open blocking ids, compared byte for byte. One instance lives for the whole run of the app;
// nothing of it is saved.
class BlockingUiState final : public IBlockingUiState {
 public:
  using Interfaces = engine::di::Implements<IBlockingUiState>;

  bool IsAnyOpen() const override { return !openIds_.empty(); }
  engine::Event<>& OnAllClosed() override { return onAllClosed_; }
  // Logs each real change with the number of ids after it. A handler of OnAllClosed may call SetOpen
  // again: the set is already updated when it runs.
  void SetOpen(std::string_view id, bool open) override;

 private:
  std::set<std::string, std::less<>> openIds_;
  engine::Event<> onAllClosed_;
};
