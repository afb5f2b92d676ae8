#pragma once
// Save-data fixtures: cartridge RAM by bank, the six save blocks with their
// markers, records and checksum copies in the save header, and the byte sums
// that guard them.

#include <array>
#include <cstdint>
#include <vector>

#include "cartridge_run.h"
#include "code_layout.h"
#include "fixtures.h"

constexpr int kSramBankSize = 0x2000;

inline uint8_t& sram(QVContext* ctx, int bank, uint16_t address) {
  return ctx->eram[bank * kSramBankSize + (address - 0xA000)];
}

inline std::vector<uint8_t> sram_bytes(QVContext* ctx, int bank, uint16_t address, size_t count) {
  return {&sram(ctx, bank, address), &sram(ctx, bank, address) + count};
}

// The whole cartridge RAM that the save code uses: banks 0-3.
inline std::vector<uint8_t> save_ram(QVContext* ctx) { return {ctx->eram, ctx->eram + 4 * kSramBankSize}; }
inline void put_save_ram(QVContext* ctx, const std::vector<uint8_t>& bytes) {
  std::copy(bytes.begin(), bytes.end(), ctx->eram);
}

// A save block by number: its address in bank 0, the header offset of its
// checksum and the length of its record.
struct SaveBlock {
  uint16_t address;
  uint8_t checksum_offset;
  uint16_t record_size;
};

inline const SaveBlock& save_block(int number) {
  static const std::array<SaveBlock, 6> blocks{{{s_save_blocks, 0x01, 51},
                                                {s_save_blocks + 0x600, 0x03, 51},
                                                {s_save_blocks + 0x200, 0x05, 345},
                                                {s_save_blocks + 0x800, 0x07, 345},
                                                {s_save_blocks + 0x400, 0x09, 345},
                                                {s_save_blocks + 0xA00, 0x0B, 345}}};
  return blocks.at(number - 1);
}

constexpr uint8_t kMapAreaChecksum = 0x0D;
constexpr uint8_t kMapBackupChecksum = 0x13;

// The 16-bit sum of bytes, modulo 65536.
inline uint16_t byte_sum(const std::vector<uint8_t>& bytes) {
  uint16_t sum = 0;
  for (uint8_t byte : bytes) sum = uint16_t(sum + byte);
  return sum;
}

// The model's default save record and its marker, the record's first bytes.
inline std::vector<uint8_t> default_save_record(int model) {
  const Label record = model == QV_TEST_COLOUR ? default_save_record_kqv : default_save_record_nqv;
  return rom_bytes_of(record.bank, record.address, 0x4F);
}
inline std::vector<uint8_t> save_marker(int model) {
  const std::vector<uint8_t> record = default_save_record(model);
  return {record.begin(), record.begin() + 4};
}
inline int other_model(int model) { return model == QV_TEST_COLOUR ? QV_TEST_MONOCHROME : QV_TEST_COLOUR; }

// The three copies of the checksum at header offset `offset`, high byte first.
inline void put_checksum_copies(QVContext* ctx, uint8_t offset, uint16_t copy1, uint16_t copy2, uint16_t copy3) {
  const uint16_t copies[] = {copy1, copy2, copy3};
  for (int copy = 0; copy < 3; ++copy) {
    sram(ctx, 0, uint16_t(0xA000 + 0x100 * copy + offset)) = uint8_t(copies[copy] >> 8);
    sram(ctx, 0, uint16_t(0xA001 + 0x100 * copy + offset)) = uint8_t(copies[copy]);
  }
}
inline std::array<uint16_t, 3> checksum_copies(QVContext* ctx, uint8_t offset) {
  std::array<uint16_t, 3> copies{};
  for (int copy = 0; copy < 3; ++copy) {
    const uint16_t at = uint16_t(0xA000 + 0x100 * copy + offset);
    copies[copy] = uint16_t(sram(ctx, 0, at) << 8 | sram(ctx, 0, uint16_t(at + 1)));
  }
  return copies;
}

