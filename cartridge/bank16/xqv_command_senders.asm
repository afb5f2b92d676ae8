; The scenes' Super Quorvel commands: B of the first set, C of the second;
; nothing without a Super Quorvel.

  org $7AAC
send_xqv_command_b:
  ldh a, (h_xqv_flag)
  and a
  ret z
  ld a, b
  jp xqv_command

send_xqv_command_c:
  ldh a, (h_xqv_flag)
  and a
  ret z
  ld a, c
  jp xqv_packet
