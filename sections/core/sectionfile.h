#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/sectionrecord.h"

namespace sections {

// The document file (".xyz") is 124 bytes of little-endian 4-byte fields, floats in IEEE single
// precision and the shape code as a signed 32-bit integer. Its first 112 bytes are the 28
// fields every fenwold file has, in this order:
// A x y Ix Iy Wx1 Wy1 Wx2 Wy2 Sx ex ey B B1 b1 B2 d1 d2 H h1 t1 t2 t3 t4 t5 t6 shape In;
// the trapezoidal box's l, d3 and d4 follow. A reader that knows only the 112 bytes still opens
// the longer file, and a 112-byte file from before opens here with l, d3 and d4 at 0.
inline constexpr std::size_t SectionCoreSize = 112;
inline constexpr std::size_t SectionFileSize = 124;
using SectionFileBytes = std::array<std::uint8_t, SectionFileSize>;

// Encodes the record byte by byte, the same on any host.
SectionFileBytes EncodeSectionFile(const SectionRecord &record);

// Decodes the 28 core fields and, when the bytes hold them, l, d3 and d4 (else those are 0);
// bytes after the 124th are ignored. Fewer than 112 bytes are refused as a whole: the record
// stays exactly as it was and the result is false. No value is validated.
bool DecodeSectionFile(std::span<const std::uint8_t> bytes, SectionRecord &record);

} // namespace sections
