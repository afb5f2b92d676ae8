// Power cuts during the start-up's work on the save data, on both engines:
// the cartridge RAM at the first arrival at each status store of the check
// and repair and of the map area's restore, inside a block's copy and inside
// the restore's byte loop is started again with WRAM cleared, and must end
// as the uncut start ends. One difference stays: a progress block whose
// rebuild was cut after copy 1 of its checksum passes its check, and an empty
// progress block that passes is kept as it is, with the checksum's other
// copies as the cut left them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "support/fixtures.h"
#include "support/save_data.h"

namespace {

// A started cartridge's work on the save data as the start-up leaves it.
struct StartResult {
  std::vector<uint8_t> ram;
  uint8_t level_load_flags;
  std::vector<uint8_t> record;  // D500-D544
};

StartResult result_of(QVContext* ctx) {
  StartResult result{save_ram(ctx), memory(ctx, w_level_load_flags), {}};
  for (uint16_t at = 0xD500; at <= 0xD544; ++at) result.record.push_back(memory(ctx, at));
  return result;
}

// A start from power-on with `ram` in the battery, to the main loop.
StartResult start_with(int model, const std::vector<uint8_t>& ram, Engine engine) {
  QVContextPtr ctx = make_cartridge_context(model);
  put_save_ram(ctx.get(), ram);
  run_on_until(ctx.get(), main_loop, engine, 20000000);
  return result_of(ctx.get());
}

// The instruction starts of a routine that store A in a status copy.
std::vector<uint16_t> status_stores(uint16_t first, uint16_t last) {
  std::vector<uint16_t> stores;
  for (uint32_t at = first; at <= last; at = decode_to(0x21, at, at + 1)) {
    const uint16_t target = rom_word(0x21, at + 1);
    if (rom_byte(0x21, at) == 0xEA && (target == 0xA000 || target == 0xA100 || target == 0xA200)) {
      stores.push_back(uint16_t(at));
    }
  }
  return stores;
}

std::string hex_address(uint16_t address) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", address);
  return text;
}

struct Cut {
  std::string where;
  std::vector<uint8_t> ram;
};

// Steps a start from power-on and keeps the cartridge RAM at each cut: the
// first arrival at each of `stores`, the 40th byte of the first block copy
// after `copied_after` (a status code) and the 1000th byte of the map
// area's restore.
std::vector<Cut> cuts_of_start(int model, const std::vector<uint8_t>& ram, Engine engine,
                               const std::vector<uint16_t>& stores, uint8_t copied_after) {
  QVContextPtr ctx = make_cartridge_context(model);
  put_save_ram(ctx.get(), ram);
  std::vector<Cut> cuts;
  std::set<uint16_t> reached;
  int copied = -1, restored = 0;
  for (uint32_t step = 0; ctx->pc != main_loop; ++step) {
    const bool in_bank21 = memory(ctx.get(), h_rom_bank) == 0x21;
    const uint16_t pc = ctx->pc;
    if (in_bank21 && std::find(stores.begin(), stores.end(), pc) != stores.end() && reached.insert(pc).second) {
      cuts.push_back({"status store at 21:" + hex_address(pc), save_ram(ctx.get())});
    }
    if (copied < 0 && sram(ctx.get(), 0, 0xA000) == copied_after) copied = 0;
    if (copied >= 0 && pc == copy_short && ++copied == 40) cuts.push_back({"inside a block copy", save_ram(ctx.get())});
    if (in_bank21 && pc == restore_map_area.next_byte && ++restored == 1000) {
      cuts.push_back({"inside the map area's restore", save_ram(ctx.get())});
    }
    if (step == 20000000) {
      ADD_FAILURE() << "the start never reached the main loop";
      break;
    }
    qv_debug_step(ctx.get(), engine == Engine::interpreter ? 1 : 0);
  }
  return cuts;
}

// The cartridge RAM that a start from `cut` ends with, given the uncut
// start's: the same but for the checksum copies of each progress block that
// passes its check in `cut` (this model's marker, a record matching a copy).
std::vector<uint8_t> expected_after(const std::vector<uint8_t>& uncut, const std::vector<uint8_t>& cut, int model) {
  QVContextPtr at_cut = make_cartridge_context(model);
  put_save_ram(at_cut.get(), cut);
  std::vector<uint8_t> expected = uncut;
  for (int number = 1; number <= 2; ++number) {
    const SaveBlock& block = save_block(number);
    const std::array<uint16_t, 3> copies = checksum_copies(at_cut.get(), block.checksum_offset);
    const uint16_t sum = byte_sum(block_record(at_cut.get(), number));
    if (sram_bytes(at_cut.get(), 0, block.address, 4) != save_marker(model) ||
        std::find(copies.begin(), copies.end(), sum) == copies.end()) {
      continue;
    }
    for (int copy = 0; copy < 3; ++copy) {
      const size_t at = 0x100 * copy + block.checksum_offset;
      expected[at] = cut[at];
      expected[at + 1] = cut[at + 1];
    }
  }
  return expected;
}

struct Scenario {
  const char* name;
  std::function<void(QVContext*)> battery;  // cartridge RAM at power-on
  int cuts_at_least;
};

