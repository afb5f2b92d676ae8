; The first step of every played frame: the pause display while paused, Start
; toggling the pause, and Select handing the level over to the menu of game
; state 5.

PAUSED equ 7                  ; bit of w_pause_state
HANDED_OVER equ 1
PAUSE_SOUND equ $C4
PAUSE_WX equ $58
PAUSE_WX_TIMED equ $30
PLAY_WX equ STATUS_WX
PLAY_WX_TIMED equ STATUS_WX_TIMED
GAME_STATE_MENU equ 5
SOUND_SET_VOLUME equ 2
MUSIC_TRACKS equ $000F        ; tracks 4-7
MUSIC_QUARTER_VOLUME equ $10
MUSIC_FULL_VOLUME equ $40
XQV_MENU equ 1

  org $6170
run_play_prologue:
  ld a, (w_pause_state)
  bit PAUSED, a
  jr z, .select
  ldh a, (h_kqv_flag)
  and a
  jr z, .start
  ld hl, pause_image
  ld de, w_shadow_oam
  ld b, PAUSE_IMAGE_SIZE
  call copy_short
  xor a
  ld (w_oam_fill_index), a
  jr .start
.select:
  ld a, (w_special_entry)
  and a
  jr nz, .start
  ld a, (w_joy_pressed)
  bit 2, a
  jp nz, .hand_over
.start:
  ld a, (w_joy_pressed)
  bit 3, a
  ret z
  ld a, (w_pause_lock)
  and a
  ret nz
  xor a
  ldh (h_sfx_request), a
  ld a, PAUSE_SOUND
  ldh (h_sfx_request + 1), a
  ld a, (w_pause_state)
  xor 1 << PAUSED
  ld (w_pause_state), a
  jr z, .resume
  ld a, (w_stage_code)
  cp STAGE_TIMED
  ld a, PAUSE_WX
  jr nz, .paused_window
  ld a, PAUSE_WX_TIMED
.paused_window:
  ldh (rWX), a
  xor a
  ld (w_scroll_pending_x), a
  ld (w_scroll_pending_y), a
  ld a, 1
  ld (w_object_halt), a
  ld (w_anim_tiles_hold), a
  call $1C56                  ; BGP one shade darker
  ld b, MUSIC_QUARTER_VOLUME
  jr .music_volume
.resume:
  ld a, (w_stage_code)
  cp STAGE_TIMED
  ld a, PLAY_WX
  jr nz, .play_window
  ld a, PLAY_WX_TIMED
.play_window:
  ldh (rWX), a
  xor a
  ld (w_object_halt), a
  ld (w_resume_byte), a
  ld (w_anim_tiles_hold), a
  ld a, (w_fade_bgp)
  ldh (rBGP), a
  ld b, MUSIC_FULL_VOLUME
.music_volume:
  ld a, SOUND_SET_VOLUME
  ld de, MUSIC_TRACKS
  call $3F36                  ; sound-driver command A
  ret

; Not during a screen shift, nor in any player state but 0.
  org $6213
.hand_over:
  ld a, (w_screen_shift_flags)
  and a
  ret nz
  ld a, (w_player_state)
  and a
  ret nz
  call stop_all_sound
  ld a, HANDED_OVER
  ld (w_pause_state), a
  ld (w_object_halt), a
  ld a, (w_game_substate)
  ld (w_return_substate), a
  ld a, GAME_STATE_MENU
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ld a, 1
  ld (w_fade_active), a
  ldh a, (rLYC)
  ld (w_saved_lyc), a
  ldh a, (h_xqv_flag)
  and a
  ret z
  ld a, XQV_MENU
  call xqv_command
  ret

; The pause display's sprites on the colour model: 40 shadow-OAM entries (Y,
; X, tile, attributes) on screen, palette 1 with tiles of VRAM bank 1.
  org $624C
pause_image:
  db 64, 48, $00, $09,  64, 56, $02, $09,  64, 64, $04, $09,  64, 72, $06, $09,  64, 80, $08, $09
  db 64, 88, $0A, $09,  64, 96, $0C, $09,  64, 104, $0E, $09, 64, 112, $10, $09, 64, 120, $12, $09
  db 80, 48, $14, $09,  80, 56, $16, $09,  80, 64, $18, $09,  80, 72, $1A, $09,  80, 80, $1C, $09
  db 80, 88, $1E, $09,  80, 96, $20, $09,  80, 104, $22, $09, 80, 112, $24, $09, 80, 120, $26, $09
  db 96, 48, $28, $09,  96, 56, $2A, $09,  96, 64, $2C, $09,  96, 72, $2E, $09,  96, 80, $30, $09
  db 96, 88, $32, $09,  96, 96, $34, $09,  96, 104, $36, $09, 96, 112, $38, $09, 96, 120, $3A, $09
  db 112, 48, $3C, $09, 112, 56, $3E, $09, 112, 64, $40, $09, 112, 72, $42, $09, 112, 80, $44, $09
  db 112, 88, $46, $09, 112, 96, $48, $09, 112, 104, $4A, $09, 112, 112, $4C, $09, 112, 120, $4E, $09
PAUSE_IMAGE_SIZE equ @ - pause_image
