; The shared endings of a contact: the store of the reaction code into the
; touched object's slot (report_contact), the contact of a player with a form,
; the vertical bump, the bounce off an object's top and the two harmful
; contacts. "Side by position" ORs bit 5 into w_contact_sides when the object's
; screen X is at or above the player's, else bit 4; "the damage look" picks
; the damage frame table and turns the player away from bit 5.

; A contact from above or below while the player has a form.
  org $5219
form_vertical_contact:
  ld a, (w_form_flag_23)
  cp 2
  jp z, report_bounced_off
  ld a, (w_form_flag_22)
  ld hl, w_form_flag_26
  or (hl)
  jp nz, charge_hit
  add_side_by_position
  request_sound SFX_STOMP
  ld b, REACTION_STOMPED
  call report_contact
  ld a, (w_form_flag_24)
  and a
  jp nz, run_player_action_51fa
  ld a, (w_form_flag_29)
  and a
  jp nz, run_player_action_5be2
  ret

; Reaction code 5 and nothing else.
report_bounced_off:
  ld b, REACTION_BOUNCED_OFF
  jp report_contact

; The vertical bump: sound effect 0x15 and reaction code 0x0D; unless the
; player is above the object it is knocked into state 0x16.
vertical_bump:
  add_side_by_position
  request_sound SFX_STOMP
  ld b, REACTION_BUMPED
  call report_contact
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  ret nz
  jp enter_state_16_at_counter_8

; The bounce off an object's top: the jump of state 7 with sub-mode 2,
; otherwise the ordinary jump (or the soft reset while the form's bump class is
; set); then the shorter bounce, the full jump while A is held; reaction code 5.
bounce_off_top:
  ldh a, (h_player_submode)
  and $0F
  cp 2
  jr z, .state_7
  xor a
  ldh (h_player_submode), a
  ld a, (w_form_modes + 1)
  and a
  jp nz, soft_reset
  call jump_with_sound
  jr .bounced
.state_7:
  call enter_state_7_with_sound
.bounced:
  ld a, 1
  ld (w_player_bounced), a
  ld a, $0B
  ld (w_player_action_timer), a
  ld a, (w_joy_held)
  bit 0, a
  jr z, .report
  xor a
  ld (w_player_action_timer), a
.report:
  ld b, REACTION_BOUNCED_OFF

; Reports the contact to the object: w_contact_sides into slot byte 29 and the
; reaction code B into slot byte 28 of the slot at w_contact_slot_ptr.
report_contact:
  ld a, (w_contact_slot_ptr)
  ld h, a
  ld a, (w_contact_slot_ptr + 1)
  ld l, a
  ld de, SLOT_CONTACT_SIDES
  add hl, de
  ld a, (w_contact_sides)
  ld (hl), a
  dec hl
  ld (hl), b
  ret

; The harmful contact: the bounce tail in the damage phase, the charge hit
; while attacking; in a form by its damage class (2 the bump by class, 3 the
; charge hit, above 3 reaction code 5 only). Otherwise reaction code 6 with the
; damage look, and the damage state 9, or with damage class 1 the form's end
; and the transition into it.
harmful_contact:
  ld a, (w_player_damage_phase)
  and a
  jp nz, bounce_player
  ld a, (w_player_attack_mode)
  and a
  jp nz, charge_hit
  ld a, (w_form_modes)
  and a
  jr z, .damage
  cp 1
  jr z, .damage
  cp 2
  jp z, bump_by_form_class
  cp 3
  jp z, charge_hit
  jp report_bounced_off
.damage:
  add_side_by_position
  damage_look
  ld b, REACTION_HARMED_PLAYER
  call report_contact
  ld a, (w_form_modes)
  and a
  jr nz, .form_ends
  jr .damage_state
  org $5368
.damage_state:
  jp hit_player
.form_ends:
  call reset_player_conditions
  store_high_first w_player_next_routine, DAMAGE_ENTRY
  jp start_player_transition

; The second harmful contact, with the damage state 0x23: in the damage phase
; it only turns the player away; the damage look keeps the side bits of the
; contact; sound effect 0x14 after the reaction code; damage class 2 is the
; bump by class, above 2 the charge hit.
  org $5442
harmful_contact_swim:
  ld a, (w_player_damage_phase)
  and a
  jr z, .damage
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  jr c, .object_left
  ld a, 0
  ld (w_player_facing), a
  ret
.object_left:
  ld a, 1
  ld (w_player_facing), a
  ret
.damage:
  damage_look
  ld b, REACTION_HARMED_PLAYER
  call report_contact
  request_sound SFX_HIT
  ld a, (w_form_modes)
  and a
  jr z, .damage_state
  cp 1
  jr z, .form_ends
  jr .other_class
.damage_state:
  jp damage_state_swim
.other_class:
  cp 2
  jp z, bump_by_form_class
  jp charge_hit
.form_ends:
  call reset_player_conditions
  store_high_first w_player_next_routine, DAMAGE_SWIM_ENTRY
  jp start_player_transition
