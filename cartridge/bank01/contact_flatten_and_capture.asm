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
  player_attr_by_model
  ld a, 1
  ld (w_form_flag_0b), a
  ld (w_alt_tileset_active), a
  set_form_modes 1, 2, 1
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
  store_high_first w_player_next_routine, FLAT_FORM_ENTRY
  jp start_player_transition

; The flat form's first state 0x84, entered once when the transition ends.
  org $46EE
enter_flat_form:
  request_sound SFX_FLATTENED
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, PLAYER_STATE_FLAT
  ld (w_player_state), a
  store_high_first w_player_anim_table, ANIM_FLAT
  set_box_bottom_first BOX_BOTTOM, BOX_TOP_FLAT, BOX_LEFT_FLAT, BOX_RIGHT_FLAT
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
  store_one_with_kind_bit w_player_capture, $0E
  ld a, PLAYER_STATE_CAPTURED_BELOW
  ld (w_player_state), a
  set_box_bottom_first BOX_BOTTOM, BOX_TOP_TALL, BOX_LEFT, BOX_RIGHT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_bounce_landing), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_charge_timer), a
  ld (w_player_crouching), a
  ldh (h_player_submode), a
  damage_frame_table
  frame_by_facing_and_return $1B, $1D
.flat_form:
  store_one_with_kind_bit w_player_capture, $0E
  ld a, PLAYER_STATE_FLAT_CAPTURED
  ld (w_player_state), a
  store_high_first w_player_anim_table, ANIM_FLAT
  set_box_bottom_first BOX_BOTTOM, BOX_TOP_FLAT, BOX_LEFT_FLAT, BOX_RIGHT_FLAT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ldh (h_player_submode), a
  ld a, 2
  ld (w_player_frame), a
  ret
