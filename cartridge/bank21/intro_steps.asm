; Steps 11-20 of game state 0, the intro: the first screen fades in, holds,
; scrolls up while its records move, shows record 4 through four palette
; steps and fades out; the title scene is set up, fades in while its top
; band scrolls, drops a band that bounces, brings records 4 and 5 in and
; queues the first panel picture for the menu. A, B or Start newly pressed in
; steps 11-19 (in step 19 only while its hold runs) skips to the title.

SKIP_BUTTONS equ PAD_A | PAD_B | PAD_START
FIRST_SCENE_PROGRESS equ w_scene_sprites + 2 * 8   ; byte 0 of record 2
BAND_DROP_FRAMES equ w_scene_sprites               ; byte 0 of record 0
STEP_TITLE_MENU_START equ 5
TITLE_SCENE_SONG equ $0114

; Until LY reaches LINE, below every split line of the screen.
wait_for_line macro line
  ldh a, (rLY)
  cp line
  jr c, @ - 4                         ; back to the read
  endm

; Blanks the sprites not drawn this frame; a skip button leaves the intro.
intro_frame_tail macro
  call end_sprite_frame
  ld a, (w_joy_pressed)
  and SKIP_BUTTONS
  jp nz, skip_intro
  endm

; The model's fade step: MONOCHROME's routine, else COLOUR's.
fade_step_by_model macro monochrome, colour
  ldh a, (h_kqv_flag)
  and a
  jr nz, @ + 7                        ; to the colour fade
  call monochrome
  jr @ + 5                            ; past it
  call colour
  endm

; Records 0-3 of the first scene drawn, and the frame's tail.
first_scene_frame macro
  call draw_menu_record_0
  call draw_menu_record_1
  call draw_menu_record_2
  call draw_menu_record_3
  intro_frame_tail
  endm

; The split line at HL one line up unless it is 0; HL to the next.
lower_split_line macro
  ld a, (hl)
  and a
  jr z, @ + 3                         ; past the decrement
  dec (hl)
  inc hl
  endm

next_step macro
  ld hl, w_game_substate
  inc (hl)
  ret
  endm

; Step 11: the first screen fades in.
  org $4495
fade_in_intro:
  fade_step_by_model fade_in_slow, fade_in_colour_unhooked
  call draw_menu_record_0
  call end_sprite_frame
  ld a, (w_joy_pressed)
  and SKIP_BUTTONS
  jr nz, skip_intro
  ret

; Step 12: the hold of w_step_timer frames; a skip wins on the last frame.
; The timer's bytes are read and written by address, so that the step's
; advance stands at 44D8 and its return at 44DC, where the game resumes it.
  org $44B0
hold_intro:
  wait_for_line $50
  call draw_menu_record_0
  call end_sprite_frame
  ld a, (w_joy_pressed)
  and SKIP_BUTTONS
  jr nz, skip_intro
  ld a, (w_step_timer)
  sub 1
  ld (w_step_timer), a
  ld a, (w_step_timer + 1)
  sbc a, 0
  ld (w_step_timer + 1), a
  ld hl, w_step_timer
  or (hl)
  ret nz
  next_step

; Leaves the intro for the title screen: on the monochrome model through the
; fade out of step 2, on the colour model straight to its set-up.
  org $44DD
skip_intro:
  call reset_fade
  call stop_all_sound
  ldh a, (h_kqv_flag)
  and a
  ld a, 2
  jr z, .chosen
  ld a, 3
.chosen:
  ld (w_game_substate), a
  ret

; Step 13: on every other frame the picture scrolls up a line with the
; window and the split lines, until the scroll reaches 70.
  org $44F4
scroll_intro_up:
  call draw_menu_record_0
  call draw_menu_record_1
  call raise_records_2_and_3
  call draw_menu_record_2
  call draw_menu_record_3
  intro_frame_tail
  wait_for_line $50
  ldh a, (h_frame_tick)
  rra
  ret c
  ldh a, (h_scroll_y)
  cp $70
  jr z, .scrolled
  ld hl, SPLIT_LINE_1
  inc a
  ldh (h_scroll_y), a
  ldh a, (rWY)
  dec a
  ldh (rWY), a
  lower_split_line
  lower_split_line
  lower_split_line
  lower_split_line
  ld a, (hl)                          ; the fifth: no line after it
  and a
  ret z
  dec (hl)
  ret
