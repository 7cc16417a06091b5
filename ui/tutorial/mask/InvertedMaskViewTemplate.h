#pragma once

// The screen cover's view asset: a canvas over the screens and popups, under the overlay's dialogues and
// the modal popups, holding the four blocks, the highlight image with its pulsing circle and the
// highlight rectangle.
namespace InvertedMaskViewTemplate {

inline constexpr const char* Name = "InvertedMaskView";
// Above every screen and popup the tutorial points into; below the overlay (its dialogue window takes the
// taps that go a dialogue on) and the modal popups.
inline constexpr int SortingOrder = 800;

void Register();

}  // namespace InvertedMaskViewTemplate
