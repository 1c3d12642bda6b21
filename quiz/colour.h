#pragma once

#include <cstdint>

namespace quiz {

// A colour value as the pages write it: 0x00BBGGRR for a fixed colour, 0x800000nn for the
// system colour with index nn. Controls keep the value as written; only drawing resolves it.
using Colour = std::uint32_t;

namespace colour {
inline constexpr Colour buttonFace = 0x8000000F;
inline constexpr Colour buttonText = 0x80000012;
inline constexpr Colour windowBackground = 0x80000005;
inline constexpr Colour windowText = 0x80000008;
} // namespace colour

constexpr bool isSystemColour(Colour c) {
    return (c & 0xFF000000u) == 0x80000000u;
}

} // namespace quiz
