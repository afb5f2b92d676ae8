; The second sprite: its start beside the player and its moves sideways.

; Starts it unless one is active: D its w_player_effect_on, E its first frame,
; HL its frame table (bank 04), at the player's x plus B and y minus C; B and
; C stay as they were.
  org $6D71
start_second_sprite:
  ld a, (w_player_effect_on)
  and a
  ret nz
  ld a, d
  ld (w_player_effect_on), a
  ld a, h
  ld (w_second_sprite_table), a
  ld a, l
  ld (w_second_sprite_table + 1), a
  ld a, e
  ld (w_second_sprite_frame), a
  ld a, (w_player_x + 1)
  add b
  ld (w_second_sprite_x + 1), a
  ld a, (w_player_x)
  adc 0
  ld (w_second_sprite_x), a
  ld a, (w_player_y + 1)
  sub c
  ld (w_second_sprite_y + 1), a
  ld a, (w_player_y)
  sbc 0
  ld (w_second_sprite_y), a
  ldh a, (h_kqv_flag)
  and a
  jp z, .attribute
  ld a, 4
.attribute:
  ld hl, w_second_sprite_attr
  ld (hl+), a
  xor a
  ld (hl+), a                   ; w_second_sprite_blink
  ld (hl+), a                   ; C717, which nothing reads
  ld (hl+), a                   ; w_second_sprite_age
  ld a, (w_player_facing)
  ld (hl), a                    ; w_second_sprite_dir
  ret

; w_second_sprite_x minus B.
  org $6DB9
move_second_sprite_left:
  ld a, (w_second_sprite_x + 1)
  sub b
  ld (w_second_sprite_x + 1), a
  ld a, (w_second_sprite_x)
  sbc 0
  ld (w_second_sprite_x), a
  ret

; w_second_sprite_x plus B.
  org $6DC9
move_second_sprite_right:
  ld a, (w_second_sprite_x + 1)
  add b
  ld (w_second_sprite_x + 1), a
  ld a, (w_second_sprite_x)
  adc 0
  ld (w_second_sprite_x), a
  ret
