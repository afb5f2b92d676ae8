; PLACEHOLDERS of the timeline advance and of the first screen's Super
; Quorvel command, until their issues build them: the advance, and a command
; sender that sends nothing. Tests that run into them: none.

; The next timeline step, its frame counter from 0.
  org $726C
next_timeline_step:
  ld hl, w_timeline_step
  inc (hl)
  xor a
  ld (w_timeline_timer), a
  ret

; The first screen's command: none sent yet.
  org $7A3D
send_screen_xqv_command:
  ret
