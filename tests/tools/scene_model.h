#pragma once
// What a fixture's scene script leaves in VRAM, OAM, the LCD registers and
// the colour palette RAM, worked out from the script in the assembled image.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Scene {
  bool colour = false;                 // the colour model (in true colour mode)
  std::array<uint8_t, 0x4000> vram{};  // bank 0, then bank 1
  std::array<uint8_t, 160> oam{};
  std::array<uint8_t, 0x100> io{};     // registers by the low byte of their FFxx address
  std::array<uint8_t, 64> bg_palettes{};
  std::array<uint8_t, 64> obj_palettes{};
  int vram_bank = 0;
  uint8_t opri = 0;  // 1: sprites rank by X on the colour model
};

// The post-reset state of the model, then the script at `offset` of the image.
// Empty `error` on success.
Scene scene_from_script(const std::vector<uint8_t>& image, size_t offset, bool colour, std::string* error);
