; STAND-IN until the scene actors' state setters are built: the setters of
; the first three actors that the hop machines call, as little as their tests
; need. State B, sequence length C and a frame timer of 1 (0 without a
; sequence) into the record below HL; HL ends at the timer, A = its value.

  org $47ED
standin_set_actor_state:
  ld (hl), b
  dec hl
  ld (hl), c
  dec hl
  ld a, c
  and a
  jr z, .timer
  ld a, 1
.timer:
  ld (hl), a
  ret

  org $483A
  ld hl, w_scene_actor1 + 6
  jp standin_set_actor_state
  ld hl, w_scene_actor2 + 6
  jp standin_set_actor_state
  ld hl, w_scene_actor3 + 6
  jp standin_set_actor_state
