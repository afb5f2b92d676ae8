; The intro scenes' motion, one frame per call: sprite records, the window,
; the scroll values and the scenes' progress counters step by fixed amounts
; on fixed frames; the title scene's band drops and bounces with its sound.

SFX_BAND_BOUNCE equ $46

; Step 13: once the picture has scrolled 30 lines, records 2 and 3 rise a
; pixel every fourth frame.
  org $454E
raise_records_2_and_3:
  ldh a, (h_scroll_y)
  cp $30
  ret c
  ld a, (w_frame_counter)
  and 3
  ret nz
  ld hl, w_scene_sprites + 2 * 8 + 1
  dec (hl)
  ld hl, w_scene_sprites + 3 * 8 + 1
  dec (hl)
  ret

; Steps 14 and 15: both cycles of the first scene.
  org $45E5
move_first_scene:
  call move_first_scene_records_0_and_1
  call move_first_scene_window
  ret

; 16-frame cycle: at 0 records 0 and 1 part vertically, at 8 horizontally.
move_first_scene_records_0_and_1:
  ldh a, (h_frame_tick)
  and $0F
  jr z, .phase_0
  cp 8
  ret nz
  ld hl, w_scene_sprites + 3
  inc (hl)
  ld hl, w_scene_sprites + 8 + 3
  dec (hl)
  ret
.phase_0:
  ld hl, w_scene_sprites + 1
  dec (hl)
  ld hl, w_scene_sprites + 8 + 1
  inc (hl)
  ret

; 8-frame cycle: at 0 the window down, record 2 up with the scene's progress
; counted, record 3 down; at 4 SCX and the window right, record 2 left,
; record 3 two pixels right.
move_first_scene_window:
  ldh a, (h_frame_tick)
  and 7
  jr nz, .phase_4
  ldh a, (rWY)
  inc a
  ldh (rWY), a
  ld hl, w_scene_sprites + 2 * 8 + 1
  dec (hl)
  ld l, low(w_scene_sprites + 2 * 8)
  inc (hl)
  ld hl, w_scene_sprites + 3 * 8 + 1
  inc (hl)
  ret
.phase_4:
  cp 4
  ret nz
  ldh a, (rSCX)
  inc a
  ldh (rSCX), a
  ld hl, rWX
  inc (hl)
  ld hl, w_scene_sprites + 2 * 8 + 3
  dec (hl)
  ld l, low(w_scene_sprites + 3 * 8 + 3)
  inc (hl)
  inc (hl)
  ret

; Steps 17 and 18, 8-frame cycle: at 0 the top band's SCY and the window
; down, record 0 up, record 1 down with the scene's phase counted; at 4 the
; top band's SCX and the window right, record 0 right, record 1 left.
  org $47F0
move_title_top_band:
  ldh a, (h_frame_tick)
  and 7
  jr nz, .phase_4
  ldh a, (rWY)
  inc a
  ldh (rWY), a
  ld hl, SPLIT_SCY_TOP
  inc (hl)
  ld hl, w_scene_sprites + 1
  dec (hl)
  ld hl, w_scene_sprites + 8 + 1
  inc (hl)
  dec l
  inc (hl)
  ret
.phase_4:
  cp 4
  ret nz
  ldh a, (rWX)
  inc a
  ldh (rWX), a
  ld hl, SPLIT_SCX_1
  inc (hl)
  ld hl, w_scene_sprites + 3
  inc (hl)
  ld hl, w_scene_sprites + 8 + 3
  dec (hl)
  ret

; Steps 17-20, 16-frame cycle: at 0 record 3 down and left, record 2 up, once
; more when record 3's new Y is even; at 8 record 2 right, record 3 two
; pixels left.
  org $481F
move_title_records_2_and_3:
  ldh a, (h_frame_tick)
  and $0F
  jr nz, .phase_8
  ld hl, w_scene_sprites + 3 * 8 + 1
  inc (hl)
  ld b, (hl)
  inc l
  inc l
  dec (hl)
  ld hl, w_scene_sprites + 2 * 8 + 1
  dec (hl)
  bit 0, b
  ret nz
  dec (hl)
  ret
.phase_8:
  cp 8
  ret nz
  ld hl, w_scene_sprites + 2 * 8 + 3
  inc (hl)
  ld hl, w_scene_sprites + 3 * 8 + 3
  dec (hl)
  dec (hl)
  ret

; Step 19, one frame of the band drop by its frame counter v: the band's SCY
; and line move 2 the other way each frame, down, then bouncing up at 1A-1D,
; 22-25 and 29-2A with the bounce sound at 1A, 22 and 29, and once more when
; the counter reaches 28.
  org $48E1
drop_band:
  ld a, (BAND_DROP_FRAMES)
  cp $1A
  jr c, .down
  jr z, .bounce
  cp $1E
  jr c, .up
  cp $22
  jr c, .down
  jr z, .bounce
  cp $26
  jr c, .up
  cp $29
  jr c, .down
  jr z, .bounce
  cp $2A
  jr z, .up
.down:
  ld hl, SPLIT_SCY_DROP
  dec (hl)
  dec (hl)
  ld hl, SPLIT_LINE_DROP
  inc (hl)
  inc (hl)
  jr .count
.bounce:
  call request_bounce_sound
.up:
  ld hl, SPLIT_SCY_DROP
  inc (hl)
  inc (hl)
  ld hl, SPLIT_LINE_DROP
  dec (hl)
  dec (hl)
.count:
  ld hl, BAND_DROP_FRAMES
  inc (hl)
  ld a, (hl)
  cp $28
  ret nz
request_bounce_sound:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_BAND_BOUNCE
  ldh (h_sfx_request + 1), a
  ret
