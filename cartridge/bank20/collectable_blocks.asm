; The collectable blocks: the first query of a player's probe that meets one
; turns it into the code in B (bit 7 of the old code kept), queues the change
; and adds 1 to the level counter (with its sound); for everybody else the
; block is passable. The second group does the same in water.

; Six entries: B = 0x78 .. 0x7D, the last falling through.
collectable_entries macro group
  ld b, $78
  jr group
  ld b, $79
  jr group
  ld b, $7A
  jr group
  ld b, $7B
  jr group
  ld b, $7C
  jr group
  ld b, $7D
  endm

  org $4E29
collectable_block_78:
  collectable_entries collectable_block
collectable_block:
  ld a, (w_probe_result)
  and a
  jr z, .passable
  replace_queried_block
  call add_level_counter_unit
.passable:
  jp passable_tail

  org $4E5B
collectable_water_block_78:
  collectable_entries collectable_water_block
collectable_water_block:
  ld a, (w_probe_result)
  and a
  jr z, water_block
  replace_queried_block
  call add_level_counter_unit
; runs on into the water block
