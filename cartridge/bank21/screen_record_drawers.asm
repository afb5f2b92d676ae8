; The sprite-record drawers of the bank-21 screens (game states 0 and 5 and
; the map's confirmation screen): each wrapper draws one 8-byte record of
; w_scene_sprites as a metasprite of one of the bank's frame tables, through
; one of two cores: on the screen at the record's place, or on the map,
; moved by the scroll. Then the data that follows them: the pause menu's
; window maps and the three frame tables.

PAUSE_CURSOR_RECORD equ w_scene_sprites + 4 * 8
PAUSE_CURSOR_BLINKING_FRAME equ $0B
; The title's record 5 takes palette 3; the people beside the menu XOR it
; back to palette 0, the keeper's.
MENU_FIGURE_PALETTE equ 3
SPRITE_ORIGIN_Y equ 16
SPRITE_ORIGIN_X equ 8

; A band of a figure drawn in 8x16 sprites: two, three or four side by side
; from LEFT, TOP rows above the origin, IMAGE's columns in turn.
sprite_band_2 macro top, left, image, attributes
  db top, left, image, attributes
  db top, left + 8, image + 2, attributes
  endm

sprite_band_3 macro top, left, image
  sprite_band_2 top, left, image, 0
  db top, left + 16, image + 4, 0
  endm

sprite_band_4 macro top, left, image
  sprite_band_2 top, left, image, 0
  sprite_band_2 top, left + 16, image + 4, 0
  endm

; A wrapper: the frame table FRAMES and record RECORD, drawn by CORE.
draw_record macro frames, record, core
  ld hl, frames
  ld de, w_scene_sprites + record * 8 + 1
  jr core
  endm

  org $7873
; Game state 5's cursor: while its frame is 0B it blinks, shown in the first
; half of every 16 frames.
draw_pause_cursor_record:
  ld a, (PAUSE_CURSOR_RECORD + 4)
  cp PAUSE_CURSOR_BLINKING_FRAME
  jr nz, .draw
  ld a, (w_frame_counter)
  and $0F
  cp 8
  ret nc
.draw:
  ld hl, pause_cursor_frames
  ld de, PAUSE_CURSOR_RECORD + 1
  jr draw_screen_record

; Game state 0's records.
draw_menu_record_0:
  draw_record title_figure_frames, 0, draw_map_record
draw_menu_record_1:
  draw_record title_figure_frames, 1, draw_map_record
draw_menu_record_2:
  draw_record title_figure_frames, 2, draw_map_record
draw_menu_record_3:
  draw_record title_figure_frames, 3, draw_map_record
draw_menu_records_5_and_4:
  ld hl, title_figure_frames
  ld de, w_scene_sprites + 5 * 8 + 1
  call draw_map_record
draw_menu_record_4:
  draw_record title_figure_frames, 4, draw_map_record

; The confirmation screen's cursor, one frame per choice.
draw_prompt_cursor_record:
  draw_record prompt_cursor_frames, 0, draw_map_record

; Record DE (at its Y byte) with the frame table HL, at its screen place.
draw_screen_record:
  ld a, (de)
  add a, SPRITE_ORIGIN_Y
  ldh (h_sprite_y), a
  inc e
  inc e
  ld a, (de)
  add a, SPRITE_ORIGIN_X
  ldh (h_sprite_x), a
  jr draw_map_record.frame

; Record DE (at its Y byte) with the frame table HL, at its map place less
; the scroll.
draw_map_record:
  ldh a, (h_scroll_y)
  ld b, a
  ld a, (de)
  add a, SPRITE_ORIGIN_Y
  sub b
  ldh (h_sprite_y), a
  ldh a, (h_scroll_x)
  ld b, a
  inc e
  inc e
  ld a, (de)
  add a, SPRITE_ORIGIN_X
  sub b
  ldh (h_sprite_x), a
.frame:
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

; SYNTHETIC: the pause menu's window on the colour model, run-length streams
; of its 32x32 tile numbers (shared with bank 61) and attributes (00:2BCC),
; which colour the title rows, the entries and the counters with the entry
; screen's palettes.
PAUSE_TITLE_PALETTE equ 2
PAUSE_ENTRY_PALETTE equ 1
PAUSE_COUNTER_PALETTE equ 3

pause_menu_window_tiles:
  pause_menu_window_cells
pause_menu_window_attributes:
  db 32, 0, 32, PAUSE_TITLE_PALETTE, 32, 0, 32, PAUSE_TITLE_PALETTE, 127, 0, 65, 0
  db 32, PAUSE_ENTRY_PALETTE, 127, PAUSE_COUNTER_PALETTE, 1, PAUSE_COUNTER_PALETTE
  db 32, PAUSE_ENTRY_PALETTE, 32, PAUSE_TITLE_PALETTE
  cells_in_bytes 15 * 32, 71, 0
  db 0

; SYNTHETIC frame tables: game state 5's cursor (frames 0-11, the screen
; showing 0B; the arrow of graphics/menu_screens.tiles), game state 0's
; figures (frames 0-8, the figures of graphics/game_state_0_backdrops.tiles),
; each a block of 8x16 sprites above the record's place, and the confirmation
; screen's cursor (one frame per choice, a bar of
; five 8x8 sprites under the choice's word, the upper tiles of its columns).
pause_cursor_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4, .frame_5, .frame_6, .frame_7, .frame_8, .frame_9, .frame_10, .frame_11
.frame_0:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_1:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_2:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_3:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_4:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_5:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_6:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_7:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_8:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_9:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
.frame_10:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db END_OF_FRAME
.frame_11:
  db -8, -12, MENU_CURSOR, 0
  db -8, -4, MENU_CURSOR + 2, 0
  db -8, 4, MENU_CURSOR + 4, 0
  db END_OF_FRAME
  ds 24                       ; read by nothing
