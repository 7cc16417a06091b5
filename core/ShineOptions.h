#pragma once

// Settings of the shine effect.
struct ShineOptions {
  // Width of the shine band across the image.
  float Width = 0.1f;
};
