; The song of the current level: stored in w_level_music and started at once
; if all sound is stopped.

  org $424E
select_level_song:
  ld a, (w_level)
  add a
  ld e, a
  ld d, 0
  ld hl, level_songs
  add hl, de
  ld a, (hl+)
  ld (w_level_music + 1), a
  ld a, (hl)
  ld (w_level_music), a
  call $128F
  xor a
  ld (w_song_start_mark), a
  ret

; Per level 0-50: its song, low byte first. Stand-in data: song 0x100 + level.
  org $71E6
level_songs:
  dw $0100, $0101, $0102, $0103, $0104, $0105, $0106, $0107
  dw $0108, $0109, $010A, $010B, $010C, $010D, $010E, $010F
  dw $0110, $0111, $0112, $0113, $0114, $0115, $0116, $0117
  dw $0118, $0119, $011A, $011B, $011C, $011D, $011E, $011F
  dw $0120, $0121, $0122, $0123, $0124, $0125, $0126, $0127
  dw $0128, $0129, $012A, $012B, $012C, $012D, $012E, $012F
  dw $0130, $0131, $0132
