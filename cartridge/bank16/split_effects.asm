; The opening and closing split effects of the scenes, steps of their step
; lists: the opening arms the raster chain and opens the main area from a
; thin band; the closing starts the closing music, closes the band again and
; switches the raster interrupt off.

TOP_SPLIT_ROUTINE equ $4145
CLOSING_SONG equ $012D
OPENING_WAIT equ $40
CLOSING_WAIT equ $78
SPLIT_OPENED equ $80

; The scene's value at `variable` moved by B lines: `op` is add or sub.
move_split_value macro variable, op
  ld a, (variable)
  op b
  ld (variable), a
  endm

  org $7B47
split_opening:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (w_split_effect_step)
  rst $28
  dw wait_before_split_opening, arm_raster_chain, open_split, end_split_opening

wait_before_split_opening:
  ld a, (w_scene_timer)
  cp OPENING_WAIT
  ret nz
  jp next_split_effect_step

; The chain starts at the top split; the next VBlank switches the LYC
; interrupt on.
arm_raster_chain:
  ld a, 1
  ld (w_raster_irq_request), a
  ld (w_raster_mode), a
  ld hl, w_stat_call_target
  ld (hl), low(TOP_SPLIT_ROUTINE)
  inc hl
  ld (hl), high(TOP_SPLIT_ROUTINE)
  ld a, (w_band_top_end_latched)
  ld (rLYC), a
  jp next_split_effect_step

; One move on the frames the rate's mask lets through; after the last the
; band shrinks by one line at each edge.
open_split:
  ldh a, (h_frame_tick)
  ld hl, w_split_effect_rate
  and (hl)
  ret nz
  ld hl, w_split_effect_count
  ld a, (hl)
  and a
  jp z, next_split_effect_step
  dec (hl)
  ld a, (w_split_effect_speed)
  ld b, a
  move_split_value w_raster_split_top, sub
  move_split_value w_raster_split_bottom, add
  move_split_value w_raster_upper_scy, add
  move_split_value w_raster_lower_scy, sub
  ld a, (w_split_effect_count)
  and a
  ret nz
  ld a, (w_raster_split_top)
  inc a
  ld (w_raster_split_top), a
  ld a, (w_raster_split_bottom)
  dec a
  ld (w_raster_split_bottom), a
  ld a, SPLIT_OPENED
  ld (w_split_effect_done), a
  ret

end_split_opening:
  xor a
  ld (w_split_effect_step), a
  jp next_scene_step

split_closing:
  ld hl, w_scene_timer
  inc (hl)
  ld a, (w_split_effect_step)
  rst $28
  dw request_closing_song, wait_before_split_closing, prepare_split_closing, close_split
  dw switch_raster_chain_off, end_split_closing

request_closing_song:
  ld hl, w_music_request
  ld (hl), high(CLOSING_SONG)
  inc hl
  ld (hl), low(CLOSING_SONG)
  jp next_split_effect_step

wait_before_split_closing:
  ld a, (w_scene_timer)
  cp CLOSING_WAIT
  ret c
  jp next_split_effect_step

; The closing makes the opening's moves back at its speed, one fewer when
; the opening corrected its end.
prepare_split_closing:
  ld a, (w_split_effect_length)
  ld (w_split_effect_count), a
  ld a, (w_split_effect_speed)
  ld (w_split_effect_close_speed), a
  call double_split_closing_moves
  xor a
  ld (w_split_effect_rate), a
  ld a, (w_split_effect_done)
  and a
  jp z, next_split_effect_step
  ld hl, w_split_effect_count
  dec (hl)
  jp next_split_effect_step

close_split:
  ld a, (w_scene_timer)
  ld hl, w_split_effect_rate
  and (hl)
  ret nz
  ld hl, w_split_effect_count
  ld a, (hl)
  and a
  jp z, next_split_effect_step
  dec (hl)
  ld a, (w_split_effect_close_speed)
  ld b, a
  move_split_value w_raster_split_top, add
  move_split_value w_raster_split_bottom, sub
  move_split_value w_raster_upper_scy, sub
  move_split_value w_raster_lower_scy, add
  ret

; The next VBlank switches the LYC interrupt off; the whole frame shows the
; top area, unscrolled.
switch_raster_chain_off:
  ld a, 2
  ld (w_raster_irq_request), a
  dec a
  ld (w_raster_mode), a
  xor a
  ld (w_raster_upper_scy), a
  jp next_split_effect_step

end_split_closing:
  call stop_all_sound
  xor a
  ld (w_anim_tiles_delay), a
  ld (w_split_effect_step), a
  jp next_scene_step

; The same distance in fewer, larger moves: per doubling of the closing
; speed half the moves.
double_split_closing_moves:
  ld a, (w_split_effect_shift)
  and a
  ret z
  ld b, a
.halve:
  ld hl, w_split_effect_close_speed
  sla (hl)
  ld hl, w_split_effect_count
  srl (hl)
  dec b
  jr nz, .halve
  xor a
  ld (w_split_effect_shift), a
  ret
