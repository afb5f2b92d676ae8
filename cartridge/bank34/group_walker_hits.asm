; The group walker's main handler: a hit (codes 4 and 5) costs one of its
; three hits and flashes it for 40 updates, the third stuns it (phase 5);
; codes other than 0, 1, 4, 5, 0x34 and 0x35 are dropped; then its substate.

GROUP_WALKER_HIT_SFX equ $AD
GROUP_WALKER_FLASHING equ $34

; The hit: the colours of the hits left on the colour model, counted before
; the hit takes one.
  org $4BF4
group_walker_hit:
  ldh a, (h_kqv_flag)
  and a
  call nz, group_walker_hit_colours
  ld a, GROUP_WALKER_HIT_SFX
  ldh (h_sfx_request + 1), a
  ld a, GROUP_WALKER_FLASHING
  ldh (h_obj_state), a
  ld hl, h_obj_counter_flags
  dec (hl)
  ld a, (hl)
  and $0F
  cp 1
  jr nz, .flash
; Stunned (A = 1, HL = h_obj_counter_flags): the stunned phase, no contact
; kind, the group's phase 5.
  ldh (h_obj_substate), a
  inc l
  ld (hl), $0A                  ; h_obj_state
  ld l, low(h_obj_handler)
  ld (hl), low(group_walker_stunned)
  inc l
  ld (hl), high(group_walker_stunned)
  ld l, low(h_obj_props)
  ld a, (hl)
  and $C0
  ld (hl), a
  ld a, 5
  ld (w_group_phase), a
  ret
.flash:
  ld a, $28
  ldh (h_obj_work), a

; The flashing: the attribute turned every fourth frame tick, back to 6 when
; the count runs out.
group_walker_flashing:
  ld hl, h_obj_work
  dec (hl)
  jr nz, .turn
  xor a
  ldh (h_obj_state), a
  ld a, 6
  ldh (h_obj_attr), a
  jr group_walker_by_substate
.turn:
  ldh a, (h_frame_tick)
  and 3
  jr nz, group_walker_by_substate
  ld hl, h_obj_attr
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  ld a, (hl)
  xor $10
  jr .attribute
.colour:
  ld a, (hl)
  cp 6
  ld a, $10
  jr z, .attribute
  ld a, 6
.attribute:
  ld (hl), a
  jr group_walker_by_substate

  org $4C7E
group_walker:
  ldh a, (h_obj_state)
  and $FE
  jr z, group_walker_by_substate
  cp 4
  jp z, group_walker_hit
  cp GROUP_WALKER_FLASHING
  jr z, group_walker_flashing
  xor a
  ldh (h_obj_state), a
group_walker_by_substate:
  ldh a, (h_obj_substate)
  and a
  jp z, group_walker_patrol
  cp 1
  jr z, group_walker_turn
  cp $10
  jr z, group_walker_grab
  cp 2
  jr z, group_walker_stop
  cp 3
  jp z, group_walker_wait
  cp 5
  jp z, group_walker_jump
  cp 4
  jp z, group_walker_recover
  ret
