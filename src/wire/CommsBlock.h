#pragma once
// The comms data block of the extended communication module: its 86 bytes and the kinds of value
// its cells hold, each kind as wide as its bytes. Which protocol keeps which value at which byte is
// the comms section's rows (report/CommsSection.cpp), one row a value.
#include <cstdint>

namespace wire {

inline constexpr int kBlockBytes = 86;

enum class BlockKind : uint8_t {
  Spin,   // a spin edit's value, one byte
  Word,   // a spin edit's value, two bytes, high byte first
  Item,   // a combo box's item index
  Name,   // an edit's text, one byte per character, zero bytes after it (a typed name ends in one)
  Bits0,  // the "Config Bits 0" column of the bit grid, 16 codes
  Bits1,  // the "Config Bits 1" column, 16 codes
  Words,  // the word grid, 20 codes
};

// How many bytes a cell covers.
constexpr int BlockCellWidth(BlockKind c) {
  switch (c) {
    case BlockKind::Word:
      return 2;
    case BlockKind::Name:
    case BlockKind::Bits0:
    case BlockKind::Bits1:
      return 16;
    case BlockKind::Words:
      return 20;
    default:
      return 1;
  }
}

}  // namespace wire
