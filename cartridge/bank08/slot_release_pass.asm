; The slot release pass (08:66F8, far-called through 00:37FF at a section
; change, with the LCD off): every slot in use is freed. A level-placed object
; first sets its waiting mark in the object map again through 00:130D, which
; also clears its flags byte and comes back with H = $C0; a child (flags bit 6)
; owns no object-map byte and is only cleared. Only L changes from slot to slot.

; The 20 bytes of one slot, whose flags byte is at $C000 + offset: bit 0 clear
; goes on with the next slot, bit 6 set frees it, else byte 2's address in HL
; for the write-back. The jumps are counted from their own addresses.
release_slot macro offset
  ld l, offset
  ld a, (hl)
  rra
  jr nc, @ + 16                 ; not in use: the next slot
  rla
  rla
  rla
  jr nc, @ + 6                  ; bit 6 clear: a level object
  xor a
  ld (hl), a
  jr @ + 7
  inc l
  inc l
  call mark_object_map_entry
  endm

  org $66F8
release_object_slots:
  ld h, high(w_object_slots)
  release_slot $00
  release_slot $20
  release_slot $40
  release_slot $60
  release_slot $80
  release_slot $A0
  release_slot $C0
  release_slot $E0
  ret
