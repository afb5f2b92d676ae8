; PLACEHOLDER of the first screen's Super Quorvel command, until its issue
; builds it: a command sender that sends nothing. Tests that run into it: none.

; The first screen's command: none sent yet.
  org $7A3D
send_screen_xqv_command:
  ret
