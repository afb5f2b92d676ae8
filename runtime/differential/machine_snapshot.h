#pragma once
// A copy of one machine's whole state (the context record, its memory areas,
// the PPU and APU records), so that a run can go back to it and repeat the same
// steps. It belongs to one context and is put back into that context only:
// the areas keep their addresses and sizes in between.

#include <memory>
#include <vector>

#include "apu/apu.h"
#include "core/context.h"
#include "ppu/ppu.h"

class QVMachineSnapshot {
 public:
  void take(const QVContext* ctx);
  void restore(QVContext* ctx) const;

 private:
  QVContext context_{};
  std::vector<uint8_t> areas_;  // work RAM, VRAM, OAM, high RAM, I/O, cartridge RAM
  std::unique_ptr<QVPpu> ppu_;
  QVApu apu_{};
};
