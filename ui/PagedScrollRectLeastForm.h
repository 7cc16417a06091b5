#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Transform;
}

// Least form until PagedScrollRect exists. A horizontal strip of pages (the active children of `content`)
// with a row of page dots: Init rebuilds one dot per page after a frame; it neither snaps to a page nor
// pages by itself.
class PagedScrollRectLeastForm : public engine::Component {
 public:
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Transform> pageIndicator;
  engine::Color dotColor{1, 1, 1, 0.8f};
  float dotSize = 18;
  float dotSpacing = 30;

  engine::Task<> Init();
  // The dots made by the latest Init.
  int DotCount() const;

 protected:
  void OnDestroy() override { *_alive = false; }

 private:
  static engine::Task<> Rebuild(engine::Ref<PagedScrollRectLeastForm> self, std::shared_ptr<bool> alive);
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
