; Contact kinds 0x2A-0x37: the forms of kinds 0x2A, 0x2E, 0x2F and 0x30; the
; hold of kinds 0x2C/0x2D (state 0x29 through w_player_capture) and the
; captures of kinds 0x34, 0x36 and 0x37 (state 0x3A through
; w_player_object_hold); the items of kinds 0x32 and 0x33; the objects of kinds
; 0x2B, 0x31, 0x34 and 0x35 that react by the side touched. The selected side
; of kinds 0x2B, 0x34 and 0x35 is bit 4 while w_contact_obj_flag is 1, else
; bit 5.

; Kind 0x2A: outside the damage phase, the form of state 0xD4, facing where
; the object does not.
  org $4CFC
contact_form_2a:
  return_if_damaged_or w_form_flag_2a
  ld a, (w_contact_obj_flag)
  xor 1
  ld (w_player_facing), a
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_2a), a
  set_form_modes 2, 2, 2
  store_high_first w_player_next_routine, FORM_2A_ENTRY
  jp start_player_transition

; Kind 0x2B: below, the vertical contact; top, harmful; sides, harmful on the
; selected side, else the side bump.
contact_kind_2b:
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jp nz, vertical_contact
  bit SIDE_ABOVE_BIT, a
  jp nz, harmful_contact
  jump_by_facing_side_cp SIDE_LEFT, SIDE_RIGHT, harmful_contact, side_bump

; Kinds 0x2C and 0x2D: the object holds the player in state 0x29 from any side;
; w_player_capture gets bit 7 for kind 0x2D.
contact_hold_2c:
  store_one_with_kind_bit w_player_capture, $2D
  ld a, PLAYER_STATE_CAPTURED
  ld (w_player_state), a
  set_box_top_first BOX_TOP_TALL, BOX_BOTTOM, BOX_LEFT, BOX_RIGHT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_bounce_landing), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_move_timer), a
  ld (w_player_crouching), a
  ldh (h_player_submode), a
  damage_frame_table
.frame:
  frame_by_facing_and_return $1B, $1D

; Kind 0x2E: outside the damage phase, the form of state 0xDB (the facing
; stays).
contact_form_2e:
  return_if_damaged_or w_form_flag_2e
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_2e), a
  set_form_modes 1, 1, 1
  store_high_first w_player_next_routine, FORM_2E_ENTRY
  jp start_player_transition

; Kind 0x2F has two contacts: at stage 0 a touch from below gives the form of
; state 0xE4 (reaction code 0x0F), a landing is the vertical contact and a side
; touch the charge hit or the bounce; at stage 2 the player turns away and
; enters state 0xE8 (reaction code 1, stage 3). Nothing in the damage phase.
contact_form_2f:
  ld a, (w_player_damage_phase)
  and a
  ret nz
  ld a, (w_form_2f_stage)
  and a
  jr nz, .second_contact
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, vertical_contact
  bit SIDE_BELOW_BIT, a
  jr nz, .form
  ld a, (w_player_charge_timer)
  and a
  jp nz, charge_hit
  jp bounce_player
.form:
  xor a
  ldh (h_player_submode), a
  ld b, REACTION_HOLDS_PLAYER
  call report_contact
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_2f_stage), a
  set_form_modes 1, 2, 1
  store_high_first w_player_next_routine, FORM_2F_ENTRY
  jp start_player_transition
.second_contact:
  ld a, (w_form_2f_stage)
  cp 2
  ret nz
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  jr c, .object_left
  ld a, 0
  jr .facing
.object_left:
  ld a, 1
.facing:
  ld (w_player_facing), a
  ld b, REACTION_PUSHED
  call report_contact
  ld a, 3
  ld (w_form_2f_stage), a
  ld a, PLAYER_STATE_FORM_2F_HELD
  ld (w_player_state), a
  store_high_first w_player_anim_table, ANIM_FORM_2F_HELD
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, (w_player_facing)
  cp 1
  jr z, .facing_right
  ld a, $0B
  ld (w_player_frame), a
  ret
.facing_right:
  ld a, $0C
  ld (w_player_frame), a
  ret

