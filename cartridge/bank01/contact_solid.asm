; Contact kind 0x01, the solid object (01:4359), and its three parts, which
; the handlers of other solid kinds enter directly: the side push (01:436D),
; the top contact (01:43A8) and the side contact while charging (01:441F). The
; push and most paths of the top contact go on with the next slot, so several
; solid objects can hold or push the player in one frame.

  org $4359
contact_solid:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, solid_top
  bit SIDE_BELOW_BIT, a
  jp nz, head_bump
  ld a, (w_player_charge_timer)
  and a
  jp nz, solid_charge_side

; Out of the object's side, by the overlap of the side that the screen X of
; both pick (equal X: the player is left); a side whose overlap is not kept
; hands over to the other. A blocked side leaves the player where it is.
solid_side_push:
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  jr c, .player_right
.player_left:
  ld a, SIDE_LEFT
  ld (w_contact_sides), a
  call probe_left_side
  and a
  jr nz, .next_slot
  ld a, (w_contact_overlap + OVERLAP_FROM_LEFT)
  cp OVERLAP_NONE
  jr z, .player_right
  ld b, a
  call move_player_left
  jr .next_slot
.player_right:
  ld a, SIDE_RIGHT
  ld (w_contact_sides), a
  call probe_right_side
  and a
  jr nz, .next_slot
  ld a, (w_contact_overlap + OVERLAP_FROM_RIGHT)
  cp OVERLAP_NONE
  jr z, .player_left
  ld b, a
  call move_player_right
.next_slot:
  jp contact_next_slot

; The player stands on the object: moved up by the overlap from above (at most
; 12 once it reaches 16), w_on_solid_object set and reaction code 9; a plain
; player who lands from an action stands (or walks), in the flat form enters
; action state 0x86, with a sub-mode action state 5.
solid_top:
  ld a, (w_player_state)
  cp PLAYER_STATE_CHARGE
  jr nz, .not_charging
  xor a
  ld (w_player_charge_timer), a
  player_attr_by_model
.not_charging:
  ld a, (w_probe_overhead)
  and a
  ret nz
  ld a, (w_player_state)
  cp PLAYER_STATE_KNOCKED
  ret z
  ld a, 1
  ld (w_on_solid_object), a
  ld a, (w_contact_overlap + OVERLAP_FROM_ABOVE)
  and a
  jr z, .report
  cp $10
  jr c, .move_up
  ld a, $0C
.move_up:
  ld b, a
  call move_player_up
.report:
  ld b, REACTION_STOOD_ON
  call report_contact
  ld a, (w_player_action)
  and a
  jr z, .next_slot
  ld a, (w_player_charge_timer)
  and a
  jr nz, .next_slot
  ld a, (w_player_damage_phase)
  cp 1
  jr z, .next_slot
  ld a, (w_form_flag_0b)
  and a
  jr nz, .flat_form
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  ldh a, (h_player_submode)
  and a
  jr nz, .submode
  xor a
  ld (w_probe_overhead), a
  call reset_player_to_standing
  jr .next_slot
.flat_form:
  call enter_player_action_86
  jr .next_slot
.submode:
  call stand_or_enter_state_5
.next_slot:
  jp contact_next_slot

; A charging player who faces the object (bit 4 counts first) bounces back and
; the object gets reaction code 2; facing away, nothing happens.
solid_charge_side:
  ld a, (w_contact_sides)
  bit SIDE_RIGHT_BIT, a
  jr nz, .player_right
  jr .player_left
  org $4434
.player_left:
  ld a, (w_player_facing)
  cp 1
  ret nz
  ld a, SIDE_LEFT
  ld (w_contact_sides), a
  jr .bounce_back
.player_right:
  ld a, (w_player_facing)
  cp 0
  ret nz
  ld a, SIDE_RIGHT
  ld (w_contact_sides), a
.bounce_back:
  ld b, REACTION_HIT
  call report_contact
  jp turn_player
