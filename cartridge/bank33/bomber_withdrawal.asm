; The bomber leaves when the player is out of its arena (w_level_kind 0): up
; 3 pixels an update, out of the contact pass and passed by the strike check,
; until an update begins outside the window; then its slot is freed.

; The second phase's test at the start of its updates, which go on after it.
  org $7942
bomber_withdrawal_check:
  ld a, (w_level_kind)
  and a
  ret nz
  ld hl, h_obj_handler
  ld (hl), low(bomber_withdrawal)
  inc l
  ld (hl), high(bomber_withdrawal)
  ret
  nop                                  ; spacer

bomber_withdrawal:
  ld hl, h_obj_prestep
  ld (hl), BOMBER_UNTOUCHABLE
  ld l, low(h_obj_flags)
  set 3, (hl)
  bit 1, (hl)
  jp nz, y_minus_three
  ld (hl), 0
  ret
