; The sprite records of game state 16 drawn through the home bank's
; metasprite drawer, the shadow-OAM fill index handed from one record to the
; next: the menu's five 8-byte records (+1 Y, +3 X, +4 frame, +5 attribute
; XOR) with the frame table menu_sprite_frames, and the play screen's 4-byte
; records (Y, X, frame, attribute XOR) with play_sprite_frames or
; visitor_sprite_frames. X moves with h_scroll_x, Y does not.

MENU_RECORD_Y equ 1

; Menu record RECORD drawn by the shared tail.
draw_menu_record macro record
  ld de, record + MENU_RECORD_Y
  ld hl, menu_sprite_frames
  jr draw_menu_record_tail
  endm

; Game record RECORD drawn by TAIL.
draw_game_record macro record, tail
  ld hl, record
  jr tail
  endm

  org $5E49
draw_s16_menu_record_1:
  draw_menu_record MENU_RECORD_0
draw_s16_menu_record_2:
  draw_menu_record MENU_RECORD_1
draw_s16_menu_record_3:
  draw_menu_record MENU_RECORD_2
draw_s16_menu_record_4:
  draw_menu_record MENU_RECORD_3

; Record 4, the refusal's sign, blinks between two palettes every 8 frames
; (OBP0 and OBP1 on the monochrome model, palettes n and n + 4 on the colour
; model).
flash_s16_menu_record_5:
  ld a, (w_frame_counter)
  and 7
  jr nz, .draw
  ldh a, (h_kqv_flag)
  and a
  ld a, $10
  jr z, .flip
  ld a, $04
.flip:
  ld hl, MENU_RECORD_4 + 5
  xor (hl)
  ld (hl), a
.draw:
  ld de, MENU_RECORD_4 + MENU_RECORD_Y
  ld hl, menu_sprite_frames
  jr draw_menu_record_tail

; DE = the record's Y, HL = the frame table. The records lie in one page:
; only E steps.
  org $5E91
draw_menu_record_tail:
  ld a, (de)
  sub $20
  add $10
  ldh (h_sprite_y), a
  inc e
  inc e
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (de)
  add 8
  sub b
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

draw_performer_parts_1_2:
  call draw_performer_part_1
  call draw_performer_part_2
  ret
draw_performer_part_1:
  draw_game_record w_s16_performer, draw_play_record
draw_performer_part_2:
  draw_game_record w_s16_performer + 4, draw_play_record
draw_performer_parts_3_4:
  call draw_performer_part_3
  call draw_performer_part_4
  ret
draw_performer_part_3:
  draw_game_record w_s16_performer + 8, draw_play_record
draw_performer_part_4:
  draw_game_record w_s16_performer + 12, draw_play_record
draw_result_figure:
  draw_game_record w_s16_result_figure, draw_play_record
draw_arc_sprite_a:
  draw_game_record w_s16_arc_sprite_a, draw_play_record
draw_arc_sprite_b:
  draw_game_record w_s16_arc_sprite_b, draw_play_record
draw_visitor:
  draw_game_record w_s16_visitor, draw_visitor_record
draw_visitor_mark:
  draw_game_record w_s16_visitor_mark, draw_visitor_record

; HL = a play screen record, drawn with FRAMES.
draw_game_record_with macro frames
  ld a, (hl+)
  add $10
  ldh (h_sprite_y), a
  ldh a, (h_scroll_x)
  ld b, a
  ld a, (hl+)
  add 8
  sub b
  ldh (h_sprite_x), a
  ld a, (hl+)
  ldh (h_sprite_frame), a
  ld a, (hl)
  ldh (h_sprite_attr_xor), a
  ld a, (w_oam_fill_index)
  ldh (h_sprite_oam_index), a
  ld hl, frames
  call draw_metasprite
  ldh a, (h_sprite_oam_index)
  ld (w_oam_fill_index), a
  ret
  endm

  org $5EF4
draw_play_record:
  draw_game_record_with play_sprite_frames
draw_visitor_record:
  draw_game_record_with visitor_sprite_frames
