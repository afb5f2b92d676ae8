; Set one bit of a per-level bit set: bit n of a set is bit n AND 7 of its byte
; n >> 3. The byte is turned right in memory until the bit is at bit 0, the
; bit is set, and the byte is turned back, one rotation at a time.

; The scene's bit: w_scene_select 1-5 is bit 0-4 of w_scene_bits.
  org $4029
put_scene_bit:
  ld a, (w_scene_select)
  dec a
  ld hl, w_scene_bits
  jr put_bit_of_set

; The bit of w_alt_level in w_level_bits3.
put_alt_level_bit3:
  ld a, (w_alt_level)
  ld hl, w_level_bits3
  jr put_bit_of_set

; The current level's bit in w_level_bits4, w_level_bits2 or w_level_bits1.
put_level_bit4:
  ld hl, w_level_bits4
  jr put_level_bit
put_level_bit2:
  ld hl, w_level_bits2
  jr put_level_bit
put_level_bit1:
  ld hl, w_level_bits1
put_level_bit:
  ld a, (w_level)

; Bit A of the set at HL; a set never crosses its page.
put_bit_of_set:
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
  jr z, .set
.right:
  rrc (hl)
  dec a
  jr nz, .right
.set:
  set 0, (hl)
  ld a, b
  and a
  ret z
.left:
  rlc (hl)
  dec b
  jr nz, .left
  ret
