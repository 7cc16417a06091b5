#pragma once

#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"

// Extensions on rect transforms and lists of components. Main thread only.
class UIExt {
 public:
  // The world corners into UIUtils::worldCorners, then the rectangle they span.
  static engine::Rect GetWorldCornersAsRect(const engine::RectTransform& rectT);

  static void Anchor(engine::RectTransform& rectT, float minX, float minY, float maxX, float maxY);
  static void Offset(engine::RectTransform& rectT, float minX, float minY, float maxX, float maxY);

  // Centres `rectT` in its parent (all anchors 0.5) and sizes it to the world size of `other` over the
  // local scale of the nearest canvas above `rectT`; the position is kept.
  static void MatchRectTransform(engine::RectTransform& rectT, const engine::RectTransform& other);

  // The anchors' span as a share of the screen in pixels, plus the size delta.
  static float GetWidth(const engine::RectTransform& rt);
  static float GetHeight(const engine::RectTransform& rt);

  // Destroys the object of every component in the list (at the end of the frame), then empties it.
  template <class T>
  static void DestroyAllAndClear(std::vector<T*>& list) {
    for (T* component : list)
      if (component) engine::Object::Destroy(component->gameObject());
    list.clear();
  }
  template <class T>
  static void DestroyAllAndClear(std::vector<engine::Ref<T>>& list) {
    for (const engine::Ref<T>& component : list)
      if (component) engine::Object::Destroy(component->gameObject());
    list.clear();
  }
};
