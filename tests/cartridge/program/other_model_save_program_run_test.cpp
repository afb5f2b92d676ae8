// Game state 9 in the program, on both models: a battery file with only the
// other model's progress opens the scenes; A after scene 0's wait, Up and A
// into scene 2, Up and A there erase the cartridge RAM and restart the game,
// which goes on in game state 0 with this model's default blocks saved, every
// frame of banks 40 and 22 translated.
// Long runs: their own CTest label (tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/program_run.h"
#include "support/save_data.h"

namespace {

const char* const kGameSave = "Tolvermoor__USA__Rodevu_.sav";

// The presses, counted from power-on: each the first frame in which it takes
// effect in a first run (scene 0's A once its 120 frames are over, each Up
// once a choice's 60 frames are, each A the second frame after its Up);
// the monochrome model's start-up first spends 8 frames asking for an adapter.
const char* const kEraseScriptColour = "146:A:2,233:U:2,235:A:2,322:U:2,324:A:2";
const char* const kEraseScriptMonochrome = "140:A:2,213:U:2,215:A:2,288:U:2,290:A:2";

class OtherModelSaveProgramRunOnModel : public testing::TestWithParam<const char*> {
 protected:
  std::string model_option() const { return std::string(" --model ") + GetParam(); }
  bool colour() const { return std::string(GetParam()) == "kqv"; }
  int model() const { return colour() ? QV_TEST_COLOUR : QV_TEST_MONOCHROME; }
};

void write_file(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(OtherModelSaveProgramRunOnModel, TheSecondChoiceErasesTheOtherModelsSave) {
  Scratch saves, files;
  {
    QVContextPtr battery = make_cartridge_context(model());
    clear_save_ram(battery.get());
    put_valid_block(battery.get(), other_model(model()), 2, 5, 0x15);
    write_file(saves.path / kGameSave, save_ram(battery.get()));
  }
  const std::filesystem::path dump = files.path / "end.json";
  const std::string presses = colour() ? kEraseScriptColour : kEraseScriptMonochrome;
  const ProgramRun run = run_program(model_option() + " --headless --limit-frames 1400 --input \"" + presses +
                                         "\" --dump-state '" + dump.string() + "' --report-interpreter-hotspots",
                                     {}, saves.path);
  expect_fallbacks_only_at(run, [&](unsigned bank, unsigned address) {
    return bank != 0x40 && bank != 0x22 && interpreted_code(colour(), bank, address);
  });
  EXPECT_EQ(dumped_byte(dump, w_game_state), 0);

  QVContextPtr after = make_cartridge_context(model());
  put_save_ram(after.get(), read_file(saves.path / kGameSave));
  QVContextPtr expected = make_cartridge_context(model());
  clear_save_ram(expected.get());
  for (int number = 1; number <= 6; ++number) {
    expect_rebuilt(after.get(), model(), number);
    const SaveBlock& block = save_block(number);
    std::vector<uint8_t> rebuilt = sram_bytes(after.get(), 0, block.address, 4 + block.record_size);
    std::copy(rebuilt.begin(), rebuilt.end(), &sram(expected.get(), 0, block.address));
    const std::array<uint16_t, 3> copies = checksum_copies(after.get(), block.checksum_offset);
    put_checksum_copies(expected.get(), block.checksum_offset, copies[0], copies[1], copies[2]);
  }
  EXPECT_EQ(save_ram(after.get()), save_ram(expected.get())) << "the default blocks and nothing else";
}

INSTANTIATE_TEST_SUITE_P(Models, OtherModelSaveProgramRunOnModel, testing::Values("kqv", "nqv"),
                         [](const testing::TestParamInfo<const char*>& model) { return std::string(model.param); });

}  // namespace
