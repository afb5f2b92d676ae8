; On the colour model, the type-0x44 object's hit that leaves two counts
; turns colours 1-3 of object palette 5 to full red, half red and black,
; written at the start of an HBlank straight into the palette.
  org $5952
stager_hit_colours:
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 2
  ret nz
  call wait_hblank
  ld a, $80 | 5 << 3 | 1 << 1   ; palette 5's colour 1, auto-increment
  ldh (rOCPS), a
  ld a, $1F
  ldh (rOCPD), a
  xor a
  ldh (rOCPD), a
  ld a, $10
  ldh (rOCPD), a
  xor a
  ldh (rOCPD), a
  ldh (rOCPD), a
  ldh (rOCPD), a
  ret
