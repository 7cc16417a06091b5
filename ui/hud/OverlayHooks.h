#pragma once

// Least form until the overlay's start-up and card-overlay calls land: each call is made when the overlay
// has it, and skipped otherwise.
namespace overlay_hooks {

template <class Overlay>
void PreInit(Overlay& overlay) {
  if constexpr (requires { overlay.PreInit(); }) overlay.PreInit();
}

template <class Overlay>
void Init(Overlay& overlay) {
  if constexpr (requires { overlay.Init(); }) overlay.Init();
}

template <class Overlay>
void Tick(Overlay& overlay) {
  if constexpr (requires { overlay.Tick(); }) overlay.Tick();
}

template <class Overlay>
void DrawCardUI(Overlay& overlay, bool draw) {
  if constexpr (requires { overlay.DrawCardUI(draw); }) overlay.DrawCardUI(draw);
}

}  // namespace overlay_hooks
