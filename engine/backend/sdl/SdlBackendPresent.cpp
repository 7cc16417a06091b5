#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// About how many pixels drawing `list` touches, within `area` when one is given: the sum of its clears' and
// triangles' bounds there (texts are small and left out).
double PixelsDrawn(const DrawList& list, const std::optional<Rect>& area) {
  const float ax0 = area ? area->xMin() : 0, ay0 = area ? area->yMin() : 0;
  const float ax1 = area ? area->xMax() : static_cast<float>(list.width);
  const float ay1 = area ? area->yMax() : static_cast<float>(list.height);
  double total = 0;
  for (const DrawCommand& c : list.commands) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (c.kind == DrawCommand::Kind::Clear) {
      x0 = c.rect.xMin(), y0 = c.rect.yMin(), x1 = c.rect.xMax(), y1 = c.rect.yMax();
    } else if (c.kind == DrawCommand::Kind::Triangles && !c.vertices.empty()) {
      x0 = x1 = c.vertices[0].x, y0 = y1 = c.vertices[0].y;
      for (const DrawVertex& v : c.vertices)
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    } else {
      continue;
    }
    if (c.clip)
      x0 = std::max(x0, c.clip->xMin()), y0 = std::max(y0, c.clip->yMin()), x1 = std::min(x1, c.clip->xMax()),
      y1 = std::min(y1, c.clip->yMax());
    x0 = std::max(x0, ax0), y0 = std::max(y0, ay0), x1 = std::min(x1, ax1), y1 = std::min(y1, ay1);
    if (x1 > x0 && y1 > y0) total += static_cast<double>(x1 - x0) * (y1 - y0);
  }
  return total;
}

}  // namespace

double SdlBackend::PerformanceSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

double SdlBackend::FrameClock() {
  return Time::unscaledTimeAsDouble();
}

void SdlBackend::Present() {
  const bool console = console_ && console_->IsVisible();
  // A screen that stood still or changed a little last time is composed at most kSmallChangesPerSecond times a
  // second: a small change would wait for the next frame anyway, and a larger one that begins in a frame left out
  // is drawn with the next. A frame with input or window events is composed at once, so an answer is not late.
  if (calm_ && !eventsThisFrame_ && !console && WithinSmallChangeInterval(FrameClock() - composedStart_)) {
    FinishFrame();
    return;
  }
  composedStart_ = FrameClock();
  DrawList list = ComposeFrame(options_.width, options_.height);
  // The pictures a screen shows for the first time are decoded together before they are drawn.
  waiting_.clear();
  for (const DrawCommand& c : list.commands)
    if (c.texture && !c.texture->pixelsMade()) waiting_.push_back(c.texture.get());
  if (waiting_.size() > 1) Texture::MakePixelsTogether(waiting_);
  // A frame that shows what is on screen already is neither drawn nor presented; the open console always is.
  // With the frame's pixels kept, a changed frame is drawn only where it changed, and one whose changes are
  // nowhere on screen is not drawn at all.
  const bool changed = RedrawNeeded(list);
  scaledTexts_.clear();
  if (windowKeeps_ == WindowKeeps::Yes) {
    PresentInPlace(std::move(list), changed, console);
    FinishFrame();
    return;
  }
  if (frame_) {
    areas_.clear();
    if (changed) ChangedAreas(list, [this](const DrawCommand& c) { return TextRect(c); }, areas_);
    calm_ = SmallChange(areas_, options_.width, options_.height);
    const bool shows = !areas_.empty();
    if (shows && !console && frameKept_ &&
        SmallChangeMayWait(areas_, options_.width, options_.height, FrameClock() - drawnStart_)) {
      // Drawn with the next frame's changes; the frame on screen stays the one kept.
      FinishFrame();
      return;
    }
    if (shows || console) {
      drawnStart_ = FrameClock();
      const Rect whole(0, 0, static_cast<float>(options_.width), static_cast<float>(options_.height));
      // Redrawing the kept pixels costs the changed areas and a copy of the whole frame to the window (and once,
      // after a frame drawn straight, all of them); a frame that covers the window little more than once (a
      // screen's background and a few things over it) costs less drawn whole straight to the window.
      const double copy = static_cast<double>(whole.width) * whole.height;
      double redrawn = 0;
      for (const Rect& a : areas_) redrawn += PixelsDrawn(list, a);
      // What the kept pixels need redrawn: the changed areas, or all of them after a frame drawn straight.
      if (!frameKept_) areas_.assign(1, whole);
      if (PixelsDrawn(list, std::nullopt) < 1.5 * (copy + redrawn)) {
        Draw(list);
        frameKept_ = false;
      } else {
        if (!areas_.empty()) {
          SDL_SetRenderTarget(renderer_, frame_);
          if (areas_.size() == 1 && areas_.front() == whole)
            Draw(list, std::nullopt, targetNudge_);
          else
            for (const Rect& a : areas_) Draw(list, a, targetNudge_);
          SDL_SetRenderTarget(renderer_, nullptr);
          frameKept_ = true;
        }
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
      }
      DrawConsole();
      PresentWindow(!console);
    }
    if (changed) KeepShown(KeptAsDrawn(std::move(list)), false, shows);
  } else if (changed || console) {
    calm_ = false;
    Draw(list);
    DrawConsole();
    PresentWindow(!console);
    KeepShown(KeptAsDrawn(std::move(list)), console);
  }

  FinishFrame();
}

void SdlBackend::FindSubBufferCopy() {
  // GLX's own entries name the renderer's display and window (its context is current), so no X11 header is
  // needed; the extension is asked of the first screen.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  using CurrentDisplay = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using QueryExtensions = const char* (*)(void*, int);
  auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  auto drawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!display || !drawable || !query || !display() || !drawable()) return;
  const char* extensions = query(display(), 0);
  if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
  subBufferCopy_ = SDL_GL_GetProcAddress("glXCopySubBufferMESA");
  subBufferDisplay_ = display();
  subBufferWindow_ = drawable();
}

void SdlBackend::PresentAreas(bool whole) {
  if (subBufferCopy_ && !whole) {
    // Only the changed areas go from the window's drawing buffer to the screen (rows counted from the bottom);
    // the buffer keeps the frame for the next.
    SDL_RenderFlush(renderer_);
    using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);
    auto copy = reinterpret_cast<CopySubBuffer>(subBufferCopy_);
    for (const Rect& a : areas_) {
      const int x = static_cast<int>(a.x), y = static_cast<int>(a.y);
      const int w = static_cast<int>(std::ceil(a.xMax())) - x, h = static_cast<int>(std::ceil(a.yMax())) - y;
      copy(subBufferDisplay_, subBufferWindow_, x, options_.height - y - h, w, h);
    }
    return;
  }
  SDL_RenderPresent(renderer_);
}

void SdlBackend::PresentInPlace(DrawList list, bool changed, bool console) {
  areas_.clear();
  if (changed) ChangedAreas(list, [this](const DrawCommand& c) { return TextRect(c); }, areas_);
  calm_ = SmallChange(areas_, options_.width, options_.height);
  const bool shows = !areas_.empty();
  // Drawn with the next frame's changes; the window keeps showing the frame kept.
  if (shows && !console && SmallChangeMayWait(areas_, options_.width, options_.height, FrameClock() - drawnStart_))
    return;
  if (shows || console) {
    drawnStart_ = FrameClock();
    const Rect whole(0, 0, static_cast<float>(options_.width), static_cast<float>(options_.height));
    const bool drawnWhole = areas_.size() == 1 && areas_.front() == whole;
    if (drawnWhole)
      Draw(list);
    else
      for (const Rect& a : areas_) Draw(list, a);
    DrawConsole();
    PresentAreas(drawnWhole || console);
  }
  // The console is drawn over the frame: the next one is drawn whole.
  if (changed || console) KeepShown(KeptAsDrawn(std::move(list)), console, shows);
}

void SdlBackend::ReadWindow(std::vector<std::uint32_t>& pixels) {
  pixels.resize(static_cast<std::size_t>(options_.width) * static_cast<std::size_t>(options_.height));
  SDL_SetRenderTarget(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), options_.width * 4) != 0)
    pixels.clear();
}

void SdlBackend::PresentWindow(bool probe) {
  if (windowKeeps_ != WindowKeeps::Unknown) {
    SDL_RenderPresent(renderer_);
    return;
  }
  if (!probe) {
    // The next probe has no present before it to tell a kept picture from the one before.
    probeLast_.clear();
    SDL_RenderPresent(renderer_);
    return;
  }
  ReadWindow(probeBefore_);
  SDL_RenderPresent(renderer_);
  ReadWindow(probeAfter_);
  // A window whose pictures seldom differ is not read for long.
  if (probeBefore_.empty() || probeBefore_ != probeAfter_ || ++probes_ > kMostProbes) {
    windowKeeps_ = WindowKeeps::No;
  } else {
    // Kept, and not merely the same as the picture before (a window that swaps two buffers shows that one).
    if (!probeLast_.empty() && probeLast_ != probeBefore_) ++probesKept_;
    probeLast_.swap(probeBefore_);
    if (probesKept_ >= kProbesNeeded) windowKeeps_ = WindowKeeps::Yes;
  }
  if (windowKeeps_ == WindowKeeps::Unknown) return;
  probeBefore_ = {};
  probeAfter_ = {};
  probeLast_ = {};
  if (windowKeeps_ == WindowKeeps::Yes) {
    // The window holds the frame kept as shown (a probe is never overdrawn): from now on changed frames are drawn
    // straight into it, and the copy of the frame is not needed.
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameKept_ = false;
    Log::Info("[SdlBackend] The window keeps its picture between frames: a changed frame is drawn only where it changed");
  } else {
    Log::Info("[SdlBackend] The window does not keep its picture between frames: a changed frame is drawn whole");
  }
}

DrawList SdlBackend::KeptAsDrawn(DrawList list) {
  // A text drawn scaled from another size is kept as not drawn, so the next frame draws it again.
  for (std::size_t i : scaledTexts_)
    if (i < list.commands.size()) list.commands[i].text.clear();
  scaledTexts_.clear();
  return list;
}

void SdlBackend::FinishFrame() {
  const double end = PerformanceSeconds();
  const double work = end - frameStart_;
  workTotal_ += work;
  workWorst_ = std::max(workWorst_, work);
  workTimes_.Record(work);
  if (presented_ > 0) intervalTotal_ += frameStart_ - previousStart_;
  previousStart_ = frameStart_;
  ++presented_;
  monitor_.RecordFrame(work);
  if (presented_ % 120 == 0) EvictUnused();
}

}  // namespace engine
