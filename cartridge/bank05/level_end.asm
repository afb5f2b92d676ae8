; State 0x1C, of its own translation: the end of a level. While no palette fade
; runs the player falls along the arc table until the level holds him (or he
; is at screen Y $98 or below); each such frame counts the level-end timer
; down, with the song of the level's end at $00F0 (at $0150 with bit 5 of
; w_progress_flags), and at 0 the sound stops and the level fades out
; (sub-state $50). Bit 6 of w_progress_flags keeps the waiting loop of bank 24
; stepping his frames.
LEVEL_END_SONG_BANK equ $01
LEVEL_END_SONG equ $1D
LEVEL_END_SONG_LATE equ $2A
LEVEL_FADE_OUT equ $50

  org $5083
level_end_state:
  ld a, (w_fade_active)
  and a
  ret nz
  ld a, (w_progress_flags)
  bit 6, a
  call nz, step_player_animation  ; at 508D, the far call of 24:41AE
  call probe_position_then_above
  and a
  jr nz, .count
  ld a, (w_player_screen_y)
  cp $98
  jr nc, .count
  ld hl, arc_3                    ; at 509D, the reader of the table
  read_arc_step
  jr z, .down
  cpl
  inc a
  ld b, a
  call shift_player_up
  jr .index
.down:
  ld b, a
  call shift_player_down
.index:
  ld a, (w_player_action_timer)
  inc a
  cp $27
  jr c, .index_kept
  ld a, $27
.index_kept:
  ld (w_player_action_timer), a
  call probe_position_then_above
  and a
  ret z
  snap_to_ground
  jr .count
; Free bytes, never run: the songs begin where the countdown's jump back lands.
  ds $50DE - @, 0

; A = w_progress_flags, HL = the timer's high byte, B = its low byte, the
; timer not 0.
.songs:
  bit 5, a
  jr nz, .late_song
  ld a, (hl)
  and a
  ret nz
  ld a, b
  cp $F0
  ret nz
  ld a, LEVEL_END_SONG
  jr .request
.late_song:
  ld a, (hl)
  dec a
  ret nz
  ld a, b
  cp $50
  ret nz
  ld a, LEVEL_END_SONG_LATE
.request:
  ld (w_music_request + 1), a
  ld (w_level_music + 1), a
  ld a, LEVEL_END_SONG_BANK
  ld (w_music_request), a         ; 50FE
  ld (w_level_music), a
  ld (w_anim_tiles_hold), a
  ret

; The counted frame: the 16-bit timer one down.
.count:
  ld hl, w_step_timer
  ld a, (hl)
  sub 1
  ld (hl+), a
  ld b, a
  ld a, (hl)
  sbc 0
  ld (hl), a
  or b
  ld a, (w_progress_flags)        ; the flags kept: Z when the timer is 0
  jr nz, .songs                   ; its operand at 5119 a conditional call's opcode
  call stop_all_sound             ; 511A, where the level's code knows it
  ld a, LEVEL_FADE_OUT
  ld (w_game_substate), a
  ret
