; Contact kinds 0x02-0x05: the collectible (one unit on w_bcd_counter3), the
; object that is only pushed, and two solid kinds: kind 0x04, on whose top the
; player stands or bounces, and kind 0x05, which answers every touch with
; reaction code 0x0A and pushes a player below it down by the whole overlap.

  org $4454
contact_collectible:
  call add_level_counter_unit
report_collected:
  ld b, REACTION_COLLECTED
  call report_contact
  ret

; Kind 0x03: the object is pushed (reaction code 1), or hit by a charging or
; attacking player (2); the player is not affected.
contact_push_only:
  set_side_by_position
  ld a, (w_player_attack_mode)
  ld b, a
  ld a, (w_player_charge_timer)
  or b
  jr nz, .hit
  ld b, REACTION_PUSHED
  call report_contact
  ret
.hit:
  ld b, REACTION_HIT
  call report_contact
  ret

; Kind 0x04.
contact_solid_bounce_top:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jr nz, solid_top_or_bounce
  bit SIDE_BELOW_BIT, a
  jp nz, vertical_contact
  ld a, (w_player_charge_timer)
  and a
  jr nz, solid_charge_side
  jp solid_side_push

; The top of kind 0x04 (also of kind 0x21): the player stands on it, or
; bounces off it while w_player_bounce_landing is set.
solid_top_or_bounce:
  ld a, (w_player_bounce_landing)
  and a
  jp z, solid_top
  jp bounce_off_top

; Kind 0x05. From above the player stands on it unless the block 8 pixels
; above the player's position answers the overhead query; from below it is
; pushed down by the whole overlap, without a limit, and knocked into state
; 0x16; from a side it is pushed out after the reaction.
contact_solid_answering:
  ld a, (w_contact_sides)
  bit SIDE_ABOVE_BIT, a
  jr nz, .top
  bit SIDE_BELOW_BIT, a
  jr nz, .below
  call report_touched
  jp solid_side_push
.top:
  ld hl, w_player_y
  ld a, (hl+)
  ld b, a
  ld a, (hl+)
  sub 8
  ldh (h_query_y + 1), a
  ld a, b
  sbc 0
  ldh (h_query_y), a
  ld a, (hl+)
  ldh (h_query_x), a
  ld a, (hl)
  ldh (h_query_x + 1), a
  call probe_into_game_ram
  ld a, (w_probe_overhead)
  and a
  jr nz, .touched
  jp solid_top
.below:
  ld a, (w_contact_overlap + OVERLAP_FROM_BELOW)
  ld b, a
  call move_player_down
  call enter_state_16_at_counter_8
.touched:
  set_side_by_position
report_touched:
  ld b, REACTION_TOUCHED
  call report_contact
  ret
