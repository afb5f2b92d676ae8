; The rising swaying object of type 0x39, scenery of the arena of type 0x38:
; its handler is also its set-up. It cycles its four frames in place until
; the view locks, then waits 20 frames, sways along its table, rises a pixel
; every second frame with a hum every 64 frames and frees its slot on the
; first frame it is outside the window. Never in the contact pass.

SWAYING_RISER_FRAME_TIME equ $10
SWAYING_RISER_DELAY equ $14
SFX_SWAYING_RISER_HUM equ $24

  org $57AF
swaying_riser:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_state)
  and a
  jr nz, .animate
  ldh (h_obj_x_index), a
  inc a
  ldh (h_obj_state), a
  ld hl, h_obj_countdown
  ld (hl), SWAYING_RISER_DELAY
  dec l
  ld (hl), 4
  dec l
  ld (hl), SWAYING_RISER_FRAME_TIME
  ret
.animate:
  ld a, SWAYING_RISER_FRAME_TIME
  call four_frame_step
  ld a, (w_scroll_locked)
  and a
  ret z
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .started
  dec (hl)
  ret
.started:
  ld l, low(h_obj_flags)
  bit OBJ_IN_WINDOW, (hl)
  jr z, .free
  ld bc, sway_steps
  call x_table_loop_step
  ldh a, (h_frame_tick)
  rrca
  ret c
  and $3F >> 1
  jr nz, .rise
  ld hl, h_sfx_request + 1
  ld (hl), SFX_SWAYING_RISER_HUM
.rise:
  jp y_minus_one
.free:
  xor a
  ld (hl), a
  ret
