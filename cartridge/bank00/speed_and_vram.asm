; The colour model's CPU speed, its second VRAM bank and its WRAM banks. The
; speed switches save IE and leave P1 = 0, IF = 0 and A = the restored IE;
; at the requested speed already they return with A = KEY1. The clears return
; at once on the monochrome model.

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

; Switches the CPU to normal speed unless it runs so already (no caller).
  org $2F55
switch_to_normal_speed:
  ldh a, (rKEY1)
  bit 7, a
  ret z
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
  jr nz, .wait
  xor a
  ldh (rP1), a
  ldh (rIF), a
  pop af
  ldh (rIE), a
  ret

; Clears 8000-9FFF in VRAM bank 1, then in bank 0. Returns A = D = 0, BC = 0,
; HL = A000.
  org $2F79
clear_vram_banks:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, 1
  ldh (rVBK), a
  xor a
  ld hl, $8000
  ld bc, $2000
  call fill_bytes
  xor a
  ldh (rVBK), a
  ld hl, $8000
  ld bc, $2000
  jp fill_bytes

; Clears both BG attribute maps (9800-9FFF in VRAM bank 1). Returns as
; clear_vram_banks.
  org $2F97
clear_attribute_maps:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld a, 1
  ldh (rVBK), a
  xor a
  ld hl, $9800
  ld bc, $0800
  call fill_bytes
  xor a
  ldh (rVBK), a
  ret

; Clears D000-DFFF in each of the WRAM banks 1-7 (no caller). Returns A = D = 0,
; E = 8, BC = 0, HL = E000, SVBK = 0.
  org $2FAD
clear_wram_banks:
  ldh a, (h_kqv_flag)
  and a
  ret z
  ld e, 1
.bank:
  ld a, e
  ldh (rSVBK), a
  xor a
  ld hl, $D000
  ld bc, $1000
  call fill_bytes
  inc e
  bit 3, e
  jr z, .bank
  xor a
  ldh (rSVBK), a
  ret
