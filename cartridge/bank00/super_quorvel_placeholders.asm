; PLACEHOLDERS of the Super Quorvel transfers and borders: the detection finds
; no adapter here, so none of them is reached.

; PLACEHOLDER: transfers 0x1000 bytes from HL through VRAM with the packet DE.
  org $3215
xqv_transfer:
  ret

; PLACEHOLDER: the border packet and bank 25's border transfers.
  org $3343
send_xqv_border_25:
  ret

; PLACEHOLDER: the packet at 3263 and bank 35's border transfers.
  org $339A
send_xqv_border_35:
  ret
