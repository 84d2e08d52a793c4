/*
 * Runs a small Wayland server inside the test's own process, joined to its client by a socket pair
 * and served on a thread of its own. Binding a global makes a resource whose user data leads the
 * request handlers to their state. A surface's requests gather in its pending state until a commit
 * makes them current and records them; activations are recorded with the surface that asked for
 * their token. The records are shared with the test's thread under a mutex, while the protocol
 * objects are left to the serving thread until it has been joined.
 */
#include "mock_compositor.h"

#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-server.h>
#include <fractional-scale-v1-server-protocol.h>
#include <viewporter-server-protocol.h>
#include <xdg-activation-v1-server-protocol.h>

#include <algorithm>

namespace mock {

namespace {

// A surface's double-buffered state: what the client asked for since the
// last commit, and the buffer's size as it was attached.
struct Surface {
  Compositor* compositor = nullptr;
  wl_resource* pendingBuffer = nullptr;
  // Tells a commit that follows an attach, even of a null buffer, from one that keeps the buffer
  // it had.
  bool attached = false;
  wl_resource* resource = nullptr;
  Commit pending;
  Commit current;
};

void Destroy(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

// The cast fits only wl_surface resources, whose user data CreateSurface sets; other resources
// carry other types there.
Surface& StateOf(wl_resource* resource) { return *static_cast<Surface*>(wl_resource_get_user_data(resource)); }

void Attach(wl_client*, wl_resource* resource, wl_resource* buffer, int32_t, int32_t) {
  Surface& s = StateOf(resource);
  s.attached = true;
  s.pendingBuffer = buffer;
  // The size is read now, while the buffer is sure to exist. A null buffer, or one not made from
  // shared memory, counts as 0 by 0.
  wl_shm_buffer* shm = buffer != nullptr ? wl_shm_buffer_get(buffer) : nullptr;
  s.pending.bufferWidth = shm != nullptr ? wl_shm_buffer_get_width(shm) : 0;
  s.pending.bufferHeight = shm != nullptr ? wl_shm_buffer_get_height(shm) : 0;
}

// Stands in the surface's table for both damage and damage_buffer, which take the same arguments.
void Damage(wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {}

// Frame callbacks are done at once: the mock has no refresh to wait for.
void Frame(wl_client* client, wl_resource* resource, uint32_t id) {
  wl_resource* callback = wl_resource_create(client, &wl_callback_interface, 1, id);
  if (callback == nullptr) {
    wl_resource_post_no_memory(resource);
    return;
  }
  // A frame callback fires once, so its resource goes right after the event.
  wl_callback_send_done(callback, 0);
  wl_resource_destroy(callback);
}

void SetRegion(wl_client*, wl_resource*, wl_resource*) {}

// The buffer is released as soon as it is current: the mock keeps no copy.
void CommitSurface(wl_client*, wl_resource* resource) {
  Surface& s = StateOf(resource);
  // Without a new attach the size stays: attach 300 by 200, commit, set scale 2, commit gives two
  // records of 300 by 200, the second with scale 2. A null buffer makes the size 0 by 0 and has
  // nothing to release.
  if (s.attached) {
    s.current.bufferWidth = s.pending.bufferWidth;
    s.current.bufferHeight = s.pending.bufferHeight;
    if (s.pendingBuffer != nullptr) wl_buffer_send_release(s.pendingBuffer);
  }
  // Pending scale and viewport are not reset after a commit, so a value asked for once holds for
  // the commits that follow.
  s.current.scale = s.pending.scale;
  s.current.viewportWidth = s.pending.viewportWidth;
  s.current.viewportHeight = s.pending.viewportHeight;
  s.attached = false;
  s.pendingBuffer = nullptr;
  s.compositor->Record(s.current);
}

void SetTransform(wl_client*, wl_resource*, int32_t) {}

void SetScale(wl_client*, wl_resource* resource, int32_t scale) { StateOf(resource).pending.scale = scale; }

// The entries must keep the protocol's order of requests, since libwayland calls them by position.
// The null entry is out of reach because the compositor global is offered at version 4 only.
const struct wl_surface_interface kSurface = {
    Destroy, Attach, Damage, Frame, SetRegion, SetRegion, CommitSurface, SetTransform, SetScale, Damage,
    nullptr,  // offset (version 5)
};

// Runs whenever the resource goes, by the client's request or with the client itself, so the state
// lives exactly as long as its resource.
void FreeSurface(wl_resource* resource) { delete &StateOf(resource); }

void RegionAdd(wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {}

const struct wl_region_interface kRegion = {Destroy, RegionAdd, RegionAdd};

void CreateSurface(wl_client* client, wl_resource* resource, uint32_t id) {
  // The surface takes the version the client bound the compositor with, which decides the requests
  // it may send.
  wl_resource* surface = wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(resource), id);
  if (surface == nullptr) {
    wl_resource_post_no_memory(resource);
    return;
  }
  auto* state = new Surface;
  state->compositor = static_cast<Compositor*>(wl_resource_get_user_data(resource));
  state->resource = surface;
  wl_resource_set_implementation(surface, &kSurface, state, FreeSurface);
}

void CreateRegion(wl_client* client, wl_resource* resource, uint32_t id) {
  wl_resource* region = wl_resource_create(client, &wl_region_interface, 1, id);
  if (region == nullptr) {
    wl_resource_post_no_memory(resource);
    return;
  }
  wl_resource_set_implementation(region, &kRegion, nullptr, nullptr);
}

const struct wl_compositor_interface kCompositor = {CreateSurface, CreateRegion};

// The data is the Compositor given to wl_global_create; as user data of the new resource it
// reaches CreateSurface, which stores it in each surface.
void BindCompositor(wl_client* client, void* data, uint32_t version, uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &wl_compositor_interface, static_cast<int>(version), id);
  if (resource == nullptr) {
    wl_client_post_no_memory(client);
    return;
  }
  wl_resource_set_implementation(resource, &kCompositor, data, nullptr);
}

// A token being made: the surface it is asked for by, until its commit.
struct Token {
  Compositor* compositor = nullptr;
  uint32_t requester = 0;
};

Token& TokenOf(wl_resource* resource) { return *static_cast<Token*>(wl_resource_get_user_data(resource)); }

void TokenSerial(wl_client*, wl_resource*, uint32_t, wl_resource*) {}
void TokenAppId(wl_client*, wl_resource*, const char*) {}
void TokenSurface(wl_client*, wl_resource* resource, wl_resource* surface) {
  // The id is kept rather than the resource, so the token does not depend on the surface living
  // on.
  TokenOf(resource).requester = wl_resource_get_id(surface);
}
// The client gets its token string in the done event. If no surface was named, the requester stays
// 0.
void TokenCommit(wl_client*, wl_resource* resource) {
  Token& token = TokenOf(resource);
  xdg_activation_token_v1_send_done(resource, token.compositor->IssueToken(token.requester).c_str());
}

const struct xdg_activation_token_v1_interface kToken = {TokenSerial, TokenAppId, TokenSurface, TokenCommit, Destroy};

void FreeToken(wl_resource* resource) { delete &TokenOf(resource); }

void GetToken(wl_client* client, wl_resource* resource, uint32_t id) {
  wl_resource* token = wl_resource_create(client, &xdg_activation_token_v1_interface, 1, id);
  if (token == nullptr) {
    wl_resource_post_no_memory(resource);
    return;
  }
  auto* state = new Token;
  state->compositor = static_cast<Compositor*>(wl_resource_get_user_data(resource));
  wl_resource_set_implementation(token, &kToken, state, FreeToken);
}

void Activate(wl_client*, wl_resource* resource, const char* token, wl_resource* surface) {
  auto* compositor = static_cast<Compositor*>(wl_resource_get_user_data(resource));
  // The requester is left 0 here; Record fills it in from the token.
  compositor->Record(Activation{token, wl_resource_get_id(surface), 0});
}

const struct xdg_activation_v1_interface kActivation = {Destroy, GetToken, Activate};

void BindActivation(wl_client* client, void* data, uint32_t version, uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &xdg_activation_v1_interface, static_cast<int>(version), id);
  if (resource == nullptr) {
    wl_client_post_no_memory(client);
    return;
  }
  wl_resource_set_implementation(resource, &kActivation, data, nullptr);
}

// A viewport keeps the destination asked for in its surface's pending
// state, current with the surface's next commit.
void ViewportSource(wl_client*, wl_resource*, wl_fixed_t, wl_fixed_t, wl_fixed_t, wl_fixed_t) {}
// The user data is the surface's resource, not the Compositor. The numbers are kept as sent,
// including the -1 by which the protocol unsets a destination.
void ViewportDestination(wl_client*, wl_resource* resource, int32_t width, int32_t height) {
  auto* surface = static_cast<wl_resource*>(wl_resource_get_user_data(resource));
  Surface& s = StateOf(surface);
  s.pending.viewportWidth = width;
  s.pending.viewportHeight = height;
}

const struct wp_viewport_interface kViewport = {Destroy, ViewportSource, ViewportDestination};

void GetViewport(wl_client* client, wl_resource* resource, uint32_t id, wl_resource* surface) {
  wl_resource* viewport = wl_resource_create(client, &wp_viewport_interface, 1, id);
  if (viewport == nullptr) {
    wl_resource_post_no_memory(resource);
    return;
  }
  wl_resource_set_implementation(viewport, &kViewport, surface, nullptr);
}

const struct wp_viewporter_interface kViewporter = {Destroy, GetViewport};

void BindViewporter(wl_client* client, void*, uint32_t version, uint32_t id) {
  wl_resource* resource = wl_resource_create(client, &wp_viewporter_interface, static_cast<int>(version), id);
  if (resource == nullptr) {
    wl_client_post_no_memory(client);
    return;
  }
  wl_resource_set_implementation(resource, &kViewporter, nullptr, nullptr);
}

const struct wp_fractional_scale_v1_interface kFractionalScale = {Destroy};

// Takes the object off the list as it is destroyed, so that Serve does not send an event to a
// resource that is gone. This also runs when the destructor destroys the remaining clients.
void ForgetFractionalScale(wl_resource* resource) {
  auto* compositor = static_cast<Compositor*>(wl_resource_get_user_data(resource));
  std::erase(compositor->fractionalScales, resource);
}

// The surface is ignored: a preferred scale goes to every listed object alike.
void GetFractionalScale(wl_client* client, wl_resource* resource, uint32_t id, wl_resource*) {
  wl_resource* scale = wl_resource_create(client, &wp_fractional_scale_v1_interface, 1, id);
  if (scale == nullptr) {
    wl_resource_post_no_memory(resource);
    return;
  }
  auto* compositor = static_cast<Compositor*>(wl_resource_get_user_data(resource));
  wl_resource_set_implementation(scale, &kFractionalScale, compositor, ForgetFractionalScale);
  compositor->fractionalScales.push_back(scale);
}

const struct wp_fractional_scale_manager_v1_interface kFractionalScales = {Destroy, GetFractionalScale};

void BindFractionalScales(wl_client* client, void* data, uint32_t version, uint32_t id) {
  wl_resource* resource =
      wl_resource_create(client, &wp_fractional_scale_manager_v1_interface, static_cast<int>(version), id);
  if (resource == nullptr) {
    wl_client_post_no_memory(client);
    return;
  }
  wl_resource_set_implementation(resource, &kFractionalScales, data, nullptr);
}

}  // namespace

Compositor::Compositor(bool offerActivation, bool offerFractionalScales) {
  server_ = wl_display_create();
  // Each early return leaves the thread unstarted, which the destructor allows for through
  // joinable and its null checks.
  if (server_ == nullptr) return;
  loop_ = wl_display_get_event_loop(server_);
  wl_display_init_shm(server_);
  wl_global_create(server_, &wl_compositor_interface, 4, this, BindCompositor);
  if (offerActivation) wl_global_create(server_, &xdg_activation_v1_interface, 1, this, BindActivation);
  // Offered as a pair, since a client draws at a fractional scale by setting its surface's size
  // through a viewport.
  if (offerFractionalScales) {
    wl_global_create(server_, &wp_viewporter_interface, 1, this, BindViewporter);
    wl_global_create(server_, &wp_fractional_scale_manager_v1_interface, 1, this, BindFractionalScales);
  }
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return;
  // On success the server's client owns fds[0]; on failure both ends are still ours to close.
  if (wl_client_create(server_, fds[0]) == nullptr) {
    close(fds[0]);
    close(fds[1]);
    return;
  }
  client_ = wl_display_connect_to_fd(fds[1]);
  // The thread starts last, once the globals and both ends of the connection are set up, so
  // nothing is added to the server while it is being served.
  thread_ = std::thread([this] { Serve(); });
}

Compositor::~Compositor() {
  // The order matters: the client leaves first, then the thread is stopped and joined, and only
  // then does this thread touch the server's objects, which Serve would otherwise still be using.
  if (client_ != nullptr) wl_display_disconnect(client_);
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  if (server_ == nullptr) return;
  // The client the server has not yet seen go still holds its objects.
  wl_display_destroy_clients(server_);
  wl_display_destroy(server_);
}

void Compositor::Serve() {
  constexpr int kPollMs = 5;
  while (!stop_) {
    // The wait is bounded so that a stop or a wanted scale is noticed within about 5 ms even when
    // the client is silent.
    wl_event_loop_dispatch(loop_, kPollMs);
    if (const uint32_t scale = preferScale_.load()) {
      for (wl_resource* r : fractionalScales) wp_fractional_scale_v1_send_preferred_scale(r, scale);
      // Cleared only after the events are queued, as this is what PreferScale waits for. They are
      // written out by the flush below, which may come after PreferScale has returned.
      preferScale_ = 0;
    }
    wl_display_flush_clients(server_);
  }
}

// The scale is in 120ths, so 180 means 1.5. The call hands it to the serving thread and waits
// until it is taken, so it must not be made from that thread. Zero means no request, and objects
// created later are not told.
void Compositor::PreferScale(uint32_t per120) {
  preferScale_ = per120;
  while (preferScale_.load() != 0 && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Compositor::Record(const Commit& commit) {
  std::lock_guard<std::mutex> lock(mutex_);
  commits_.push_back(commit);
}

std::string Compositor::IssueToken(uint32_t requester) {
  std::lock_guard<std::mutex> lock(mutex_);
  tokenRequesters_.push_back(requester);
  // A token is its place in the list counted from 1, so the first is "1" and 0 stays free for no
  // token.
  return std::to_string(tokenRequesters_.size());
}

// The activation with the surface its token was asked for by.
void Compositor::Record(const Activation& activation) {
  std::lock_guard<std::mutex> lock(mutex_);
  Activation known = activation;
  // Text without a leading number gives 0. Token "2" finds tokenRequesters_[1]; a token that was
  // not issued leaves the requester as it came.
  const size_t n = std::strtoul(activation.token.c_str(), nullptr, 10);
  if (n >= 1 && n <= tokenRequesters_.size()) known.requester = tokenRequesters_[n - 1];
  activations_.push_back(known);
}

// Returns a copy made under the lock, so the test can read it while the serving thread records
// more.
std::vector<Activation> Compositor::Activations() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return activations_;
}

std::vector<Commit> Compositor::Commits() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return commits_;
}

}  // namespace mock