title_figure_frames:
  dw .frame_0, .frame_1, .frame_2, .frame_3, .frame_4, .frame_5, .frame_6, .frame_7, .frame_8
.frame_0:                     ; the keeper on the title
  sprite_band_3 -48, -12, TITLE_KEEPER_TOP
  sprite_band_3 -32, -12, TITLE_KEEPER_MIDDLE
  sprite_band_3 -16, -12, TITLE_KEEPER_BOTTOM
  db END_OF_FRAME
.frame_1:                     ; the moon
  sprite_band_4 -32, -16, TITLE_MOON_TOP
  sprite_band_4 -16, -16, TITLE_MOON_BOTTOM
  db END_OF_FRAME
.frame_2:                     ; the sinking balloon
  sprite_band_4 -48, -16, TITLE_BALLOON_SINKING_TOP
  sprite_band_4 -32, -16, TITLE_BALLOON_SINKING_MIDDLE
  sprite_band_4 -16, -16, TITLE_BALLOON_SINKING_BOTTOM
  db END_OF_FRAME
.frame_3:                     ; the rising balloon
  sprite_band_4 -48, -16, TITLE_BALLOON_RISING_TOP
  sprite_band_4 -32, -16, TITLE_BALLOON_RISING_MIDDLE
  sprite_band_4 -16, -16, TITLE_BALLOON_RISING_BOTTOM
  db END_OF_FRAME
.frame_4:                     ; the crow
  sprite_band_4 -32, -16, TITLE_CROW_TOP
  sprite_band_4 -16, -16, TITLE_CROW_BOTTOM
  db END_OF_FRAME
.frame_5:                     ; the star
  sprite_band_4 -32, -16, TITLE_STAR_TOP
  sprite_band_4 -16, -16, TITLE_STAR_BOTTOM
  db END_OF_FRAME
.frame_6:                     ; the bat
  sprite_band_4 -32, -16, TITLE_BAT_TOP
  sprite_band_4 -16, -16, TITLE_BAT_BOTTOM
  db END_OF_FRAME
.frame_7:                     ; the owl
  sprite_band_4 -32, -16, TITLE_OWL_TOP
  sprite_band_4 -16, -16, TITLE_OWL_BOTTOM
  db END_OF_FRAME
.frame_8:                     ; the man, the girl and her dog beside the menu
  sprite_band_2 -32, -48, TITLE_MAN_TOP, MENU_FIGURE_PALETTE
  sprite_band_2 -16, -48, TITLE_MAN_BOTTOM, MENU_FIGURE_PALETTE
  sprite_band_2 -32, 40, TITLE_GIRL_TOP, MENU_FIGURE_PALETTE
  sprite_band_2 -16, 40, TITLE_GIRL_BOTTOM, MENU_FIGURE_PALETTE
  sprite_band_2 -16, 56, TITLE_DOG, MENU_FIGURE_PALETTE
  db END_OF_FRAME
  ds 4                        ; read by nothing
prompt_cursor_frames:
  dw .frame_0, .frame_1
.frame_0:                     ; choice 0: under NO
  db -12, 12, MENU_CHOICE_CURSOR, 0
  db -12, 20, MENU_CHOICE_CURSOR + 2, 0
  db -12, 28, MENU_CHOICE_CURSOR + 4, 0
  db -12, 36, MENU_CHOICE_CURSOR + 6, 0
  db -12, 44, MENU_CHOICE_CURSOR + 8, 0
  db END_OF_FRAME
.frame_1:                     ; choice 1: under YES
  db -12, -52, MENU_CHOICE_CURSOR, 0
  db -12, -44, MENU_CHOICE_CURSOR + 2, 0
  db -12, -36, MENU_CHOICE_CURSOR + 4, 0
  db -12, -28, MENU_CHOICE_CURSOR + 6, 0
  db -12, -20, MENU_CHOICE_CURSOR + 8, 0
  db END_OF_FRAME
  ds 4                        ; read by nothing
