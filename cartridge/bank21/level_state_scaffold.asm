; PLACEHOLDERS of the neighbours that the pause menu calls, until their own
; routines land: the level-in-progress save only moves on, the screens'
; standard VBlank handler installer and the menu cursor's drawer return at
; once, and the far-called routines below keep the labels their builders give
; them.

PAUSE_MENU_TILE_MAP equ $78FB       ; the menu's window map streams, bank 21
PAUSE_MENU_ATTRIBUTE_MAP equ $7A40
step_scene_record_frames equ $51A2
step_cursor_record_frame equ $51E2
restore_level_graphics equ $6643
install_tile_write_vblank_handler equ $66E6

  org $4E34
save_level_in_progress:
  ld hl, w_game_substate
  inc (hl)
  ret

  org $517B
install_plain_vblank_handler:
  ret

  org $7873
draw_menu_cursor_record:
  ret
