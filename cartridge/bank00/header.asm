; The entry point and the cartridge header (0100-014F). The logo (0104-0133)
; stays zero.

  org $0100
  nop
  jp cold_start

TITLE_LETTERS equ 'T' + 'O' + 'L' + 'V' + 'E' + 'R' + 'M' + 'O' + 'O' + 'R'
COLOUR_FLAG equ $80           ; runs on both models, in colour on the colour one
CARTRIDGE_TYPE equ $1B        ; PXR5 with RAM and a battery
ROM_SIZE_CODE equ $06         ; 2 MiB
RAM_SIZE_CODE equ $03         ; 32 KiB
DESTINATION equ $01
OLD_LICENSEE equ $33
VERSION equ $00

  org $0134
  db "TOLVERMOOR"             ; the letters summed in TITLE_LETTERS
  ds $0143 - @, 0
  db COLOUR_FLAG
  db 0, 0                     ; new licensee code
  db 0                        ; no Super Quorvel functions flag
  db CARTRIDGE_TYPE, ROM_SIZE_CODE, RAM_SIZE_CODE, DESTINATION, OLD_LICENSEE, VERSION
; Header checksum: 0 - (each byte of 0134-014C) - 1, summed modulo 256.
HEADER_SUM equ TITLE_LETTERS + COLOUR_FLAG + CARTRIDGE_TYPE + ROM_SIZE_CODE + RAM_SIZE_CODE + DESTINATION + OLD_LICENSEE + VERSION
  db low(-HEADER_SUM - 25)
  dw 0                        ; global checksum, not checked by the console
