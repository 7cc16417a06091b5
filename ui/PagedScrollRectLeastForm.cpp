/*
 * Replaces the row of page dots one frame after Init is called. Init hands a static coroutine a
 * Ref to the component and its shared alive flag, so nothing after the wait depends on `this`.
 * DotCount reads the result back from the indicator's active children.
 */
#include "ui/PagedScrollRectLeastForm.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/UINodes.h"

engine::Task<> PagedScrollRectLeastForm::Init() { return Rebuild(engine::Ref<PagedScrollRectLeastForm>(this), _alive); }

engine::Task<> PagedScrollRectLeastForm::Rebuild(engine::Ref<PagedScrollRectLeastForm> self, std::shared_ptr<bool> alive) {
  // A frame later the pages made or ended in this frame have settled.
  engine::Task<> frame = engine::NextFrame();
  co_await frame;
  // OnDestroy clears the flag, and the coroutine co-owns it, so it can still be read once the
  // component is gone.
  if (!*alive || !self || !self->pageIndicator) co_return;
  engine::Transform& dots = *self->pageIndicator;
  const std::vector<engine::Transform*> old = dots.children();
  for (engine::Transform* dot : old) {
    // DotCount counts active children, so switching a dot off drops it from the count without
    // relying on when Destroy takes effect.
    dot->gameObject().SetActive(false);
    engine::Object::Destroy(dot->gameObject());
  }
  int pages = 0;
  if (self->content)
    for (engine::Transform* page : self->content->children())
      if (page->gameObject().activeSelf()) ++pages;
  // Centres the row on x = 0: 3 pages spaced 30 apart start at -(3 - 1) * 30 * 0.5 = -30 and land
  // on -30, 0 and 30.
  const float first = -(static_cast<float>(pages) - 1) * self->dotSpacing * 0.5f;
  for (int i = 0; i < pages; ++i) {
    auto& dot = ui_nodes::Node("Dot" + std::to_string(i + 1), dots, {0.5f, 0.5f},
                               {first + static_cast<float>(i) * self->dotSpacing, 0}, {self->dotSize, self->dotSize});
    ui_nodes::Plate(dot, self->dotColor);
  }
}

int PagedScrollRectLeastForm::DotCount() const {
  if (!pageIndicator) return 0;
  int count = 0;
  for (engine::Transform* dot : pageIndicator->children())
    if (dot->gameObject().activeSelf()) ++count;
  return count;
}
