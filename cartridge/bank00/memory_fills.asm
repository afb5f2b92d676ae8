; The OAM-DMA routine that the start-up copies to HRAM, fills and copies.

; Copied with the six bytes after it, which are never run in HRAM.
  org $1AA2
oam_dma_template:
  ldh (rDMA), a
  ld a, $28
.wait:
  dec a
  jr nz, .wait
  ret
OAM_DMA_TEMPLATE_SIZE equ 14

; B bytes of A from HL on (B = 0: 256). Returns HL past them, B = 0.
  org $1AAA
fill_short:
  ld (hl+), a
  dec b
  jr nz, fill_short
  ret

; BC bytes of A from HL on (BC = 0: 65536). Returns A and D = the value,
; BC = 0, HL past them.
  org $1AAF
fill_bytes:
  ld d, a
.loop:
  ld a, d
  ld (hl+), a
  dec bc
  ld a, b
  or c
  jr nz, .loop
  ld a, d
  ret

; B bytes from HL on to DE on (B = 0: 256). Returns HL and DE past them, B = 0,
; A = the last byte.
  org $1ACD
copy_short:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, copy_short
  ret
