// Telling when a colour first shows anywhere on an X server's screen, from
// a picture of the whole screen taken through shared memory (one copy in
// the server, nothing sent over the connection).  It sees a program's
// window on the X server and a program inside a compositor nested in that
// server (whose output is one of its windows) alike, so that the two are
// timed by the same observer.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "bench/xvfb_client.h"

namespace xvfb_client {

class ScreenWatch {
 public:
  explicit ScreenWatch(Display* dpy) : dpy_(dpy) {
    const int screen = DefaultScreen(dpy);
    if (!XShmQueryExtension(dpy) || DefaultDepth(dpy, screen) != 24) return;
    image_ = XShmCreateImage(dpy, DefaultVisual(dpy, screen), 24, ZPixmap, nullptr, &shm_,
                             static_cast<unsigned>(DisplayWidth(dpy, screen)),
                             static_cast<unsigned>(DisplayHeight(dpy, screen)));
    if (!image_ || image_->bits_per_pixel != 32) return;
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height, IPC_CREAT | 0600);
    if (shm_.shmid < 0) return;
    void* at = shmat(shm_.shmid, nullptr, 0);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // gone once both ends detach
    if (at == reinterpret_cast<void*>(-1)) return;
    shm_.shmaddr = image_->data = static_cast<char*>(at);
    shm_.readOnly = False;
    attached_ = XShmAttach(dpy, &shm_) != 0;
    XSync(dpy, False);
  }
  ~ScreenWatch() {
    if (attached_) XShmDetach(dpy_, &shm_);
    if (image_) {
      if (image_->data) shmdt(image_->data);
      image_->data = nullptr;
      XDestroyImage(image_);
    }
  }
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  bool ok() const { return attached_; }

  // The pixels of this colour (0xRRGGBB) on the screen now.
  size_t Count(uint32_t rgb) {
    if (!attached_ || !XShmGetImage(dpy_, DefaultRootWindow(dpy_), image_, 0, 0, AllPlanes)) return 0;
    size_t n = 0;
    for (int y = 0; y < image_->height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(image_->data + static_cast<ptrdiff_t>(y) * image_->bytes_per_line);
      for (int x = 0; x < image_->width; ++x) n += (row[x] & 0xFFFFFFu) == rgb;
    }
    return n;
  }

 private:
  Display* dpy_;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
  bool attached_ = false;
};

// Starts the program and waits (up to 20 s) until at least `minPixels`
// pixels of `rgb` show on the screen; first waits (up to 2 s) for the
// last round's pixels to go.
inline Launched LaunchSeenOnScreen(ScreenWatch& watch, const std::vector<std::string>& args,
                                   const std::vector<std::string>& env, uint32_t rgb, size_t minPixels) {
  for (int i = 0; i < 2000 && watch.Count(rgb) >= minPixels; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Launched l;
  const auto start = Clock::now();
  l.pid = Spawn(args, env);
  while (Since(start) < 20) {
    if (watch.Count(rgb) >= minPixels) {
      l.firstFrame = Since(start);
      return l;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return l;
}

}  // namespace xvfb_client
