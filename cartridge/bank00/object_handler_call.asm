; The frame steps of the object handlers, and the object-handler call with the
; tail through which every far jump into bank 08 returns.

; Added to h_obj_frame in turn by the handlers of banks 30-34: -2, +2, -1, +1.
  org $3700
object_frame_steps:
  db $FE, $02, $FF, $01

; Runs the current object's handler: maps bank B (0x30 + the type's high
; nibble), calls its handler entry 4000, then maps the slot loop's bank again.
  org $3704
call_object_handler:
  map_rom_bank b
  call $4000
; Pops the bank that a far call or far jump saved, maps it and returns: A = that
; bank, F = the flags saved with it.
restore_saved_bank:
  restore_rom_bank
  ret
