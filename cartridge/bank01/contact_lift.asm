; Contact kind 0x00, the objects that the player lifts (01:4259): a touch from
; above is the shared top contact; in a form it is the top contact or the bounce
; of the form of kind 0x2E; a charging or attacking player hits the object; a
; plain player who faces the object and has nothing solid overhead lifts it
; (reaction code 3, action state 4 or 7); anything else is a side bump.

  org $4259
contact_lift:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, vertical_contact
  ld a, (w_alt_tileset_active)
  and a
  jr z, .no_form
  ld a, (w_form_flag_2e)
  and a
  jp nz, form_2e_bounce
  jp vertical_contact
.no_form:
  ld a, (w_player_attack_mode)
  ld hl, w_player_charge_timer
  or (hl)
  jp nz, charge_hit
  ld a, (w_player_tile_state)
  ld hl, w_player_crouching
  or (hl)
  ld hl, h_player_submode
  or (hl)
  jr nz, .side_bump
; Whether the player faces the object, by the screen X of both.
  ld a, (w_player_screen_x)
  ld b, a
  ld a, (w_contact_obj + CONTACT_SCREEN_X)
  cp b
  jr nc, .object_right
  ld a, SIDE_RIGHT
  ld (w_contact_sides), a
  ld a, (w_player_facing)
  and a
  jr nz, .side_bump
  jr .faces_object
.object_right:
  ld a, SIDE_LEFT
  ld (w_contact_sides), a
  ld a, (w_player_facing)
  cp 1
  jr nz, .side_bump
.faces_object:
  ld a, (w_player_damage_phase)
  cp 1
  ret z
; The block 8 pixels above the player's position.
  ld a, (w_player_x)
  ldh (h_query_x), a
  ld a, (w_player_x + 1)
  ldh (h_query_x + 1), a
  ld a, (w_player_y + 1)
  sub 8
  ldh (h_query_y + 1), a
  ld a, (w_player_y)
  sbc 0
  ldh (h_query_y), a
  call probe_into_game_ram
  ld a, (w_probe_overhead)
  and a
  jr nz, .blocked_overhead
  ld b, REACTION_LIFTED
  call report_contact
  ld a, (w_contact_obj + CONTACT_KIND)
  bit 7, a
  jr nz, .lift_variant
  ld a, $01
  ldh (h_player_submode), a
  jr .lift

; Kind bytes with bit 7 set lift with sub-mode 0x81.
.lift_variant:
  ld a, $81
  ldh (h_player_submode), a
.lift:
  ld a, (w_player_action)
  and a
  jp z, start_lifting
  ld a, (w_contact_obj + CONTACT_KIND)
  bit 7, a
  jp nz, .side_bump
  jp hold_player_by_object
.blocked_overhead:
  call enter_state_16_at_counter_8
.side_bump:
  xor a
  ldh (h_player_submode), a
  set_side_by_position_short
  jp bump_by_form_class

; The player state change to action state 4 (lifting), with sound effect 0x16
; and the animation counter cleared; start_lifting_quietly without either.
; Facing a slope (bit 1 of w_ground_shape_prev facing left, bit 0 facing
; right) it hands over to bank 05's standing or action state 5 instead of
; choosing the frame.
  org $431A
start_lifting:
  xor a
  ld (w_player_anim_counter), a
  request_sound SFX_LIFT
start_lifting_quietly:
  ld a, PLAYER_STATE_LIFTING
  ld (w_player_state), a
  store_high_first w_player_anim_table, ANIM_LIFTING
  ld a, (w_player_facing)
  cp 1
  jr z, .facing_right
  ld a, (w_ground_shape_prev)
  bit 1, a
  jr nz, .hand_over
  xor a
  ld (w_player_frame), a
  ret
.facing_right:
  ld a, (w_ground_shape_prev)
  bit 0, a
  jr nz, .hand_over
  ld a, $0C
  ld (w_player_frame), a
  ret
.hand_over:
  call stand_or_enter_state_5
  ret
