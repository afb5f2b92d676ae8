; The scene movers: a script step calls them once a frame and compares the
; byte they return in A with its target. Coordinates wrap modulo 256; a mover
; paced to every 2nd, 4th, 8th or 16th frame acts when h_frame_tick's low
; bits are 0 and returns the byte unchanged on the other frames.

; One frame of the motion table that ends at DE, with the x change C, on the
; player figure; the counter is the first byte of w_player_motion, since the
; motion step needs it just below the y byte. Returns the counter left (Z on
; the last frame).
  org $4799
move_scene_player_by_table:
  ld a, (w_player_screen_y)
  ld (w_player_motion + 1), a
  ld a, (w_player_screen_x)
  ld (w_player_motion + 2), a
  ld hl, w_player_motion + 1
  call motion_step
  push af
  ld a, (w_player_motion + 1)
  ld (w_player_screen_y), a
  ld a, (w_player_motion + 2)
  ld (w_player_screen_x), a
  pop af
  ret

; The player figure's x: 2 left or right each frame.
move_scene_player_left_2:
  ld hl, w_player_screen_x
  dec (hl)
  dec (hl)
  ld a, (hl)
  ret
move_scene_player_right_2:
  ld hl, w_player_screen_x
  inc (hl)
  inc (hl)
  ld a, (hl)
  ret

; The player figure's x, or [HL], 1 left every 4th frame.
move_scene_player_left_slowly:
  ld hl, w_player_screen_x
scene_byte_down_every_4th:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .kept
  dec (hl)
.kept:
  ld a, (hl)
  ret

; The player figure's x, 1 right each frame.
move_scene_player_right_1:
  ld hl, w_player_screen_x
  inc (hl)
  ld a, (hl)
  ret

; The player figure's y, or [HL], 1 up every 8th frame.
move_scene_player_up_slowly:
  ld hl, w_player_screen_y
scene_byte_down_every_8th:
  ldh a, (h_frame_tick)
  and 7
  jr nz, .kept
  dec (hl)
.kept:
  ld a, (hl)
  ret

  org $48DB
; Actor 2's x, 1 left every 16th frame.
move_scene_actor2_left_slowly:
  ld hl, w_scene_actor_2 + 1
  ldh a, (h_frame_tick)
  and $0F
  jr nz, .kept
  dec (hl)
.kept:
  ld a, (hl)
  ret

; Actor 3's x, 1 left every 4th frame.
move_scene_actor3_left_slowly:
  ld hl, w_scene_actor_3 + 1
  jp scene_byte_down_every_4th

; The fall: y at HL moves down by its fall counter (the byte below it) / 8,
; at most 4, and the counter counts up; returns the new y.
scene_fall:
  dec hl
  ld a, (hl)
  inc (hl)
  inc hl
  srl a
  srl a
  srl a
  cp 5
  jr c, .speed
  ld a, 4
.speed:
  add (hl)
  ld (hl), a
  ret

; The rise: [HL] 3 up each frame, with no end of its own.
scene_rise:
  ld a, (hl)
  sub 3
  ld (hl), a
  ret

; Two-axis movers: y at HL, x at HL + 1 (same page).
; Up and left, both every 2nd frame.
move_scene_up_left:
  ldh a, (h_frame_tick)
  and 1
  jr nz, .done
  dec (hl)
  inc l
  dec (hl)
.done:
  ret

; Y (at HL) moved by STEP (inc or dec) every 4th frame, x left every 8th;
; returns y.
scene_y_4th_x_left_8th macro step
  ldh a, (h_frame_tick)
  and 3
  jr nz, .x
  step (hl)
.x:
  inc l
  ldh a, (h_frame_tick)
  and 7
  jr nz, .y
  dec (hl)
.y:
  dec l
  ld a, (hl)
  ret
  endm

; Down every 4th frame, left every 8th.
move_scene_down_left:
  scene_y_4th_x_left_8th inc

; Up every 4th frame, left every 8th.
move_scene_up_left_slowly:
  scene_y_4th_x_left_8th dec

