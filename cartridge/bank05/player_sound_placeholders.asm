; PLACEHOLDERS of the player's sound routines that the animation steps call:
; the crawl cycle's sound, the dash's counted sound and the slide's ticked one,
; each requesting its effect as its own translation will.
  org $6FAD
sound_crawl_cycle:
  xor a
  ldh (h_sfx_request), a
  ld a, $12
  ldh (h_sfx_request + 1), a
  ret

  org $6FB6
sound_dash_step:
  ld hl, w_repeat_counter
  inc (hl)
  ld a, (hl)
  cp 6
  ret c
  ld (hl), 0
  ldh a, (rDIV)
  and 1
  add $08
  ld b, a
  xor a
  ldh (h_sfx_request), a
  ld a, b
  ldh (h_sfx_request + 1), a
  ret

  org $6FDC
sound_slide_tick:
  ldh a, (h_frame_tick)
  and 7
  ret nz
  xor a
  ldh (h_sfx_request), a
  ld a, $0B
  ldh (h_sfx_request + 1), a
  ret
