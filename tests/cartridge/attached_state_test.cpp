// State 0x83, the player attached to an object: the entry 24:41CC and the
// handler 24:41FE, called with bank 24 mapped as the dispatcher runs it.

#include "support/calls.h"

namespace {

constexpr uint16_t kEntry = 0x41CC, kHandler = 0x41FE;
constexpr uint16_t kState = 0xC750, kFrame = 0xC74A, kAttr = 0xC74B, kStep = 0xC74C, kTick = 0xC74D;
constexpr uint16_t kTableHigh = 0xC74E, kTableLow = 0xC74F, kMoveIndex = 0xC696, kRepeat = 0xC6B8;
constexpr uint16_t kAttach = 0xC6BD, kPressCount = 0xC6EA, kAltActive = 0xC733, kAltMode = 0xC6F0;
constexpr uint16_t kLevelKind = 0xC678, kViewBand = 0xC621, kScrollDir = 0xC6DB, kNextRoutine = 0xC69C;
constexpr uint16_t kBox = 0xC65B, kY = 0xD53A;

// Attached in a level of kind 0 at Y 0x0150 (band 4) with the view on band 4;
// a free map around him, so the head check finds nothing.
void attached(QVContext* c) {
  map_rom_bank(c, 0x24);
  memory(c, kState) = 0x83;
  memory(c, kAttach) = 0x13;
  memory(c, kLevelKind) = 0;
  memory(c, kViewBand) = 4;
  memory(c, kScrollDir) = 0;
  put(c, kY, {0x01, 0x50});
  put(c, kBox, {0xE5, 0xFF, 0xF7, 0x09});
  put(c, 0xFFAB, {0x5A, 0x5A});
}

TEST(AttachedStateEntry, SetsTheStateFromItsFirstFrame) {
  for (const int model : {QV_TEST_MONOCHROME, QV_TEST_COLOUR}) {
    SCOPED_TRACE(model == QV_TEST_COLOUR ? "colour" : "monochrome");
    const std::vector<ByteAt> written = {{kState, 0x83}, {kStep, 0},  {kTick, 0},      {kMoveIndex, 0},
                                         {kRepeat, 0},   {kFrame, 0}, {kTableHigh, 0x56}, {kTableLow, 0x11},
                                         {kAttr, uint8_t(model == QV_TEST_COLOUR ? 4 : 0)}};
    QVContextPtr ctx = run_on_both_engines(model, kEntry, [&](QVContext* c) {
      attached(c);
      preset_bytes(c, written);
    });
    expect_bytes(ctx.get(), written);
    expect_bytes(ctx.get(), {{kBox, 0xE5}, {kBox + 3, 0x09}});
  }
}

// From the entry the 60-frame pacer first sounds 0x24 on the 60th run; the
// loop's first step lasts 0x10 runs and shows frame 1 next.
TEST(AttachedState, SoundsOnThe60thRunAndStepsTheLoop) {
  Machines m(QV_TEST_COLOUR);
  call_on_both(m, kEntry, attached, {});
  std::vector<int> sounding;
  for (int run = 1; run <= 120; ++run) {
    call_on_both(m, kHandler, [](QVContext* c) { put(c, 0xFFAB, {0x5A, 0x5A}); }, {});
    if (requested_sound_effect(m.dispatched.get()) == 0x24) sounding.push_back(run);
    if (run == 0x0F) {
      EXPECT_EQ(memory(m.dispatched.get(), kFrame), 0);
    }
    if (run == 0x10) {
      EXPECT_EQ(memory(m.dispatched.get(), kFrame), 1);
    }
  }
  EXPECT_EQ(sounding, std::vector<int>({60, 120}));
  EXPECT_EQ(memory(m.dispatched.get(), kState), 0x83);
}

// Only a band above the view's starts the upward change, which ends the frame;
// levels of kind 0x10 or more never change it.
TEST(AttachedState, FollowsOnlyAHigherBand) {
  struct Case {
    uint8_t level_kind, view_band;
    uint16_t y;
    bool up;
  };
  for (const Case& t : {Case{0x00, 1, 0x0150, true}, Case{0x0F, 3, 0x00A0, true}, Case{0x00, 4, 0x0150, false},
                        Case{0x00, 5, 0x0150, false}, Case{0x10, 1, 0x0150, false}}) {
    SCOPED_TRACE(testing::Message() << "kind " << int(t.level_kind) << " view " << int(t.view_band) << " y "
                                    << std::hex << t.y);
    QVContextPtr ctx = run_on_both_engines(QV_TEST_COLOUR, kHandler, [&](QVContext* c) {
      attached(c);
      memory(c, kLevelKind) = t.level_kind;
      memory(c, kViewBand) = t.view_band;
      put(c, kY, {uint8_t(t.y >> 8), uint8_t(t.y)});
    });
    QVContext* c = ctx.get();
    const uint8_t band = t.y == 0x0150 ? 4 : 5;
    EXPECT_EQ(memory(c, kViewBand), t.up ? band : t.view_band);
    EXPECT_EQ(memory(c, kScrollDir), t.up ? 4 : 0);
    EXPECT_EQ(memory(c, kState), 0x83);
  }
}

// Released: straight into state 0x17 when the form is gone already, else the
// form ends (sound 0x13) through state 0x98 with the routine the mode flag
// chooses.
TEST(AttachedState, EndsWhenTheAttachmentIsCleared) {
  struct Case {
    uint8_t alt_active, alt_mode;
    uint8_t state;
    uint16_t next;
    int sound;
  };
  for (const Case& t : {Case{0, 0, 0x17, 0x5A5A, -1}, Case{0, 1, 0x17, 0x5A5A, -1}, Case{1, 0, 0x98, 0x2A44, 0x13},
                        Case{1, 1, 0x98, 0x2925, 0x13}}) {
    SCOPED_TRACE(testing::Message() << "alt " << int(t.alt_active) << " mode " << int(t.alt_mode));
    Machines m(QV_TEST_COLOUR);
    const StoppedCall call = call_on_both(m, kHandler, [&](QVContext* c) {
      attached(c);
      memory(c, kAttach) = 0;
      memory(c, kPressCount) = 3;
      memory(c, kAltActive) = t.alt_active;
      memory(c, kAltMode) = t.alt_mode;
      put(c, kNextRoutine, {0x5A, 0x5A});
    }, {0x2876});
    QVContext* c = m.dispatched.get();
    EXPECT_EQ(memory(c, kState), t.state);
    EXPECT_EQ(call.stops[0].reached, t.alt_active != 0) << "the form's reset";
    EXPECT_EQ(uint16_t(memory(c, kNextRoutine) << 8 | memory(c, kNextRoutine + 1)), t.next);
    expect_bytes(c, {{kAttach, 0}, {kPressCount, 0}, {kAltActive, 0}});
    if (t.sound >= 0) {
      EXPECT_EQ(memory(c, 0xFFAC), t.sound);
    }
  }
}

}  // namespace
