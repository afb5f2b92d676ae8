; The type-0x44 object's change to its second phase: the entry step that the
; first phase's last hit flash jumps to, and the show of frames 0x11-0x14
; before the second phase's handler takes over.

; The show at the change: 119 calls, then the second phase walking (frames
; 6/7); h_obj_countdown is left at 0, so its first walk lasts 256 calls.
  org $55D9
stager_show_at_change:
  stager_change_show_step
  jr z, .shown
  ret
.shown:
  ld a, low(stager_phase_two)
  ld (h_obj_handler), a         ; long form
  ld a, high(stager_phase_two)
  ld (h_obj_handler + 1), a     ; long form
  ld a, 6
  ld (h_obj_frame), a           ; long form
  ld a, $0A
  ld (h_obj_timer), a           ; long form
  ret

; The entry step: the second phase marked in the contact kind's bit 7 (the
; flight after the defeat takes its second table by it), no state, walking,
; and the show from frame 0x11.
  org $560C
stager_phase_two_entry:
  set_object_handler stager_show_at_change
  ld l, low(h_obj_props)
  set 7, (hl)
  xor a
  ldh (h_obj_state), a
  ldh (h_obj_substate), a
  ld l, low(h_obj_countdown)
  ld (hl), $77
  dec l
  ld (hl), 4                    ; h_obj_work
  ld l, low(h_obj_timer)
  ld (hl), $1E
  ld l, low(h_obj_frame)
  ld (hl), $11
  ret
