// Guard of the note-off 18:4BA6: an operand byte 0x00-0x23 is no note number,
// so the cartridge leaves it unread and its event read meets it again as the
// running status's operand, the note-off once more, without end. The
// translated program ends the track there, as the end of track 0xB1 does;
// any other operand runs the note-off as the cartridge does. The interpreter
// runs the cartridge's code as it is.

#include "cpu/translated_code.h"
#include "game_ram.h"
#include "memory/bus.h"

QVTransfer func_18_45c2(QVContext* ctx);
QVTransfer func_18_4ba6(QVContext* ctx);

namespace {

constexpr uint8_t kLowestNoteNumber = 0x24;
constexpr uint16_t kEndOfTrack = 0x45C2;

}  // namespace

QVTransfer guard_note_off_operand(QVContext* ctx) {
  if (qv_read8(ctx, game_ram::w_sound_operand) < kLowestNoteNumber) {
    ctx->pc = kEndOfTrack;  // the body that holds it resumes there
    return vxrt_continue_in(func_18_45c2);
  }
  return vxrt_continue_in(func_18_4ba6);
}
