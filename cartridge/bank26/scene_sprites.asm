; Sprite records of three screens and the level's camera-relative effect
; sprites, drawn with the frame tables of this bank through the metasprite
; drawer, from the shadow-OAM fill index on.

; The pause screen's tick of record 2: every eighth frame its step (byte 6)
; goes 0, 1, 2, 3, 0, ... and its frame (byte 4) becomes the step's frame
; number. A second entry paces by h_frame_tick; nothing uses it.
RECORD_2_STEP equ w_scene_sprites + 2 * 8 + 6
RECORD_2_FRAME equ w_scene_sprites + 2 * 8 + 4
TICK_STEPS equ 4

  org $4000
tick_scene_record_2:
  ld a, (w_frame_counter)
  and 7
  ret nz
  jr .step
.by_frame_tick:
  ldh a, (h_frame_tick)
  and 7
  ret nz
.step:
  ld a, (RECORD_2_STEP)
  inc a
  cp TICK_STEPS
  jr nz, .store_step
  xor a
.store_step:
  ld (RECORD_2_STEP), a
  ld hl, scene_record_2_frames
  ld e, a
  ld d, 0
  add hl, de
  ld a, (hl)
  ld (RECORD_2_FRAME), a
  ret

scene_record_2_frames:
  db 0, 1, 2, 3

; The record drawers: HL = the frame table, DE = the record's byte 1 (Y); the
; fields follow by the low byte of DE alone.
  org $40FE
draw_tally_record_3:
  ld hl, scene_frames_5
  ld de, w_scene_sprites + 3 * 8 + 1
  jr draw_scene_record

draw_pause_record_2:
  ld hl, scene_frames_4
  ld de, w_scene_sprites + 2 * 8 + 1
  jr draw_scene_record

; The camera-relative sprite of w_cam_sprite, with the same frames as record 2.
draw_camera_sprite_26:
  ld hl, scene_frames_4
  jp draw_camera_sprite

draw_tally_record_1:
  ld hl, scene_frames_5
  ld de, w_scene_sprites + 1 * 8 + 1
  jr draw_scene_record

draw_card_record_0:
  ld hl, scene_frames_3
  ld de, w_scene_sprites + 0 * 8 + 1
  jr draw_scene_record

; At the record's screen position (Y + 16, X + 8 in 8 bits, the OAM's
; offsets), with its frame (byte 4) and attribute XOR (byte 5).
draw_scene_record:
  ld a, (de)
  add a, 16
  ldh (h_sprite_y), a
  inc e
  inc e
  ld a, (de)
  add a, 8
  ldh (h_sprite_x), a
  inc e
  ld a, (de)
  ldh (h_sprite_frame), a
  inc e
  ld a, (de)
  ldh (h_sprite_attr_xor), a
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  ret

; The frame tables, 5, 4 and 3 frames, and their synthetic frames of 8x16
; sprites: on the level-end screen (633A) the flag on its pole, still or
; waving (frames 0-2), and the post beside the level's picture (FA-FD),
; bobbing (3, 4); the figure of the menu screens' tile set standing or
; stepping, one sprite at the origin, on the pause menu (63B1) and the entry
; screen (63F1).
LEVEL_END_PICTURE equ $FA
  org $633A
scene_frames_5:
  dw scene_frame_5_0, scene_frame_5_1, scene_frame_5_2, scene_frame_5_3, scene_frame_5_4
scene_frame_5_0:
  db -16, -8, LEVEL_END_FLAG, 0, -16, 0, LEVEL_END_FLAG + 2, 0, $80
scene_frame_5_1:
  db -16, -8, LEVEL_END_FLAG_WAVING, 0, -16, 0, LEVEL_END_FLAG_WAVING + 2, 0, $80
scene_frame_5_2:
  db -16, -8, LEVEL_END_FLAG, 0, -16, 0, LEVEL_END_FLAG_WAVING + 2, 0, $80
scene_frame_5_3:
  db -16, -12, LEVEL_END_POST, 0, -16, -4, LEVEL_END_PICTURE, 0, -16, 4, LEVEL_END_PICTURE + 2, 0, $80
scene_frame_5_4:
  db -18, -12, LEVEL_END_POST, 0, -18, -4, LEVEL_END_PICTURE, 0, -18, 4, LEVEL_END_PICTURE + 2, 0, $80

  org $63B1
scene_frames_4:
  dw scene_frame_4_0, scene_frame_4_1, scene_frame_4_2, scene_frame_4_3
scene_frame_4_0:
  db 0, 0, MENU_FIGURE, 0, $80
scene_frame_4_1:
  db 0, 0, MENU_FIGURE + 1, 0, $80
scene_frame_4_2:
  db 0, 0, MENU_FIGURE + 2, 0, $80
scene_frame_4_3:
  db 0, 0, MENU_FIGURE + 3, 0, $80

  org $63F1
scene_frames_3:
  dw scene_frame_3_0, scene_frame_3_1, scene_frame_3_2
scene_frame_3_0:
  db 0, 0, MENU_FIGURE, 0, $80
scene_frame_3_1:
  db 0, 0, MENU_FIGURE + 2, 0, $80
scene_frame_3_2:
  db 0, 0, MENU_FIGURE, 0, $80
