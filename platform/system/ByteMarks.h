#pragma once

// Bit masks of a run of bytes, 64 bytes to a mask and the first byte in its lowest bit: which bytes
// are a given one, and which need a look, being zero or beyond ASCII. Texts made of short items,
// such as a packet, are so searched at once instead of item by item.

#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t MarkedBlock = 64;

/// Marks the bytes equal to `byte` in the blocks that cover `size` bytes from `bytes`, all of whose
/// bytes may be read. The bits of the bytes past `size` are clear, whatever those bytes are.
void MarkBlocks(const char* bytes, std::size_t size, char byte, std::uint64_t* equal);

/// Cuts the bytes from `first` into `count` items, each ended by `separator`, which is no item's.
/// Notes in `looks` for each item whether it holds a byte that needs a look, and tells whether any
/// does. Up to a block past the last separator may be read.
bool CutItems(const char* first, std::size_t count, char separator, std::string_view* items,
              unsigned char* looks);
