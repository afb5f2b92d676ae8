; Type 0x07, kind 6319, the sinking block: a wider heavy block (heavy_block.asm)
; that blocks solid from above only do not hold, out of the contact pass
; while it falls, that plays the alarm song while it is in the window until
; the level's music is ended for good, and that falling into water sinks a
; pixel an update to the next floor, with a splash (kind 64E0) and sound 0x6F
; as it goes in, ending the level's music for good (w_progress_flags).

SINKING_SFX equ $6F

h_sinking_block_sinking hram h_obj_work + 2, 1  ; 1 once it sinks, 0 when a fall starts

  org $6319
sinking_block_init:
  heavy_block_init sinking_block, -15 & $FF, $0E
  xor a
  ld (w_music_replaced), a
  ret

sinking_block_fall_start:
  heavy_block_fall_start

; Falling by its table, or sinking a pixel an update: on a floor (not one
; solid from above only) it rests, with the thud after a fall from a rest;
; with no floor in water, the sinking begins.
sinking_block_fall:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_sinking_block_sinking)
  and a
  jr z, .by_table
  ld hl, h_obj_y
  inc (hl)
  jr nz, .probe
  inc l
  inc (hl)
  jr .probe
.by_table:
  call heavy_block_fall_step
.probe:
  query_here
  xor a
  ld (w_query_platform_flag), a
  call query_block_mode_02
  and a
  jr z, .no_floor
  ld a, (w_query_platform_flag)
  and a
  jr nz, .no_floor
  heavy_block_lands
  ldh a, (h_sinking_block_sinking)
  and a
  ret nz
  heavy_block_thud
.no_floor:
  ldh a, (h_sinking_block_sinking)
  and a
  ret nz
  ld a, (w_query_special_flag)
  and a
  ret z
  ldh (h_sinking_block_sinking), a
  ld a, $48
  ldh (h_obj_state), a
  ld a, SINKING_SFX
  ldh (h_sfx_request + 1), a
  ld a, 1
  ld (w_progress_flags), a
  ld bc, sink_splash_template
  jp spawn_child_object

  org $63B6
sinking_block:
  alarm_song_check .state
.state:
  ld hl, h_obj_state
  ld a, (hl)
  cp $30
  jp z, sinking_block_fall
  and a
  jp z, sinking_block_fall_start
  cp $34
  jr z, sinking_block_slide_right
  cp $04
  jr z, sinking_block_knocked_right
  cp $35
  jr z, sinking_block_slide_left
  cp $05
  jr z, sinking_block_knocked_left
  cp $48
  jp z, sinking_block_fall
  jp sinking_block_rest

  org $6408
sinking_block_knocked_right:
  ld bc, $3400
  jr sinking_block_knocked

  org $640E
sinking_block_slide_right:
  heavy_block_slide add, adc, $0E, sinking_block_stop
  jp move_right_by_speed
sinking_block_stop:
  heavy_block_stop

  org $6445
sinking_block_knocked_left:
  ld bc, $3502
sinking_block_knocked:
  heavy_block_knocked

sinking_block_slide_left:
  heavy_block_slide sub, sbc, $0F, sinking_block_stop
  jp move_left_by_speed

; At rest: as the heavy block's, its edges further out and held only by
; floors that are solid from every side.
sinking_block_rest:
  query_here
  call query_block_mode_01
  cp $10
  y_from_query
  ret z
  edge_holds sub, sbc, $0C
  edge_holds add, adc, $0B
  xor a
  ldh (h_obj_state), a
  inc a
  ldh (h_obj_substate), a
  ret
