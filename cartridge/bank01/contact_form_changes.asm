; Contact kinds 0x22-0x26, 0x28 and 0x29 give the player a form: the form
; flag, w_alt_tileset_active, the form's damage, bump and tile classes
; (w_form_modes), for three of them a duration, and the bank-24 routine that
; enters the form's first state, which player state 0x98 of the transition
; (00:263A) jumps to when it ends. A form already active keeps its own handler
; from starting it again.

; Kind 0x22 (not while crouching): reaction code 7 and the form of state 0x90
; for 420 frames.
  org $4AE0
contact_form_22:
  ld a, (w_player_crouching)
  and a
  ret nz
  call report_collected
  ld a, (w_form_flag_22)
  and a
  ret nz
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_22), a
  set_form_modes 3, 3, 1
  store_high_first w_form_timer, 420
  store_high_first w_player_next_routine, FORM_22_ENTRY
  jp start_player_transition

; Kind 0x23: vertical, the vertical contact; back, the side bump; front,
; reaction code 6 and the form of state 0xA0 for 600 frames.
  org $4B1B
contact_form_23:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_contact
  jump_by_facing_side_cp SIDE_LEFT, SIDE_RIGHT, .front, side_bump
  org $4B48
.front:
  ld b, REACTION_HARMED_PLAYER
  call report_contact
  ld a, (w_form_flag_23)
  and a
  ret nz
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_23), a
  set_form_modes 2, 2, 1
  store_high_first w_form_timer, 600
  store_high_first w_player_next_routine, FORM_23_ENTRY
  jp start_player_transition

; Kind 0x24 (not while crouching): reaction code 7 and, outside the damage
; phase, the form of state 0xB0.
  org $4B80
contact_form_24:
  ld a, (w_player_crouching)
  and a
  ret nz
  call report_collected
  return_if_damaged_or w_form_flag_24
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_24), a
  set_form_modes 1, 2, 1
  store_high_first w_player_next_routine, FORM_24_ENTRY
  jp start_player_transition

; Kind 0x25: only a touch from below gives the form of state 0xB8 (sound effect
; 0x26, reaction code 0x10 after the transition has started); any other touch
; is the bounce without a reaction of the object, which follows.
  org $4BB5
contact_form_25:
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jr nz, .from_below
; Any other touch runs on into bounce_without_reaction (kind 0x20, 01:4BBC).
  org $4BC4
.from_below:
  ld a, (w_form_flag_25)
  and a
  ret nz
  request_sound SFX_FORM_25
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_25), a
  set_form_modes 1, 2, 1
  store_high_first w_player_next_routine, FORM_25_ENTRY
  call start_player_transition
  ld b, REACTION_GAVE_FORM_BELOW
  jp report_contact

; Kind 0x26: outside the damage phase, sound effect 0x2E and the form of state
; 0xBC; the object gets no reaction code.
contact_form_26:
  return_if_damaged_or w_form_flag_26
  request_sound SFX_FORM_26
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_26), a
  set_form_modes 3, 3, 2
  store_high_first w_player_next_routine, FORM_26_ENTRY
  jp start_player_transition

; Kind 0x28: only a touch from below gives, outside the damage phase, the form
; of state 0xC4 (and the level's event request in its special phase); any
; other touch is the side bump.
  org $4C5E
contact_form_28:
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jr nz, .from_below
  jp side_bump
.from_below:
  return_if_damaged_or w_form_flag_28
  ld a, (w_level_special_phase)
  and a
  jr z, .form
  ld a, 1
  ld (w_level_event_request), a
.form:
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_28), a
  set_form_modes 1, 2, 1
  store_high_first w_player_next_routine, FORM_28_ENTRY
  jp start_player_transition

; Kind 0x29: vertical, the vertical contact; back, the side bump; front,
; outside the damage phase, the form of state 0xCC for 600 frames.
contact_form_29:
  ld a, (w_contact_sides)
  and SIDES_VERTICAL
  jp nz, vertical_contact
  jump_by_facing_side_cp SIDE_LEFT, SIDE_RIGHT, .front, side_bump
  org $4CC5
.front:
  return_if_damaged_or w_form_flag_29
  ld a, 1
  ld (w_alt_tileset_active), a
  ld (w_form_flag_29), a
  set_form_modes 1, 2, 1
  store_high_first w_form_timer, 600
  store_high_first w_player_next_routine, FORM_29_ENTRY
  jp start_player_transition
