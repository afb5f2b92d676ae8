; The rightward carrier of type 0x48: a solid box that waits until the player
; stands on it, then moves right a pixel every second frame with him (unless
; his right side is blocked) until the block ahead of its right edge is not
; free, waits 45 frames and sinks a pixel a frame for as long as it exists,
; out of the contact pass. Its frames come from three pair tables, each
; frame number shown 6 higher while bit 7 of its counter flags is set.

CARRIER_START_SFX equ $86
CARRIER_SINK_SFX  equ $62
CARRIER_FRAME_SFX equ $64           ; with the stored frame 4
CARRIER_WALL_WAIT equ 45

; The animation from the last pair of a table of LENGTH bytes at the next
; frame (H = 0xFF).
restart_carrier_pairs macro length
  ld l, low(h_obj_work)
  ld (hl), length
  ld l, low(h_obj_timer)
  ld (hl), 1
  endm

; The first run: the waiting frames from the next run; its box 3 pixels up,
; 10 left and 9 right.
  org $5F26
rightward_carrier_init:
  set_object_handler rightward_carrier_waiting
  ld hl, h_obj_work
  ld (hl), carrier_moving_pairs - carrier_waiting_pairs
  ld l, low(h_obj_timer)
  ld (hl), 1
  ld l, low(h_obj_box + 1)
  ld (hl), $FD
  inc l
  ld (hl), $F6
  ld l, low(h_obj_box + 3)
  ld (hl), $09
  ret

; Waiting until the player stands on it; then moving, with its sound.
  org $5F43
rightward_carrier_waiting:
  ld de, carrier_waiting_pairs
  ld a, carrier_moving_pairs - carrier_waiting_pairs
  call carrier_animation_step
  ld hl, h_obj_flags
  bit OBJ_STOOD_ON, (hl)
  ret z
  res OBJ_STOOD_ON, (hl)
  set_object_handler rightward_carrier_moving
  restart_carrier_pairs carrier_sinking_pairs - carrier_moving_pairs
  ld a, CARRIER_START_SFX
  ldh (h_sfx_request + 1), a
  ret

; Moving on even frame ticks: stopped by a block that is not free 4 pixels
; up and 9 right; otherwise a pixel right, and the player with it when he
; stands on it and his right side is free. His side's probe may move the
; object's position, which is kept around it.
  org $5F68
rightward_carrier_moving:
  ld de, carrier_moving_pairs
  ld a, carrier_sinking_pairs - carrier_moving_pairs
  call carrier_animation_step
  ldh a, (h_frame_tick)
  rra
  ret c
  ld hl, h_obj_y
  ld a, (hl+)
  sub 4
  ldh (h_query_y + 1), a
  ld a, (hl+)
  sbc 0
  ldh (h_query_y), a
  ld a, (hl+)
  add a, 9
  ldh (h_query_x + 1), a
  ld a, (hl)
  adc 0
  ldh (h_query_x), a
  call query_block_mode_10
  and a
  jr nz, .wall
  ld hl, h_obj_x
  inc (hl)
  jr nz, .moved
  inc l
  inc (hl)
.moved:
  ld l, low(h_obj_flags)
  bit OBJ_STOOD_ON, (hl)
  ret z
  res OBJ_STOOD_ON, (hl)
  ld hl, h_obj_y
  ld de, w_obj_pos_save
  ld b, 4
.save:
  ld a, (hl+)
  ld (de), a
  inc e
  dec b
  jr nz, .save
  call probe_right_side
  and a                         ; the loads and stores below keep Z
  ld a, (w_obj_pos_save)
  ldh (h_obj_y), a
  ld a, (w_obj_pos_save + 1)
  ldh (h_obj_y + 1), a
  ld a, (w_obj_pos_save + 2)
  ldh (h_obj_x), a
  ld a, (w_obj_pos_save + 3)
  ldh (h_obj_x + 1), a
  ret nz
  ld b, 1
  jp move_player_right
.wall:
  set_object_handler rightward_carrier_sinking
  ld l, low(h_obj_countdown)
  ld (hl), CARRIER_WALL_WAIT
  ret

; Waiting 45 frames at the wall with the moving frames, then sinking a pixel
; a frame, out of the contact pass; inside the window with the sinking
; frames and their sound every sixteenth frame tick.
  org $5FDB
rightward_carrier_sinking:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .sink
  dec (hl)
  jr z, .waited
  ld de, carrier_moving_pairs
  ld a, carrier_sinking_pairs - carrier_moving_pairs
  jp carrier_animation_step
.waited:
  dec l
  ld (hl), carrier_pairs_end - carrier_sinking_pairs
  dec l
  ld (hl), 1
  ld a, CARRIER_SINK_SFX
  ldh (h_sfx_request + 1), a
  ret
.sink:
  ld a, $81
  ldh (h_obj_prestep), a
  ld l, low(h_obj_flags)
  bit OBJ_IN_WINDOW, (hl)
  jr z, .down
  ldh a, (h_frame_tick)
  and $0F
  jr nz, .animate
  ld a, CARRIER_SINK_SFX
  ldh (h_sfx_request + 1), a
.animate:
  ld de, carrier_sinking_pairs
  ld a, carrier_pairs_end - carrier_sinking_pairs
  call carrier_animation_step
.down:
  ld hl, h_obj_y
  ld a, (hl)
  add a, 1
  ld (hl+), a
  ret nc
  inc (hl)
  ret

; The frame-pair step of the bank (DE the table, A its length) with the
; carrier's sound when the stored frame is 4, and the frame shown 6 higher
; while bit 7 of its counter flags is set.
  org $601E
carrier_animation_step:
  frame_pair_at_de
  cp 4
  jr nz, .shifted
  ld hl, h_sfx_request + 1
  ld (hl), CARRIER_FRAME_SFX
.shifted:
  ld hl, h_obj_counter_flags
  bit 7, (hl)
  jr z, .shown
  add a, 6
.shown:
  ldh (h_obj_frame), a
  ret

; The (frame, frames) pairs, played from the last: waiting, moving, sinking.
carrier_waiting_pairs:
  db $01, $0E, $02, $14, $01, $0E, $00, $14
carrier_moving_pairs:
  db $04, $04, $03, $08, $00, $04
carrier_sinking_pairs:
  db $05, $04, $00, $04
carrier_pairs_end:
