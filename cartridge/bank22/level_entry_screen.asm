; The level entry screen, steps 9 and 11 of game state 3: a fixed picture with
; the level's rows of tiles and, on some stages of the main progress, one
; animated sprite (record 0 of the scene sprites). The screen plays its song,
; waits 30 frames after the fade-in and then begins the level on A or Start,
; or leaves it on B when the progress mode allows.

ENTRY_SCREEN_SONG_HIGH equ $01            ; song $011E
ENTRY_SCREEN_SONG_LOW equ $1E
ENTRY_SCREEN_WAIT equ $1E                 ; frames before a button counts
ENTRY_SCREEN_LCDC equ $87                 ; LCD, BG and 8x16 sprites on, BG map 9800, tiles 8800
ENTRY_SCREEN_XQV_PALETTE equ 9            ; entry of the adapter's layout palettes
ENTRY_SPRITE_PROGRESS_MODE equ 2
ENTRY_SPRITE_LEVEL_FLAGS equ $3C          ; w_level_load_flags bits 2-5: all clear
ENTRY_SPRITE_PHASES equ 7
ENTRY_SPRITE_HIDDEN_PHASE equ 6
ENTRY_SPRITE_PHASE equ w_scene_sprites + 6
ENTRY_SPRITE_COUNT equ w_scene_sprites + 7
ENTRY_SPRITE_FRAME equ w_scene_sprites + 4

; To SHOWN when the entry sprite belongs on this screen: progress mode 2, no
; level-in-progress flag, and one of the stages that show it; else returns.
entry_sprite_condition macro shown
  ld a, (w_progress_mode)
  cp ENTRY_SPRITE_PROGRESS_MODE
  ret nz
  ld a, (w_level_load_flags)
  and ENTRY_SPRITE_LEVEL_FLAGS
  ret nz
  ld a, (w_stage_code)
  cp $05
  jr z, shown
  cp $10
  jr z, shown
  cp $15
  jr z, shown
  cp $20
  jr z, shown
  cp $25
  jr z, shown
  cp $30
  jr z, shown
  cp $35
  jr z, shown
  cp $39
  jr z, shown
  cp $40
  jr z, shown
  cp $45
  jr z, shown
  cp $50
  jr z, shown
  ret
  endm

; Step 9: the whole screen in one call with the LCD off, then the song, the
; fade and the LCD on.
  org $4000
set_up_level_entry_screen:
  call switch_lcd_off
  xor a
  ldh (rIF), a
  ld a, $01                           ; VBlank only
  ldh (rIE), a
  call install_standard_vblank_handler
  call disable_stat_handler
  xor a
  ldh (rSCY), a
  ldh (rSCX), a
  ldh (h_scroll_y), a
  ldh (h_scroll_x), a
  call fill_bg_map_9800
  call clear_shadow_oam
  call load_level_entry_screen_tiles
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_map
  call decode_mono_tile_map_9800
  jr .level_rows
.colour_map:
  call $6F5E                          ; the colour map with its attributes and palettes
.level_rows:
  call $41A1                          ; the current level's rows of tiles
  ld a, $D2
  ld (w_fade_bgp), a
  ld (w_fade_obp0), a
  ld a, $2E
  ld (w_fade_obp1), a
  xor a
  ld (w_fade_step), a
  ld a, ENTRY_SCREEN_WAIT
  ld (w_step_timer), a
  ld a, (h_xqv_flag)                  ; long forms: the sprite set-up's call at its address
  and a
  jp z, .sprite
  ld a, ENTRY_SCREEN_XQV_PALETTE
  call xqv_packet
.sprite:
  call set_up_level_entry_sprite
  ld a, ENTRY_SCREEN_SONG_HIGH
  ld (w_music_request), a
  ld (w_level_music), a
  ld a, ENTRY_SCREEN_SONG_LOW
  ld (w_music_request + 1), a
  ld (w_level_music + 1), a
  call restart_level_song
  call start_fade_in
  ld a, ENTRY_SCREEN_LCDC
  ldh (rLCDC), a
  ld hl, w_game_substate
  inc (hl)
  ret

; Record 0 in its hidden phase, one frame short of its first showing.
  org $4076
set_up_level_entry_sprite:
  entry_sprite_condition .fill
.fill:
  ld hl, w_scene_sprites
  ld a, $00
  ld (hl+), a
  ld a, $50                           ; Y
  ld (hl+), a
  ld a, $00
  ld (hl+), a
  ld a, $50                           ; X
  ld (hl+), a
  xor a
  ld (hl+), a                         ; frame
  ld (hl+), a                         ; attribute flags
  ld a, ENTRY_SPRITE_HIDDEN_PHASE
  ld (hl+), a
  ld a, $20                           ; phase count
  ld (hl), a
  ret

; Step 11, each frame: the sprite, the wait, then A or Start into the level
; (before B) or B out of it.
  org $40CB
run_level_entry_screen:
  call update_level_entry_sprite
  ld hl, w_step_timer
  ld a, (hl)
  and a
  jr z, .buttons
  dec (hl)
  ret
.buttons:
  ld a, (w_joy_held)
  and PAD_A | PAD_START
  jp nz, .begin_level
  ld a, (w_progress_mode)
  and a
  ret z
  ld a, (w_joy_pressed)
  and PAD_B
  jp nz, leave_level
  ret
.begin_level:
  call stop_all_sound
  ld hl, w_game_substate
  inc (hl)
  ret

; The sprite's frame: one animation step, drawn unless hidden, and the
; shadow OAM's unused entries blanked.
  org $40F5
update_level_entry_sprite:
  entry_sprite_condition .animate
.animate:
  call step_level_entry_sprite
  ld a, (ENTRY_SPRITE_PHASE)
  cp ENTRY_SPRITE_HIDDEN_PHASE
  jr z, .blank
  call draw_sprite_record_cbc1
.blank:
  call end_sprite_frame
  ret

; One frame of the phase animation: the count runs up to the phase's length,
; then the next phase (after the last the first) shows its frame.
  org $4142
step_level_entry_sprite:
  ld a, (ENTRY_SPRITE_PHASE)
  ld e, a
  ld d, 0
  ld hl, level_entry_sprite_lengths
  add hl, de
  ld a, (ENTRY_SPRITE_COUNT)
  inc a
  ld (ENTRY_SPRITE_COUNT), a
  cp (hl)
  ret c
  xor a
  ld (ENTRY_SPRITE_COUNT), a
  ld a, (ENTRY_SPRITE_PHASE)
  inc a
  cp ENTRY_SPRITE_PHASES
  jr c, .phase
  xor a
.phase:
  ld (ENTRY_SPRITE_PHASE), a
  ld e, a
  ld d, 0
  ld hl, level_entry_sprite_frames
  add hl, de
  ld a, (hl)
  ld hl, ENTRY_SPRITE_FRAME
  ld (hl), a
  ret

; Per phase: its length in frames, and the frame it shows.
  org $4172
level_entry_sprite_lengths:
  db $30, $20, $30, $30, $20, $30, $80
level_entry_sprite_frames:
  db 0, 1, 2, 0, 1, 2, 0

; The screen's tiles into 8000-97FF, the model's own set.
  org $4180
load_level_entry_screen_tiles:
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, $42
  ld (w_load_bank), a
  ld hl, $52F1                        ; two-plane run-length tiles
  call decode_tiles_from_load_bank
  jr .done
.colour:
  ld a, $02
  ld (w_load_bank), a
  ld hl, $5771                        ; run-length tiles, 0x1800 bytes
  ld bc, $8000
  call decode_run_length_from_bank
.done:
  ret
