; Turns the display off inside VBlank (line 145), with the VBlank interrupt
; masked while it waits, and drops every request that is pending then. Keeps
; IE, also in w_saved_ie. Returns at once with the display off already.
  org $1FB1
switch_lcd_off:
  ldh a, (rLCDC)
  bit 7, a
  ret z
  ldh a, (rIE)
  ld (w_saved_ie), a
  res 0, a
  ldh (rIE), a
.wait_line_145:
  ldh a, (rLY)
  cp $91
  jr nz, .wait_line_145
  ldh a, (rLCDC)
  res 7, a
  ldh (rLCDC), a
  xor a
  ldh (rIF), a
  ld a, (w_saved_ie)
  ldh (rIE), a
  ret