inline std::vector<uint8_t> block_record(QVContext* ctx, int number) {
  const SaveBlock& block = save_block(number);
  return sram_bytes(ctx, 0, uint16_t(block.address + 4), block.record_size);
}

// A record whose save counter is `counter` and whose other bytes are `fill`.
inline std::vector<uint8_t> record_with_counter(int number, uint32_t counter, uint8_t fill) {
  std::vector<uint8_t> record(save_block(number).record_size, fill);
  for (int i = 0; i < 4; ++i) record[i] = uint8_t(counter >> (24 - 8 * i));
  return record;
}

// Block `number` with `marker`, `record` and the record's sum in all three
// checksum copies.
inline void put_block(QVContext* ctx, int number, const std::vector<uint8_t>& marker,
                      const std::vector<uint8_t>& record) {
  const SaveBlock& block = save_block(number);
  std::copy(marker.begin(), marker.end(), &sram(ctx, 0, block.address));
  std::copy(record.begin(), record.end(), &sram(ctx, 0, uint16_t(block.address + 4)));
  const uint16_t sum = byte_sum(record);
  put_checksum_copies(ctx, block.checksum_offset, sum, sum, sum);
}

// A valid block of the model with `counter`.
inline void put_valid_block(QVContext* ctx, int model, int number, uint32_t counter, uint8_t fill) {
  put_block(ctx, number, save_marker(model), record_with_counter(number, counter, fill));
}

// The map area (bank 1 A000-BFFF, bank 2 A000-AFFF) and the map backup
// (bank 3 A000-BFFF, bank 2 B000-BFFF), in the order their sums take them.
inline std::vector<uint8_t> map_area(QVContext* ctx) {
  std::vector<uint8_t> bytes = sram_bytes(ctx, 1, 0xA000, 0x2000);
  const std::vector<uint8_t> second = sram_bytes(ctx, 2, 0xA000, 0x1000);
  bytes.insert(bytes.end(), second.begin(), second.end());
  return bytes;
}
inline std::vector<uint8_t> map_backup(QVContext* ctx) {
  std::vector<uint8_t> bytes = sram_bytes(ctx, 3, 0xA000, 0x2000);
  const std::vector<uint8_t> second = sram_bytes(ctx, 2, 0xB000, 0x1000);
  bytes.insert(bytes.end(), second.begin(), second.end());
  return bytes;
}

// Both map regions filled with a pattern of `seed`, each with its sum in all
// three copies of its checksum.
inline void put_saved_map_regions(QVContext* ctx, uint8_t seed) {
  for (uint32_t offset = 0; offset < 3 * kSramBankSize; ++offset) {
    ctx->eram[kSramBankSize + offset] = uint8_t(seed + offset * 7 + (offset >> 8));
  }
  const uint16_t area = byte_sum(map_area(ctx)), backup = byte_sum(map_backup(ctx));
  put_checksum_copies(ctx, kMapAreaChecksum, area, area, area);
  put_checksum_copies(ctx, kMapBackupChecksum, backup, backup, backup);
}

// The status copies of the save header.
inline void put_status_copies(QVContext* ctx, uint8_t s1, uint8_t s2, uint8_t s3) {
  sram(ctx, 0, 0xA000) = s1;
  sram(ctx, 0, 0xA100) = s2;
  sram(ctx, 0, 0xA200) = s3;
}

inline uint16_t register_de(const QVContext* ctx) { return uint16_t(ctx->d << 8 | ctx->e); }
inline void set_pairs(QVContext* ctx, uint16_t bc, uint16_t de, uint16_t hl) {
  ctx->b = uint8_t(bc >> 8);
  ctx->c = uint8_t(bc);
  ctx->d = uint8_t(de >> 8);
  ctx->e = uint8_t(de);
  qv_set_hl(ctx, hl);
}

