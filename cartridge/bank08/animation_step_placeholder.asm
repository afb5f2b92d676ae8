; PLACEHOLDER of the animation step of the object in h_obj, with its table of
; six (frame, duration) pairs, used from the last pair to the first: at each
; end of h_obj_timer the work byte h_obj_work steps down by 2 (12 again after
; 2) and picks the pair that ends at its old value less 1. Changes HL and the
; flags; on a step also A, B (0) and C, as AnimationStep.PicksThePairBelowTheWorkByte
; (tests/cartridge) checks.

  org $51E1
animation_step:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld l, low(h_obj_work)
  dec (hl)
  ld c, (hl)                        ; the pair's duration: table + old value - 1
  dec (hl)
  jr nz, .next_pair
  ld (hl), 12
.next_pair:
  ld b, 0
  ld hl, animation_pairs
  add hl, bc
  ld a, (hl-)
  ldh (h_obj_timer), a
  ld a, (hl)
  ldh (h_obj_frame), a
  ret

animation_pairs:                    ; frame, duration
  db 5, 9
  db 4, 9
  db 3, 6
  db 2, 5
  db 1, 4
  db 0, 3
