#pragma once

#include "economy/presentation/ResultViewData.h"
#include "engine/task/TaskFwd.h"

// The frame of a result popup's item: titles over a coloured background, brought in and out by animation.
class IResultView {
 public:
  virtual ~IResultView() = default;
  virtual void ChangeStyle(const ElementUIStylePreset& style) = 0;
  // Completes when the show animation has run to its threshold.
  virtual engine::Task<> ShowResult(const ResultViewData& viewData) = 0;
  virtual engine::Task<> Hide(EWindowEffectsMode effectsMode) = 0;
};
