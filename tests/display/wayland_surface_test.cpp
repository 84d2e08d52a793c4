// The presenter of a window's pixels on Wayland, against a compositor of
// the test's own: every commit shows a buffer with the scale it was drawn
// at, whatever scale another party (SDL, as the surface enters an output
// of another scale) set on the surface meanwhile; a window's activation
// goes through xdg-activation-v1 where the compositor offers it, with a
// token asked for by the window that had the keyboard.
#include <gtest/gtest.h>
#include <wayland-client.h>

#include <cstring>
#include <vector>

#include "mock_compositor.h"
#include "platform/display/sdl/wayland/wayland_desktop.h"
#include "platform/display/sdl/wayland/wayland_surface.h"

namespace {

using display::sdl::PixelRows;
using display::sdl::WaylandDesktop;
using display::sdl::WaylandSurface;

void Announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  auto* compositor = static_cast<wl_compositor**>(data);
  if (std::strcmp(interface, wl_compositor_interface.name) == 0)
    *compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
}

void Removed(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kListener = {Announced, Removed};

// A client of a mock compositor of its own, with one surface as SDL would
// have made it, and the presenter of that surface at the desktop's `scale`.
class Client {
 public:
  explicit Client(int scale, bool offerActivation = false, bool offerFractionalScales = false)
      : server_(offerActivation, offerFractionalScales) {
    if (server_.Client() == nullptr) return;
    registry_ = wl_display_get_registry(server_.Client());
    wl_registry_add_listener(registry_, &kListener, &compositor_);
    wl_display_roundtrip(server_.Client());
    if (compositor_ == nullptr) return;
    surface_ = wl_compositor_create_surface(compositor_);
    desktop_ = WaylandDesktop::Attach(server_.Client(), scale);
    if (desktop_) presenter_ = WaylandSurface::OnSurface(surface_, *desktop_);
  }
  ~Client() {
    presenter_.reset();
    desktop_.reset();
    if (other_ != nullptr) wl_surface_destroy(other_);
    if (surface_ != nullptr) wl_surface_destroy(surface_);
    if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
    if (registry_ != nullptr) wl_registry_destroy(registry_);
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool Ready() const { return presenter_ != nullptr; }
  // A second window's presenter on the same desktop.
  std::unique_ptr<WaylandSurface> AnotherWindow() {
    other_ = wl_compositor_create_surface(compositor_);
    return WaylandSurface::OnSurface(other_, *desktop_);
  }
  uint32_t SurfaceId() const { return wl_proxy_get_id(reinterpret_cast<wl_proxy*>(surface_)); }
  uint32_t OtherId() const { return wl_proxy_get_id(reinterpret_cast<wl_proxy*>(other_)); }
  std::vector<mock::Activation> Activations() {
    wl_display_roundtrip(server_.Client());
    return server_.Activations();
  }
  WaylandSurface& Presenter() { return *presenter_; }
  wl_surface* Surface() const { return surface_; }
  WaylandDesktop& Desktop() { return *desktop_; }
  mock::Compositor& Server() { return server_; }
  // Reads what the compositor sent, for the desktop's queue too.
  void Roundtrip() { wl_display_roundtrip(server_.Client()); }
  // Shows a white picture of width x height pixels, all of it changed, for
  // a window of units width x height (0: the pixels at the desktop's whole
  // scale).
  void ShowWhole(int width, int height, int unitsWidth = 0, int unitsHeight = 0) {
    const int whole = desktop_->Scale().WholeAbove();
    pixels_.assign(static_cast<size_t>(width) * height, 0xFFFFFF);
    presenter_->Show({pixels_.data(), width, height}, {0, 0, width, height},
                     {width, height, unitsWidth > 0 ? unitsWidth : width / whole,
                      unitsHeight > 0 ? unitsHeight : height / whole});
  }
  // Every commit the compositor has handled.
  std::vector<mock::Commit> Commits() {
    wl_display_roundtrip(server_.Client());
    return server_.Commits();
  }

 private:
  mock::Compositor server_;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_surface* surface_ = nullptr;
  wl_surface* other_ = nullptr;
  std::unique_ptr<WaylandDesktop> desktop_;
  std::unique_ptr<WaylandSurface> presenter_;
  std::vector<uint32_t> pixels_;
};

TEST(WaylandSurface, EveryCommitShowsTheBufferAtItsScale) {
  // What another party may do to the surface between two of the
  // presenter's commits, and what the presenter then does.
  const struct {
    const char* what;
    int otherScale;  // 0: nothing
    bool redraw;     // a new picture rather than the commit again
  } cases[] = {
      {"the surface committed again", 0, false},
      {"SDL set scale 1 (a scale-1 output), the surface committed again", 1, false},
      {"SDL set scale 3, the surface committed again", 3, false},
      {"SDL set scale 1, a new picture", 1, true},
  };
  constexpr int kScale = 2, kWidth = 20, kHeight = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Client client(kScale);
    ASSERT_TRUE(client.Ready());
    client.ShowWhole(kWidth, kHeight);
    if (c.otherScale != 0) wl_surface_set_buffer_scale(client.Surface(), c.otherScale);
    if (c.redraw)
      client.ShowWhole(kWidth, kHeight);
    else
      client.Presenter().Recommit();
    const std::vector<mock::Commit> commits = client.Commits();
    ASSERT_EQ(commits.size(), 2u);
    for (const mock::Commit& commit : commits) {
      EXPECT_EQ(commit.bufferWidth, kWidth);
      EXPECT_EQ(commit.bufferHeight, kHeight);
      EXPECT_EQ(commit.scale, kScale);
    }
  }
}

TEST(WaylandSurface, TheBufferReadiedBeforeTheFirstShowIsTheOneDrawnInto) {
  constexpr int kWidth = 20, kHeight = 10;
  const struct {
    const char* what;
    int shownWidth;  // of the first picture
    bool drawnInto;  // the readied buffer
  } cases[] = {
      {"the first picture of the readied size", kWidth, true},
      {"the window of another size when first shown", kWidth + 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Client client(1);
    ASSERT_TRUE(client.Ready());
    const WaylandSurface::Memory memory = client.Presenter().ReadyFirstBuffer(kWidth, kHeight);
    ASSERT_NE(memory.data, nullptr);
    EXPECT_EQ(memory.bytes, size_t{kWidth} * kHeight * 4);
    std::memset(memory.data, 0, memory.bytes);  // as the thread that touches its pages leaves it
    client.ShowWhole(c.shownWidth, kHeight);
    // (Read only where it is still the surface's: a buffer of another size
    // is gone.)
    if (c.drawnInto) {
      EXPECT_EQ(static_cast<const uint32_t*>(memory.data)[memory.bytes / 4 - 1], 0xFFFFFFu);
    }
    const std::vector<mock::Commit> commits = client.Commits();
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].bufferWidth, c.shownWidth);
    // Once the surface has a buffer there is none to ready.
    EXPECT_EQ(client.Presenter().ReadyFirstBuffer(kWidth, kHeight).data, nullptr);
  }
}

