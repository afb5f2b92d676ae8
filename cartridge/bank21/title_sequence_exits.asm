; Where game state 0 ends and the level-selection map confirms a level, all
; meeting at the exit to game state 2; and the sprite palette steps that
; bring the title scene's records 4 and 5 in.

PALETTE_STEP_COUNTER equ w_scene_sprites   ; byte 0 of record 0
PROMPT_CHOICE equ w_scene_sprites + 4      ; the frame of record 0: 0 or 1
LEVEL_TO_STATE_16 equ $33
NO_KEPT_LEVEL equ $FF

; One palette step a pace of 16 frames (monochrome: OBP1 40, 80, 90, D0) or
; of 8 (colour: OBJ palette 3 from entry s / 2 of 22:5A02 on even steps s,
; then OBJ palette 0 from entry s of 22:5982), until 4 or 8 steps are done.
  org $497D
step_title_sprite_palettes:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ldh a, (h_frame_tick)
  and $0F
  ret nz
  ld a, (PALETTE_STEP_COUNTER)
  cp 4
  ret z
  and a
  ld b, $40
  jr z, .monochrome_step
  dec a
  ld b, $80
  jr z, .monochrome_step
  dec a
  ld b, $90
  jr z, .monochrome_step
  ld b, $D0
.monochrome_step:
  ld a, b
  ldh (rOBP1), a
  jr .next_step
  org $49B1
.colour:
  ldh a, (h_frame_tick)
  and $07
  ret nz
  ld a, (PALETTE_STEP_COUNTER)
  cp 8
  ret z
  bit 0, a
  jr nz, .palette_0
  srl a
  call load_obj_palette_3_slot
  ld a, (PALETTE_STEP_COUNTER)
.palette_0:
  call load_obj_palette_0_slot
.next_step:
  ld hl, PALETTE_STEP_COUNTER
  inc (hl)
  ret

; Step 22 of game state 0, the start of play: the level-selection map when
; there is progress, else game state 2 with the scene of the current level.
  org $4A09
start_play:
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld hl, w_title_mode
.title_mode_off:
  ld (hl), a
  ld a, 1
  ld (w_fade_active), a
  call stop_all_sound
  xor a
  ld (w_level_music), a
  ld (w_level_music + 1), a
  ld a, (w_progress_mode)
  ld hl, w_level_load_flags
  or (hl)
  jr z, .to_scenes
  ld hl, w_game_state
  inc (hl)
  xor a
  ld (w_game_substate), a
  ret
  org $4A3B
.to_scenes:
  jp leave_for_scenes

; Step 3 of game state 1: A, B or Start leaves for game state 2.
  org $6968
wait_to_leave_map:
  ld a, (w_joy_pressed)
  and PAD_A | PAD_B | PAD_START
  ret z

; Leaves for game state 2, which plays the scene of the level.
leave_for_scenes:
  ld a, (w_level)
  call scene_screen_of_level
  ld a, 1
  ld (w_fade_active), a
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  call stop_all_sound
  ld a, 2
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret

; Step 10 of game state 1, every frame: A or Start confirms the level (the
; two-way prompt first when it is not the kept one), else the level's cursor
; routine runs.
  org $6B0B
confirm_map_level:
  ld a, (w_joy_pressed)
  and PAD_A | PAD_START
  jp z, run_level_cursor
  ld a, (w_kept_level)
  cp NO_KEPT_LEVEL
  jr z, leave_map
  ld hl, w_level
  cp (hl)
  jr z, leave_map
  ld a, 1
  ld (w_fade_active), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Level 33 leads to game state 16, every other level to game state 2.
leave_map:
  ld a, (w_level)
  cp LEVEL_TO_STATE_16
  jr z, .to_state_16
  jp leave_for_scenes
.to_state_16:
  call stat_interrupt_off
  call stop_all_sound
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld (w_overlay_step), a
  ld a, 1
  ld (w_fade_active), a
  ld a, $10
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret

; The cursor routine of the level in w_level, from the table behind the rst.
run_level_cursor:
  ld a, (w_level)
  rst $28
; (the table of the routines follows, in map_cursor_moves.asm)

; Step 14 of game state 1, every frame: the two-way prompt. A or Start
; confirms: choice 0 the kept level, through the level's leaving of 00:28E0;
; choice 1 the level on the map, without the restored level. Left chooses 1,
; else Right chooses 0, each with the move sound.
  org $780D
run_map_prompt:
  ld a, (w_joy_pressed)
  and PAD_A | PAD_START
  jr z, .dpad
  call request_closing_sound
  ld a, (PROMPT_CHOICE)
  and a
  jr z, .kept_level
  jr .map_level
.dpad:
  ld a, (w_joy_pressed)
  bit 5, a
  jr z, .right
  ld a, (PROMPT_CHOICE)
  and a
  ret nz
  ld a, 1
  ld (PROMPT_CHOICE), a
  jp request_move_sound
.right:
  bit 4, a
  ret z
  ld a, (PROMPT_CHOICE)
  and a
  ret z
  xor a
  ld (PROMPT_CHOICE), a
  jp request_move_sound
  org $7850
.map_level:
  ld a, (w_level_load_flags)
  and $03
  ld (w_level_load_flags), a
  ld a, NO_KEPT_LEVEL
  ld (w_kept_level), a
  jp leave_map
.kept_level:
  ld a, (w_kept_level)
  ld (w_level), a
  jp leave_level
