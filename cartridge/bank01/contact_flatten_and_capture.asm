; Contact kinds 0x0B-0x0E. Kinds 0x0B and 0x0C are solid objects that flatten
; a player who touches their underside (the flat form, whose first state
; 01:46EE enters through 00:0C36 after the transition); kinds 0x0D and 0x0E
; capture a player who touches their underside outside an action. The second
; kind of each pair differs only in bit 7 of the stage byte it stores.

  org $4677
contact_flattening:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, solid_top
  bit SIDE_BELOW_BIT, a
  jr nz, .flatten
  ld a, (w_player_charge_timer)
  and a
  jr nz, charge_bounce_back
  jp solid_side_push
.flatten:
  ld a, (w_form_flag_0b)
  and a
  jp nz, enter_player_action_85
  xor a
  ld (w_player_charge_timer), a
  ld (w_player_attack_mode), a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_attr
  xor a
  ld (w_player_attr), a
  jr .form
.colour_attr:
  ld a, PLAYER_ATTR_COLOUR
  ld (w_player_attr), a
.form:
  ld a, 1
  ld (w_form_flag_0b), a
  ld (w_alt_tileset_active), a
  ld a, 1
  ld (w_form_modes), a
  ld a, 2
  ld (w_form_modes + 1), a
  ld a, 1
  ld (w_form_modes + 2), a
; The stage: 4 when the touch came during an action, else 1, and bit 7 for
; kind 0x0C.
  ld a, (w_player_action)
  and a
  jr nz, .during_action
  ld a, 1
  jr .stage
.during_action:
  ld a, 4
.stage:
  ld (w_form_0b_stage), a
  ld a, (w_contact_obj + CONTACT_KIND)
  and CONTACT_KIND_MASK
  cp $0C
  jr nz, .entry
  ld a, (w_form_0b_stage)
  add a, $80
  ld (w_form_0b_stage), a
.entry:
  ld a, high(FLAT_FORM_ENTRY)
  ld (w_player_next_routine), a
  ld a, low(FLAT_FORM_ENTRY)
  ld (w_player_next_routine + 1), a
  jp start_player_transition

; The flat form's first state 0x84, entered once when the transition ends.
  org $46EE
enter_flat_form:
  xor a
  ldh (h_sfx_request), a
  ld a, SFX_FLATTENED
  ld (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, PLAYER_STATE_FLAT
  ld (w_player_state), a
  ld a, high(ANIM_FLAT)
  ld (w_player_anim_table), a
  ld a, low(ANIM_FLAT)
  ld (w_player_anim_table + 1), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_TOP_FLAT
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_LEFT_FLAT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT_FLAT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_frame), a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_attr
  xor a
  ld (w_player_attr), a
  ret
.colour_attr:
  ld a, PLAYER_ATTR_FLAT_COLOUR
  ld (w_player_attr), a
  ret

; Kinds 0x0D and 0x0E: touched from below by a player outside an action, the
; object captures it (player state 0x2A, in the flat form 0x89); w_player_capture
; gets bit 7 for kind 0x0E. Any other touch is the side bump.
  org $473D
contact_capturing_below:
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jr nz, .from_below
  jp side_bump
.from_below:
  ld a, (w_player_action)
  and a
  jp nz, side_bump
  ld a, (w_form_flag_0b)
  and a
  jr nz, .flat_form
  ld a, 1
  ld (w_player_capture), a
  ld a, (w_contact_obj + CONTACT_KIND)
  and CONTACT_KIND_MASK
  cp $0E
  jr nz, .captured
  ld a, (w_player_capture)
  add a, $80
  ld (w_player_capture), a
.captured:
  ld a, PLAYER_STATE_CAPTURED_BELOW
  ld (w_player_state), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_TOP_TALL
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_LEFT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_bounce_landing), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_charge_timer), a
  ld (w_player_crouching), a
  ldh (h_player_submode), a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_table
  ld a, high(ANIM_STAND)
  ld (w_player_anim_table), a
  ld a, low(ANIM_STAND)
  ld (w_player_anim_table + 1), a
  jr .frame
.colour_table:
  ld a, high(ANIM_HIT_COLOUR)
  ld (w_player_anim_table), a
  ld a, low(ANIM_HIT_COLOUR)
  ld (w_player_anim_table + 1), a
.frame:
  ld a, (w_player_facing)
  and a
  jr nz, .facing_right
  ld a, $1B
  ld (w_player_frame), a
  ret
.facing_right:
  ld a, $1D
  ld (w_player_frame), a
  ret
.flat_form:
  ld a, 1
  ld (w_player_capture), a
  ld a, (w_contact_obj + CONTACT_KIND)
  and CONTACT_KIND_MASK
  cp $0E
  jr nz, .flat_captured
  ld a, (w_player_capture)
  add a, $80
  ld (w_player_capture), a
.flat_captured:
  ld a, PLAYER_STATE_FLAT_CAPTURED
  ld (w_player_state), a
  ld a, high(ANIM_FLAT)
  ld (w_player_anim_table), a
  ld a, low(ANIM_FLAT)
  ld (w_player_anim_table + 1), a
  ld a, BOX_BOTTOM
  ld (w_player_hitbox + HITBOX_BOTTOM), a
  ld a, BOX_TOP_FLAT
  ld (w_player_hitbox + HITBOX_TOP), a
  ld a, BOX_LEFT_FLAT
  ld (w_player_hitbox + HITBOX_LEFT), a
  ld a, BOX_RIGHT_FLAT
  ld (w_player_hitbox + HITBOX_RIGHT), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ldh (h_player_submode), a
  ld a, 2
  ld (w_player_frame), a
  ret