TEST(WaylandSurface, NoCommitBeforeTheFirstPictureNorAfterTheWindowIsHidden) {
  Client client(1);
  ASSERT_TRUE(client.Ready());
  client.Presenter().Recommit();
  EXPECT_TRUE(client.Commits().empty());
  client.ShowWhole(8, 8);
  client.Presenter().Forget();
  client.Presenter().Recommit();
  EXPECT_EQ(client.Commits().size(), 1u);
}

// A modal dialog ends: its owner is activated with a token the dialog,
// which had the keyboard, asked for; or with one of nobody's when no
// window of the program had it.
TEST(WaylandSurface, ActivationGoesThroughTheCompositorsTokens) {
  for (const bool fromADialog : {true, false}) {
    SCOPED_TRACE(fromADialog ? "asked for by a dialog" : "asked for by no window");
    Client client(1, true);
    ASSERT_TRUE(client.Ready());
    std::unique_ptr<WaylandSurface> dialog = client.AnotherWindow();
    ASSERT_TRUE(client.Presenter().Activate(fromADialog ? dialog.get() : nullptr));
    const std::vector<mock::Activation> activations = client.Activations();
    ASSERT_EQ(activations.size(), 1u);
    EXPECT_FALSE(activations[0].token.empty());
    EXPECT_EQ(activations[0].target, client.SurfaceId());
    EXPECT_EQ(activations[0].requester, fromADialog ? client.OtherId() : 0u);
  }
}

