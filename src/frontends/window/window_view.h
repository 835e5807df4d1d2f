// The window itself: shows a picture scaled up by a whole factor, every
// pixel a square block of the same colour. The factor is the largest that
// lets the tallest picture (640 x 480) fit the desktop; the window follows
// the size of the picture, and when it is resized or maximised the picture
// takes the largest whole factor that fits and is centred on black.
//
// Drawn on the window's own surface, not through a renderer: only the part
// of the picture that changed goes to the screen, so a blinking cursor or
// an echoed key costs a few blocks of pixels, not a frame.
#pragma once

#include <SDL.h>

#include "raster/rgb_image.h"

namespace vk {

class WindowView {
 public:
  // Throws std::runtime_error when the window cannot be made.
  WindowView();
  ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  void Present(const RgbImage& picture);
  // Draws the last picture again, whole (the window was uncovered or
  // resized).
  void Refresh();

 private:
  // Where the picture goes in the window, at which factor.
  struct Placement {
    int scale, left, top;
  };
  Placement Place(const SDL_Surface& window_surface) const;
  // Puts part of the picture (or all of it, on black) on the window.
  void Blit(const SDL_Rect& part, bool whole);

  SDL_Window* window_ = nullptr;
  int desktop_scale_ = 1;
  RgbImage shown_;
  // The picture in the window surface's pixel format, for scaled blits.
  SDL_Surface* native_ = nullptr;
};

}  // namespace vk
