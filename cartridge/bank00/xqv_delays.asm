; The busy waits that pace the Super Quorvel packets and transfers. Each pass
; of their loop takes 40 cycles, the last 36; they tick the time base and do
; not halt.

; Passes of DE down to 0.
xqv_delay_passes macro
.pass:
  nop
  nop
  nop
  dec de
  ld a, d
  or e
  jr nz, .pass
  endm

; 7000 passes, about four frames. Returns A = D = E = 0, Z.
  org $3194
xqv_delay:
  ld de, 7000
  xqv_delay_passes
  ret

; BC units of 1750 passes, 70,036 cycles each (BC >= 1). Returns A = B = C =
; D = E = 0, Z.
  org $3252
xqv_delay_frames:
  ld de, 1750
  xqv_delay_passes
  dec bc
  ld a, b
  or c
  jr nz, xqv_delay_frames
  ret
