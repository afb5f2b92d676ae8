; The animation and bob steps of the pairs, droppers and falling blocks of
; types 0x12 and 0x13: three table animations of (frame, hold) pairs, a
; three-frame cycle and a bob along a row of signed moves.

; The bob: 5 pixels down over 9 updates, a pause, 5 up, a pause, twice over;
; at the marker the first step again and the index back to 1.
  org $4020
pair_bob_steps:
  db 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1
  db 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, 0
  db 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1
  db 0, 0, 0, 0, 0, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1, $80

; The falling blocks' frames 0x0F, 0x10, 0x11 (6, 4 and 6 updates). H = 0xFF
; on entry.
  org $4F91
block_frames_step:
  table_animation_count
  ld b, 0
  ld hl, block_frame_pairs
  pair_at_hl_and_return
block_frame_pairs:
  db $11, $06, $10, $04, $0F, $06

; The droppers' frames 0x08, 0x09, 0x0A (6, 4 and 6 updates). H = 0xFF on
; entry.
hover_frames_step:
  table_animation_count
  ld b, 0
  ld hl, hover_frame_pairs
  pair_at_hl_and_return

; The same for the lifting pair, from the fast half of the table (4, 2 and 4
; updates) while the player stands on its block (flag bit 5).
pair_frames_step:
  table_animation_count
  ldh a, (h_obj_flags)
  bit 5, a
  jr z, @ + 6
  ld a, c
  add 6
  ld c, a
  ld hl, hover_frame_pairs
  ld b, 0
  pair_at_hl_and_return
hover_frame_pairs:
  db $0A, $06, $09, $04, $08, $06, $0A, $04, $09, $02, $08, $04

; The fly-off's frames: from frame f, f + 1, f + 2, f for 4 updates each,
; sound 0x4E on the step back while the object is in the window and no sound
; is requested.
three_frame_cycle:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 4
  inc l
  dec (hl)
  jr nz, .next_frame
  ld (hl), 3
  ld hl, h_obj_flags
  bit OBJ_IN_WINDOW, (hl)
  jr z, .back
  sound_unless_requested
.back:
  ld l, low(h_obj_frame)
  ld a, (hl)
  sub 2
  ld (hl), a
  ret
.next_frame:
  ld l, low(h_obj_frame)
  inc (hl)
  ret

; One step of the bob: the row's step added to Y as a signed move; at the
; marker the first step again and h_obj_countdown counted down (a pass).
bob_step:
  bob_row_step
  jr nz, .advance
  bob_row_restart
  dec l
  dec l
  dec l
  dec (hl)
  jr .move
.advance:
  inc (hl)
.move:
  and a
  ret z
  ld hl, h_obj_y
  ld b, a
  add_signed_and_return b
