; The current level's bits of w_level_bits1 and w_level_bits2, as 0 or 1 in
; w_level_bit1_set and w_level_bit2_set; stage code 51 reports neither. Bit n
; of a set is bit n AND 7 of its byte n >> 3; the byte is turned right in
; memory until the bit is at bit 0 and back again, one rotation at a time.
STAGE_WITHOUT_LEVEL equ $51

  org $4000
look_up_level_bits:
  ld a, (w_stage_code)
  cp STAGE_WITHOUT_LEVEL
  jr nz, .bits1
  xor a
  ld (w_level_bit1_set), a
  ld (w_level_bit2_set), a
  ret
.bits1:
  ld hl, w_level_bits1
  ld a, (w_level)
  ld c, a
  rrca
  rrca
  rrca
  and $1F
  add a, l                      ; a set never crosses its page
  ld l, a
  ld a, c
  and 7
  ld b, a
  jr z, .test1
.right1:
  rrc (hl)
  dec a
  jr nz, .right1
.test1:
  ld a, (hl)
  and 1
  ld (w_level_bit1_set), a
  ld a, b
  and a
  jr z, .bits2
.left1:
  rlc (hl)
  dec b
  jr nz, .left1
.bits2:
  ld hl, w_level_bits2
  ld a, (w_level)
  ld c, a
  rrca
  rrca
  rrca
  and $1F
  add a, l
  ld l, a
  ld a, c
  and 7
  ld b, a
  jr z, .test2
.right2:
  rrc (hl)
  dec a
  jr nz, .right2
.test2:
  ld a, (hl)
  and 1
  ld (w_level_bit2_set), a
  ld a, b
  and a
  ret z
.left2:
  rlc (hl)
  dec b
  jr nz, .left2
  ret