TEST(SavePowerCutTest, ACutStartEndsAsTheUncutStart) {
  const uint16_t repair_last = 0x5970, restore_last = 0x5FAC;
  std::vector<uint16_t> stores = status_stores(verify_save_blocks, repair_last);
  const std::vector<uint16_t> restore_stores = status_stores(restore_map_area, restore_last);
  stores.insert(stores.end(), restore_stores.begin(), restore_stores.end());
  const Scenario scenarios[] = {
      // Every rebuild and zeroing of the check: 34 status codes, 3 copies each.
      {"empty battery", [](QVContext*) {}, 103},
      // The newest save in block 5: the map area comes back from its backup
      // after blocks 1, 3 and 4 were rebuilt and the map area zeroed.
      {"newest save beside its map backup",
       [](QVContext* c) {
         put_saved_map_regions(c, 0x17);
         sram(c, 1, 0xA345) ^= 0x02;  // the map area changed since its checksum
         put_valid_block(c, QV_TEST_MONOCHROME, 2, 5, 0x25);
         put_valid_block(c, QV_TEST_MONOCHROME, 5, 6, 0x56);
         put_valid_block(c, QV_TEST_MONOCHROME, 6, 6, 0x56);
       },
       20},
  };
  for (const Scenario& s : scenarios) {
    QVContextPtr fixture = make_cartridge_context(QV_TEST_MONOCHROME);
    clear_save_ram(fixture.get());
    s.battery(fixture.get());
    const std::vector<uint8_t> battery = save_ram(fixture.get());
    for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      SCOPED_TRACE(std::string(s.name) + (engine == Engine::interpreter ? ", interpreter" : ", dispatcher"));
      const StartResult uncut = start_with(QV_TEST_MONOCHROME, battery, engine);
      const std::vector<Cut> cuts = cuts_of_start(QV_TEST_MONOCHROME, battery, engine, stores, 0x30);
      EXPECT_GE(int(cuts.size()), s.cuts_at_least);
      for (const Cut& cut : cuts) {
        const StartResult again = start_with(QV_TEST_MONOCHROME, cut.ram, engine);
        const std::vector<uint8_t> expected = expected_after(uncut.ram, cut.ram, QV_TEST_MONOCHROME);
        const auto differs = std::mismatch(again.ram.begin(), again.ram.end(), expected.begin());
        EXPECT_EQ(differs.first, again.ram.end())
            << cut.where << ": cartridge RAM differs from offset " << std::hex << (differs.first - again.ram.begin());
        EXPECT_EQ(again.level_load_flags, uncut.level_load_flags) << cut.where;
        EXPECT_EQ(again.record, uncut.record) << cut.where;
      }
    }
  }
}

// A cut in the erase of step 8 once bank 0's header is zero: every checksum
// copy is gone, so the next start loads no save, whatever the blocks and the
// map regions after the cut still hold. Before the erase the start loaded
// block 5.
TEST(SavePowerCutTest, AnEraseCutAfterTheHeaderLoadsNoSave) {
  const struct {
    const char* where;
    int bank;
    uint16_t next_byte;  // the fill's next address in that bank
  } cuts[] = {
      {"bank 0's header zeroed", 0, 0xA215},
      {"inside block 1", 0, 0xA480},
      {"inside block 2", 0, 0xAA80},
      {"bank 0 zeroed", 1, 0xA000},
      {"inside the map backup", 3, 0xB000},
  };
  QVContextPtr fixture = make_cartridge_context(QV_TEST_MONOCHROME);
  clear_save_ram(fixture.get());
  put_saved_map_regions(fixture.get(), 0x17);
  put_valid_block(fixture.get(), QV_TEST_MONOCHROME, 2, 5, 0x25);
  put_valid_block(fixture.get(), QV_TEST_MONOCHROME, 5, 6, 0x56);
  put_valid_block(fixture.get(), QV_TEST_MONOCHROME, 6, 6, 0x56);
  const std::vector<uint8_t> battery = save_ram(fixture.get());
  const std::vector<uint8_t> defaults = default_save_record(QV_TEST_MONOCHROME);
  const std::vector<uint8_t> default_progress(defaults.begin() + 4, defaults.begin() + 4 + 0x45);
  for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
    for (const auto& cut : cuts) {
      SCOPED_TRACE(std::string(cut.where) + (engine == Engine::interpreter ? ", interpreter" : ", dispatcher"));
      QVContextPtr ctx = make_cartridge_context(QV_TEST_MONOCHROME);
      put_save_ram(ctx.get(), battery);
      run_on_until(ctx.get(), main_loop, engine, 20000000);
      ASSERT_EQ(memory(ctx.get(), w_level_load_flags), 0x10);
      map_rom_bank(ctx.get(), 0x21);
      ctx->ime = 0;
      ctx->pc = erase_cartridge_ram;
      for (uint32_t step = 0; ctx->ram_bank != cut.bank || qv_hl(ctx.get()) != cut.next_byte; ++step) {
        ASSERT_LT(step, 1000000u) << "the erase never reached its cut";
        qv_debug_step(ctx.get(), engine == Engine::interpreter ? 1 : 0);
      }
      const StartResult again = start_with(QV_TEST_MONOCHROME, save_ram(ctx.get()), engine);
      EXPECT_EQ(again.level_load_flags, 0);
      EXPECT_EQ(again.record, default_progress);
    }
  }
}

}  // namespace
