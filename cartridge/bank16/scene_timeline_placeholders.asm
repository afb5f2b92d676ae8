; PLACEHOLDERS of the timelines' primitives and of the first screen's Super
; Quorvel command, until their issues build them: the section opening preset
; without its start scroll and palettes, and a command sender that sends
; nothing. Tests that run into them: none.

; The split of a section's opening at line 0x30, with the opening effect's
; moves: 0x20 of one line each, every frame, no doubling for the closing.
  org $6D5C
section_opening_preset:
  ld a, $20
  ld (w_split_effect_count), a
  ld a, 1
  ld (w_split_effect_speed), a
  xor a
  ld (w_split_effect_shift), a
  ld (w_split_effect_rate), a
  ld a, $30
  ld (w_raster_split_bottom), a
  ld (w_band_bottom_start_latched), a
  ldh (rLYC), a
  ld a, $2E
  ld (w_raster_split_top), a
  ld (w_band_top_end_latched), a
  ld a, (w_split_effect_count)
  ld (w_split_effect_length), a
  ld a, 1
  ld (w_scene_busy), a
  jp next_timeline_step

; The first screen's command: none sent yet.
  org $7A3D
send_screen_xqv_command:
  ret
