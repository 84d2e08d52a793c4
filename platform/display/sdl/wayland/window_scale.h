// Surface pixels per SDL window coordinate, in 120ths (the unit of
// Wayland's fractional scales): 120 is a scale of 1, 180 of 1.5, 240 of 2.
// X11 windows are at 1; a Wayland window at the scale of its output, whole
// or, where the compositor prefers a fractional one, that.
#pragma once

namespace display::sdl {

struct WindowScale {
  int per120 = 120;

  static constexpr WindowScale Whole(int scale) { return {scale * 120}; }
  constexpr bool IsWhole() const { return per120 % 120 == 0; }
  // The whole scale at or above this one (what a buffer scale can say).
  constexpr int WholeAbove() const { return (per120 + 119) / 120; }
  // The pixels of a length of `units` window coordinates, rounded half away
  // from zero (as the fractional-scale protocol sizes a buffer).
  constexpr int Pixels(int units) const {
    const long long p = static_cast<long long>(units) * per120;
    return static_cast<int>(p >= 0 ? (p + 60) / 120 : -((-p + 60) / 120));
  }
  // The fewest window coordinates (at least 1) whose Pixels hold `pixels`:
  // Units(Pixels(u)) is u again.
  constexpr int Units(int pixels) const {
    const long long p = static_cast<long long>(pixels < 1 ? 1 : pixels) * 120 - 60;
    return static_cast<int>((p + per120 - 1) / per120);
  }
  // The window coordinate of a place `pixels` from the origin (toward zero).
  constexpr int UnitsAt(int pixels) const { return static_cast<int>(static_cast<long long>(pixels) * 120 / per120); }
  // Text drawn at 96 dpi for each unit of the scale.
  constexpr int Dpi() const { return (96 * per120 + 60) / 120; }

  constexpr bool operator==(const WindowScale&) const = default;
};

}  // namespace display::sdl
