; Sprite records of the full-screen screens (w_scene_sprites, w_scene_sprites2):
; each drawer draws one record's frame (+4) of the table scene_frames with its
; attribute XOR (+5) at its Y (+1) and X (+3), either minus the camera or as a
; screen position. DE points at the record's +1 byte and steps through it in
; its low byte only.

; The sprite in w_draw_sprite relative to the camera, with the frames of
; marker_frames; nothing calls it.
  org $42B6
draw_sprite_with_marker_frames:
  ld hl, marker_frames
  jp draw_camera_sprite

; A camera-relative drawer: the frames and the record's +1 byte.
camera_record_drawer macro record_y
  ld hl, scene_frames
  ld de, record_y
  jr draw_record_on_map
  endm

; The drawers' end, DE at the record's +3 byte: its frame (+4) and attribute
; XOR (+5), then that frame of the table at HL from the shadow-OAM fill index
; on, which then moves past it.
draw_record_frame macro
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
  endm

; Camera-relative drawers of records 0-9; record 0 only on the first half of
; every 16 ticks.
draw_map_record_0:
  ldh a, (h_frame_tick)
  and $0F
  cp 8
  ret nc
  camera_record_drawer w_scene_sprites + 1
draw_map_record_1:
  camera_record_drawer w_scene_sprites + 9
draw_map_record_2:
  camera_record_drawer w_scene_sprites + 17
draw_map_record_3:
  camera_record_drawer w_scene_sprites + 25
draw_map_record_4:
  camera_record_drawer w_scene_sprites + 33
draw_map_record_5:
  camera_record_drawer w_scene_sprites + 41
draw_map_record_6:
  camera_record_drawer w_scene_sprites + 49
draw_map_record_7:
  camera_record_drawer w_scene_sprites + 57
draw_map_record_8:
  camera_record_drawer w_scene_sprites2 + 1
draw_map_record_9:
  camera_record_drawer w_scene_sprites2 + 9

; The record at DE (its +1 byte) minus the camera, with the frames at HL.
draw_record_on_map:
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (de)
  add $10
  sub b
  ldh (h_sprite_y), a
  inc e
  inc e
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (de)
  add $08
  sub b
  ldh (h_sprite_x), a
  draw_record_frame

; Screen-fixed drawers: record 2; records 0 and 1, in this order.
draw_screen_record_2:
  ld de, w_scene_sprites + 17
  jr draw_record_on_screen
draw_screen_records_0_and_1:
  ld de, w_scene_sprites + 1
  call draw_record_on_screen
  ld de, w_scene_sprites + 9

; The record at DE (its +1 byte) at its screen position.
draw_record_on_screen:
  ld hl, scene_frames
  ld a, (de)
  add $10
  ldh (h_sprite_y), a
  inc e
  inc e
  ld a, (de)
  add $08
  ldh (h_sprite_x), a
  draw_record_frame
