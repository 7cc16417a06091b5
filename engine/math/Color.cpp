/*
 * Blends colours, converts them to and from hue, saturation and value, and packs them into bytes.
 * Alpha takes part in blending and packing but not in the hue conversions.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace engine {

float Color::maxColorComponent() const {
  return Mathf::Max(Mathf::Max(r, g), b);
}

Color Color::Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  const float mx = rgb.maxColorComponent();
  const float mn = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  const float d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  // Greys have no hue, and returning here also avoids dividing by a zero spread.
  if (d <= 0) {
    h = 0;
    return;
  }
  float sector;
  // The largest channel picks a third of the colour wheel and the other two the place in it: (1,
  // 0.5, 0) gives sector 0.5 and hue 1/12. Reds leaning to blue come out negative and are wrapped
  // below.
  if (mx == rgb.r) {
    sector = (rgb.g - rgb.b) / d;
  } else if (mx == rgb.g) {
    sector = 2 + (rgb.b - rgb.r) / d;
  } else {
    sector = 4 + (rgb.r - rgb.g) / d;
  }
  h = sector / 6.0f;
  if (h < 0) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color c(v, v, v, 1);
  if (s > 0) {
    const float hh = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return exactly 1, making hh 6; the remainder brings that back to sector 0.
    const int sector = static_cast<int>(std::floor(hh)) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1 - s);
    const float q = v * (1 - s * f);
    const float t = v * (1 - s * (1 - f));
    switch (sector) {
      case 0:
        c = {v, t, p};
        break;
      case 1:
        c = {q, v, p};
        break;
      case 2:
        c = {p, v, t};
        break;
      case 3:
        c = {p, q, v};
        break;
      case 4:
        c = {t, p, v};
        break;
      default:
        c = {v, p, q};
        break;
    }
  }
  // Without hdr a value above 1 is cut to 1; alpha is 1 either way.
  if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
  return c;
}

std::string Color::ToString() const {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

std::ostream& operator<<(std::ostream& os, Color c) {
  return os << c.ToString();
}

Color32 Color32::FromColor(Color c) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
