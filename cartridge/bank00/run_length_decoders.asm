; The byte run-length decoders: HL = the stream, BC = the first output byte,
; written at ascending addresses. Control byte 0 ends the stream, 1-0x7F
; repeats the next byte that many times, 0x80 + n copies the next n bytes
; (0x80: 256). Both return HL past the end byte, BC past the output, D = 0
; and E = the last repeated byte (unchanged where there was none).

; Reads the stream through whatever is mapped. Returns A = 0, Z, NC.
  org $1F94
decode_run_length:
.next_record:
  ld a, (hl+)
  or a
  ret z
  include "run_length_records.inc"

; The same with ROM bank w_load_bank mapped for the decode. Returns the
; caller's bank mapped again, A = its number and the caller's flags.
  org $2BCC
decode_run_length_from_bank:
  ldh a, (h_rom_bank)
  push af
  ld a, (w_load_bank)
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
.next_record:
  ld a, (hl+)
  and a
  jr z, .end
  include "run_length_records.inc"
.end:
  pop af
  ldh (h_rom_bank), a
  ld (ROM_BANK), a
  ret
