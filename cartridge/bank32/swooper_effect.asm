; The swooper's lifting hover: the player's lift, its effect, nine sprites of
; tile $C8 straight into the shadow OAM at w_oam_fill_index, placed from
; h_frame_tick alone (five rising 4 lines a frame, four rising 8, all 16
; pixels aside from one frame to the next), then the hover's animation, a
; sound as it starts again.

SWOOPER_EFFECT_TILE equ $C8
SWOOPER_EFFECT_ATTR equ $17
SWOOPER_SFX_LIFT equ $8A
SWOOPER_LIFT_AT equ $14

; One effect sprite at HL, which moves past it: Y = D + Y, X = E + X, tile
; B, attributes C; upward on the monochrome model, in the four bytes below
; HL on the colour model.
swooper_effect_up macro y, x
  ld a, d
  add a, y
  ld (hl+), a
  ld a, e
  add a, x
  ld (hl+), a
  ld (hl), b
  inc hl
  ld (hl), c
  inc hl
  endm

swooper_effect_down macro y, x
  dec hl
  ld (hl), c
  dec hl
  ld (hl), b
  dec hl
  ld a, e
  add a, x
  ld (hl-), a
  ld a, d
  add a, y
  ld (hl), a
  endm

; The nine sprites: D = the first five's Y base, then doubled for the last
; four.
swooper_effect_sprites macro sprite
  sprite 0, $80
  sprite $30, $60
  sprite $60, $40
  sprite $90, $20
  sprite $C0, 0
  ld a, d
  add a, a
  ld d, a
  sprite $C0, $58
  sprite $90, $38
  sprite $60, $18
  sprite $30, -8 & $FF
  endm

; A = the hover's frame count: the player lifted in its 20th frame.
  org $5BD7
swooper_lifting_effect:
  cp SWOOPER_LIFT_AT
  jr nz, swooper_effect
  call start_player_lift
; D = (t XOR $FF) x 4 and E = $28, or $18 on odd frames; the sprites are
; written without a test for room: the object handlers run before any other
; sprite of the frame, so they take the list's first nine entries.
  org $5BDE
swooper_effect:
  ldh a, (h_frame_tick)
  ld c, a
  cpl
  add a, a
  add a, a
  ld d, a
  ld e, $28
  bit 0, c
  jr z, .aside
  ld e, $18
.aside:
  ld a, (w_oam_fill_index)
  ld l, a
  ld h, high(w_shadow_oam)
  ld bc, SWOOPER_EFFECT_TILE << 8 | SWOOPER_EFFECT_ATTR
  ldh a, (h_kqv_flag)
  and a
  jr nz, .downward
  swooper_effect_sprites swooper_effect_up
  jr .store
.downward:
  swooper_effect_sprites swooper_effect_down
.store:
  ld a, l
  ld (w_oam_fill_index), a
  ds $5CF0 - @, $00                     ; spacer (nops): the hover's animation stands at 5CF0

; The hover's animation, a sound as it starts again.
  org $5CF0
swooper_lifting_animation:
  ld de, swooper_lifting_pairs
  ld b, SWOOPER_SFX_LIFT
  jp swooper_animate_by_facing

; (frame, duration) pairs, shown from the last to the first: the lifting
; hover's facing left and right, the swoop's facing left and right.
  org $5D2A
swooper_lifting_pairs:
  db 4, 3, $10, 3, 4, 3, 3, 3
  db 7, 3, $11, 3, 7, 3, 6, 3
swooper_swoop_left_pairs:
  db 3, 8, 4, 4, 5, 4, 4, 4, 3, 4, 4, 4, 5, 4, 4, 4
  db 3, 4, 3, 7, $0E, 11, 3, 11, $0E, 11, 3, 11, $0E, 11, 3, 11
swooper_swoop_right_pairs:
  db 6, 8, 7, 4, 8, 4, 7, 4, 6, 4, 7, 4, 8, 4, 7, 4
  db 6, 4, 6, 7, $0F, 11, 6, 11, $0F, 11, 6, 11, $0F, 11, 6, 11