; Up every 4th frame, right every 8th.
move_scene_up_right_slowly:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .x
  dec (hl)
.x:
  inc l
  ldh a, (h_frame_tick)
  and 7
  ret nz
  inc (hl)
  ret

; The scroll x 1 on every 2nd frame; returns it, or h_frame_tick (odd) on the
; other frames.
scroll_scene_right_slowly:
  ldh a, (h_frame_tick)
  bit 0, a
  ret nz
  ldh a, (h_scroll_x)
  inc a
  ldh (h_scroll_x), a
  ret

; The player figure and the scroll y 2 down each frame; returns the scroll.
move_scene_player_and_view_down:
  ld hl, w_player_screen_y
  inc (hl)
  inc (hl)
  ldh a, (h_scroll_y)
  add 2
  ldh (h_scroll_y), a
  ret

; The band scroll 1 up every 8th frame.
scroll_scene_band_up_slowly:
  ld hl, w_raster_main_scy_src
  jp scene_byte_down_every_8th

; The horizontal wobble, while bit 0 of w_shake_flags is set: every 4th frame
; the scroll x moves by the phase's offset, with effect $22 but on phase 0.
; Z when the wobble is off or its phase is back at 0.
wobble_scene_view_x:
  ld a, (w_shake_flags)
  bit 0, a
  ret z
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld a, (w_shake_phase_x)
  and a
  jr z, .offset
  xor a
  ldh (h_sfx_request), a
  ld a, $22
  ldh (h_sfx_request + 1), a
.offset:
  ld a, (w_shake_phase_x)
  and 3
  ld e, a
  ld d, 0
  ld hl, .offsets
  add hl, de
  ldh a, (h_scroll_x)
  add (hl)
  ldh (h_scroll_x), a
  ld a, (w_shake_phase_x)
  inc a
  and 3
  ld (w_shake_phase_x), a
  ret
.offsets:
  db 1, -1, -1, 1

; The vertical wobble, while bit 1 of w_shake_flags is set: every 8th frame,
; silent.
wobble_scene_view_y:
  ld a, (w_shake_flags)
  bit 1, a
  ret z
  ldh a, (h_frame_tick)
  and 7
  ret nz
  ld a, (w_shake_phase_y)
  and 3
  ld e, a
  ld d, 0
  ld hl, .offsets
  add hl, de
  ld a, (hl)
  ld hl, h_scroll_y
  add (hl)
  ld (hl), a
  ld a, e
  inc a
  and 3
  ld (w_shake_phase_y), a
  ret
.offsets:
  db 1, -1, -1, 1

; The jolt: every 4th frame the scroll y 1 down on an odd step, 1 up on an
; even one; the 9th step clears w_shake_flags, any wobble too.
jolt_scene_view:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, w_shake_phase_x
  inc (hl)
  ld a, (hl)
  cp 9
  jr nz, .move
  xor a
  dec l
  ld (hl), a
  ret
.move:
  bit 0, a
  ldh a, (h_scroll_y)
  jr z, .up
  inc a
  jr .store
.up:
  dec a
.store:
  ldh (h_scroll_y), a
  ret

; [HL] 1 on every 2nd frame.
scene_byte_up_every_2nd:
  ldh a, (h_frame_tick)
  and 1
  ret nz
  inc (hl)
  ret

; Actor 0's or actor 1's x 1 right every 2nd frame, actor 2's each frame;
; each returns the x.
move_scene_actor0_right_slowly:
  ld hl, w_scene_actor_0 + 1
  jr scene_byte_right_every_2nd
move_scene_actor1_right_slowly:
  ld hl, w_scene_actor_1 + 1
  jr scene_byte_right_every_2nd
move_scene_actor2_right:
  ld hl, w_scene_actor_2 + 1
  jp scene_byte_up
scene_byte_right_every_2nd:
  ldh a, (h_frame_tick)
  and 1
  ld a, (hl)
  ret nz
; [HL] 1 up each frame; returns it.
scene_byte_up:
  inc (hl)
  ld a, (hl)
  ret