TEST(WaylandSurface, NoActivationWhereTheCompositorOffersNone) {
  Client client(1);
  ASSERT_TRUE(client.Ready());
  std::unique_ptr<WaylandSurface> dialog = client.AnotherWindow();
  EXPECT_FALSE(client.Presenter().Activate(dialog.get()));
}

// Where the compositor offers fractional scales and viewports, the desktop
// takes the scale it prefers for the main window's surface, and a window
// shows a buffer of its exact size in pixels at that scale, through a
// viewport of its size in window coordinates, the buffer scale 1 whatever
// SDL set meanwhile.
TEST(WaylandSurface, AFractionalScaleGoesThroughTheViewport) {
  Client client(1, false, true);
  ASSERT_TRUE(client.Ready());
  ASSERT_TRUE(client.Desktop().Fractional());
  client.Presenter().LeadScale();
  client.Roundtrip();
  // Nothing said yet: the scale stays as it was.
  EXPECT_EQ(client.Desktop().PreferredScale(), display::sdl::WindowScale::Whole(1));
  const struct {
    uint32_t per120;
    int unitsWidth, unitsHeight;
    int width, height;  // the buffer
  } cases[] = {{180, 100, 50, 150, 75}, {150, 101, 33, 126, 41}, {240, 100, 50, 200, 100}, {120, 7, 5, 7, 5}};
  size_t seen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.per120) + "/120");
    client.Server().PreferScale(c.per120);
    client.Roundtrip();
    const display::sdl::WindowScale scale = client.Desktop().PreferredScale();
    EXPECT_EQ(scale.per120, static_cast<int>(c.per120));
    EXPECT_EQ(scale.Pixels(c.unitsWidth), c.width);
    EXPECT_EQ(scale.Pixels(c.unitsHeight), c.height);
    client.Desktop().SetScale(scale);
    client.ShowWhole(c.width, c.height, c.unitsWidth, c.unitsHeight);
    wl_surface_set_buffer_scale(client.Surface(), 2);  // SDL, as the surface enters an output
    client.Presenter().Recommit();
    const std::vector<mock::Commit> commits = client.Commits();
    ASSERT_EQ(commits.size(), seen + 2);
    for (size_t i = seen; i < commits.size(); ++i) {
      EXPECT_EQ(commits[i].bufferWidth, c.width);
      EXPECT_EQ(commits[i].bufferHeight, c.height);
      EXPECT_EQ(commits[i].scale, 1);
      EXPECT_EQ(commits[i].viewportWidth, c.unitsWidth);
      EXPECT_EQ(commits[i].viewportHeight, c.unitsHeight);
    }
    seen = commits.size();
  }
}

// Without them the scale stays whole, shown as the surface's buffer scale,
// with no viewport.
TEST(WaylandSurface, NoViewportWhereTheCompositorOffersNoFractionalScales) {
  Client client(2);
  ASSERT_TRUE(client.Ready());
  EXPECT_FALSE(client.Desktop().Fractional());
  client.Presenter().LeadScale();
  EXPECT_EQ(client.Desktop().PreferredScale(), display::sdl::WindowScale::Whole(2));
  client.ShowWhole(40, 20);
  const std::vector<mock::Commit> commits = client.Commits();
  ASSERT_EQ(commits.size(), 1u);
  EXPECT_EQ(commits[0].scale, 2);
  EXPECT_EQ(commits[0].viewportWidth, -1);
}

// A buffer drawn at one scale is committed at it until the next picture,
// the desktop's scale changed meanwhile (the window went to an output of
// another scale and is not yet drawn anew).
TEST(WaylandSurface, ABufferKeepsItsScaleUntilTheNextPicture) {
  Client client(2);
  ASSERT_TRUE(client.Ready());
  client.ShowWhole(40, 20);
  client.Desktop().SetScale(display::sdl::WindowScale::Whole(1));
  client.Presenter().Recommit();
  client.ShowWhole(20, 10);
  const std::vector<mock::Commit> commits = client.Commits();
  ASSERT_EQ(commits.size(), 3u);
  EXPECT_EQ(commits[1].scale, 2);
  EXPECT_EQ(commits[1].bufferWidth, 40);
  EXPECT_EQ(commits[2].scale, 1);
  EXPECT_EQ(commits[2].bufferWidth, 20);
}

}  // namespace
