; The timelines of the four closing sections that every scene ends on, and the
; steps that only they use. Each section opens its window, then in groups
; places or shows actors 7 and 8, fades their palette in, writes lines of text
; one tile at a time and lets the actors leave, with waits between, and closes
; its window before its end. Cues tell the section's object script where the
; timeline stands: 1 once the window is open, 0 when it starts to close, and
; the section's own numbers between.

COLOUR_EFFECT_BACKGROUND_FADE equ $0A
TIMELINE_BLANK_TILE equ $1F

; A step that writes the tile-writer table TABLE with WRITER (6 bytes).
timeline_text macro table, writer
  ld hl, table
  jp writer
  endm

; A closing actor shown through its setter SETTER: state 1, sequence position
; 0 (6 bytes).
show_timeline_actor macro setter
  ld bc, $0100
  call setter
  endm

; Actors 7 and 8 put on one row by PLACER: actor 7 at X7 with frame F7, actor
; 8 at X8 with frame F8 (9 bytes).
place_timeline_actors macro placer, x7, f7, x8, f8
  ld bc, (f7) << 8 | (f8)
  ld de, (x7) << 8 | (x8)
  call placer
  endm

; A step that posts cue CUE and advances (8 bytes).
timeline_cue macro cue
  ld a, cue
  ld (w_scene_cue), a
  jp next_timeline_step
  endm

; Closing section 1: its opening preset ran with the screen load, so the
; window opens at once.
  org $7230
closing_section_1_steps:
  dw open_timeline_window, area_layout_1, timeline_hold_96_frames, closing1_show_actors
  dw fade_in_timeline_actors, timeline_wait_78_frames, closing1_step6_text, timeline_wait_3c_frames
  dw closing1_step8_text, timeline_post_cue_2, timeline_wait_5a_frames, closing1_step11_text
  dw timeline_hold_f0_frames, timeline_exit_left, closing1_place_lower_row, timeline_wait_78_frames
  dw closing1_step16_text, fade_in_timeline_actors, timeline_wait_5a_frames, closing1_step19_text
  dw timeline_wait_1e_frames, closing1_step21_text, timeline_post_cue_3, timeline_hold_78_frames
  dw timeline_exit_right, close_timeline_window, end_timeline

; Actors 7, 8 and 9 shown where the closing screen put them, with frames 0, 1
; and 2.
  org $7274
closing1_show_actors:
  show_timeline_actor set_scene_actor7_timed
  show_timeline_actor set_scene_actor8_timed
  show_timeline_actor set_scene_actor9_timed
  ld a, 0
  ld (w_scene_actor_7 + SCENE_REC_FRAME), a
  ld a, 1
  ld (w_scene_actor_8 + SCENE_REC_FRAME), a
  ld a, 2
  ld (w_scene_actor_9 + SCENE_REC_FRAME), a
  jp next_timeline_step
closing1_step6_text:
  timeline_text $6FD0, write_tiles_rows_0_7
closing1_step8_text:
  timeline_text $6FD6, write_tiles_rows_0_7
closing1_step11_text:
  timeline_text $6FDB, write_tiles_rows_0_7

; Actors 7 and 8 on the lower row after the first exit; actor 9 is hidden
; with the frame it keeps between sections.
  org $72D6
closing1_place_lower_row:
  place_timeline_actors place_actor_pair_row_90, $18, $05, $60, $0B
  ld bc, $0000
  call set_scene_actor9_timed
  ld a, $0F
  ld (w_scene_actor_9 + SCENE_REC_FRAME), a
  jp next_timeline_step
closing1_step16_text:
  timeline_text $6FE2, write_tiles_rows_0_7
closing1_step19_text:
  timeline_text $6FEC, write_tiles_rows_0_7
closing1_step21_text:
  timeline_text $6FF5, write_tiles_rows_0_7

; Closing section 2: four groups of actors 7 and 8 on the upper row.
  org $73ED
closing_section_2_steps:
  dw section_opening_preset_60, open_timeline_window, area_layout_2, timeline_wait_78_frames
  dw closing2_step4_text, closing2_show_actors, closing2_step6_text, fade_in_timeline_actors
  dw timeline_wait_5a_frames, closing2_step9_text, timeline_wait_1e_frames, closing2_step11_text
  dw timeline_post_cue_2, timeline_hold_78_frames, timeline_exit_right, timeline_wait_78_frames
  dw closing2_repeated_text, closing2_step17_place, fade_in_timeline_actors, timeline_wait_5a_frames
  dw closing2_step20_text, timeline_wait_1e_frames, closing2_step22_text, timeline_hold_78_frames
  dw timeline_exit_right, timeline_wait_78_frames, closing2_repeated_text, closing2_step27_place
  dw fade_in_timeline_actors, timeline_wait_5a_frames, closing2_step30_text, timeline_wait_1e_frames
  dw closing2_step32_text, timeline_hold_78_frames, timeline_exit_right, timeline_wait_78_frames
  dw closing2_step36_text, closing2_step37_text, closing2_step38_place, fade_in_timeline_actors
  dw timeline_wait_5a_frames, closing2_step41_text, timeline_wait_1e_frames, closing2_step43_text
  dw timeline_post_cue_3, timeline_hold_78_frames, timeline_exit_right, close_timeline_window
  dw end_timeline

