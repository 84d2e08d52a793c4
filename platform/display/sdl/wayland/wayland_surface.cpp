#include "platform/display/sdl/wayland/wayland_surface.h"

#include <sys/mman.h>
#include <unistd.h>
#include <viewporter-client-protocol.h>
#include <wayland-client.h>

#include <algorithm>

#include "platform/display/sdl/wayland/wayland_desktop.h"

namespace display::sdl {

// One shared-memory buffer: XRGB8888 is the 0x00RRGGBB of a Surface.
struct WaylandSurface::Buffer {
  int width = 0;
  int height = 0;
  size_t bytes = 0;
  int fd = -1;
  void* data = MAP_FAILED;
  wl_buffer* buffer = nullptr;
  bool busy = false;  // attached and not yet released by the compositor
  SDL_Rect stale{};   // where it differs from the pixels last shown

  uint32_t* Row(int y) { return static_cast<uint32_t*>(data) + static_cast<size_t>(y) * width; }
  ~Buffer() {
    if (buffer != nullptr) wl_buffer_destroy(buffer);
    if (data != MAP_FAILED) munmap(data, bytes);
    if (fd >= 0) close(fd);
  }
};

namespace {

void Released(void* data, wl_buffer*) { static_cast<WaylandSurface::Buffer*>(data)->busy = false; }

const wl_buffer_listener kBufferListener = {Released};

constexpr size_t kEnoughBuffers = 3;  // one shown, one on its way, one drawn

std::unique_ptr<WaylandSurface::Buffer> NewBuffer(wl_shm* shm, int width, int height) {
  auto b = std::make_unique<WaylandSurface::Buffer>();
  b->width = width;
  b->height = height;
  b->bytes = static_cast<size_t>(width) * height * 4;
  b->fd = memfd_create("vexlor-window", MFD_CLOEXEC);
  if (b->fd < 0 || ftruncate(b->fd, static_cast<off_t>(b->bytes)) != 0) return nullptr;
  b->data = mmap(nullptr, b->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, b->fd, 0);
  if (b->data == MAP_FAILED) return nullptr;
  wl_shm_pool* pool = wl_shm_create_pool(shm, b->fd, static_cast<int32_t>(b->bytes));
  b->buffer = wl_shm_pool_create_buffer(pool, 0, width, height, width * 4, WL_SHM_FORMAT_XRGB8888);
  wl_shm_pool_destroy(pool);
  if (b->buffer == nullptr) return nullptr;
  wl_buffer_add_listener(b->buffer, &kBufferListener, b.get());
  b->stale = {0, 0, width, height};
  return b;
}

// The part of `rect` inside a buffer of width x height; empty when none.
SDL_Rect Inside(const SDL_Rect& rect, int width, int height) {
  const SDL_Rect whole{0, 0, width, height};
  SDL_Rect inside{};
  return SDL_IntersectRect(&rect, &whole, &inside) ? inside : SDL_Rect{};
}

// Copies the pixels inside `box` into the buffer; white beyond them.
void Fill(WaylandSurface::Buffer& b, const PixelRows& pixels, const SDL_Rect& box) {
  constexpr uint32_t kWhite = 0x00FFFFFF;
  const SDL_Rect area = Inside(box, b.width, b.height);
  if (SDL_RectEmpty(&area)) return;
  const int left = area.x, right = area.x + area.w;
  const int copyRight = std::clamp(pixels.width, left, right);
  for (int y = area.y; y < area.y + area.h; ++y) {
    uint32_t* row = b.Row(y);
    int x = left;
    if (y < pixels.height) {
      std::copy(pixels.Row(y) + left, pixels.Row(y) + copyRight, row + left);
      x = copyRight;
    }
    std::fill(row + x, row + right, kWhite);
  }
}

}  // namespace

std::unique_ptr<WaylandSurface> WaylandSurface::For(SDL_Window* window, WaylandDesktop& desktop) {
  wl_display* display = nullptr;
  wl_surface* surface = nullptr;
  if (!WaylandHandles(window, display, surface) || display != desktop.Connection()) return nullptr;
  return OnSurface(surface, desktop);
}

std::unique_ptr<WaylandSurface> WaylandSurface::OnSurface(wl_surface* surface, WaylandDesktop& desktop) {
  return std::unique_ptr<WaylandSurface>(new WaylandSurface(desktop, surface));
}

WaylandSurface::WaylandSurface(WaylandDesktop& desktop, wl_surface* surface)
    : desktop_(desktop), surface_(surface), viewport_(desktop.NewViewport(surface)) {}

WaylandSurface::~WaylandSurface() {
  if (viewport_ != nullptr) wp_viewport_destroy(viewport_);
}

WaylandSurface::Buffer* WaylandSurface::FreeBuffer(int width, int height) {
  desktop_.Dispatch(false);
  // Buffers of another size are of no more use once the compositor is done
  // with them.
  std::erase_if(buffers_, [&](const std::unique_ptr<Buffer>& b) {
    return !b->busy && (b->width != width || b->height != height);
  });
  auto free = [&]() -> Buffer* {
    for (auto& b : buffers_)
      if (!b->busy && b->width == width && b->height == height) return b.get();
    return nullptr;
  };
  Buffer* found = free();
  if (found == nullptr && buffers_.size() >= kEnoughBuffers) {
    desktop_.Dispatch(true);
    found = free();
  }
  if (found != nullptr) return found;
  std::unique_ptr<Buffer> created = NewBuffer(desktop_.SharedMemory(), width, height);
  if (!created) return nullptr;
  buffers_.push_back(std::move(created));
  return buffers_.back().get();
}

WaylandSurface::Memory WaylandSurface::ReadyFirstBuffer(int width, int height) {
  if (!buffers_.empty() || width <= 0 || height <= 0) return {};
  const Buffer* b = FreeBuffer(width, height);
  return b != nullptr ? Memory{b->data, b->bytes} : Memory{};
}

void WaylandSurface::Show(const PixelRows& pixels, const SDL_Rect& changed, const Size& size) {
  const int width = size.width, height = size.height;
  if (width <= 0 || height <= 0) return;
  const SDL_Rect damage = Inside(changed, width, height);
  for (auto& b : buffers_) SDL_UnionRect(&b->stale, &damage, &b->stale);
  Buffer* b = FreeBuffer(width, height);
  if (b == nullptr) return;
  Fill(*b, pixels, b->stale);
  b->stale = {};
  wl_surface_attach(surface_, b->buffer, 0, 0);
  if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
    wl_surface_damage_buffer(surface_, damage.x, damage.y, damage.w, damage.h);
  else
    wl_surface_damage(surface_, 0, 0, INT32_MAX, INT32_MAX);
  b->busy = true;
  attached_ = true;
  bufferScale_ = viewport_ != nullptr ? 1 : desktop_.Scale().WholeAbove();
  shownUnits_ = {size.unitsWidth, size.unitsHeight};
  Commit();
}

bool WaylandSurface::Activate(const WaylandSurface* requester) {
  return desktop_.Activate(surface_, requester != nullptr ? requester->surface_ : nullptr);
}

void WaylandSurface::Recommit() {
  if (attached_) Commit();
}

// SDL sets the surface's buffer scale to that of the outputs it is on as
// it enters or leaves one, and that takes effect with the next commit,
// whoever makes it: so every commit gives the scale of the buffer again,
// the one it was drawn at (the desktop's may have changed since, the new
// picture not yet drawn).  Without it a buffer drawn at scale 2 that a
// commit of the decorations' takes to scale 1 shows at twice its size, its
// top-left quarter alone.  Through a viewport the buffer is shown at the
// window's size.
void WaylandSurface::Commit() {
  wl_surface_set_buffer_scale(surface_, bufferScale_);
  if (viewport_ != nullptr && shownUnits_.x > 0 && shownUnits_.y > 0)
    wp_viewport_set_destination(viewport_, shownUnits_.x, shownUnits_.y);
  wl_surface_commit(surface_);
  wl_display_flush(desktop_.Connection());
}

}  // namespace display::sdl
