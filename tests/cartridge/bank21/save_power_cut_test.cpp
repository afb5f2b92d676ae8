// Power cuts during the work on the save data, on both engines.
//
// At start-up: the cartridge RAM at the first arrival at each status store of
// the check and repair and of the map area's restore, inside a block's copy
// and inside the restore's byte loop is started again with WRAM cleared, and
// must end as the uncut start ends. One difference stays: a progress block
// whose rebuild was cut after copy 1 of its checksum passes its check, and an
// empty progress block that passes is kept as it is, with the checksum's
// other copies as the cut left them.
//
// During the two saves: the cartridge RAM at the first arrival at each status
// store, between the two bytes of each checksum's copy 1 and inside the map
// area's copy into its backup is started again, and the start loads the
// previous save until the new one counts, then the new one. A cut in the
// erase of all cartridge RAM, once the header is gone, loads no save.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "support/fixtures.h"
#include "support/save_data.h"

namespace {

// The instruction starts in `bank` from `first` to `last` that store A at one
// of `targets`.
std::vector<uint16_t> stores_to(int bank, uint16_t first, uint16_t last, std::initializer_list<uint16_t> targets) {
  std::vector<uint16_t> stores;
  for (uint32_t at = first; at <= last; at = decode_to(bank, at, at + 1)) {
    const uint16_t target = rom_word(bank, at + 1);
    if (rom_byte(bank, at) == 0xEA && std::find(targets.begin(), targets.end(), target) != targets.end()) {
      stores.push_back(uint16_t(at));
    }
  }
  return stores;
}

// The stores of a routine of bank 21 into a status copy.
std::vector<uint16_t> status_stores(uint16_t first, uint16_t last) {
  return stores_to(0x21, first, last, {0xA000, 0xA100, 0xA200});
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

// A place where a save is cut: the first arrival at the instruction at
// `address` of ROM bank `bank`.
struct CutSite {
  int bank;
  uint16_t address;
  std::string what;  // empty: a status store, named by the code it stores
};

std::string hex_byte(uint8_t value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// Runs a save routine from the fixture, instruction by instruction, and keeps
// the cartridge RAM at the first arrival at each site, and at the 1000th byte
// of the map area's copy into its backup.
std::vector<Cut> cuts_of_save(int model, const Label& routine, const std::function<void(QVContext*)>& fixture,
                              Engine engine, const std::vector<CutSite>& sites) {
  QVContextPtr ctx = started_cartridge(model);
  map_rom_bank(ctx.get(), uint8_t(routine.bank));
  fixture(ctx.get());
  push_word(ctx.get(), kReturnMarker);
  ctx->pc = routine;
  std::vector<Cut> cuts;
  std::set<std::pair<int, uint16_t>> reached;
  int copied = 0;
  for (uint32_t step = 0; ctx->pc != kReturnMarker; ++step) {
    const int bank = memory(ctx.get(), h_rom_bank);
    for (const CutSite& site : sites) {
      if (site.bank != bank || site.address != ctx->pc || !reached.insert({bank, ctx->pc}).second) continue;
      const int copy = 1 + (rom_byte(bank, ctx->pc + 2u) - 0xA0);
      const std::string what = !site.what.empty() ? site.what
                                                  : '$' + hex_byte(ctx->a) + " into copy " + std::to_string(copy);
      cuts.push_back({what, save_ram(ctx.get())});
    }
    if (bank == 0x21 && ctx->pc == back_up_map_area.next_byte && ++copied == 1000) {
      cuts.push_back({"inside the map area's copy", save_ram(ctx.get())});
    }
    if (step == 4000000) {
      ADD_FAILURE() << "the save never returned";
      break;
    }
    qv_debug_step(ctx.get(), engine == Engine::interpreter ? 1 : 0);
  }
  return cuts;
}

// The status stores of a save's routines, and the cuts between the two bytes
// of each checksum's copy 1: the arrival at the store of its low byte.
std::vector<CutSite> save_cut_sites(int bank, uint16_t first, uint16_t last,
                                    std::initializer_list<uint16_t> checksum_low_bytes) {
  std::vector<CutSite> sites;
  for (uint16_t at : stores_to(bank, first, last, {0xA000, 0xA100, 0xA200})) sites.push_back({bank, at, ""});
  for (uint16_t at : stores_to(bank, first, last, checksum_low_bytes)) {
    sites.push_back({bank, at, "checksum copy 1 at A0" + hex_byte(uint8_t(rom_word(bank, at + 1u) - 1)) +
                                   " between its bytes"});
  }
  return sites;
}

// What a start after a cut loads: the save from before the step or the new
// one, with the blocks it was loaded from.
struct Loaded {
  bool new_save;
  uint8_t level_load_flags;
};

// From the cut named `from` on, until the next row's, the start loads `loaded`.
struct OutcomeRow {
  const char* from;
  Loaded loaded;
};

struct SaveCutCase {
  const char* name;
  const Label& routine;
  std::function<void(QVContext*)> fixture;
  std::vector<CutSite> sites;
  size_t record_size;  // of the blocks it writes
  std::vector<OutcomeRow> rows;
  size_t cuts;
};

void expect_cuts_load(const SaveCutCase& t, const std::vector<uint8_t>& old_record,
                      const std::vector<uint8_t>& new_record, Engine engine) {
  const std::vector<Cut> cuts = cuts_of_save(QV_TEST_MONOCHROME, t.routine, t.fixture, engine, t.sites);
  EXPECT_EQ(cuts.size(), t.cuts);
  ASSERT_FALSE(cuts.empty());
  EXPECT_EQ(cuts.front().where, t.rows.front().from);
  size_t row = 0;
  for (const Cut& cut : cuts) {
    if (row + 1 < t.rows.size() && cut.where == t.rows[row + 1].from) ++row;
    const Loaded& expected = t.rows[row].loaded;
    const StartResult again = start_with(QV_TEST_MONOCHROME, cut.ram, engine);
    const std::vector<uint8_t> loaded(again.record.begin(), again.record.begin() + long(t.record_size));
    EXPECT_EQ(loaded, expected.new_save ? new_record : old_record) << cut.where;
    EXPECT_EQ(again.level_load_flags, expected.level_load_flags) << cut.where;
  }
  EXPECT_EQ(row + 1, t.rows.size()) << "a row was never reached";
}

// The progress before the step: blocks 1 and 2 with counter 0x21; the
// level's record in WRAM with the same counter and other bytes.
void progress_before(QVContext* c) {
  clear_save_ram(c);
  put_valid_block(c, QV_TEST_MONOCHROME, 1, 0x21, 0x12);
  put_valid_block(c, QV_TEST_MONOCHROME, 2, 0x21, 0x12);
  for (uint16_t at = w_progress; at <= w_play_frames; ++at) memory(c, at) = uint8_t(at * 3);
  for (uint16_t at = 0xC000; at <= w_defeat_count; ++at) memory(c, at) = uint8_t(at * 5);
  put_progress_counter(c, 0x21);
  memory(c, w_stage_code) = 0x52;  // the record as it stands
}

// A level saved before, then played: blocks 3-6 with counter 0x22, the map
// backup with its checksum, checksum 7 cleared by the level's set-up and the
// map area changed since.
void level_save_before(QVContext* c) {
  progress_before(c);
  put_saved_map_regions(c, 0x17);
  put_checksum_copies(c, kMapAreaChecksum, 0, 0, 0);
  for (int number = 3; number <= 6; ++number) put_valid_block(c, QV_TEST_MONOCHROME, number, 0x22, 0x36);
  put_progress_counter(c, 0x22);
}

TEST(SavePowerCutTest, ACutSaveLeavesTheNewestSaveThatStillCounts) {
  const std::vector<CutSite> progress_sites = save_cut_sites(0x27, 0x4948, 0x4AB8, {0xA002, 0xA004});
  std::vector<CutSite> level_sites =
      save_cut_sites(0x21, 0x4E34, 0x5130, {0xA006, 0xA008, 0xA00A, 0xA00C, 0xA00E, 0xA014});
  const std::vector<CutSite> backup_sites = save_cut_sites(0x21, back_up_map_area, 0x600D, {});
  level_sites.insert(level_sites.end(), backup_sites.begin(), backup_sites.end());
  const SaveCutCase cases[] = {
      // Block 1 counts as before until its record changes; then block 2 holds
      // the previous save until copy 1 of block 1's checksum is whole.
      {"progress save", save_progress_record, progress_before, progress_sites, 51,
       {{"$10 into copy 1", {false, 0x01}}, {"$11 into copy 1", {false, 0x02}}, {"$12 into copy 1", {true, 0x01}}},
       9 * 3 + 2},
      // Block 5 holds the previous save until two copies of checksum 7 make
      // the map area count (one new copy against two cleared ones loses the
      // vote); then block 3, also through the map area's copy and after its
      // closing 0.
      {"level-in-progress save", save_level_in_progress, level_save_before, level_sites, 69,
       {{"$30 into copy 1", {false, 0x10}}, {"$43 into copy 1", {true, 0x04}}},
       25 * 3 + 6 + 1},
  };
  for (const SaveCutCase& t : cases) {
    QVContextPtr before = started_cartridge(QV_TEST_MONOCHROME);
    t.fixture(before.get());
    const std::vector<uint8_t> old_record = block_record(before.get(), t.record_size == 51 ? 1 : 5);
    std::vector<uint8_t> new_record = memory_bytes(before.get(), w_progress, uint16_t(w_progress + t.record_size));
    new_record[3] += 1;
    for (Engine engine : {Engine::interpreter, Engine::dispatcher}) {
      SCOPED_TRACE(std::string(t.name) + (engine == Engine::interpreter ? ", interpreter" : ", dispatcher"));
      expect_cuts_load(t, {old_record.begin(), old_record.begin() + long(t.record_size)}, new_record, engine);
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

// Cut after the map area's copy has closed its journal step and before $71:
// the backup is whole and checksum 8 is still the previous save's.
TEST(SavePowerCutTest, AfterTheMapCopyChecksum8IsStillThePreviousOne) {
  QVContextPtr before = started_cartridge(QV_TEST_MONOCHROME);
  level_save_before(before.get());
  const std::array<uint16_t, 3> old_checksum = checksum_copies(before.get(), kMapBackupChecksum);
  const uint16_t status_71 = stores_to(0x21, 0x502D, 0x5037, {0xA000}).at(0);
  const std::vector<Cut> cuts = cuts_of_save(QV_TEST_MONOCHROME, save_level_in_progress, level_save_before,
                                             Engine::dispatcher, {{0x21, status_71, "before $71"}});
  ASSERT_EQ(cuts.size(), 2u);  // and inside the copy
  QVContextPtr at_cut = make_cartridge_context(QV_TEST_MONOCHROME);
  put_save_ram(at_cut.get(), cuts[1].ram);
  EXPECT_EQ(cuts[1].where, "before $71");
  EXPECT_EQ(checksum_copies(at_cut.get(), kMapBackupChecksum), old_checksum);
  EXPECT_EQ(sram(at_cut.get(), 0, 0xA000), 0);
  EXPECT_EQ(map_backup(at_cut.get()), map_area(at_cut.get()));
}

}  // namespace
