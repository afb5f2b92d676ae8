; The title menu, step 6 of game state 0: a panel of 4 rows of 9 tiles whose
; picture number (bits 0-6 of w_vblank_map_request) is the menu's state. Start
; plays in every state; A plays from pictures 0 and 1; Down and Up choose
; between play (1) and erasure (2); A on the erasure asks twice (3 and 4, then
; 5) before the erase. Only states 0-2 count the time-out down, which leads to
; an attract scene in game state 7.

STEP_START_OF_PLAY equ $15          ; step 21, the confirmation's wait
PANEL_QUEUED equ $80                ; bit 7: the VBlank handler copies the panel
SCENE_SCREENS equ 10                ; the attract scenes cycle through 1-10
PANEL_BUFFER equ w_bg_map_updates + 1
PANEL_MAP equ $9B26                 ; rows 25-28, columns 6-14 of the map at 9800

; Moves the menu to picture N: queued for the VBlank handler.
move_to_picture macro n
  ld a, PANEL_QUEUED + n
  ld (w_vblank_map_request), a
  ld hl, panel_pictures + 36 * n
  call queue_panel_picture
  endm

  org $40E0
run_title_menu:
  call draw_menu_records_5_and_4
  call end_sprite_frame
  ld a, (w_joy_pressed)
  bit 3, a
  jp nz, start_of_play
  ld b, a
  ld a, (w_vblank_map_request)
  and a
  jr z, .picture_0
  dec a
  jr z, .picture_1
  dec a
  jr z, .picture_2
  dec a
  jr z, .picture_3
  dec a
  jr z, .picture_4
  dec a
  jr z, .picture_5
  xor a
  ld (w_vblank_map_request), a
  ret
.picture_0:
  bit 0, b
  jp nz, start_of_play
  jp count_down_to_attract
.picture_1:
  bit 7, b
  jr nz, .to_picture_2
  bit 0, b
  jp nz, start_of_play
  jp count_down_to_attract
.picture_2:
  bit 6, b
  jr nz, .to_picture_1
  bit 0, b
  jr nz, .to_picture_3
  jp count_down_to_attract
.picture_3:
  bit 5, b
  jr nz, .to_picture_4
  bit 0, b
  ret z
.to_picture_1:
  move_to_picture 1
  jr request_move_sound
.picture_4:
  bit 0, b
  jr nz, move_to_erase_confirmation
  bit 4, b
  ret z
.to_picture_3:
  move_to_picture 3
  jr request_move_sound
.to_picture_2:
  move_to_picture 2
  jr request_move_sound
.to_picture_4:
  move_to_picture 4
  jr request_move_sound
.picture_5:
  bit 0, b
  jr nz, confirm_erasure
  ret

  org $4181
request_move_sound:
  ld a, $00                           ; long form: the tail's instructions at their addresses
  ldh (h_sfx_request), a
  ld a, SFX_MENU_MOVE
  ldh (h_sfx_request + 1), a
  ret

; The last confirmation before the erase, with the confirmation's sound.
move_to_erase_confirmation:
  move_to_picture 5
  jp request_closing_sound

confirm_erasure:
  ld hl, w_game_substate
  inc (hl)
  ret

; The time-out, a 16-bit countdown: at its end the next scene screen plays in
; game state 7, with the level kept for the restart after it.
count_down_to_attract:
  count_down_step_timer
  ld a, (w_level)
.keep_level:
  ld (w_title_saved_level), a
  ld a, (w_scene_screen)
  inc a
  cp SCENE_SCREENS + 1
  jr c, .scene_chosen
  ld a, 1
.scene_chosen:
  ld (w_scene_screen), a
  call five_times
  ld (w_level), a
  call stop_all_sound
  xor a
  ld (w_game_substate), a
  ld a, 7
  ld (w_game_state), a
  ret

  org $41D7
start_of_play:
  ld a, STEP_START_OF_PLAY
  ld (w_game_substate), a
  jp restart_closing_wait

; With the LCD off: the first picture into the map, 0 without a restored
; save, else 1, and the menu's state with it.
  org $42B7
draw_first_panel:
  ld a, (w_level_load_flags)
  and a
  ld hl, panel_pictures
  jr z, .draw
  ld hl, panel_pictures + 36
  ld a, 1
.draw:
  ld (w_vblank_map_request), a
  ld de, PANEL_MAP
  ld b, 9
  call copy_short
  ld de, PANEL_MAP + $20
  ld b, 9
  call copy_short
  ld de, PANEL_MAP + $40
  ld b, 9
  call copy_short
  ld de, PANEL_MAP + $60
  ld b, 9
  call copy_short
  ret

; The picture at HL into the panel buffer; a move restarts the time-out's low
; byte.
  org $42ED
queue_panel_picture:
  ld de, PANEL_BUFFER
  ld b, 36
  call copy_short
  xor a
  ld (w_step_timer), a
  ret
