; The level's own four tiles into 8FA0-8FDF: on the colour model bank 26 copies
; them and loads the level's OBJ palette 7; on the monochrome model the copy
; below reads them from bank 66 mapped around it.

  org $0CDB
load_level_tiles:
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  far_call $26, $4A8E
.monochrome:
  far_call $66, copy_level_tiles

; The 64 bytes of the level (w_level AND 0x7F) from 4000 + 64 x level of the
; mapped bank, unless the stage code is 0x51 or more.
LEVEL_TILES_BYTES equ 64
  org $0D08
copy_level_tiles:
  ld a, (w_stage_code)
  cp $51
  ret nc
  ld d, 0
  ld a, (w_level)
  add a, a                    ; bit 7 of the level is dropped
  add a, a
  rl d
  add a, a
  rl d
  add a, a
  rl d
  add a, a
  rl d
  add a, a
  rl d
  ld e, a
  ld hl, $4000
  add hl, de
  ld de, $8FA0
  ld b, LEVEL_TILES_BYTES
  call copy_short
  ret
