; PLACEHOLDER of the closing screen's scripted motion sub-mode, which the
; scene sequencer's far-call routine at D300 calls every frame: it returns at
; once until its issue builds the two movers. Tests that run into it: none.

  org $6A8F
run_closing_screen_movers:
  ret
