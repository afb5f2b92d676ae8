// Cartridges of our own whose code the translation contract does not cover,
// so that their translations and the interpreter part: code that maps another
// ROM bank under itself and runs on (from a switchable bank, and in the home
// bank through the PXR1 controller's mode 1), and ROM code that runs while an
// OAM DMA blocks ROM. The free-running comparison reports every one of them,
// which shows that it runs translated code as the program does; the lock-step
// comparison, which resolves every instruction afresh in the dispatcher, sees
// no difference in the bank switches.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "bank_switch_run_on/translated_program.h"
#include "free_run.h"
#include "home_bank_remap/translated_program.h"
#include "image_file.h"
#include "lockstep.h"
#include "rom_code_under_dma/translated_program.h"
#include "translated_machine.h"

namespace {

constexpr int kMaxFrames = 60;

struct Cartridge {
  const char* name;
  const QVDispatchTable* table;
};

struct Case {
  Cartridge cartridge;
  int model;
};

std::string name_of(const Case& c) {
  return std::string(c.cartridge.name) + (c.model == QV_TEST_COLOUR ? "_kqv" : "_nqv");
}

std::string case_name(const testing::TestParamInfo<Case>& info) { return name_of(info.param); }

// The value in test listings, which CTest's names carry.
void PrintTo(const Case& c, std::ostream* out) { *out << name_of(c); }

class OutsideTheContract : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const std::string path = std::string(QV_CONTRACT_FIXTURE_DIR) + "/" + GetParam().cartridge.name + ".qv";
    ASSERT_TRUE(qv_read_image_file(path.c_str(), &image_));
    qv_start_watched_machine(&translated_, image_, GetParam().model);
    qv_start_watched_machine(&interpreted_, image_, GetParam().model);
  }
  void TearDown() override { vxrt_install_dispatch_table(nullptr); }

  QVComparisonRun run() {
    return {translated_.ctx.get(), interpreted_.ctx.get(), GetParam().cartridge.table, kMaxFrames,
            [this] { return interpreted_.verdict.verdict != QVVerdict::running; }};
  }

  std::vector<uint8_t> image_;
  QVWatchedMachine translated_;
  QVWatchedMachine interpreted_;
};

const Cartridge kBankSwitchRunOn = {"bank_switch_run_on", &bank_switch_run_on::bank_switch_run_on__dispatch_table};
const Cartridge kHomeBankRemap = {"home_bank_remap", &home_bank_remap::home_bank_remap__dispatch_table};
const Cartridge kRomCodeUnderDma = {"rom_code_under_dma", &rom_code_under_dma::rom_code_under_dma__dispatch_table};

std::vector<Case> on_both_models(std::initializer_list<Cartridge> cartridges) {
  std::vector<Case> cases;
  for (const Cartridge& cartridge : cartridges) {
    cases.push_back({cartridge, QV_TEST_MONOCHROME});
    cases.push_back({cartridge, QV_TEST_COLOUR});
  }
  return cases;
}

TEST_P(OutsideTheContract, FreeRunningReportsTheDifference) {
  const QVComparisonReport report = qv_run_free(run());
  EXPECT_NE(report.difference, "");
  EXPECT_EQ(report.frames, 1u) << report.difference;
}

INSTANTIATE_TEST_SUITE_P(Cartridges, OutsideTheContract,
                         testing::ValuesIn(on_both_models({kBankSwitchRunOn, kHomeBankRemap, kRomCodeUnderDma})),
                         case_name);

using BankSwitchUnderItsCode = OutsideTheContract;

TEST_P(BankSwitchUnderItsCode, LockStepAgreesToThePass) {
  const QVComparisonReport report = qv_run_lockstep(run());
  EXPECT_EQ(report.difference, "");
  EXPECT_EQ(interpreted_.verdict.verdict, QVVerdict::passed) << interpreted_.verdict.serial_text;
  EXPECT_EQ(translated_.verdict.verdict, QVVerdict::passed) << translated_.verdict.serial_text;
}

INSTANTIATE_TEST_SUITE_P(Cartridges, BankSwitchUnderItsCode,
                         testing::ValuesIn(on_both_models({kBankSwitchRunOn, kHomeBankRemap})), case_name);

}  // namespace
