// The home bank's far calls: each maps the target's bank around one call and
// returns with the caller's bank, A = that bank and the caller's flags.

#include "support/fixtures.h"

namespace {

constexpr uint8_t kCallerBank = 0x07;
constexpr uint8_t kCallerFlags = 0xA0;

struct FarCall {
  uint16_t entry;
  uint8_t bank;
  uint16_t target;
};

struct FarCallRun {
  QVContextPtr ctx;
  uint8_t bank_at_target = 0;
  uint16_t hl_at_target = 0;
};

FarCallRun run_far_call(const FarCall& call, Engine engine) {
  FarCallRun run;
  run.ctx = make_cartridge_context(QV_TEST_COLOUR);
  QVContext* c = run.ctx.get();
  run_frames(c, 2);
  c->ime = 0;
  c->sp = 0xCFF0;
  memory(c, 0xFFA4) = kCallerBank;
  qv_write8(c, 0x2100, kCallerBank);
  set_flags(c, kCallerFlags);
  push_word(c, kReturnMarker);
  run_until(c, call.entry, call.target, engine);
  run.bank_at_target = c->rom_bank;
  run.hl_at_target = qv_hl(c);
  run_until(c, call.target, kReturnMarker, engine);
  return run;
}

TEST(HomeFarCalls, MapTheTargetsBankAroundTheCall) {
  const FarCall calls[] = {
      {0x0EDC, 0x02, 0x4342}, {0x0EF0, 0x0C, 0x19C7}, {0x0F07, 0x27, 0x526E},
      {0x0F1B, 0x05, 0x4000}, {0x0F99, 0x05, 0x6989}, {0x13B9, 0x01, 0x5536}, {0x1625, 0x26, 0x410E},
      {0x1648, 0x02, 0x42B6}, {0x1666, 0x08, 0x550A}, {0x167A, 0x21, 0x684B}, {0x168E, 0x21, 0x696E},
      {0x16A2, 0x09, 0x4000}, {0x16B6, 0x27, 0x4000},
  };
  for (const FarCall& call : calls) {
    SCOPED_TRACE(testing::Message() << std::hex << call.entry);
    const FarCallRun interpreted = run_far_call(call, Engine::interpreter);
    const FarCallRun dispatched = run_far_call(call, Engine::dispatcher);
    EXPECT_EQ(qv_machine_hash(interpreted.ctx.get()), qv_machine_hash(dispatched.ctx.get()));
    QVContext* c = dispatched.ctx.get();
    EXPECT_EQ(dispatched.bank_at_target, call.bank);
    EXPECT_EQ(c->rom_bank, kCallerBank);
    EXPECT_EQ(memory(c, 0xFFA4), kCallerBank);
    EXPECT_EQ(c->a, kCallerBank);
    EXPECT_EQ(flags(c), kCallerFlags);
  }
}

TEST(HomeFarCalls, TheTileSetOfBank0CIsDecodedFrom5909) {
  const FarCallRun run = run_far_call({0x0EF0, 0x0C, 0x19C7}, Engine::dispatcher);
  EXPECT_EQ(run.hl_at_target, 0x5909);
}

}  // namespace