.scrolled:
  call stat_interrupt_off
  next_step

; Step 14: the scene moves on; from progress 10 (colour 0C) record 4 is
; drawn, coming in through four palette steps.
  org $4562
show_record_4:
  call move_first_scene
  ld a, (FIRST_SCENE_PROGRESS)
  ld b, a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, b
  cp $10
  jr c, .records
  ld c, $40
  jr z, .obp1
  cp $12
  ld c, $80
  jr z, .obp1
  cp $14
  ld c, $90
  jr z, .obp1
  cp $16
  jr nz, .record_4
  ld c, $D0
.obp1:
  ld a, c
  ldh (rOBP1), a
  jr .record_4
.colour:
  ld a, b
  cp $0C
  jr c, .records
  ld c, 0
  jr z, .palette
  cp $12
  ld c, 1
  jr z, .palette
  cp $14
  ld c, 2
  jr z, .palette
  cp $16
  jr nz, .record_4
  ld c, 3
.palette:
  ld a, c
  ds $45BD - @, $00                   ; spacer (nops): the palette load at its address
  call load_obj_palette_2_slot
.record_4:
  call draw_menu_record_4
.records:
  first_scene_frame
  ld a, (FIRST_SCENE_PROGRESS)
  cp $20
  ret c
  next_step

; Step 15: record 4 goes out through the reverse palette steps, the sound
; stops, and from progress 28 the scene fades out.
  org $4633
hide_record_4:
  ld a, (FIRST_SCENE_PROGRESS)
  cp $28
  jr c, .moved
  fade_step_by_model fade_out, fade_out_colour_step_unhooked
.moved:
  call move_first_scene
  ld a, (FIRST_SCENE_PROGRESS)
  cp $28
  jr nc, .records
  ld b, a
  ldh a, (h_kqv_flag)
  and a
  ld a, b
  jr nz, .colour
  cp $22
  ld c, $90
  jr z, .obp1
  cp $24
  ld c, $80
  jr z, .obp1
  cp $26
  jr nz, .record_4
  call stop_all_sound
  ld c, $40
.obp1:
  ld a, c
  ldh (rOBP1), a
  jr .record_4
.colour:
  cp $22
  jr nz, .entry_1
  call stop_all_sound
  ld a, 2
  jr .palette
.entry_1:
  cp $24
  ld a, 1
  jr z, .palette
  ld a, b
  cp $26
  jr nz, .record_4
  xor a
.palette:
  ds $469A - @, $00                   ; spacer (nops): the palette load at its address
  call load_obj_palette_2_slot
.record_4:
  call draw_menu_record_4
.records:
  first_scene_frame
  ret

; Step 16, with the LCD off: the title scene's graphics, on the colour model
; OBJ palettes 0 and 3, its VBlank handler and three STAT handlers, records
; 0-4, the window, the song and the fade start without the VBlank hook.
  org $46B8
set_up_title_scene:
  blank_screen
.load_graphics:
  call load_screen_22_427d
  ldh a, (h_kqv_flag)
  and a
  jr z, .handlers
  ld a, $22
  ld (w_load_bank), a
  ld a, $80
  ldh (h_kqv_pal_index), a
  ld hl, $5982
  ld b, 8
  call load_obj_palette_bytes
  ld a, $98
  ldh (h_kqv_pal_index), a
  ld hl, $5A02
  ld b, 8
  call load_obj_palette_bytes
