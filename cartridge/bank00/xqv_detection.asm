; Asks whether a Super Quorvel adapter is there: the detection packet with
; parameter 1, then two looks at the joypad lines with no group selected; an
; adapter answers by pulling one of them low. Parameter 0 ends the test either
; way. Returns carry set when an adapter answered, A = 0.
XQV_NO_ANSWER equ %11

  org $31A0
xqv_detect:
  ld hl, xqv_detect_on_packet
  call xqv_send_packet
  call xqv_delay
  ldh a, (rP1)
  and XQV_NO_ANSWER
  cp XQV_NO_ANSWER
  jr nz, .answered
  ; Pulse both groups; only the last read counts.
  ld a, XQV_BIT_ZERO
  ldh (rP1), a
  ldh a, (rP1)
  ldh a, (rP1)
  ld a, XQV_LINES_HIGH
  ldh (rP1), a
  ld a, XQV_BIT_ONE
  ldh (rP1), a
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ld a, XQV_LINES_HIGH
  ldh (rP1), a
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  ldh a, (rP1)
  and XQV_NO_ANSWER
  cp XQV_NO_ANSWER
  jr nz, .answered
  ld hl, xqv_detect_off_packet
  call xqv_send_packet
  call xqv_delay
  and a
  ret
.answered:
  ld hl, xqv_detect_off_packet
  call xqv_send_packet
  call xqv_delay
  scf
  ret