inline uint16_t word_at(QVContext* ctx, uint16_t address) {
  return uint16_t(memory(ctx, address) << 8 | memory(ctx, uint16_t(address + 1)));
}

// Cartridge RAM as a start-up leaves it for a routine: banks cleared, bank 0
// mapped.
inline void clear_save_ram(QVContext* ctx) {
  put_save_ram(ctx, std::vector<uint8_t>(4 * kSramBankSize, 0));
  memory(ctx, h_sram_bank) = 0;
  qv_write8(ctx, 0x4100, 0);
}

// The block as a rebuild leaves it: the default record's marker and first
// bytes (51 of a progress record, 69 of a level-in-progress record, then
// zero), its sum in all three checksum copies.
inline void expect_rebuilt(QVContext* ctx, int model, int number) {
  SCOPED_TRACE(testing::Message() << "block " << number);
  const SaveBlock& block = save_block(number);
  const std::vector<uint8_t> defaults = default_save_record(model);
  std::vector<uint8_t> expected(defaults.begin(), defaults.begin() + 4 + (number <= 2 ? 51 : 69));
  expected.resize(4 + block.record_size, 0);
  EXPECT_EQ(sram_bytes(ctx, 0, block.address, expected.size()), expected);
  const uint16_t sum = byte_sum({expected.begin() + 4, expected.end()});
  EXPECT_EQ(checksum_copies(ctx, block.checksum_offset), (std::array<uint16_t, 3>{sum, sum, sum}));
}

// A save routine of ROM bank `bank` run on both engines from the fixture,
// with its bank mapped; the dispatcher's context.
inline QVContextPtr run_save_routine(int model, uint16_t routine, const std::function<void(QVContext*)>& fixture,
                                     uint8_t bank = 0x21) {
  return run_on_both_engines(model, routine, [&](QVContext* c) {
    map_rom_bank(c, bank);
    fixture(c);
  });
}

// The level-in-progress record as WRAM holds it: the extended progress
// record, the object slots and the object set's 20 bytes.
inline std::vector<uint8_t> level_record_in_wram(QVContext* ctx) {
  std::vector<uint8_t> record = memory_bytes(ctx, w_progress, w_progress + 0x45);
  const std::vector<uint8_t> objects = memory_bytes(ctx, 0xC000, 0xC114);
  record.insert(record.end(), objects.begin(), objects.end());
  return record;
}

inline uint32_t progress_counter(QVContext* ctx) {
  return uint32_t(word_at(ctx, w_progress_counter)) << 16 | word_at(ctx, w_progress_counter + 2);
}
inline void put_progress_counter(QVContext* ctx, uint32_t counter) {
  for (int i = 0; i < 4; ++i) memory(ctx, uint16_t(w_progress_counter + i)) = uint8_t(counter >> (24 - 8 * i));
}

// Cartridge RAM banks 0-3 filled with a pattern of `seed`, the status copies
// idle: what a save must leave alone shows.
inline void fill_save_ram(QVContext* ctx, uint8_t seed) {
  for (uint32_t offset = 0; offset < 4 * kSramBankSize; ++offset) {
    ctx->eram[offset] = uint8_t(seed + offset * 13 + (offset >> 9));
  }
  put_status_copies(ctx, 0, 0, 0);
}

// What a start from power-on leaves of the save data, with `ram` in the
// battery: cartridge RAM, which blocks were loaded and the loaded record
// (D500-D544).
struct StartResult {
  std::vector<uint8_t> ram;
  uint8_t level_load_flags;
  std::vector<uint8_t> record;
};

inline StartResult start_with(int model, const std::vector<uint8_t>& ram, Engine engine) {
  QVContextPtr ctx = make_cartridge_context(model);
  put_save_ram(ctx.get(), ram);
  run_on_until(ctx.get(), main_loop, engine, 20000000);
  return {save_ram(ctx.get()), memory(ctx.get(), w_level_load_flags), memory_bytes(ctx.get(), w_progress, w_progress + 0x45)};
}
