// Every conformance cartridge, recompiled with the code discovered in it, passes
// when run translated, and runs without a difference from the interpreter from
// start to verdict, on both models: in lock step, and free-running with sound
// as the program runs it.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "conformance_translations.h"
#include "core/switches.h"
#include "free_run.h"
#include "image_file.h"
#include "lockstep.h"
#include "translated_machine.h"

namespace {

// The lock-step and free runs end here at the latest: a cartridge still without a verdict after
// 3000 frames then fails the check for passed.
constexpr int kMaxFrames = 3000;

struct Case {
  // Points at an entry of kConformanceTranslations and owns nothing, so that table must outlive
  // the registered tests.
  const QVConformanceTranslation* cartridge;
  int model;
};

const char* model_name(int model) { return model == QV_TEST_COLOUR ? "kqv" : "nqv"; }

// The value in the test's name: "cpu/01-special (nqv)".
void PrintTo(const Case& c, std::ostream* os) { *os << c.cartridge->name << " (" << model_name(c.model) << ")"; }

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const QVConformanceTranslation& cartridge : kConformanceTranslations) {
    cases.push_back({&cartridge, QV_TEST_MONOCHROME});
    cases.push_back({&cartridge, QV_TEST_COLOUR});
  }
  return cases;
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, and no name twice:
// "cpu/01-special" on the monochrome model becomes "cpu_01_special_nqv". Cartridges whose names
// differ in punctuation alone would collide.
std::string case_name(const testing::TestParamInfo<Case>& info) {
  std::string name = std::string(info.param.cartridge->name) + "_" + model_name(info.param.model);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class ConformanceTranslation : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qv_read_image_file(GetParam().cartridge->image, &image_));
    vxrt_test_breakpoint_enabled = 1;
  }
  // GoogleTest calls this even after a failed assertion, so neither the flag nor the table reaches
  // the next test in the process. PassesRunTranslated relies on it, since it installs its table
  // and does not remove it.
  void TearDown() override {
    vxrt_test_breakpoint_enabled = 0;
    vxrt_install_dispatch_table(nullptr);
  }
  std::vector<uint8_t> image_;
};

// No interpreter runs beside this machine, so the cartridge's own verdict is the only evidence
// here.
TEST_P(ConformanceTranslation, PassesRunTranslated) {
  QVWatchedMachine machine;
  qv_start_watched_machine(&machine, image_, GetParam().model);
  vxrt_install_dispatch_table(GetParam().cartridge->table);
  qv_run_until_verdict(&machine, kMaxFrames);
  EXPECT_EQ(machine.verdict.verdict, QVVerdict::passed) << machine.verdict.serial_text;
}

TEST_P(ConformanceTranslation, RunsInLockStepWithTheInterpreter) {
  QVWatchedMachine translated;
  QVWatchedMachine interpreted;
  qv_start_watched_machine(&translated, image_, GetParam().model);
  qv_start_watched_machine(&interpreted, image_, GetParam().model);
  // The interpreted machine, as the reference, decides when to stop. The question is asked at
  // frame ends, so the frame in which the verdict falls is still run and compared to its end.
  const QVComparisonReport report = qv_run_lockstep(
      {translated.ctx.get(), interpreted.ctx.get(), GetParam().cartridge->table, kMaxFrames,
       [&] { return interpreted.verdict.verdict != QVVerdict::running; }});
  EXPECT_EQ(report.difference, "");
  EXPECT_EQ(interpreted.verdict.verdict, QVVerdict::passed);
  // The name needs only the parameter, so any index will do. The share is guarded against a run
  // that counted no instruction; 990 translated of 1000 prints 99.00%.
  std::printf("[SHARE] %s: %.2f%% of %llu instructions ran translated\n", case_name({GetParam(), 0}).c_str(),
              report.instructions ? 100.0 * static_cast<double>(report.translated) / static_cast<double>(report.instructions) : 0.0,
              static_cast<unsigned long long>(report.instructions));
}

// A long run (its own CTest label, see CMakeLists.txt).
using ConformanceFreeRun = ConformanceTranslation;

// The verdicts sit beside the contexts and not in them, so the comparison of the machines does not
// cover them and both are checked.
TEST_P(ConformanceFreeRun, AgreesWithTheInterpreterEveryFrame) {
  QVWatchedMachine translated;
  QVWatchedMachine interpreted;
  qv_start_watched_machine(&translated, image_, GetParam().model, true);
  qv_start_watched_machine(&interpreted, image_, GetParam().model, true);
  const QVComparisonReport report =
      qv_run_free({translated.ctx.get(), interpreted.ctx.get(), GetParam().cartridge->table, kMaxFrames,
                   [&] { return interpreted.verdict.verdict != QVVerdict::running; }});
  EXPECT_EQ(report.difference, "");
  EXPECT_EQ(interpreted.verdict.verdict, QVVerdict::passed);
  EXPECT_EQ(translated.verdict.verdict, QVVerdict::passed);
}

INSTANTIATE_TEST_SUITE_P(Conformance, ConformanceTranslation, testing::ValuesIn(all_cases()), case_name);
// The alias shares the fixture but is a suite of its own to GoogleTest, so it needs its own
// instantiation.
INSTANTIATE_TEST_SUITE_P(Conformance, ConformanceFreeRun, testing::ValuesIn(all_cases()), case_name);
// Without the conformance cartridges there is nothing to run.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ConformanceTranslation);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ConformanceFreeRun);

}  // namespace
