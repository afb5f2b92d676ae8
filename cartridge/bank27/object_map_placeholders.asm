; PLACEHOLDERS of the level play state's object-map return and block positions
; that the home bank's far calls reach. The return does what the slot services
; and the far call around it rely on, which
; CartridgeRamTrampolines.TheCallersBankComesBackAfterTheTargetsOwn
; (tests/cartridge) checks; the block position returns at once.

; Marks again the object-map entry of the 3-byte record whose last byte HL
; addresses (byte 0 flags, bytes 1-2 the entry's address, linear over
; cartridge-RAM banks 1-3: A000-BFFF, C000-DFFF, E000-FFFF) and clears the
; record's byte 0: bit 7 of the map byte when the flags had bit 7, else bit 3.
; Returns with the entry's bank selected and in C, DE = its address in
; A000-BFFF and HL at byte 0.
  org $5EF4
mark_entry_of_record:
  ld a, (hl-)
  ld d, a
  ld a, (hl-)
  ld e, a
  ld c, 1
  ld a, d
.fold:
  cp $C0
  jr c, .select
  inc c
  sub $20
  jr .fold
.select:
  ld d, a
  ld a, c
  ldh (h_sram_bank), a
  ld (RAM_BANK), a
  ld a, (hl)
  ld (hl), 0
  bit 7, a
  ld a, (de)
  jr z, .low_entry
  or $80
  jr .store
.low_entry:
  or $08
.store:
  ld (de), a
  ret

; The bottom edge and centre of the level-map block at HL.
  org $5DE6
  ret
