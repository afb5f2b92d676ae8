; The scene screens' small per-frame routines: nudges of the background
; scroll and of the player's X, the scroll shakes and jolt, and the player's
; hop machine with its four curves.

; On even ticks (bit 0 of h_frame_tick clear) STEP ("inc" or "dec") the byte
; at ADDRESS; leaves HL at it and A = its value (12 bytes).
nudge_on_even_tick macro step, address
  ld hl, address
  ldh a, (h_frame_tick)
  and 1
  jr nz, .moved
  step (hl)
.moved:
  ld a, (hl)
  ret
  endm

  org $4886
nudge_scroll_x_left:
  nudge_on_even_tick dec, h_scroll_x
nudge_scroll_x_right:
  nudge_on_even_tick inc, h_scroll_x
step_scroll_x_right:
  ld hl, h_scroll_x
  inc (hl)
  ret
nudge_scroll_y_up:
  nudge_on_even_tick dec, h_scroll_y
  org $48B0
nudge_scroll_y_down:
  nudge_on_even_tick inc, h_scroll_y
step_scroll_x_right_by_2:
  ld hl, h_scroll_x
  inc (hl)
  inc (hl)
  ret

; One shake step every MASK + 1 frames while bit FLAG of w_shake_flags is set:
; the scroll shadow SCROLL moves by the offset of the phase PHASE in OFFSETS,
; and the phase goes round 0-3.
shake_step macro scroll, phase, offsets
  ld hl, phase
  ld a, (hl)
  and 3
  ld c, a
  inc a
  and 3
  ld (hl), a
  ld b, 0
  ld hl, offsets
  add hl, bc
  ldh a, (scroll)
  add (hl)
  ldh (scroll), a
  ret
  endm

; Horizontal shake, every fourth frame, with a rumble on three phases of four.
shake_scroll_x:
  ld a, (w_shake_flags)
  bit 0, a
  ret z
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld a, (w_shake_phase_x)
  and a
  jr z, .moved
  request_scene_sfx $22
.moved:
  shake_step h_scroll_x, w_shake_phase_x, shake_x_offsets
  org $48F5
shake_x_offsets:
  db 2, -2, -2, 2

; Vertical shake, every eighth frame, silent.
shake_scroll_y:
  ld a, (w_shake_flags)
  bit 1, a
  ret z
  ldh a, (h_frame_tick)
  and 7
  ret nz
  shake_step h_scroll_y, w_shake_phase_y, shake_y_offsets
  org $491E
shake_y_offsets:
  db 1, -1, -1, 1

; Vertical jolt, every fourth frame: down and up four times, then every shake
; switched off.
jolt_scroll_y:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ld hl, w_shake_phase_x
  inc (hl)
  ld a, (hl)
  cp 9
  jr nz, .move
  xor a
  ld (w_shake_flags), a
  ret
.move:
  ld hl, h_scroll_y
  rra
  jr nc, .up
  inc (hl)
  ret
.up:
  dec (hl)
  ret

  org $4941
move_player_x_left_by_2:
  ld hl, w_player_screen_x
  dec (hl)
  dec (hl)
  ld a, (hl)
  ret
move_player_x_right_by_2:
  ld hl, w_player_screen_x
  inc (hl)
  inc (hl)
  ld a, (hl)
  ret
nudge_player_x_right:
  nudge_on_even_tick inc, w_player_screen_x
nudge_player_x_left:
  nudge_on_even_tick dec, w_player_screen_x

; The player's hop: w_player_hop 1, 3, 5 or 7 starts kind 1-4, which the
; machine turns into 2, 4, 6 or 8 while the hop runs and 0 at its end.
run_player_hop:
  ld a, (w_player_hop)
  dec a
  rst $28
  dw start_hop_kind_1, hop_kind_1, start_hop_kind_2, hop_kind_2
  dw start_hop_kind_3, hop_kind_3, start_hop_kind_4, hop_kind_4

; A hop of A steps starts: its counter, the running value, the jump sound.
start_hop_kind_1:
  ld a, $10
start_player_hop:
  ld (w_player_hop_counter), a
  ld hl, w_player_hop
  inc (hl)
  xor a
  ldh (h_sfx_request), a
  inc a
  ldh (h_sfx_request + 1), a
  ret

; One step of a curve read from its last byte down: the counter counted
; down to n, Y moved by the byte at CURVE + n; leaves C = n.
hop_curve_step macro curve
  ld hl, w_player_hop_counter
  dec (hl)
  ld c, (hl)
  ld b, 0
  ld hl, curve
  add hl, bc
  ld a, (hl)
  ld hl, w_player_screen_y
  add (hl)
  ld (hl), a
  endm

  org $498E
hop_kind_1:
  hop_curve_step hop_rise_curve
  ld a, c
  and a
  ret nz
  ld (w_player_hop), a
  ret

  org $49A9
start_hop_kind_2:
  ld a, $20
  jr start_player_hop

; Kinds 2 and 3 step on even ticks only, and land with a thud.
  org $49B0
hop_kind_2:
  ldh a, (h_frame_tick)
  rra
  ret c
  hop_curve_step hop_jump_curve
  ld a, c
  and a
  ret nz
land_player_hop:
  ld (w_player_hop), a
  request_scene_sfx $11
  ret

  org $49D8
start_hop_kind_3:
  ld a, $34
  jr start_player_hop

  org $49DF
hop_kind_3:
  ldh a, (h_frame_tick)
  rra
  ret c
  hop_curve_step hop_double_jump_curve
  ld a, c
  cp $14
  jr nz, .landing
  request_scene_sfx $01
  ret
.landing:
  and a
  ret nz
  jr land_player_hop

; Kind 4 starts with a sound of its own, which replaces the jump sound.
  org $4A14
start_hop_kind_4:
  ld a, $48
  call start_player_hop
  ld a, $1A
  ldh (h_sfx_request + 1), a
  ret

; Kind 4 moves every frame through the player figure's motion step, one pixel
; left a step, and sounds each of its three landings.
  org $4A24
hop_kind_4:
  ld de, hop_fall_curve_end
  ld c, -1
  call move_scene_player
  cp $18
  jr z, .thud
  cp $08
  jr z, .thud
  and a
  ret nz
  ld (w_player_hop), a
.thud:
  request_scene_sfx $03
  ret

; Kind 4's curve, read forwards: a jump that lands 22 pixels lower (48 steps),
; a bounce of 16 steps and one of 8.
  org $4A43
hop_fall_curve:
  db -2, -2, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1
  db 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1
  db 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3
  db -2, -2, -1, -1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2
  db -1, -1, 0, 0, 0, 0, 1, 1
hop_fall_curve_end:

; Kinds 1-3's curves, read from their last byte down: kind 3's second, smaller
; jump and four still steps, then kind 2's jump (both of kind 3's), then kind
; 1's rise of 23 pixels.
hop_double_jump_curve:
  db 0, 0, 0, 0, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -2
hop_jump_curve:
  db 3, 2, 2, 2, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0
  db 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -2, -2, -2, -3
hop_rise_curve:
  db 0, 0, 0, -1, -1, -1, -1, -1, -1, -2, -2, -2, -2, -3, -3, -3
