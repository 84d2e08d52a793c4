// The Find dialog's third kind of pattern: a number, typed in decimal or
// hex, stored in one of six sizes in a byte order, looked for as the
// bytes it is stored as.
//
// An integer is decimal ("-1234") or hex ("0x4D2", "-0x10"); it fits a
// size of N bits when it lies from -2^(N-1) to 2^N - 1, so that both the
// signed and the unsigned reading of the bytes can be typed.  A float is
// anything strtod reads in the C locale but NaN ("1.5", "-2e-3", "0x1.8p3",
// "inf"); NaN has many stored forms and is refused.  A float32 is the
// float nearest the number typed; past the largest finite float it is
// refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/search_pattern.h"
#include "engine/value_inspector.h"

enum class ValueKind : uint8_t { Int8, Int16, Int32, Int64, Float32, Float64 };

inline constexpr ValueKind kValueKinds[] = {ValueKind::Int8,  ValueKind::Int16,   ValueKind::Int32,
                                            ValueKind::Int64, ValueKind::Float32, ValueKind::Float64};

// "8 bits", "16 bits", ..., "float32", "float64".
const char* ValueKindName(ValueKind kind);
// "little-endian" or "big-endian".
const char* ByteOrderName(ByteOrder order);

ParsedPattern ParseValuePattern(std::string_view text, ValueKind kind, ByteOrder order);
