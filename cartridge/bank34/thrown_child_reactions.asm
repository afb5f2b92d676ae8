; The thrown child's reactions to the player's contact codes: each sets the
; state, and the work bytes, of the shared behaviour of bank 08 that runs it
; from then on.

; States 0x04 and 0x05: knocked away in an arc, 3 pixels a run toward
; increasing or decreasing X, out of the contact pass.
  org $5D5E
thrown_child_knocked_right:
  ld hl, h_obj_state
  ld (hl), $34
  jp thrown_child_knocked

thrown_child_knocked_left:
  ld hl, h_obj_state
  ld (hl), $35
thrown_child_knocked:
  dec l
  ld a, (hl)
  and $F0
  ld (hl-), a                   ; h_obj_counter_flags
  ld (hl), 0                    ; h_obj_motion_index
  dec l
  ld (hl), 3                    ; h_obj_speed
  ld a, $81
  ldh (h_obj_prestep), a
  ret

; States 0x08 and 0x09: hop away to the right or the left, 2 pixels a run
; for 4 runs, out of the contact pass for 15.
thrown_child_hop_right:
  ld hl, h_obj_prestep
  ld (hl), $8F
  dec l
  ld (hl), $38
  jr thrown_child_hop

thrown_child_hop_left:
  ld hl, h_obj_prestep
  ld (hl), $8F
  dec l
  ld (hl), $39
thrown_child_hop:
  xor a
  ldh (h_obj_motion_index), a
  ld a, 2
  ldh (h_obj_speed), a
  ld a, 4
  ldh (h_obj_countdown), a
  ret

; State 0x0A: hop away from the player, to the left when it stands left of
; him on the screen.
thrown_child_hop_away:
  compare_with_player_x
  ld a, $38
  jr nc, @ + 4
  ld a, $39
  ld (h_obj_state), a           ; long form
  jr thrown_child_hop

; State 0x12: dropped, out of the contact pass for 31 runs, to rest.
thrown_child_dropped:
  ld hl, h_obj_prestep
  ld (hl), $9F
  dec l
  ld (hl), $42
  xor a
  dec l
  dec l
  ld (hl), a                    ; h_obj_motion_index
thrown_child_falling_to_rest:
  jp fall_to_state_0f

; States 0x14 and 0x15: the fall while moving left or right; the first in a
; unit of its own.
thrown_child_falls_left:
  fall_while_moving $44

thrown_child_falls_right:
  fall_while_moving $45

; States 0x16 and 0x17 and their slides 0x46 and 0x47.
thrown_child_slide_left:
  slide $46, thrown_child_sliding_left, slide_left_step

thrown_child_slide_right:
  slide $47, thrown_child_sliding_right, slide_right_step

; States 0x06 and 0x07 and their 0x36 and 0x37.
thrown_child_picked_up_right:
  picked_up $36, $10, thrown_child_kept_right, keep_at_player_right

thrown_child_picked_up_left:
  picked_up $37, $30, thrown_child_kept_left, keep_at_player_left

; States 0x18 and 0x19 and their 0x48 and 0x49: held above the player as he
; faces, the fuse lit in the first run.
thrown_child_held_left_set_up:
  held $48
thrown_child_held_left:
  ld a, (w_player_facing)
  and a
  jr nz, thrown_child_held_right_set_up
  jp hold_above_player_left

thrown_child_held_right_set_up:
  held $49
thrown_child_held_right:
  ld a, (w_player_facing)
  and a
  jr z, thrown_child_held_left_set_up
  jp hold_above_player_right
