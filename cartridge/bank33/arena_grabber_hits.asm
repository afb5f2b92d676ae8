; The grabber's hits from below: stunned for 90 updates (frozen for the first
; 31, its sound in the 36th), flashing every 4th update and falling back to
; the floor; it recovers on the floor or, at strength 1, is defeated. The hit
; that finds strength 2 ends the level. On the colour model the recovery at
; strength 2 changes two colours of its palette.

  org $647F
arena_grabber_hit:
  ld a, SUBSTATE_STUNNED
  ldh (h_obj_substate), a
  ld a, GRABBER_STUN_TIME
  ldh (h_obj_countdown), a
  ld hl, h_obj_counter_flags
  ld a, (hl)
  frame_for_facing_in_a GRABBER_HIT, GRABBER_HIT_RIGHT
  ld a, (hl)
  and $0F
  cp 2
  jr nz, .weaker
  ld a, GRABBER_WON
  ld (w_progress_flags), a
  ld a, low(GRABBER_WON_TIMER)
  ld (w_step_timer), a
  ld a, high(GRABBER_WON_TIMER)
  ld (w_step_timer + 1), a
.weaker:
  dec (hl)
  ret

; B = the countdown h_obj_countdown as the update found it.
  org $64AC
arena_grabber_stunned:
  grabber_untouchable
  ld hl, h_obj_countdown
  ld a, (hl)
  ld b, a
  and a
  jr z, .flash
  dec (hl)
  cp GRABBER_FROZEN_UNTIL
  ret nc
  cp GRABBER_STUN_SOUND_AT
  jr nz, .flash
  ld a, SFX_GRABBER_DAZED
  ldh (h_sfx_request + 1), a
.flash:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .fall
  ld l, low(h_obj_attr)
  flash_attribute_at_hl
.fall:
  ldh a, (h_obj_screen_y)
  cp GRABBER_FLOOR
  jp nz, y_plus_one
  ld a, b
  and a
  ret nz
  ld l, low(h_obj_attr)
  ld (hl), GRABBER_PALETTE
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  and $0F
  cp 1
  jp z, arena_grabber_defeat_start
  bit OBJ_FACING_BIT, (hl)
  ld a, GRABBER_STANDING
  jr z, .standing
  ld a, GRABBER_STANDING + 2
.standing:
  ldh (h_obj_frame), a
  ldh a, (h_kqv_flag)
  and a
  call nz, arena_grabber_palette_change
  jr arena_grabber_back_to_patrol

; Colours 1 and 2 of object palette 5 at strength 2: $53BD and $281F.
  org $686A
arena_grabber_palette_change:
  grabber_strength_against 2
  ret nz
  object_palette_5_colours_at_hblank $53BD, $281F