closing2_step4_text:
  timeline_text $6FFE, write_tiles_rows_0_7
; Actors 8 and 7 shown, then placed on the upper row.
closing2_show_actors:
  show_timeline_actor set_scene_actor8_timed
  show_timeline_actor set_scene_actor7_timed
  place_timeline_actors place_actor_pair_row_40, $18, $0E, $70, $04
  jp next_timeline_step
closing2_step6_text:
  timeline_text $7005, write_tiles_rows_0_7
closing2_step9_text:
  timeline_text $7011, write_tiles_rows_0_7
closing2_step11_text:
  timeline_text $701A, write_tiles_rows_0_7
; The line written in steps 16 and 26.
closing2_repeated_text:
  timeline_text $7021, write_tiles_rows_0_7
closing2_step17_place:
  place_timeline_actors place_actor_pair_row_40, $20, $0E, $60, $06
  jp next_timeline_step
closing2_step20_text:
  timeline_text $702D, write_tiles_rows_0_7
closing2_step22_text:
  timeline_text $7034, write_tiles_rows_0_7
closing2_step27_place:
  place_timeline_actors place_actor_pair_row_40, $20, $0C, $58, $0D
  jp next_timeline_step
closing2_step30_text:
  timeline_text $703C, write_tiles_rows_0_7
closing2_step32_text:
  timeline_text $7042, write_tiles_rows_0_7
closing2_step36_text:
  timeline_text $704B, write_tiles_rows_0_7
closing2_step37_text:
  timeline_text $7057, write_tiles_rows_0_7
closing2_step38_place:
  place_timeline_actors place_actor_pair_row_40, $18, $06, $68, $05
  jp next_timeline_step
closing2_step41_text:
  timeline_text $7061, write_tiles_rows_0_7
closing2_step43_text:
  timeline_text $706A, write_tiles_rows_0_7

; Closing section 3: four groups of actors 7 and 8 on the lower row, the
; third one followed by cue 8.
  org $74EA
closing_section_3_steps:
  dw section_opening_preset, open_timeline_window, area_layout_1, timeline_wait_78_frames
  dw closing3_step4_text, closing3_show_actors, closing3_step6_text, fade_in_timeline_actors
  dw timeline_wait_5a_frames, closing3_step9_text, timeline_wait_1e_frames, closing3_step11_text
  dw timeline_post_cue_2, closing3_tile_stream_wait, timeline_exit_right, timeline_wait_78_frames
  dw closing3_step16_text, closing3_step17_place, fade_in_timeline_actors, timeline_wait_5a_frames
  dw closing3_step20_text, timeline_wait_1e_frames, closing3_step22_text, timeline_hold_78_frames
  dw timeline_exit_right, timeline_wait_78_frames, closing3_step26_text, closing3_step27_text
  dw closing3_step28_place, fade_in_timeline_actors, timeline_wait_5a_frames, closing3_step31_text
  dw timeline_wait_1e_frames, closing3_step33_text, timeline_hold_78_frames, timeline_exit_right
  dw timeline_post_cue_8, timeline_wait_78_frames, closing3_step38_text, closing3_step39_text
  dw closing3_step40_place, fade_in_timeline_actors, timeline_wait_5a_frames, closing3_step43_text
  dw timeline_wait_1e_frames, closing3_step45_text, timeline_post_cue_3, timeline_hold_78_frames
  dw timeline_exit_right, close_timeline_window, end_timeline

closing3_step4_text:
  timeline_text $7071, write_tiles_rows_0_7
; Actors 7 and 8 shown, then placed on the lower row.
closing3_show_actors:
  show_timeline_actor set_scene_actor7_timed
  show_timeline_actor set_scene_actor8_timed
  place_timeline_actors place_actor_pair_row_90, $28, $03, $60, $04
  jp next_timeline_step
closing3_step6_text:
  timeline_text $7082, write_tiles_rows_0_7
closing3_step9_text:
  timeline_text $708C, write_tiles_rows_0_7
closing3_step11_text:
  timeline_text $7091, write_tiles_rows_0_7