; Kind 0x30: without a form, a landing is the vertical contact, a charge the
; charge hit, any other touch raises the level's event request and gives the
; form of kind 0x07.
contact_form_30:
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, vertical_contact
  ld a, (w_player_charge_timer)
  and a
  jp nz, charge_hit
  ld a, 1
  ld (w_level_event_request), a
  jp give_form_07

; Kind 0x31: the solid object of kind 0x01, but a touch from below is the
; vertical contact.
contact_kind_31:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, solid_top
  bit SIDE_BELOW_BIT, a
  jp nz, vertical_contact
  ld a, (w_player_charge_timer)
  and a
  jp nz, solid_charge_side
  jp solid_side_push

; Kind 0x32: reaction code 7; a player in the flat form enters its state 0x8B
; with the contact pass off.
contact_flat_item:
  call report_collected
  ld a, (w_form_flag_0b)
  and a
  ret z
  ld a, PLAYER_STATE_FLAT_ITEM
  ld (w_player_state), a
  store_high_first w_player_anim_table, ANIM_FLAT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld a, 1
  ld (w_contact_pass_off), a
  set_box_top_first BOX_TOP_FLAT, BOX_BOTTOM, BOX_LEFT_FLAT, BOX_RIGHT_FLAT
  ld a, 2
  ld (w_player_frame), a
  ret

; Kind 0x33: a hundred units on w_bcd_counter3 and reaction code 7.
contact_hundred_item:
  call add_level_counter_hundred
  jp report_collected

; Kind 0x34: a side touch on the selected side captures the player; any other
; touch is the bounce without a reaction of the object.
contact_kind_34:
  ld a, (w_contact_sides)
  and SIDES_HORIZONTAL
  jp z, bounce_without_reaction
  ld a, (w_contact_obj_flag)
  cp 1
  jr z, .faces_right
  ld a, (w_contact_sides)
  and SIDE_LEFT
  jr nz, capture_by_object
  jp bounce_without_reaction
.faces_right:
  ld a, (w_contact_sides)
  and SIDE_RIGHT
  jr nz, capture_by_object
  jp bounce_without_reaction

; Reaction code 0x0F, then the capture: state 0x3A, turned the object's way,
; unless an object holds the player already.
capture_by_object:
  ld b, REACTION_HOLDS_PLAYER
  call report_contact
capture_player:
  xor a
  ldh (h_player_submode), a
  ld a, (w_player_object_hold)
  and a
  ret nz
  ld a, 1
  ld (w_player_object_hold), a
  ld a, PLAYER_STATE_HELD
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld (w_player_charge_timer), a
  ld (w_player_attack_mode), a
  ld (w_player_action), a
  ld (w_player_action_timer), a
  damage_frame_table
.facing:
  ld a, (w_contact_obj_flag)
  ld (w_player_facing), a
  and a
  ld a, $1B
  jr z, .frame
  ld a, $1D
.frame:
  ld (w_player_frame), a
  ret

; Kind 0x35: a charging player touching the selected side hits the object;
; every other touch is the bounce without a reaction of the object.
  org $4F95
contact_kind_35:
  ld a, (w_contact_sides)
  and SIDES_HORIZONTAL
  jp z, bounce_without_reaction
  ld a, (w_contact_obj_flag)
  cp 1
  jr z, .faces_right
  ld a, (w_contact_sides)
  and SIDE_LEFT
  jr nz, .selected_side
  jp bounce_without_reaction
.faces_right:
  ld a, (w_contact_sides)
  and SIDE_RIGHT
  jr nz, .selected_side
  jp bounce_without_reaction
.selected_side:
  ld a, (w_player_charge_timer)
  and a
  jr nz, charge_hit
  jp bounce_without_reaction

; Kind 0x36: a touch on top captures the player, any other is harmful.
contact_kind_36:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jr nz, .capture
  jp harmful_contact
.capture:
  ld b, REACTION_HOLDS_PLAYER
  call report_contact
  jp capture_player

; Kind 0x37: the capture from any side.
contact_capture_any_side:
  ld b, REACTION_HOLDS_PLAYER
  call report_contact
  jp capture_player
