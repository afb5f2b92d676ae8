; The colour model's double speed and its second VRAM bank.

; Switches the CPU to double speed unless it runs so already.
  org $2F31
switch_to_double_speed:
  ldh a, (rKEY1)
  bit 7, a
  ret nz
  ld a, 1
  ldh (rKEY1), a
  ldh a, (rIE)
  push af
  xor a
  ldh (rIE), a
  ld a, $30
  ldh (rP1), a
  stop
.wait:
  ldh a, (rKEY1)
  bit 7, a
  jr z, .wait
  xor a
  ldh (rP1), a
  ldh (rIF), a
  pop af
  ldh (rIE), a
  ret

; Colour model: clears 8000-9FFF in VRAM bank 1, then in bank 0.
  org $2F79
clear_vram_banks:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, 1
  ldh (rVBK), a
  ld hl, $8000
  ld bc, $2000
  xor a
  call fill_bytes
  ldh (rVBK), a
  ld hl, $8000
  ld bc, $2000
  jp fill_bytes