; In scene 6 the tile stream of the snippet at D320 runs every frame of this
; wait (it loads in the step's first 0x40 frames only).
closing3_tile_stream_wait:
  ld a, (w_scene_select)
  cp 6
  call z, w_farcall_snippets + $20
  jp timeline_hold_78_frames
closing3_step16_text:
  timeline_text $7098, write_tiles_rows_0_7
closing3_step17_place:
  place_timeline_actors place_actor_pair_row_90, $18, $04, $68, $07
  jp next_timeline_step
closing3_step20_text:
  timeline_text $70A5, write_tiles_rows_0_7
closing3_step22_text:
  timeline_text $70AF, write_tiles_rows_0_7
closing3_step26_text:
  timeline_text $70B7, write_tiles_rows_0_7
closing3_step27_text:
  timeline_text $70C8, write_tiles_rows_0_7
closing3_step28_place:
  place_timeline_actors place_actor_pair_row_90, $20, $0A, $70, $06
  jp next_timeline_step
closing3_step31_text:
  timeline_text $70D8, write_tiles_rows_0_7
closing3_step33_text:
  timeline_text $70E1, write_tiles_rows_0_7
closing3_step38_text:
  timeline_text $70E7, write_tiles_rows_0_7
closing3_step39_text:
  timeline_text $70F5, write_tiles_rows_0_7
closing3_step40_place:
  place_timeline_actors place_actor_pair_row_90, $28, $0A, $68, $0E
  jp next_timeline_step
closing3_step43_text:
  timeline_text $7106, write_tiles_rows_0_7
closing3_step45_text:
  timeline_text $710C, write_tiles_rows_0_7

; Closing section 4: text pages while the hidden actors' exits scroll the
; bands, one group of actors 7 and 8 on the upper row, then the second
; window closing, the upper band scrolled away and the background faded out.
  org $7605
closing_section_4_steps:
  dw section_opening_preset_60, open_timeline_window, area_layout_2, timeline_wait_5a_frames
  dw closing4_repeated_text, timeline_wait_1e_frames, closing4_step6_text, timeline_wait_1e_frames
  dw closing4_step8_text, timeline_wait_1e_frames, closing4_step10_text, timeline_hold_78_frames
  dw timeline_post_cue_2, timeline_exit_right, timeline_wait_1e_frames, closing4_repeated_text
  dw timeline_wait_1e_frames, closing4_step17_text, closing4_post_cue_7, timeline_wait_1e_frames
  dw closing4_step20_text, timeline_wait_1e_frames, closing4_step22_text, timeline_hold_78_frames
  dw timeline_exit_right, timeline_wait_1e_frames, closing4_repeated_text, timeline_wait_1e_frames
  dw closing4_step28_text, timeline_wait_1e_frames, closing4_step30_text, timeline_hold_78_frames
  dw timeline_exit_right, timeline_wait_1e_frames, closing4_repeated_text, timeline_post_cue_9
  dw timeline_wait_1e_frames, closing4_step37_text, timeline_wait_1e_frames, closing4_step39_text
  dw timeline_hold_78_frames, timeline_exit_right, timeline_wait_78_frames, closing4_step43_text
  dw closing4_post_cue_5, closing4_show_actors, fade_in_timeline_actors, timeline_wait_5a_frames
  dw closing4_step48_text, timeline_wait_1e_frames, closing4_step50_text, timeline_hold_78_frames
  dw timeline_exit_right, timeline_post_cue_3, timeline_wait_3c_frames, closing4_step55_text
  dw timeline_wait_1e_frames, closing4_step57_text, timeline_hold_78_frames, closing4_post_cue_6
  dw closing4_queue_six_tiles, close_timeline_window_scrolled, closing4_scroll_upper_band
  dw timeline_hold_78_frames, closing4_fade_out_background, closing4_blank_nine_cells
  dw closing4_blank_eight_cells, end_timeline

; The line written in steps 4, 15, 26 and 34.
closing4_repeated_text:
  timeline_text $7161, write_tiles_rows_0_7
closing4_step6_text:
  timeline_text $7171, write_tiles_rows_0_7
closing4_step8_text:
  timeline_text $717E, write_tiles_rows_0_7
closing4_step10_text:
  timeline_text $7191, write_tiles_rows_8_15
closing4_step17_text:
  timeline_text $71A3, write_tiles_rows_0_7
closing4_post_cue_7:
  timeline_cue 7
closing4_step20_text:
  timeline_text $71B0, write_tiles_rows_0_7
closing4_step22_text:
  timeline_text $71C2, write_tiles_rows_8_15
closing4_step28_text:
  timeline_text $71CF, write_tiles_rows_0_7
closing4_step30_text:
  timeline_text $71DD, write_tiles_rows_0_7
closing4_step37_text:
  timeline_text $71EF, write_tiles_rows_0_7
closing4_step39_text:
  timeline_text $71FC, write_tiles_rows_0_7
closing4_step43_text:
  timeline_text $7112, write_tiles_rows_0_7
closing4_post_cue_5:
  timeline_cue 5
; Actors 7 and 8 shown again, then placed on the upper row.
closing4_show_actors:
  show_timeline_actor set_scene_actor7_timed
  show_timeline_actor set_scene_actor8_timed
  place_timeline_actors place_actor_pair_row_40, $20, $0A, $58, $0B
  jp next_timeline_step
closing4_step48_text:
  timeline_text $711C, write_tiles_rows_0_7
closing4_step50_text:
  timeline_text $7123, write_tiles_rows_0_7
closing4_step55_text:
  timeline_text $720D, write_tiles_rows_0_7
closing4_step57_text:
  timeline_text $7218, write_tiles_rows_0_7
closing4_post_cue_6:
  timeline_cue 6

; Tiles 5A-5F into map cells 9CE7-9CEC through the VRAM queue: the word that
; the full tile set draws there (graphics/full_tile_set.tiles), after the
; line of step 57 on row 7.
closing4_queue_six_tiles:
  ld hl, w_vram_queue
  ld a, 1
  ld (hl+), a
  ld de, $E75A
  ld c, 6
.entry:
  ld a, $9C
  ld (hl+), a
  ld a, d
  ld (hl+), a
  ld a, e
  ld (hl+), a
  inc d
  inc e
  dec c
  jr nz, .entry
  ld (hl), $80
  jp next_timeline_step

; The upper band scrolled up a line a frame until it reads D8, counting on
; the value that the second window closing left.
closing4_scroll_upper_band:
  ld hl, w_raster_upper_scy
  dec (hl)
  ld a, (hl)
  cp $D8
  ret nz
  jp next_timeline_step

; The background darkened in three steps 8 frames apart, from the step's
; 8th frame; the step ends in its 32nd.
closing4_fade_out_background:
  ld a, (w_timeline_timer)
  cp 8
  jr z, .first
  cp $10
  jr z, .second
  cp $18
  jr z, .third
  cp $20
  ret c
  jp next_timeline_step
.first:
  ld bc, $E602
  jp set_background_palette
.second:
  ld bc, $FA01
  jp set_background_palette
.third:
  ld bc, $FE00
  jp set_background_palette

; The background palette: on the colour model entry C of bank 14's fade
; table through colour effect 10, otherwise B written to BGP at VBlank.
set_background_palette:
  ldh a, (h_kqv_flag)
  dec a
  jr nz, .monochrome
  ld a, c
  ld (w_kqv_effect_arg), a
  ld a, COLOUR_EFFECT_BACKGROUND_FADE
  ld (w_kqv_effect), a
  call run_colour_effect
  ret
.monochrome:
  ld hl, w_vram_queue
  ld a, 1
  ld (hl+), a
  ld a, $FF
  ld (hl+), a
  ld a, rBGP & $FF
  ld (hl+), a
  ld a, b
  ld (hl+), a
  ld (hl), $80
  ret

; The line written in step 55 blanked: cells 9C66-9C6E.
closing4_blank_nine_cells:
  ld hl, w_vram_queue
  ld a, 1
  ld (hl+), a
  ld bc, $0966
.entry:
  ld a, $9C
  ld (hl+), a
  ld a, c
  ld (hl+), a
  ld a, TIMELINE_BLANK_TILE
  ld (hl+), a
  inc c
  dec b
  jr nz, .entry
  ld (hl), $80
  jp next_timeline_step

; The last cells with text blanked, BGP set to its last shade and the upper
; band put back.
closing4_blank_eight_cells:
  ld hl, w_vram_queue
  ld a, 1
  ld (hl+), a
  ld de, closing4_last_text_cells
  ld b, 8
.entry:
  ld a, $9C
  ld (hl+), a
  ld a, (de)
  inc de
  ld (hl+), a
  ld a, TIMELINE_BLANK_TILE
  ld (hl+), a
  dec b
  jr nz, .entry
  ld a, $FF
  ld (hl+), a
  ld a, rBGP & $FF
  ld (hl+), a
  ld a, $D2
  ld (hl+), a
  ld (hl), $80
  xor a
  ld (w_raster_upper_scy), a
  jp next_timeline_step

; Low bytes of the map page 9C cells blanked last: those of the line of step
; 57, then the six tiles of step 60 (row 7, columns 4-5 and 7-12).
closing4_last_text_cells:
  db $E4, $E5, $E7, $E8, $E9, $EA, $EB, $EC
