; Sound effect $C0 at random intervals while sub-mode 1's scenes play, not
; in the attract scenes: a new interval is drawn from DIV whenever the timer
; has run out, and the periodic request counts it down.

AMBIENT_SOUND_EFFECT equ $C0

  org $5084
play_ambient_sound:
  ld a, (w_attract_mode)
  and a
  ret nz
  ld hl, w_ambient_sfx_timer
  ld a, (hl)
  and a
  call z, draw_ambient_sound_period
  ld a, (w_ambient_sfx_period)
  ld b, a
  ld de, AMBIENT_SOUND_EFFECT
  call request_effect_every_b_frames
  ret

; One of 16, 48, ... 240 frames: DIV AND 7 in the top three bits, and $10.
  org $7D9C
draw_ambient_sound_period:
  ldh a, (rDIV)
  and 7
  rrca
  rrca
  rrca
  or $10
  ld (w_ambient_sfx_period), a
  ret
