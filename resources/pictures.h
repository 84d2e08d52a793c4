// The two pictures of the resources: the 32 x 32 icon of the main window
// (RT_POINTER 3, an "IC" file) and bitmap 110 (RT_BITMAP, a 99 x 99 "BM"
// file that nothing loads).
#pragma once

#include <span>

#include "pm/types.h"

inline constexpr unsigned kIconSize = 32;
inline constexpr unsigned kIconFileBytes = 288;
inline constexpr unsigned kBitmapSize = 99;
inline constexpr unsigned kBitmapFileBytes = 1616;

std::span<const BYTE> IconFile();
std::span<const BYTE> BitmapFile();

// The pixels the pictures are made of, x from the left, y from the top.
enum class IconPixel { kTransparent, kBlack, kWhite };
IconPixel IconPicture(unsigned x, unsigned y);
bool BitmapPictureWhite(unsigned x, unsigned y);
