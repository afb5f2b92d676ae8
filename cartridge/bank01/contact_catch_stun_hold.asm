; Contact kinds 0x06-0x0A: the object that catches the player on its front and
; stuns it on its back, the object that gives a form (kind 0x07), the harmful
; object of kind 0x08, the object that holds the player (kind 0x09) and the
; solid kind 0x0A with the head bump against an object's underside.

; Kind 0x06. The front is the object's left side while w_contact_obj_flag is
; 0, its right side while it is 1; top and underside are the vertical bump.
  org $4500
contact_catching:
  ld a, (w_contact_obj_flag)
  and a
  jr nz, .faces_right
  ld a, (w_contact_sides)
  bit SIDE_LEFT_BIT, a
  jr nz, catch_player
  bit SIDE_RIGHT_BIT, a
  jr nz, stun_player
  jr .vertical
.faces_right:
  ld a, (w_contact_sides)
  bit SIDE_RIGHT_BIT, a
  jr nz, catch_player
  bit SIDE_LEFT_BIT, a
  jp nz, stun_player
.vertical:
  jp vertical_bump

; The object catches the player: reaction code 0x0B, the counter loss, player
; state 0x1D held by the object, six presses to get free; the player faces
; away from the object.
catch_player:
  ld b, REACTION_CAUGHT_PLAYER
  call report_contact
  call take_counter_units
  call hold_player_low
  ld a, 6
  ld (w_player_escape_presses), a
  damage_frame_table
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  jr c, .object_left
  ld a, 1
  ld (w_player_caught_side), a
  xor a
  ld (w_player_facing), a
  ld a, $1B
  ld (w_player_frame), a
  ret
.object_left:
  xor a
  ld (w_player_caught_side), a
  ld a, 1
  ld (w_player_facing), a
  ld a, $1D
  ld (w_player_frame), a
  ret

  org $4577
stun_player:
  jr .stun
  org $457F
.stun:
  ld b, REACTION_STUNNED_PLAYER
  call report_contact
  ld a, (w_player_damage_phase)
  cp 1
  ret z
  jp enter_state_16_at_counter_8

; Kind 0x07: unless the player already has a form, the form of player state
; 0x83, held by the object (w_player_object_hold 0x13), after the transition.
contact_form_07:
  ld a, (w_alt_tileset_active)
  and a
  ret nz
give_form_07:
  request_sound SFX_FORM_07
  ld b, REACTION_GAVE_FORM
  call report_contact
  ld a, $13
  ld (w_player_object_hold), a
  ld a, 1
  ld (w_alt_tileset_active), a
  set_form_modes 1, 2, 1
  store_high_first w_player_next_routine, FORM_07_ENTRY
  jp start_player_transition

; Kind 0x08: a landing is the vertical contact, a charge the charge hit, every
; other touch bounces the player back.
contact_harmful_sides:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, vertical_contact
  bit SIDE_BELOW_BIT, a
  jp nz, bounce_player
  ld a, (w_player_charge_timer)
  and a
  jp nz, charge_hit
  jp bounce_player

; Kind 0x09: apart from a landing on it, the object holds the player (player
; state 0xA8 after the transition, the contact pass off) and turns it its way.
contact_holding:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, vertical_contact
  xor a
  ldh (h_player_submode), a
  ld b, REACTION_HOLDS_PLAYER
  call report_contact
  ld a, 1
  ld (w_contact_pass_off), a
  ld (w_alt_tileset_active), a
  ld (w_player_object_hold), a
  ld a, (w_contact_obj_flag)
  ld (w_player_facing), a
  store_high_first w_player_next_routine, HELD_BY_OBJECT_ENTRY
  jp start_player_transition

; Kind 0x0A.
contact_solid_bounce_side:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, solid_top
  bit SIDE_BELOW_BIT, a
  jr nz, head_bump
  ld a, (w_player_charge_timer)
  and a
  jr nz, charge_bounce_back
  jp solid_side_push
charge_bounce_back:
  jp turn_player

; The head against an object's underside: the player moves down by the overlap
; from below (12 once it reaches 16) and, on ground, is set onto the block's top
; line and stands; in the air it falls. The flat form has its own two states.
head_bump:
  ld a, (w_contact_overlap + OVERLAP_FROM_BELOW)
  cp $10
  jr c, .move_down
  ld a, $0C
.move_down:
  ld b, a
  call move_player_down
  call probe_position_then_above
  and a
  jr nz, .on_ground
  ld a, (w_player_damage_phase)
  cp 1
  ret z
  ld a, (w_form_flag_0b)
  and a
  jp nz, enter_player_action_85
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  ld a, (w_player_crouching)
  and a
  jp nz, enter_state_1f
  xor a
  ldh (h_player_submode), a
  jp enter_arc_top
.on_ground:
  ldh a, (h_query_y)
  ld (w_player_y), a
  ld a, (h_query_y + 1)
  ld (w_player_y + 1), a
  ld a, (w_player_damage_phase)
  cp 1
  ret z
  ld a, (w_form_flag_0b)
  and a
  jp nz, enter_player_action_86
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  xor a
  ldh (h_player_submode), a
  jp reset_player_to_standing
