; Contact kinds that only choose an outcome by the side of the touch, the side
; the object faces (its front: the left side while w_contact_obj_flag is 0, the
; right side while it is 1) and the player's charge; and the bounce tail
; (kind 0x1C), the most used outcome, with its variant for the form of kind
; 0x2E. A touch with equal left and right overlaps is a front and a back touch
; at once: each handler's order of tests decides.

; Kind 0x0F: vertical, the vertical contact; charging, the charge hit; front,
; the bounce; back, the side bump.
  org $4810
contact_kind_0f:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_contact
  ld a, (w_player_charge_timer)
  and a
  jp nz, charge_hit
  jump_by_facing_side SIDE_LEFT, SIDE_RIGHT, bounce_player, side_bump

; Kind 0x10: the side bump from every side.
  org $483E
contact_kind_10:
  jp side_bump

; Kind 0x11: vertical, the vertical contact; front, harmful; back, the side bump.
contact_kind_11:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_contact
  jump_by_facing_side SIDE_LEFT, SIDE_RIGHT, harmful_contact, side_bump

; Kind 0x12: vertical, the vertical contact; back, harmful; front, the side bump.
  org $4868
contact_kind_12:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_contact
  jump_by_facing_side SIDE_RIGHT, SIDE_LEFT, harmful_contact, side_bump

; Kind 0x13: top, harmful; below, the vertical contact; sides, the side bump.
  org $488F
contact_kind_13:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, harmful_contact
  bit SIDE_BELOW_BIT, a
  jp nz, vertical_contact
  jp side_bump

; Kind 0x14: harmful from every side.
contact_kind_14:
  jp harmful_contact

; Kind 0x15: vertical, the vertical bump; sides, the player is stunned.
contact_kind_15:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_bump
  jp stun_player

; Kind 0x16: the object catches the player from every side.
contact_kind_16:
  jp catch_player

; Kind 0x17: vertical, the vertical bump; front, harmful (damage state 0x23);
; back, the player is stunned.
contact_kind_17:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_bump
  jump_by_facing_side_cp SIDE_LEFT, SIDE_RIGHT, harmful_contact_swim, stun_player

; Kind 0x19: vertical, the vertical contact; front, the bounce; back, the side
; bump.
  org $491C
contact_kind_19:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_contact
  jump_by_facing_side SIDE_LEFT, SIDE_RIGHT, bounce_player, side_bump

; Kind 0x1A: a charging player touching the back hits the object; every other
; touch bounces the player.
  org $4943
contact_kind_1a:
  ld a, (w_contact_obj_flag)
  and a
  jr nz, .faces_right
  ld a, (w_contact_sides)
  and SIDE_RIGHT
  jr nz, .back
  jp bounce_player
.faces_right:
  ld a, (w_contact_sides)
  and SIDE_LEFT
  jp z, bounce_player
.back:
  ld a, (w_player_charge_timer)
  and a
  jp nz, charge_hit
  jp bounce_player

; The bounce tail (kind 0x1C): by the form's bump class, the bounce of the form
; of kind 0x2E or the bump of the class; otherwise reaction code 6, and unless
; the player is in the damage phase the bounce-back, turned away from the
; object.
  org $49EE
bounce_player:
  ld a, (w_form_modes + 1)
  and a
  jr z, .bounce
  cp 1
  jr z, form_2e_bounce
  jp bump_by_form_class
.bounce:
  ld b, REACTION_HARMED_PLAYER
  call report_contact
  ld a, (w_player_damage_phase)
  cp 1
  ret z
  call turn_player
  store_high_first w_player_anim_table, ANIM_STAND
  xor a
  ldh (h_player_submode), a
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  jr c, .object_left
  ld a, SIDE_LEFT
  ld (w_contact_sides), a
  xor a
  ld (w_player_facing), a
  ld a, 7
  ld (w_player_frame), a
  ret
.object_left:
  ld a, SIDE_RIGHT
  ld (w_contact_sides), a
  ld a, 1
  ld (w_player_facing), a
  ld a, 3
  ld (w_player_frame), a
  ret

; The bounce of the form of kind 0x2E: reaction code 4, sound effect 3 and the
; form's player state 0xE3, turned round; it moves nothing.
  org $4A47
form_2e_bounce:
  ld b, REACTION_STOMPED
  call report_contact
  request_sound SFX_BUMP
  ld a, PLAYER_STATE_FORM_2E_BOUNCE
  ld (w_player_state), a
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  ld a, $0A
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  set_box_bottom_first BOX_BOTTOM, BOX_TOP_FORM_2E, BOX_LEFT, BOX_RIGHT
  store_high_first w_player_anim_table, ANIM_FORM_2E_BOUNCE
  ld a, (w_player_facing)
  and a
  ld a, 6
  jr z, .frame
  ld a, 2
.frame:
  ld (w_player_frame), a
  ret

; Kind 0x1D: sides, the solid side push (the pass goes on); top or below, the
; bounce without a reaction of the object.
  org $4AA6
contact_kind_1d:
  ld a, (w_contact_sides)
  and SIDES_HORIZONTAL
  jp nz, solid_side_push
  jp bounce_without_reaction

; Kind 0x1E: sides, the charge hit while charging, else the bounce; top or
; below, harmful.
contact_kind_1e:
  ld a, (w_contact_sides)
  and SIDES_HORIZONTAL
  jr nz, .side
  jp harmful_contact
.side:
  ld a, (w_player_charge_timer)
  and a
  jp nz, charge_hit
  jp bounce_player

; Kind 0x1F: top, the vertical contact; every other touch harmful, after which
; the object's reaction is withdrawn (reaction code 0).
contact_kind_1f:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, vertical_contact
  call harmful_contact
  ld b, REACTION_NONE
  jp report_contact

; Kind 0x21: top, the solid top of kind 0x04; every other touch the side bump.
contact_kind_21:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, solid_top_or_bounce
  jp side_bump

; Kind 0x20 (also the other touches of kinds 0x1D, 0x25, 0x34 and 0x35): the
; bounce, then reaction code 0 with the side bits the bounce left.
  org $4BBC
bounce_without_reaction:
  call bounce_player
  ld b, REACTION_NONE
  jp report_contact

; Kind 0x27: sides, harmful on the front, else the bounce; below, the bounce;
; top, the vertical contact.
  org $4C2F
contact_kind_27:
  ld a, (w_contact_sides)
  and SIDES_HORIZONTAL
  jr nz, .side
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jp nz, bounce_player
  jp vertical_contact
.side:
  jump_by_facing_side_cp SIDE_LEFT, SIDE_RIGHT, harmful_contact, bounce_player
