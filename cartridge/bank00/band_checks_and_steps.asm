; The band checks after a move of the player by bank 34's objects, the end of a
; scene, and the steps of game states 0 and 12 that close with sound effect
; 0xC7 and an 18-frame wait.

BANDED_LEVEL_KINDS equ $10    ; kinds from here on have no bands
GAME_STATE_12 equ $0C
SFX_STEP_CLOSE equ $C7
CLOSING_FRAMES equ 18

; The band check after a move: nothing in levels without bands; otherwise
; the player's band in C, compared with the view's; when they differ on the
; check's side the band change, the jump at 2B7E or 2B94.
band_check macro no_change_when, start_band_change
  ld hl, w_level_kind
  ld a, (hl)
  cp BANDED_LEVEL_KINDS
  ret nc
  call player_band
  ld hl, w_view_band
  ld a, (hl)
  cp c
  ret z
  jr no_change_when, .done
  jp start_band_change
.done:
  ret
  endm

; After a move down: a change down when the view shows a band above the
; player's (a larger number).
  org $2B6C
check_band_below:
  band_check c, start_band_change_down

; After a move up: a change up when the view shows a band below the player's.
  org $2B82
check_band_above:
  band_check nc, start_band_change_up

; The last step of a scene: sound stops, game state 12 starts.
  org $2B98
end_scene:
  call stop_all_sound
  ld a, GAME_STATE_12
  ld (w_game_state), a
  xor a
  ld (w_game_substate), a
  ret

; The next step, the wait counter from 0 and sound effect 0xC7; the later
; entries skip the first one or two of these.
  org $2BA5
next_step_with_sound:
  ld hl, w_game_substate
  inc (hl)
restart_closing_wait:
  xor a
  ld (w_sound_pace_counter), a
request_closing_sound:
  ld a, $00                     ; two bytes: the wait step starts at 2BB6
  ldh (h_sfx_request), a
  ld a, SFX_STEP_CLOSE
  ldh (h_sfx_request + 1), a
  ret

; Counts the frames of the wait; on the 18th, sound stops and the next step
; follows.
  org $2BB6
closing_wait:
  ld a, (w_sound_pace_counter)
  inc a
  ld (w_sound_pace_counter), a
  cp CLOSING_FRAMES
  ret nz
  xor a
  ld (w_sound_pace_counter), a
  call stop_all_sound
  ld hl, w_game_substate
  inc (hl)
  ret
