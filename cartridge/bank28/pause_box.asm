; The pause box of a turn: Start in the play step opens a band of map lines
; 0-47 of 9C00 (raster splits of group 0) with the best score and a menu of
; two entries; Up and Down choose, A or Start closes the box, and then the
; turn resumes (first entry) or the game ends (second). The menu's look
; changes only through tile commands that the VBlank work runs, one a frame:
; 1 and 4 the second entry's text normal and highlighted, 3 and 2 the
; first's, 5-7 the cursor in phase 0-2 at the chosen entry.

PAUSE_SPLITS equ $00          ; group 0 of the raster table
PAUSE_MENU equ $15
PAUSE_CLOSING equ $14
CURSOR_PHASES equ 3

  org $5721
pause_check:
  ld a, (w_pause_enabled)
  and a
  ret z
  ld a, (w_pause_state)
  and a
  jr nz, .step
  ld a, (w_joy_pressed)
  bit 3, a                    ; Start
  ret z
  request_effect $C4
  ld a, 1
  ld (w_pause_state), a
  ld bc, $9C2F                ; the box image's score cells
  call draw_best_score_in_hblank
  arm_box_splits PAUSE_SPLITS + 10 + 1
  inc a
  ld (w_box_open), a
  ret
  ds $576F - @, $00           ; spacer (nops): the dispatch's rst stands at 5772
.step:
  and $0F
  dec a
  rst $28
  dw pause_tick, pause_tick, pause_tick, pause_tick, pause_menu_step

; Every 8th frame one size more (opening) or less (closing); the last
; closing tick resumes the turn or, for the second entry, ends the game.
pause_tick:
  return_unless_paced 7
  ld a, (w_pause_state)
  and $F0
  jr z, pause_box_grows
  move_box_top_line 4
  ld hl, w_pause_state
  ld a, (hl)
  dec a
  cp BOX_CLOSING
  jr nz, pause_box_shrinks
  xor a
  ld (w_box_open), a
  ld (hl), a
  ld (w_stat_step), a
  ldh (rLYC), a
  ld (w_box_top_line), a
  ld (w_cursor_phase), a
  ld hl, rIE
  res 1, (hl)
  ld a, (w_menu_choice)
  and a
  ret z
  ds $57BA - @, $00           ; spacer (nops): the tail stands at 57BA

; The end of a game, from the best-score box or the pause menu's second
; entry: the best score kept, the closing steps next.
end_game:
  call keep_best_score
  xor a
  ld (w_box_open), a
  ld (w_pause_enabled), a
  ld a, $11
  ld (w_game_substate), a
  ret

pause_box_shrinks:
  ld (hl), a
pause_box_splits_of_size:
  and $0F
  ld (w_stat_step), a         ; group 0: the size is the top split's index
  ret
pause_box_grows:
  move_box_top_line -4
  ld hl, w_pause_state
  inc (hl)
  ld a, (hl)
  jr pause_box_splits_of_size

; The open menu: the cursor's blink, the buttons, and in its first frame
; the first entry highlighted.
  org $57EA
pause_menu_step:
  call blink_pause_cursor
  call read_pause_menu
  ld a, (w_pause_state)
  cp BOX_SIZE_OPEN
  ret nz
  queue_tile_command 2
  ld a, PAUSE_MENU
  ld (w_pause_state), a
  xor a
  ld (w_cursor_phase), a
  ret

; A or Start closes the box (the first entry's text normal again, whichever
; is chosen); Up or Down moves to the other entry, Up first.
  org $5806
read_pause_menu:
  ld a, (w_joy_pressed)
  and PAD_A | PAD_START
  jr z, .up
  request_effect $C4
  ld a, PAUSE_CLOSING
  ld (w_pause_state), a
  ld a, PAUSE_SPLITS + 4
  ld (w_stat_step), a
  queue_tile_command 3
  ret
.up:
  ld a, (w_joy_pressed)
  bit 6, a                    ; Up
  jr z, .down
  ld a, (w_menu_choice)
  and a
  ret z
  xor a
  ld (w_menu_choice), a
  queue_tile_command 1
  queue_tile_command 2
  jr .moved
.down:
  bit 7, a                    ; Down
  ret z
  ld a, (w_menu_choice)
  and a
  ret nz
  inc a
  ld (w_menu_choice), a
  queue_tile_command 3
  queue_tile_command 4
.moved:
  xor a
  ld (w_cursor_phase), a
  call find_priority_slot
  ld a, (w_cursor_phase)
  add 5
  ld (hl), a
  request_effect $C6
  ret

; Every 16th frame the cursor's next phase.
  org $5875
blink_pause_cursor:
  return_unless_paced $0F
  ld a, (w_cursor_phase)
  inc a
  cp CURSOR_PHASES
  jr nz, .phase
  xor a
.phase:
  ld (w_cursor_phase), a
  call find_priority_slot
  ld a, (w_cursor_phase)
  add 5
  ld (hl), a
  ret
