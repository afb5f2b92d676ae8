; PLACEHOLDER of the Super Quorvel's command packets: sends nothing. Only the
; command gate calls it, and only once a Super Quorvel was detected.
  org $4000
xqv_send_command:
  ret
