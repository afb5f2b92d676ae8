; Type 0x08, kind 64E0: the splash that a sinking block (kind 6319) leaves
; where it sinks in: four frames with their own delays, out of the contact
; pass, its slot freed on its 30th update.

  org $64E0
sink_splash:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  life_runs_out
  ld l, low(h_obj_timer)
  dec (hl)
  ret nz
  frame_table_step sink_splash_frames, 8
  ret

; (frame, updates) pairs, read from the last to the first.
  org $6508
sink_splash_frames:
  db $07, $0F, $06, $09, $05, $06, $04, $06
