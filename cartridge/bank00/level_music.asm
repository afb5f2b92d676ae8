; Back to the level's music after a temporary song: the level's own song, or
; with the alternative tile set active the song its table names (some entries
; request nothing).

MUSIC_HIGH equ $01            ; high byte of every fixed song

  org $268E
restore_level_music:
  xor a
  ld (w_music_replaced), a
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .by_tileset
  ld a, (w_level_music)
  ld (w_music_request), a
  ld a, (w_level_music + 1)
  ld (w_music_request + 1), a
  ret
.by_tileset:
  ld a, (w_tileset_select)
  rst $28
  dw .none_after_jump, .none, .none, music_0126, .none, music_0122, .none, music_0124
  dw music_level, music_0125, .none, music_0123, .none, music_0127, .none, .none_after_jump
  dw .none_after_jump
.none_after_jump:
  jr .none
.none:
  ret

music_level:
  ld a, (w_level_music)
  ld (w_music_request), a
  ld a, (w_level_music + 1)
  ld (w_music_request + 1), a
  ret

; Fixed songs: the low byte first, then the high byte.
music_0126:
  ld a, $26
  ld (w_music_request + 1), a
  ld a, MUSIC_HIGH
  ld (w_music_request), a
  ret
music_0122:
  ld a, $22
  ld (w_music_request + 1), a
  ld a, MUSIC_HIGH
  ld (w_music_request), a
  ret
music_0124:
  ld a, $24
  ld (w_music_request + 1), a
  ld a, MUSIC_HIGH
  ld (w_music_request), a
  ret
music_0125:
  ld a, $25
  ld (w_music_request + 1), a
  ld a, MUSIC_HIGH
  ld (w_music_request), a
  ret
music_0123:
  ld a, $23
  ld (w_music_request + 1), a
  ld a, MUSIC_HIGH
  ld (w_music_request), a
  ret
music_0127:
  ld a, $27
  ld (w_music_request + 1), a
  ld a, MUSIC_HIGH
  ld (w_music_request), a
  ret
