; The common endings of most contact kinds: the side bump (01:4FDB), the bump by
; the form's bump class (01:4FE9), the charge hit (01:5035) and the vertical
; contact (01:5142). Each reports a reaction code to the object, changes the
; player's state and ends the pass by returning. The object counts as right of
; the player when its screen X is at or above the player's.

  org $4FDB
side_bump:
  ld a, (w_player_attack_mode)
  and a
  jr nz, charge_hit
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_contact

; By the bump class: 0 and 2 the normal bump, 1 the bounce tail, 3 the charge
; hit, any other reaction code 5 only.
bump_by_form_class:
  ld a, (w_form_modes + 1)
  and a
  jr z, .normal_bump
  cp 1
  jp z, bounce_player
  cp 2
  jr z, .normal_bump
  cp 3
  jp z, charge_hit
  jp report_bounced_off
.normal_bump:
  ld a, (w_player_charge_timer)
  and a
  jr nz, charge_hit
  ld b, REACTION_PUSHED
  call report_contact
  ld a, (w_player_damage_phase)
  cp 1
  ret z
  ld a, (w_form_flag_24)
  and a
  jp nz, form_24_bump
  ld a, (w_alt_tileset_active)
  and a
  ret nz
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  jr c, .object_left
  xor a
  ld (w_player_facing), a
  jr .bump
.object_left:
  ld a, 1
  ld (w_player_facing), a
.bump:
  jp bump_player

; The charge or attack hits the object: sound effect 0x18, reaction code 2
; with one horizontal side bit; the attack goes on, the form of kind 0x26
; enters its state 0xC2, the form of kind 0x22 is left alone, any other form
; restarts the game; without a form the player bounces back (kind byte bit 7)
; or stands.
charge_hit:
  request_sound SFX_CHARGE_HIT
  set_side_by_position
.report:
  ld b, REACTION_HIT
  call report_contact
  ld a, (w_player_attack_mode)
  and a
  ret nz
  ld a, (w_form_flag_26)
  and a
  jp nz, form_26_charge_hit
  ld a, (w_alt_tileset_active)
  and a
  jr z, .no_form
  ld a, (w_form_flag_22)
  and a
  ret nz
  jp soft_reset
.no_form:
  ld a, (w_contact_obj + CONTACT_KIND)
  bit 7, a
  jp nz, turn_player_silently
  xor a
  ld (w_player_charge_timer), a
  player_attr_by_model
  jp reset_player_to_standing

; The bump while the form of kind 0x24 is active: its state 0xB5, turned away
; from the object.
  org $5093
form_24_bump:
  ld a, (w_player_state)
  cp PLAYER_STATE_FORM_24_BUMP
  ret z
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  ld a, 0
  jr nc, .facing
  ld a, 1
.facing:
  ld (w_player_facing), a
  ld a, $0A
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, PLAYER_STATE_FORM_24_BUMP
  ld (w_player_state), a
  store_high_first w_player_anim_table, ANIM_FORM_24_BUMP
  set_box_top_first BOX_TOP_TALL, BOX_BOTTOM, BOX_LEFT, BOX_RIGHT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ld a, (w_player_facing)
  cp 1
  ld a, 4
  jr z, .frame
  xor a
.frame:
  ld (w_player_frame), a
  ret

; The charge hit while the form of kind 0x26 is active: its state 0xC2 (the
; facing and w_player_state_counter stay).
  org $50F9
form_26_charge_hit:
  ld a, (w_player_state)
  cp PLAYER_STATE_FORM_26_HIT
  ret z
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, PLAYER_STATE_FORM_26_HIT
  ld (w_player_state), a
  store_high_first w_player_anim_table, ANIM_FORM_26_HIT
  set_box_top_first BOX_TOP_TALL, BOX_BOTTOM, BOX_LEFT, BOX_RIGHT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  frame_by_facing_and_return $0D, $0E

; The player lands on the object or hits it from below; nothing at all in the
; damage phase. A landing with w_player_bounce_landing set is the strong stomp;
; a player with a form has its own contact. From above the player bounces
; (the full jump while A is held), from below it falls; reaction code 4 with
; sound effect 0x15.
  org $5142
vertical_contact:
  ld a, (w_player_damage_phase)
  cp 1
  ret z
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jr nz, .form
  ld a, (w_player_bounce_landing)
  and a
  jr z, .form
  ld a, (w_form_flag_22)
  and a
  jp nz, report_bounced_off
  jp bounce_off_top
.form:
  ld a, (w_alt_tileset_active)
  and a
  jp nz, form_vertical_contact
  xor a
  ld (w_player_charge_timer), a
  ld (w_player_bumped), a
  player_attr_by_model
  ld a, (w_player_attack_mode)
  and a
  jp nz, charge_hit
  add_side_by_position
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jr nz, .from_below
  ldh a, (h_player_submode)
  and $0F
  cp 2
  jr z, .state_7
  xor a
  ldh (h_player_submode), a
  ld a, (w_player_crouching)
  and a
  jr nz, .crouched
  call jump_with_sound
  jr .bounced
.crouched:
  ld a, (w_player_action)
  and a
  jr z, .report
  call enter_state_1f_with_sound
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
  jr .report
.from_below:
  ldh a, (h_player_submode)
  and $0F
  cp 2
  jr nz, .falls
  call hold_player_by_object
  jr .report
.falls:
  xor a
  ldh (h_player_submode), a
  ld a, (w_player_crouching)
  and a
  jp nz, .crouched_below
  call enter_arc_top
  jr .report
.crouched_below:
  ld a, (w_player_action)
  and a
  jr z, .report
  call enter_state_1f
  jr .report
  org $520C
.report:
  request_sound SFX_STOMP
  ld b, REACTION_STOMPED
  jp report_contact
