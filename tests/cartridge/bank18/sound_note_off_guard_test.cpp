// The translated program's guard of the note-off: an operand that is no note
// number ends the track instead of being read again without end. The
// interpreter runs the cartridge's note-off as it is, so these cases run on
// the translation alone.

#include "support/sound_driver.h"

namespace {

constexpr uint16_t kUnreadNoteOff = 0x00CD, kNoteOffExample = 0x00A5;

QVContextPtr translated_frames(uint16_t effect, int frames) {
  QVContextPtr ctx = started_cartridge(QV_TEST_COLOUR, 1);
  set_bc(ctx.get(), effect);
  call_routine(ctx.get(), sound_start_effect, Engine::dispatcher);
  for (int frame = 0; frame < frames; ++frame) call_routine(ctx.get(), sound_update, Engine::dispatcher, 200000);
  return ctx;
}

// CF 10 after a held note: the track is free and the update returns.
TEST(NoteOffGuard, OperandBelowTheNotesEndsTheTrack) {
  QVContextPtr ctx = translated_frames(kUnreadNoteOff, 1);
  QVContext* c = ctx.get();
  EXPECT_EQ(c->pc, kReturnMarker) << "the update returned";
  EXPECT_EQ(c->a, 0);
  EXPECT_EQ(memory(c, track_record(0)), 0);
  EXPECT_EQ(memory(c, w_sound_status), 0);
}

// CF 3C still runs the note-off: its note number is taken and the track
// reads on to its wait.
TEST(NoteOffGuard, NoteNumberRunsTheNoteOff) {
  QVContextPtr ctx = translated_frames(kNoteOffExample, 2);
  QVContext* c = ctx.get();
  const uint16_t t = track_record(0);
  expect_bytes(c, {{t, 0xC0}, {uint16_t(t + 0x08), 0x3C}, {uint16_t(t + 1), 95}});
}

}  // namespace
