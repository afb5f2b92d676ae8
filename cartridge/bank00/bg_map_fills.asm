; The start-up contents of the two background maps.

  org $1A05
fill_bg_map_9800:
  ld hl, $9800
  ld bc, $0400
  ld a, $7F
  call fill_bytes
  ret

  org $1A11
fill_bg_map_9c00:
  ld hl, $9C00
  ld bc, $0400
  ld a, $FF
  call fill_bytes
  ret
