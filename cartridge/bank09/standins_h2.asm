; STAND-IN until sub-mode 2's first scene is built: its carry placements, a
; load put on its carrier's Y minus 15 (carrier frames 0, 3, 6 and 7) or 16,
; at its carrier's X.

standin_place_on_carrier macro carrier, load
  ld hl, carrier
  ld de, load
  jr standin_place_on_carrier_tail
  endm

  org $5AEE
  standin_place_on_carrier w_scene_actor3, w_scene_actor6
  org $5AF9
  standin_place_on_carrier w_scene_actor2, w_scene_actor5
  org $5B04
  standin_place_on_carrier w_scene_actor1, w_scene_actor4
  org $5B0D
standin_place_on_carrier_tail:
  ld a, (hl+)
  ld c, a
  ld a, (hl+)
  ld b, a
  ld a, (hl)
  ld l, 15
  and a
  jr z, .offset
  cp 3
  jr z, .offset
  cp 6
  jr z, .offset
  cp 7
  jr z, .offset
  inc l
.offset:
  ld a, c
  sub l
  ld (de), a
  inc de
  ld a, b
  ld (de), a
  ret
