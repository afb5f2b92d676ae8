; Nudges of a scene actor's X byte by one pixel (or two), which the scene
; scripts use to walk actors across the screen. Each leaves HL at the byte it
; changed and A = its new value (the "keep A" ones leave A alone); the slow
; ones act only on even ticks (bit 0 of h_frame_tick clear), and in the other
; frames leave A = the unchanged value.

ACTOR1_X equ w_scene_actor1 + 1
ACTOR2_X equ w_scene_actor2 + 1
ACTOR3_X equ w_scene_actor3 + 1
ACTOR7_X equ w_scene_actor7 + 1

  org $4ACF
move_actor7_left:
  ld hl, ACTOR7_X
decrement_and_load:
  dec (hl)
  ld a, (hl)
  ret

move_actor7_right_slowly:
  ldh a, (h_frame_tick)
  bit 0, a
  ld hl, ACTOR7_X
  ld a, (hl)
  ret nz
move_actor7_right:
  ld hl, ACTOR7_X
increment_and_load:
  inc (hl)
  ld a, (hl)
  ret

move_actor7_right_keep_a:
  ld hl, ACTOR7_X
  jp increment_byte

move_actor1_left:
  ld hl, ACTOR1_X
  jr decrement_and_load
move_actor2_left:
  ld hl, ACTOR2_X
  jr decrement_and_load
move_actor3_left:
  ld hl, ACTOR3_X
  jr decrement_and_load

move_actor1_left_slowly:
  ld hl, ACTOR1_X
  jr decrement_on_even_tick
move_actor2_left_slowly:
  ld hl, ACTOR2_X
  jr decrement_on_even_tick
move_actor3_left_slowly:
  ld hl, ACTOR3_X
; The byte at HL, one less on even ticks.
decrement_on_even_tick:
  ldh a, (h_frame_tick)
  bit 0, a
  ld a, (hl)
  ret nz
  dec (hl)
  ld a, (hl)
  ret

; One pixel left in every fourth frame.
move_actor1_left_slowest:
  ldh a, (h_frame_tick)
  and 3
  ld hl, ACTOR1_X
  ld a, (hl)
  ret nz
  jr decrement_and_load

move_actor1_left_fast:
  ld hl, ACTOR1_X
  dec (hl)
  dec (hl)
  ld a, (hl)
  ret

move_actor1_right:
  ld hl, ACTOR1_X
  jr increment_and_load
move_actor2_right:
  ld hl, ACTOR2_X
  jr increment_and_load
move_actor3_right:
  ld hl, ACTOR3_X
  jr increment_and_load

move_actor1_right_slowly:
  ld hl, ACTOR1_X
  jr increment_on_even_tick
move_actor2_right_slowly:
  ld hl, ACTOR2_X
  jr increment_on_even_tick
move_actor3_right_slowly:
  ld hl, ACTOR3_X
; The byte at HL, one more on even ticks.
increment_on_even_tick:
  ldh a, (h_frame_tick)
  bit 0, a
  ld a, (hl)
  ret nz
  inc (hl)
  ld a, (hl)
  ret

; The byte at HL, one more; A kept.
increment_byte:
  inc (hl)
  ret
