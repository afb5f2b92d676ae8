; The object that the stationary thrower tosses: it flies away from the
; thrower, at 2 pixels a frame when the player was 16 or more pixels ahead of
; it at its first flying frame, else at 1 (to the right only on odd frames),
; falls along its drop table and cycles through four frames, 9 frames each.
; In a block it stops with a sound and becomes the shared puff (pre-step code
; 8), which frees its slot.

TOSSED_FAST_AHEAD equ $10       ; the lead from which it flies fast
TOSSED_FRAMES equ 9

h_tossed_fast hram h_obj_work + 2, 1  ; 1 once it flies fast, at 2 pixels a frame

; The first update: the handler HANDLER from the next one, never struck.
tossed_init macro handler
  ld hl, h_obj_handler + 1
  ld (hl), high(handler)
  dec l
  ld (hl), low(handler)
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  ret
  endm

; X moved by h_obj_speed (OP add or sub, CARRY inc or dec the high byte), on
; at the flight's tail.
tossed_move macro op, carry
  ldh a, (h_obj_speed)
  ld b, a
  ld hl, h_obj_x
  ld a, (hl)
  op b
  ld (hl+), a
  jr nc, tossed_object_flight
  carry (hl)
  endm

  org $4C0C
tossed_object_left_init:
  tossed_init tossed_object_left
tossed_object_right_init:
  tossed_init tossed_object_right

; Flying left: X - h_obj_speed every frame. (Its test of the fast flag reads
; the flags of the state's test, which never give zero here.)
tossed_object_left:
  ldh a, (h_obj_state)
  and a
  jr z, tossed_object_left_check
  ldh a, (h_tossed_fast)
  jr nz, .move
  ldh a, (h_frame_tick)
  rra
  jr nc, tossed_object_flight
.move:
  tossed_move sub, dec
  jr tossed_object_flight

; Flying right: X + h_obj_speed when fast, else on odd frames.
  org $4C44
tossed_object_right:
  ldh a, (h_obj_state)
  and a
  jr z, tossed_object_right_check
  ldh a, (h_tossed_fast)
  and a
  jr nz, .move
  ldh a, (h_frame_tick)
  rra
  jr nc, tossed_object_flight
.move:
  tossed_move add, inc

; Every flying frame: the animation, then the block at its point, else the
; drop's step.
tossed_object_flight:
  ld a, TOSSED_FRAMES
  call four_frame_step
  ld l, low(h_obj_y)
  query_from_hl
  call query_block_mode_02
  and a
  jr z, .drop
  ld a, 8
  ldh (h_obj_prestep), a
  ld a, 6
  ldh (h_sfx_request + 1), a
  ret
.drop:
  motion_table_step tossed_object_drop
  ld hl, h_obj_y
  add a, (hl)
  ld (hl+), a
  ret nc
  inc (hl)
  ret
; The speed check of the first flying frame: state 1, and 2 pixels a frame
; (work bytes 2 and 3) when the lead ahead of it is 16 or more without a
; borrow: flying left, its screen X less the player's, flying right, his less
; its (both shifted by 0x2A).
tossed_object_left_check:
  inc a
  ldh (h_obj_state), a
  ld a, (w_player_screen_x)
  add a, $2A
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, $2A
  sub b
  jr tossed_object_lead

tossed_object_right_check:
  inc a
  ldh (h_obj_state), a
  ldh a, (h_obj_screen_x)
  add a, $2A
  ld b, a
  ld a, (w_player_screen_x)
  add a, $2A
  sub b
tossed_object_lead:
  ret c
  cp TOSSED_FAST_AHEAD
  ret c
  ld a, 1
  ldh (h_tossed_fast), a
  inc a
  ldh (h_obj_speed), a
  ret
