; What the group walker (the type 0x41 that the group leader brings) calls
; besides the shared steps: its two-frame step with a footfall sound, and on
; the colour model the colours 1 and 2 of object palette 6 by its hits left.

GROUP_WALKER_STEP_SFX equ $AC

; The two-frame step, A calls a frame, the footfall each time the odd frame
; comes.
  org $5369
group_walker_step:
  count_down_and_reload_with_a
  flip_frame
  rrca
  ret nc
  ld a, GROUP_WALKER_STEP_SFX
  ldh (h_sfx_request + 1), a
  ret

; Colours 1 and 2 of object palette 6 written at the start of an HBlank, the
; index register's port in C, COLOUR_2 in DE (wait_hblank keeps them).
palette_6_colours macro colour_1, colour_2
  ld e, low(colour_2)
  ld d, high(colour_2)
  ld c, low(rOCPS)
  call wait_hblank
  ld a, $80 | 6 << 3 | 1 << 1   ; palette 6's colour 1, auto-increment
  ld (c), a
  inc c
  ld a, low(colour_1)
  ld (c), a
  ld a, high(colour_1)
  ld (c), a
  ld a, e
  ld (c), a
  ld a, d
  ld (c), a
  ret
  endm

; The colours by the hits left in the low nibble of h_obj_counter_flags,
; before a hit takes one: yellow and red at 3, dark reds at 2, none else.
  org $537C
group_walker_hit_colours:
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 3
  jr z, group_walker_full_colours
  cp 2
  ret nz
  palette_6_colours $000F, $0007

; Yellow and red, also when the walker recovers.
group_walker_full_colours:
  palette_6_colours $23FF, $001F
