#include "frontends/window/window_view.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "frontends/window/window_destroyed.h"
#include "raster/changed_area.h"

namespace vk {
namespace {

constexpr int kWidestPicture = 640;
constexpr int kTallestPicture = 480;
// Room for the window's title bar and borders, which the desktop's usable
// area still counts.
constexpr int kFrameAllowance = 48;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

int FitScale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return std::max(
      1, std::min(usable.w / kWidestPicture, (usable.h - kFrameAllowance) / kTallestPicture));
}

std::optional<SDL_Rect> Changed(const RgbImage& before, const RgbImage& after) {
  const std::optional<PixelRect> area = ChangedArea(before, after);
  if (!area) return std::nullopt;
  return SDL_Rect{area->x, area->y, area->width, area->height};
}

}  // namespace

WindowView::WindowView() : desktop_scale_(FitScale()) {
  // Hidden until the first picture gives it its size.
  window_ = SDL_CreateWindow("Vornekal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kWidestPicture * desktop_scale_, kTallestPicture * desktop_scale_,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) Fail("cannot open a window");
  WatchForDestruction(window_);
}

WindowView::~WindowView() {
  if (native_ != nullptr) SDL_FreeSurface(native_);
  SDL_DestroyWindow(window_);
  SettleDestruction();
}

WindowView::Placement WindowView::Place(const SDL_Surface& window_surface) const {
  const int scale =
      std::max(1, std::min(window_surface.w / shown_.width, window_surface.h / shown_.height));
  return Placement{scale, std::max(0, (window_surface.w - shown_.width * scale) / 2),
                   std::max(0, (window_surface.h - shown_.height * scale) / 2)};
}

void WindowView::Blit(const SDL_Rect& part, bool whole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) {
    // A video driver without a framebuffer of its own (Wayland) offers
    // the window surface only through a texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
  }
  if (native_ == nullptr || native_->format->format != surface->format->format) {
    if (native_ != nullptr) SDL_FreeSurface(native_);
    native_ =
        SDL_CreateRGBSurfaceWithFormat(0, shown_.width, shown_.height, 32, surface->format->format);
    if (native_ == nullptr) Fail("cannot make the window's picture");
    whole = true;
  }
  const SDL_Rect src = whole ? SDL_Rect{0, 0, shown_.width, shown_.height} : part;
  auto* native_pixels = static_cast<std::uint8_t*>(native_->pixels) +
                        static_cast<std::ptrdiff_t>(src.y) * native_->pitch +
                        src.x * native_->format->BytesPerPixel;
  SDL_ConvertPixels(src.w, src.h, SDL_PIXELFORMAT_RGB24,
                    shown_.bytes.data() + shown_.Offset(src.x, src.y), shown_.width * 3,
                    native_->format->format, native_pixels, native_->pitch);

  const Placement at = Place(*surface);
  if (whole) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Rect dst{at.left + src.x * at.scale, at.top + src.y * at.scale, src.w * at.scale,
               src.h * at.scale};
  SDL_Rect from = src;
  SDL_BlitScaled(native_, &from, surface, &dst);
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &dst, 1);
  }
}

void WindowView::Present(const RgbImage& picture) {
  const bool resized = picture.width != shown_.width || picture.height != shown_.height;
  std::optional<SDL_Rect> part;
  if (!resized) {
    part = Changed(shown_, picture);
    if (!part) return;
  }
  shown_ = picture;
  if (resized) {
    if (native_ != nullptr) SDL_FreeSurface(native_);
    native_ = nullptr;
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) == 0) {
      SDL_SetWindowSize(window_, shown_.width * desktop_scale_, shown_.height * desktop_scale_);
    }
    SDL_ShowWindow(window_);
  }
  Blit(part.value_or(SDL_Rect{}), resized);
}

void WindowView::Refresh() {
  if (shown_.width > 0) Blit(SDL_Rect{}, true);
}

}  // namespace vk
