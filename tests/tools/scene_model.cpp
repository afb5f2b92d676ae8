/*
 * Interprets a scene script and returns the memory and registers it leaves. scene_from_script
 * starts from post_reset, then reads one operation byte at a time through a Reader and hands the
 * entry to run_block for memory or run_writes for registers. Both take their operands from the
 * same Reader, so each must consume exactly its own entry for the next one to be found. An error
 * ends the run, and the scene returned then keeps what was stored before it.
 */
#include "tools/scene_model.h"

namespace {

enum Op : uint8_t { end_scene = 0, copy = 1, fill = 2, noise = 3, write = 4 };

// A cursor over the image, which it refers to and does not own. Reading past the end gives 0 and
// sets overrun, so callers can finish an entry and leave the check to the main loop.
struct Reader {
  const std::vector<uint8_t>& image;
  size_t at;
  bool overrun = false;

  uint8_t byte() {
    if (at >= image.size()) {
      overrun = true;
      return 0;
    }
    return image[at++];
  }
  uint16_t word() {
    // Read in a statement of its own because the operands of | have no fixed order of evaluation,
    // and the low byte comes first.
    const uint8_t low = byte();
    return static_cast<uint16_t>(low | byte() << 8);
  }
};

Scene post_reset(bool colour) {
  Scene scene;
  scene.colour = colour;
  scene.io[0x47] = 0xFC;
  scene.io[0x48] = scene.io[0x49] = 0xFF;
  scene.io[0x68] = scene.io[0x6A] = 0x80;
  if (colour) {
    for (size_t i = 0; i < 64; i += 2) {
      // Each colour becomes 0x7FFF, low byte first: white.
      scene.bg_palettes[i] = scene.obj_palettes[i] = 0xFF;
      scene.bg_palettes[i + 1] = scene.obj_palettes[i + 1] = 0x7F;
    }
  }
  return scene;
}

bool store(Scene& scene, uint16_t address, uint8_t value) {
  if (address >= 0x8000 && address < 0xA000) {
    scene.vram[scene.vram_bank * 0x2000 + (address - 0x8000)] = value;
  } else if (address >= 0xFE00 && address < 0xFEA0) {
    scene.oam[address - 0xFE00] = value;
  } else {
    return false;
  }
  return true;
}

// A palette data port: stores at the index, which moves on when auto-increment is set.
void write_palette(std::array<uint8_t, 64>& palettes, uint8_t& index, uint8_t value) {
  palettes[index & 0x3F] = value;
  // The index wraps within 64 bytes and keeps its increment bit: 0xBF stores at 0x3F and moves on
  // to 0x80.
  if (index & 0x80) index = static_cast<uint8_t>(((index + 1) & 0x3F) | 0x80);
}

void write_register(Scene& scene, uint8_t reg, uint8_t value) {
  switch (reg) {
    case 0x4F:
      if (scene.colour) scene.vram_bank = value & 1;
      break;
    case 0x68:
    case 0x6A: scene.io[reg] = value & 0xBF; break;
    case 0x69: write_palette(scene.bg_palettes, scene.io[0x68], value); break;
    case 0x6B: write_palette(scene.obj_palettes, scene.io[0x6A], value); break;
    case 0x6C:
      if (scene.colour) scene.opri = value & 1;
      break;
    default: scene.io[reg] = value;
  }
}

// The fixtures' noise: the low byte of a right-shifting LFSR with taps B400, after eight steps.
uint8_t next_noise(uint16_t& state) {
  for (int step = 0; step < 8; ++step) {
    const bool out = state & 1;
    state = static_cast<uint16_t>(state >> 1);
    if (out) state ^= 0xB400;
  }
  return static_cast<uint8_t>(state);
}

// A COPY, FILL or NOISE entry; an error text when it cannot be run as the cartridge would.
std::string run_block(Scene& scene, Reader& script, uint8_t op) {
  const uint16_t destination = script.word();
  const uint16_t count = script.word();
  // The source address of a copy, the value of a fill or the seed of the noise.
  uint16_t third = script.word();
  if (count == 0) return "an entry with a count of 0";
  // The sum is worked out as int, so it cannot wrap at 16 bits and slip under the limit.
  if (op == copy && (third + count > 0x8000 || third + count > script.image.size())) return "a copy from outside ROM";
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t value = static_cast<uint8_t>(third);
    if (op == copy) value = script.image[third + i];
    if (op == noise) value = next_noise(third);
    // Checked byte by byte, so a block that runs out of range has already stored its first part.
    if (!store(scene, static_cast<uint16_t>(destination + i), value)) return "a write outside VRAM and OAM";
  }
  return "";
}

// A WRITE entry.
std::string run_writes(Scene& scene, Reader& script) {
  const uint8_t reg = script.byte();
  const uint8_t count = script.byte();
  if (count == 0) return "a register write with a count of 0";
  // All the bytes go to the same register, which lets one entry fill palette RAM through an
  // auto-incrementing data port.
  for (int i = 0; i < count; ++i) write_register(scene, reg, script.byte());
  return "";
}

}  // namespace

Scene scene_from_script(const std::vector<uint8_t>& image, size_t offset, bool colour, std::string* error) {
  Scene scene = post_reset(colour);
  Reader script{image, offset};
  error->clear();
  for (uint8_t op = script.byte(); op != end_scene && error->empty() && !script.overrun; op = script.byte()) {
    const size_t entry = script.at - 1;
    if (op > write) {
      *error = "unknown entry " + std::to_string(op);
    } else {
      *error = op == write ? run_writes(scene, script) : run_block(scene, script, op);
    }
    if (!error->empty()) *error += " at image offset " + std::to_string(entry);
  }
  // Takes the place of an entry's own error, which the zeros read past the end may have caused.
  if (script.overrun) *error = "the scene script runs past the image";
  return scene;
}
