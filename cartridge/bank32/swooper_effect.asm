; The swooper's lifting hover: the player's lift, its effect, nine sprites of tile $C8 straight
; into the shadow OAM, placed from h_frame_tick alone (five rising 4 lines a
; frame, four rising 8, all 16 pixels aside from one frame to the next), then
; the hover's animation, a sound as it starts again.

SWOOPER_EFFECT_TILE equ $C8
SWOOPER_EFFECT_ATTR equ $17
SWOOPER_SFX_LIFT equ $8A
SWOOPER_LIFT_AT equ $14
OAM_ENTRY_SIZE equ 4
SHADOW_OAM_SIZE equ 160

; The sprite at D + Y and E + X.
swooper_effect_sprite macro y, x
  ld a, d
  add a, y
  ld b, a
  ld a, e
  add a, x
  ld c, a
  call put_effect_sprite
  endm

; A = the hover's frame count: the player lifted in its 20th frame. Then
; D = the first five sprites' Y base, (t XOR $FF) x 4, and E their X base.
  org $5BD7
swooper_lifting_effect:
  cp SWOOPER_LIFT_AT
  jr nz, .draw
  call start_player_lift
  org $5BDE
.draw:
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
  swooper_effect_sprite 0, $80
  swooper_effect_sprite $30, $60
  swooper_effect_sprite $60, $40
  swooper_effect_sprite $90, $20
  swooper_effect_sprite $C0, 0
  ld a, d
  add a, a
  ld d, a
  swooper_effect_sprite $C0, $58
  swooper_effect_sprite $90, $38
  swooper_effect_sprite $60, $18
  swooper_effect_sprite $30, -8 & $FF
  ld de, swooper_lifting_pairs
  ld b, SWOOPER_SFX_LIFT
  jp swooper_animate_by_facing

; One effect sprite (B = OAM Y, C = OAM X) at w_oam_fill_index, which moves
; past it: down on the colour model, up on the monochrome one. Only a whole
; entry within the shadow OAM is written: in the frame in which play resumes
; from a pause the colour model's index starts at 0, and the sprites would
; wrap into the RAM after the table.
put_effect_sprite:
  ld a, (w_oam_fill_index)
  ld l, a
  ldh a, (h_kqv_flag)
  and a
  ld a, l
  jr z, .upward
  sub OAM_ENTRY_SIZE
  ret c
  cp SHADOW_OAM_SIZE - OAM_ENTRY_SIZE + 1
  ret nc
  ld l, a
  jr .take
.upward:
  cp SHADOW_OAM_SIZE - OAM_ENTRY_SIZE + 1
  ret nc
  add a, OAM_ENTRY_SIZE
.take:
  ld (w_oam_fill_index), a
  ld h, high(w_shadow_oam)
  ld (hl), b
  inc l
  ld (hl), c
  inc l
  ld (hl), SWOOPER_EFFECT_TILE
  inc l
  ld (hl), SWOOPER_EFFECT_ATTR
  ret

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
