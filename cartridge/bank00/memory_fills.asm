; The OAM-DMA routine that the start-up copies to HRAM, fills and copies. The
; bytes go one at a time in ascending order, to whatever banks are mapped.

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

; BC bytes of A from HL on (BC >= 1). Returns A and D = the value, BC = 0, HL
; past them, E kept. B counts the inner loop's passes, the first of which
; covers only the C odd bytes.
  org $1AAF
fill_bytes:
  ld d, a
  ld a, c
  and a
  jr z, .counted
  inc b
.counted:
  ld a, d
.loop:
  ld (hl+), a
  dec c
  jr nz, .loop
  dec b
  jr nz, .loop
  ret

; BC bytes from HL on to DE on (BC >= 1), counted as by fill_bytes. Returns HL
; and DE past them, BC = 0, A = the last byte.
  org $1ABE
copy_bytes:
  ld a, c
  and a
  jr z, .loop
  inc b
.loop:
  ld a, (hl+)
  ld (de), a
  inc de
  dec c
  jr nz, .loop
  dec b
  jr nz, .loop
  ret

; B bytes from HL on to DE on (B = 0: 256). Returns HL and DE past them, B = 0,
; C kept, A = the last byte.
  org $1ACD
copy_short:
  ld a, (hl+)
  ld (de), a
  inc de
  dec b
  jr nz, copy_short
  ret
