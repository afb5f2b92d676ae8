; Type 0x09, the heavy block: it falls until it lands and rests; knocked
; away (codes 0x04, 0x05) it slides away from the player, 2 pixels an update
; and later 1, until its speed runs out or a wall stops it; resting with
; neither edge supported, it falls again, and lands from such a fall with a
; thud (sound 0x46) that shakes the ground (w_effect_timer). No state table:
; every code it does not know is a rest.

HEAVY_SLIDE_SFX  equ $45


  org $61B3
heavy_block_init:
  heavy_block_init heavy_block, -12 & $FF, $0B
  ret

heavy_block_fall_start:
  heavy_block_fall_start

; Falling by its table; landed, it rests, with the thud after a fall from a
; rest (substate 1).
heavy_block_fall:
  call heavy_block_fall_step
  query_here
  call query_block_mode_02
  and a
  ret z
  heavy_block_lands
  heavy_block_thud

  org $620B
heavy_block:
  ld hl, h_obj_state
  ld a, (hl)
  cp $30
  jr z, heavy_block_fall
  and a
  jr z, heavy_block_fall_start
  cp $34
  jr z, heavy_block_slide_right
  cp $04
  jr z, heavy_block_knocked_right
  cp $35
  jr z, heavy_block_slide_left
  cp $05
  jr z, heavy_block_knocked_left
  jp heavy_block_rest

heavy_block_knocked_right:
  ld bc, $3400
  jr heavy_block_knocked

  org $622F
heavy_block_slide_right:
  heavy_block_slide add, adc, $0B, heavy_block_stop
  jp move_right_by_speed
heavy_block_stop:
  heavy_block_stop

  org $6266
heavy_block_knocked_left:
  ld bc, $3502
heavy_block_knocked:
  heavy_block_knocked

heavy_block_slide_left:
  heavy_block_slide sub, sbc, $0C, heavy_block_stop
  jp move_left_by_speed

; At rest: on the floor under its centre (a slope, 0x10, holds it whatever is
; under its edges); with neither edge over a floor it falls, from now on
; with the thud.
heavy_block_rest:
  query_here
  call query_block_mode_01
  cp $10
  y_from_query
  ret z
  query_x_ahead sub, sbc, $0A
  call query_block_mode_04
  and a
  ret nz
  query_x_ahead add, adc, $09
  call query_block_mode_04
  and a
  ret nz
  xor a
  ldh (h_obj_state), a
  inc a
  ldh (h_obj_substate), a
  ret

; The slide's timer: every 4 updates the sound and the frame's other picture.
; H = 0xFF after it.
  org $62ED
heavy_block_slide_timer:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld a, HEAVY_SLIDE_SFX
  ldh (h_sfx_request + 1), a
  ld (hl), 4
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  ret

; One step of the fall: Y on by the table at 4080 (addressed from 4000 as
; index + 0x80), the last step again at its end marker.
heavy_block_fall_step:
  fall_by_table heavy_block_fall_steps
