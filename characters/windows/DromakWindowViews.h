#pragma once

// The two character window templates, by their content keys.
namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class DromakWindowView;
class DromakWindowView_Shards;

namespace DromakWindowViews {

inline constexpr const char* WindowTemplate = "DromakWindowView";
inline constexpr const char* ShardsWindowTemplate = "DromakWindowView_Shards";
// Above the HUD and its menu, below the overlay and the popups.
inline constexpr int SortingOrder = 24;

// Registers both templates; registering again replaces them. The card and rank-up templates they hold are
// registered by the card views.
void Register();

// Build every part of a window on `root` around `window`, a component already added to it, and answer the
// panel that slides in; with `canvas` the root becomes a screen canvas of its own. Windows that extend
// these build them first and add their parts to the panel.
engine::RectTransform& BuildWindow(engine::GameObject& root, DromakWindowView& window, bool canvas);
engine::RectTransform& BuildShardsWindow(engine::GameObject& root, DromakWindowView_Shards& window,
                                         bool canvas);
// A hidden stat row under `parent`: an MDrawer of the icon, the stat's name and its value.
engine::RectTransform& StatRowTemplate(engine::Transform& parent);

}  // namespace DromakWindowViews
