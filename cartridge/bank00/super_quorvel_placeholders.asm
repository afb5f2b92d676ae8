; PLACEHOLDERS of the Super Quorvel support, which no console here has: the
; detection reports none, so the rest is never reached at start-up.

; Returns carry clear: no Super Quorvel answered.
  org $31A0
xqv_detect:
  and a
  ret

; PLACEHOLDER: sends the command packet at HL.
  org $315E
xqv_send_packet:
  ret

; PLACEHOLDER: busy delay of 0x1B58 iterations.
  org $3194
xqv_delay:
  ret

; PLACEHOLDER: transfers 0x1000 bytes from HL through VRAM with the packet DE.
  org $3215
xqv_transfer:
  ret

; PLACEHOLDER: busy delay of BC frames.
  org $3252
xqv_delay_frames:
  ret

; PLACEHOLDER: the border packet and bank 25's border transfers.
  org $3343
send_xqv_border_25:
  ret

; PLACEHOLDER: the packet at 3263 and bank 35's border transfers.
  org $339A
send_xqv_border_35:
  ret
