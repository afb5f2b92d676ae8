; The two contact kinds whose object takes hold of the player. Kind 0x18 takes
; a player who touches its front in (the player is hidden and waits in state
; 0x38); kind 0x1B grabs a player who touches its underside (state 0x37) and
; raises the level's event request. While w_player_object_hold is set the
; contact pass does nothing; the holding object's handler clears or changes it.

; Kind 0x18: below, the vertical bump; front, the capture; back or top,
; harmful (damage state 0x23).
  org $48D5
contact_swallowing:
  ld a, (w_contact_sides)
  bit SIDE_BELOW_BIT, a
  jp z, .front
  jr .below
  org $48DF
.below:
  jp vertical_bump
.front:
  ld a, (w_contact_obj_flag)
  and a
  jr z, .faces_left
  jp .faces_right
.faces_left:
  ld a, (w_contact_sides)
  bit SIDE_LEFT_BIT, a
  jp z, harmful_contact_swim
  jr .capture
.faces_right:
  ld a, (w_contact_sides)
  bit SIDE_RIGHT_BIT, a
  jp z, harmful_contact_swim
.capture:
  ld b, REACTION_CAUGHT_PLAYER
  call report_contact
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_move_timer), a
  ld (w_player_anim_counter + 1), a
  ld a, 1
  ld (w_player_object_hold), a
  ld a, PLAYER_STATE_SWALLOWED
  ld (w_player_state), a
  ld a, 1
  ld (w_player_sprite_off), a
  ret

; Kind 0x1B: a side touch is the charge hit while charging, else the bounce; a
; touch on top bounces; only a touch below alone captures.
  org $4968
contact_grabbing_below:
  ld a, (w_contact_sides)
  and SIDES_HORIZONTAL
  jp z, .not_side
  ld a, (w_player_charge_timer)
  cp 0
  jp nz, charge_hit
  jp bounce_player
.not_side:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jp nz, bounce_player
  xor a
  ldh (h_player_submode), a
  ld b, REACTION_HOLDS_PLAYER
  call report_contact
  ld a, $11
  ld (w_player_object_hold), a
  ld a, PLAYER_STATE_GRABBED
  ld (w_player_state), a
  set_box_bottom_first BOX_BOTTOM, BOX_TOP_TALL, BOX_LEFT, BOX_RIGHT
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_bounce_landing), a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld (w_player_crouching), a
  ld (w_player_charge_timer), a
  ld a, 1
  ld (w_level_event_request), a
  ld a, (h_kqv_flag)
  and a
  jp nz, .colour_table
  store_high_first w_player_anim_table, ANIM_STAND
  jp .frame
.colour_table:
  store_high_first w_player_anim_table, ANIM_HIT_COLOUR
.frame:
  ld a, (w_player_facing)
  cp 0
  ld a, $1B
  jr z, .store_frame
  ld a, $1D
.store_frame:
  ld (w_player_frame), a
  ret
