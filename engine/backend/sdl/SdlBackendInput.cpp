/*
 * Empties SDL's event queue once per call and turns what it finds into calls on the player and on
 * Input, with the input sampled after the last event. An attached console is offered key and text
 * events first, and what it takes goes no further. The same pass marks the frame's start and
 * whether events came, which Present and FinishFrame read later to time the frame and to decide
 * whether composing may wait. Events that can spoil the picture on screen also drop what is
 * remembered of it.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdint>

#include "engine/console/ConsoleOverlay.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// The ranges work by offset, so KeyCode must list its letters, digits and function keys in SDL's
// order: SDLK_c lies 2 past SDLK_a and gives KeyCode::A + 2. A key without a counterpart gives
// None, which PollEvents drops but RouteToConsole still passes on.
KeyCode MapKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  // SDL's codes do not run on from F12 to F13, so the range ends here.
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    // Android's back button reads as Escape.
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_BACKQUOTE:
      return KeyCode::BackQuote;
    // The keypad's and a layout's own plus and minus read as the main row's keys that carry them.
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return KeyCode::Equals;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

// SDL numbers the middle button 2 and the right one 3, so taking one off would swap them. Other
// buttons give -1, which the caller skips.
int MapButton(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void SdlBackend::PollEvents() {
  frameStart_ = PerformanceSeconds();
  eventsThisFrame_ = false;
  const float height = static_cast<float>(options_.height);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    eventsThisFrame_ = true;
    // The flag above is already set, so an event the console takes still gets its frame composed
    // at once.
    if (console_ && RouteToConsole(*console_, e)) continue;
    switch (e.type) {
      case SDL_QUIT:
        player_.QueueQuit();
        break;
      // The kept frame's pixels may be gone with the renderer's targets.
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // Makes Present redraw the whole kept frame, not just the changed areas, before it is
        // copied to the window again.
        frameKept_ = false;
        ForgetShown();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            player_.QueueFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            player_.QueueFocus(false);
            break;
          // Pausing is separate from focus: a window that loses focus but stays in view is not
          // paused here.
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            player_.QueuePause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            player_.QueuePause(false);
            break;
          case SDL_WINDOWEVENT_CLOSE:
            player_.QueueQuit();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            ForgetShown();
            break;
          default:
            break;
        }
        break;
      // Screen positions have a bottom-left origin.
      case SDL_MOUSEMOTION:
        // SDL counts y down from the top, so in a height of 720 a y of 700 becomes 20.
        Input::QueueMouseMove({static_cast<float>(e.motion.x), height - static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (const int button = MapButton(e.button.button); button >= 0)
          Input::QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                  {static_cast<float>(e.button.x), height - static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEWHEEL:
        Input::QueueMouseWheel({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                 : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
        // SDL gives finger positions as fractions of the window, so they are scaled as well as
        // flipped: a y of 0.25 in a height of 720 becomes 540.
        Input::QueueTouch(static_cast<int>(e.tfinger.fingerId), phase,
                          {e.tfinger.x * options_.width, (1.0f - e.tfinger.y) * height});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // SDL sends further key downs while a key is held, and only the first is queued.
        if (e.key.repeat == 0)
          if (const KeyCode key = MapKey(e.key.keysym.sym); key != KeyCode::None)
            Input::QueueKey(key, e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        break;
      default:
        break;
    }
  }
  // Must follow the loop, so that the sample includes every event read this frame.
  Input::Sample();
  HandleMonitorKeys();
}

void SdlBackend::SetConsoleOverlay(std::shared_ptr<console::ConsoleOverlay> overlay) {
  // The overlay is shared and may outlive its place here, so the old one gives up the switch
  // before it is replaced. A null overlay just detaches the console.
  if (console_) console_->SetTextInputSwitch({});
  console_ = std::move(overlay);
  if (!console_) return;
  // The functions capture nothing and act on SDL's global text input state, so they do not depend
  // on this backend's lifetime.
  console_->SetTextInputSwitch({[] { return SDL_IsTextInputActive() == SDL_TRUE; },
                                [](bool on) {
                                  if (on)
                                    SDL_StartTextInput();
                                  else
                                    SDL_StopTextInput();
                                }});
}

// True means the overlay took the event. Held-key repeats are passed on with a flag, unlike on the
// way to Input, and mouse and touch events are not offered at all.
bool SdlBackend::RouteToConsole(console::ConsoleOverlay& overlay, const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return overlay.HandleKey(MapKey(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0);
    case SDL_TEXTINPUT:
      return overlay.HandleText(event.text.text);
    default:
      return false;
  }
}

}  // namespace engine
