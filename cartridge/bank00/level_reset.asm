; The player's effect countdown, the instruction templates that other banks
; copy into RAM handlers, and the reset that ends every special condition of
; the player.

SFX_CONDITIONS_RESET equ $13

; Starts the effect countdown at B frames unless one runs.
  org $2853
start_effect_countdown:
  ld a, (w_effect_timer)
  and a
  ret nz
  ld a, b
  ld (w_effect_timer), a
  xor a
  ld (w_effect_timer_flag), a
  ret

; Three-byte instruction templates, copied byte by byte over the start of a
; RAM handler; never run here.
  org $2861
  jp $CA80
  push af
  push bc
  push de
  jp $CA40
  jp $CAC0
  jp $CB00
  jp $CB40
  ld a, (w_pause_state)

; Ends every special condition of the player; the music stays. Returns A = 0.
  org $2876
reset_player_conditions:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_CONDITIONS_RESET
  ld (h_sfx_request + 1), a
  xor a
  ld (w_alt_tileset_active), a
  ld ($C734), a
  ld ($C735), a
  ld ($C736), a
  ld ($C6E4), a
  ld ($C702), a
  ld ($C703), a
  ld ($C6B9), a
  ld ($C70B), a
  ld ($C6E0), a
  ld ($C6E1), a
  ld ($C6E2), a
  ld ($C70D), a
  ld ($C70E), a
  ld ($C6BD), a
  ld ($C71F), a
  ld ($C722), a
  ld ($C724), a
  ld ($C725), a
  ld ($C72D), a
  ld ($C72E), a
  ld (w_player_effect_on), a
  ret