.handlers:
  call set_up_title_scene_vblank
  di
  call install_title_lower_band
  call install_title_drop_band
  call install_title_bottom_band
  ei
  ld hl, w_scene_sprites
  scene_record $78, $80, 7, $01
  scene_record $E8, $20, 6, $01
  scene_record $A4, $48, 3, $01
  scene_record $C0, $58, 2, $01
  scene_record $8F, $48, 0, $10
  ld a, $60
  ldh (rSCY), a
  ldh (h_scroll_y), a
  xor a
  ldh (rSCX), a
  ldh (h_scroll_x), a
  scene_fade_targets
  ld a, XQV_TITLE
  call xqv_packet
  scene_raster_on $68, $58
  scene_song TITLE_SCENE_SONG
  ds $47B5 - @, $00                   ; spacer (nops): the fade start at its address
  call start_fade_in_unhooked
  ld a, $E7
  ldh (rLCDC), a
  next_step

; Step 17: the title scene fades in while its top band scrolls.
  org $47C1
fade_in_title_scene:
  fade_step_by_model fade_in_slow, fade_in_colour_unhooked
  call move_title_scene
  call draw_menu_record_2
  call draw_menu_record_3
  intro_frame_tail
  ret

; One frame of the title scene's motion; the top band stops at phase 2.
move_title_scene:
  call move_title_records_2_and_3
  ld a, (TITLE_PHASE_COUNTER)
  cp TITLE_PHASE_2
  ret z
  call move_title_top_band
  ret

; Step 18: the top band scrolls until phase 2, which arms the band drop's
; line 0 and a hold.
  org $4846
scroll_title_top_band:
  wait_for_line $30
  call move_title_scene
  call draw_menu_record_2
  call draw_menu_record_3
  intro_frame_tail
  ld a, (TITLE_PHASE_COUNTER)
  cp TITLE_PHASE_2
  ret nz
  ld a, $FF
  ld (SPLIT_SCY_LINE_0), a
  ldh a, (h_kqv_flag)
  and a
  ld a, $70
  jr z, .hold
  ld a, $7C
.hold:
  ld (w_step_timer), a
  ld a, $01
  ld (w_step_timer + 1), a
  next_step

; Step 19: the hold (skippable), then the band drop of 44 frames; then record
; 5 and a second hold.
  org $4888
drop_title_band:
  wait_for_line $30
  call move_title_scene
  call draw_menu_record_2
  call draw_menu_record_3
  call end_sprite_frame
  ld hl, w_step_timer
  ld a, (hl+)
  or (hl)
  jr z, .drop
  ld hl, w_step_timer
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, .counted
  dec (hl)
.counted:
  ld a, (w_joy_pressed)
  and SKIP_BUTTONS
  ret z
  jp skip_intro
.drop:
  call drop_band
  ld a, (BAND_DROP_FRAMES)
  cp $2C
  ret nz
  ld a, $80
  ld (w_step_timer), a
  xor a
  ld (BAND_DROP_FRAMES), a
  ld hl, w_scene_sprites + 5 * 8
  scene_record $EC, $50, 8, $13
  next_step

; Step 20: the second hold of 128 frames, then the palette steps of records
; 4 and 5; after the last, the first panel picture is queued for the menu.
  org $4931
bring_in_menu_records:
  ld hl, w_step_timer
  ld a, (hl)
  and a
  jr z, .palette_steps
  dec (hl)
  call move_title_scene
  call draw_menu_record_2
  call end_sprite_frame
  ret
.palette_steps:
  call step_title_sprite_palettes
  call draw_menu_records_5_and_4
  call end_sprite_frame
  ldh a, (h_kqv_flag)
  and a
  ld b, 4
  jr z, .last_step
  ld b, 8
.last_step:
  ld a, (PALETTE_STEP_COUNTER)
  cp b
  ret nz
  ld a, (w_level_load_flags)
  and a
  jr nz, .second_picture
  ld hl, panel_pictures
  ld a, PANEL_QUEUED
  ld (w_vblank_map_request), a
  jr .queue
  org $496C                           ; the queue's call at 4974
.second_picture:
  ld hl, panel_pictures + 36
  ld a, PANEL_QUEUED + 1
  ld (w_vblank_map_request), a
.queue:
  call queue_panel_picture
  ld a, STEP_TITLE_MENU_START
  ld (w_game_substate), a
  ret
