; The sound driver's entries, reached from any bank. Each stub runs its guard,
; which maps bank 18, and jumps to the driver; the driver leaves through the
; exit, which maps the caller's bank again. The caller's bank waits in
; w_sound_caller_bank, not on the stack, and bit 7 of w_sound_flags marks a
; driver call that runs: a second call is refused with A = 0xFF, a frame
; update is put off until the running call's exit (one at most).

SOUND_BANK equ $18
SOUND_BANK_SELECT equ $2000   ; the low ROM bank register, as the driver writes it
SOUND_BUSY equ 7              ; w_sound_flags: a driver call runs
SOUND_UPDATE_DEFERRED equ 6   ; w_sound_flags: a frame update waits for the exit

; A stub: its guard, then the driver entry (which ends in sound_exit).
sound_entry_stub macro guard, entry
  call guard
  jp entry
  endm

; Never called.
  org $3E7E
  ret

  org $3F00
sound_init:
  sound_entry_stub map_sound_bank, driver_start_up
sound_update:
  sound_entry_stub sound_update_guard, driver_frame_update
sound_start_effect:
  sound_entry_stub sound_call_guard, driver_start_effect
sound_start_music:
  sound_entry_stub sound_call_guard, driver_start_music
sound_start_new_music:
  sound_entry_stub sound_call_guard, driver_start_new_music
sound_stop_effects:
  sound_entry_stub sound_call_guard, driver_stop_effects
sound_pause_music:
  sound_entry_stub sound_call_guard, driver_pause_music
sound_resume_music:
  sound_entry_stub sound_call_guard, driver_resume_music
sound_status:
  sound_entry_stub sound_call_guard, driver_status
sound_command:
  sound_entry_stub sound_call_guard, driver_command
sound_fade_out:
  sound_entry_stub sound_call_guard, driver_fade_start
sound_query:
  sound_entry_stub sound_call_guard, driver_query
sound_play_music:
  sound_entry_stub sound_call_guard, driver_play_music

; Maps bank 18, keeping the caller's bank in w_sound_caller_bank; A = 0x18.
map_sound_bank:
  ld a, (h_rom_bank)
  ld (w_sound_caller_bank), a
.map_driver_bank:
  ld a, SOUND_BANK
.map:
  ld (h_rom_bank), a
  ld (SOUND_BANK_SELECT), a
  ret

; Maps the bank kept in w_sound_caller_bank again; A = that bank.
map_caller_bank:
  ld a, (w_sound_caller_bank)
  jr map_sound_bank.map

; A driver call's guard: refused (A = 0xFF, straight back to the stub's
; caller) while another call runs; else the driver is marked busy and bank 18
; mapped, A, BC and DE kept for the entry.
sound_call_guard:
  ld hl, w_sound_flags
  bit SOUND_BUSY, (hl)
  jr nz, .refuse
.enter:
  set SOUND_BUSY, (hl)
  push af
  call map_sound_bank
  pop af
  ret
.refuse:
  pop hl
  ld a, $FF
  ret

; The frame update's guard: it runs at once when the driver is idle; while a
; call runs it is put off until that call's exit (its stub's jump kept in
; w_sound_deferred_ret, A = 0), or dropped (A = 0xFF) when one already waits.
sound_update_guard:
  ld hl, w_sound_flags
  bit SOUND_BUSY, (hl)
  jr z, sound_call_guard.enter
  bit SOUND_UPDATE_DEFERRED, (hl)
  jr nz, sound_call_guard.refuse
  set SOUND_UPDATE_DEFERRED, (hl)
  pop hl
  ld a, l
  ld (w_sound_deferred_ret), a
  ld a, h
  ld (w_sound_deferred_ret + 1), a
  xor a
  ret

; Every driver entry ends here: the caller's bank mapped again, the driver
; idle, A = 0. A frame update put off meanwhile runs first, on this stack and
; with bank 18 still mapped, and comes back here when it ends.
sound_exit:
  ld hl, w_sound_flags
  bit SOUND_UPDATE_DEFERRED, (hl)
  jr nz, .deferred_update
  call map_caller_bank
  res SOUND_BUSY, (hl)
  xor a
  ret
.deferred_update:
  ld a, (w_sound_deferred_ret + 1)
  ld h, a
  ld a, (w_sound_deferred_ret)
  ld l, a
  push hl
  ld hl, w_sound_flags
  res SOUND_UPDATE_DEFERRED, (hl)
  ret

; C = the byte at DE of bank w_sound_data_bank; A = 0x18, bank 18 mapped again.
sound_read_byte:
  ld a, (w_sound_data_bank)
  call map_sound_bank.map
  ld a, (de)
  ld c, a
  jp map_sound_bank.map_driver_bank

; BC = the word at DE of bank w_sound_data_bank (low byte first); DE one
; higher, A = 0x18.
sound_read_word:
  call sound_read_byte
  inc de
  ld b, c
  call sound_read_byte
  ld a, c
  ld c, b
  ld b, a
  ld a, SOUND_BANK
  ret
