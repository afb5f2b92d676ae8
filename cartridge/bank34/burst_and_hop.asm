; Two short-lived children of type 0x46 that only animate: the burst that
; the thrown child (and bank 30's walking child) leaves, and the hopping
; effect that the defeated type-0x44 object releases; and their frame
; stepper. Neither is ever struck by the other objects.

; Never a target of the other objects' strikes, and a run less to live: Z
; once the life in h_obj_countdown runs out.
mark_no_target_and_count_life macro
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ld l, low(h_obj_countdown)
  dec (hl)
  endm

; The burst: one cycle of its frames at its place, sound 0xA9 with the
; first; its slot is free after 21 runs.
  org $5E4F
burst_effect:
  ld a, $0A
  ld de, burst_effect_frames
  call frame_pairs_with_sound
  mark_no_target_and_count_life
  ret nz
  xor a
  ldh (h_obj_flags), a
  ret

; The pairs (frame, runs), played from the last.
burst_effect_frames:
  db $0C, 4, $0D, 4, $0C, 4, $0B, 4, $0A, 5

; The hopping effect: out of the contact pass, its frames again and again,
; and a jump round the six places of the dance every ten runs; its slot is
; free after 131 runs, back where it began.
hopping_effect:
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, $0A
  ld de, hopping_effect_frames
  call frame_pairs_with_sound
  mark_no_target_and_count_life
  ld de, displacement_dance
  jp nz, displacement_step
  xor a
  ldh (h_obj_flags), a
  ret

hopping_effect_frames:
  db $0C, 2, $0D, 2, $0C, 2, $0B, 2, $0A, 2

; The frame-pair step (A the table's length, DE the table) with sound 0xA9
; whenever frame 0x0A comes up.
frame_pairs_with_sound:
  show_next_frame_pair
  cp $0A
  ret nz
  ld a, $A9
  ldh (h_sfx_request + 1), a
  ret
