/*
 * Converts a SectionRecord to and from the fixed 124-byte little-endian layout. The two
 * member-pointer tables give the float slots in file order, and both directions walk them, so
 * encoder and decoder cannot disagree on the order. Shape and In sit at fixed offsets between the
 * two runs, and the reader fills l, d3 and d4 with 0 when only the core is present.
 */
#include "core/sectionfile.h"

#include <bit>
#include <iterator>

namespace sections {
namespace {

// The file's float slots in file order; the shape code sits between t6 and In.
constexpr float SectionRecord::*LeadingFloats[] = {
    &SectionRecord::A,   &SectionRecord::x,   &SectionRecord::y,   &SectionRecord::Ix,
    &SectionRecord::Iy,  &SectionRecord::Wx1, &SectionRecord::Wy1, &SectionRecord::Wx2,
    &SectionRecord::Wy2, &SectionRecord::Sx,  &SectionRecord::ex,  &SectionRecord::ey,
    &SectionRecord::B,   &SectionRecord::B1,  &SectionRecord::b1,  &SectionRecord::B2,
    &SectionRecord::d1,  &SectionRecord::d2,  &SectionRecord::H,   &SectionRecord::h1,
    &SectionRecord::t1,  &SectionRecord::t2,  &SectionRecord::t3,  &SectionRecord::t4,
    &SectionRecord::t5,  &SectionRecord::t6,
};
// 26 leading floats of 4 bytes each end at byte 104, where the shape code starts.
constexpr std::size_t ShapeOffset = 104;
constexpr std::size_t TorsionOffset = 108;
// Adding or removing a member in LeadingFloats without moving the offsets fails to compile here.
static_assert(std::size(LeadingFloats) * 4 == ShapeOffset);

// The trapezoidal box's slots, after the core fields.
constexpr float SectionRecord::*TrailingFloats[] = {
    &SectionRecord::l,
    &SectionRecord::d3,
    &SectionRecord::d4,
};
// 112 core bytes plus 3 trailing floats of 4 bytes give the 124-byte file.
static_assert(SectionCoreSize + std::size(TrailingFloats) * 4 == SectionFileSize);

// Writes the lowest byte first whatever the host's byte order, so files move between machines
// unchanged.
void PutWord(SectionFileBytes &bytes, std::size_t offset, std::uint32_t word) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// Inverse of PutWord; the caller must ensure offset + 4 is within the span.
std::uint32_t GetWord(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < 4; ++i)
        word |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return word;
}

} // namespace

SectionFileBytes EncodeSectionFile(const SectionRecord &record) {
    // Zero-initialised, so no byte of the array is left unset.
    SectionFileBytes bytes{};
    std::size_t offset = 0;
    for (auto field : LeadingFloats) {
        // bit_cast carries the float's exact bit pattern, NaN and negative zero included, with no
        // numeric conversion.
        PutWord(bytes, offset, std::bit_cast<std::uint32_t>(record.*field));
        offset += 4;
    }
    PutWord(bytes, ShapeOffset, std::bit_cast<std::uint32_t>(record.shape));
    PutWord(bytes, TorsionOffset, std::bit_cast<std::uint32_t>(record.In));
    // The core ends at 112 bytes, so the trailing floats start there and not after the shape and
    // In words.
    offset = SectionCoreSize;
    for (auto field : TrailingFloats) {
        PutWord(bytes, offset, std::bit_cast<std::uint32_t>(record.*field));
        offset += 4;
    }
    return bytes;
}

bool DecodeSectionFile(std::span<const std::uint8_t> bytes, SectionRecord &record) {
    // A truncated document must not leave a half-replaced section behind.
    if (bytes.size() < SectionCoreSize)
        return false;
    // Fields are assembled in a copy, so any member not read from the file keeps the record's
    // value and record changes only on success.
    SectionRecord loaded = record;
    std::size_t offset = 0;
    for (auto field : LeadingFloats) {
        loaded.*field = std::bit_cast<float>(GetWord(bytes, offset));
        offset += 4;
    }
    loaded.shape = std::bit_cast<std::int32_t>(GetWord(bytes, ShapeOffset));
    loaded.In = std::bit_cast<float>(GetWord(bytes, TorsionOffset));
    // A file written before the trapezoidal box's slots were kept has none of them.
    const bool hasTrailing = bytes.size() >= SectionFileSize;
    offset = SectionCoreSize;
    for (auto field : TrailingFloats) {
        loaded.*field = hasTrailing ? std::bit_cast<float>(GetWord(bytes, offset)) : 0.0f;
        offset += 4;
    }
    // Committed in one assignment after every read succeeded.
    record = loaded;
    return true;
}

} // namespace sections
