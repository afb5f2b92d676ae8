; Type 0x13, the lifting pair's lower block: it drops from where its upper
; part spawned it, 0 to 5 pixels an update, until the map holds it, lands
; with sound 0x46 and shakes the ground, and rests until its upper part
; lifts it, and drops again. A player caught under it (w_player_grab_phase
; 1) is held 55, 47 and 42 pixels below it as the phase goes on, and carried
; down with the drop (phase 4). On the alternate tile set it bobs with its
; upper part instead, passing on the flag that the player stands on it.

BLOCK_IDLE    equ $00
BLOCK_LIFTED  equ $2F
BLOCK_FALLING equ $2D
BLOCK_HOLD    equ $5C
BLOCK_HOLD_2  equ $5B
BLOCK_RESTING equ $2E

; Twelve still updates, then 1, 1, 2, 3, 4, 4 and 5 pixels an update for good.
  org $40A0
lifted_block_fall_steps:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
  db 1, 1, 2, 3, 4, 4
  db 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, $80

; At rest (H = 0xFF): contact kind 0x0A, the standing flag cleared.
  org $509C
lifted_block_resting:
  ld l, low(h_obj_props)
  set_contact_kind_at_hl $0A
  ld l, low(h_obj_flags)
  res 5, (hl)
  ret

lifted_block_idle:
  ld a, (w_alt_tileset_active)
  and a
  jr z, lifted_block_fall_start
  call bob_step
  call lifted_block_follow_parent
  ld hl, h_obj_flags
  res 5, (hl)
  ret

; The drop from the fall row's start, contact kind 0x0B (a player under it
; is caught), the box a pixel narrower on each side.
lifted_block_fall_start:
  ld hl, h_obj_state
  ld (hl), BLOCK_FALLING
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  ld l, low(h_obj_props)
  set_contact_kind_at_hl $0B
  ld l, low(h_obj_box + 2)
  inc (hl)
  inc l
  dec (hl)
  ret

lifted_block:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, lifted_block_idle
  cp BLOCK_LIFTED
  jr z, lifted_block_lifted
  cp BLOCK_FALLING
  jr z, lifted_block_falling
  cp BLOCK_HOLD
  jr z, lifted_block_hold
  cp BLOCK_HOLD_2
  jr z, lifted_block_hold_2
  cp BLOCK_RESTING
  jr z, lifted_block_resting
  ret

; Lifted by its upper part: still for the first update, then a pixel up an
; update (every other update while the player stands on it) until the count
; the upper part set runs out; idle then, and dropping again.
lifted_block_lifted:
  call lifted_block_follow_parent
  ld hl, h_obj_countdown
  ld a, (hl)
  cp $25
  jr nz, @ + 4
  dec (hl)
  ret
  ld l, low(h_obj_flags)
  rise_count_or_end .risen
  ld l, low(h_obj_y)
  word_less_and_return 1
.risen:
  xor a
  ldh (h_obj_state), a
  ldh (h_obj_motion_index), a
  ret

; Holding the caught player (HL = h_obj_state): 47 pixels above him at phase
; 2, then 42 at phase 3 and resting.
lifted_block_hold:
  ld a, (w_player_grab_phase)
  cp 2
  ret nz
  ld (hl), BLOCK_HOLD_2
  object_y_above_player $2F, ld
  ret
lifted_block_hold_2:
  ld a, (w_player_grab_phase)
  cp 3
  ret nz
  ld (hl), BLOCK_RESTING
  object_y_above_player $2A, ld
  ret

; The drop: the player caught (phase 1) makes it hold him; else the fall
; row's step, which carries the player down at phase 4, and the landing
; query 30 pixels below.
lifted_block_falling:
  ld a, (w_player_grab_phase)
  cp 1
  jr z, .catch
  next_row_step lifted_block_fall_steps
  fall_step_or .query
  ld a, (w_player_grab_phase)
  cp 4
  jr nz, .query
  call lower_player_y
.query:
  query_30_below_or_return
  y_30_above_query
  ld a, BLOCK_RESTING
  ldh (h_obj_state), a
  ld a, 1
  ldh (h_obj_frame), a
  ld a, $46
  ldh (h_sfx_request + 1), a
  ld b, $20
  jp start_effect_countdown
.catch:
  object_y_above_player $37, ld
  ld a, BLOCK_HOLD
  ldh (h_obj_state), a
  player_x_under_object
  ld a, 1
  ldh (h_obj_frame), a
  ret

; The upper part (a level object in the window with the block's map
; reference) gets the block's standing flag; its fly-off (0x5C), its flings
; (0x34, 0x35) and its defeat (0x3A) make the block drop.
lifted_block_follow_parent:
  find_slot_of_map_ref $43, $03
  ld a, l
  and $E0
  ld l, a
  ldh a, (h_obj_flags)
  and $20
  ld b, a
  ld a, (hl)
  and $DF
  or b
  ld (hl), a
  ld a, l
  or h_obj_state - h_obj
  ld l, a
  ld a, (hl)
  cp $5C
  jp z, lifted_block_fall_start
  cp $34
  jp z, lifted_block_fall_start
  cp $35
  jp z, lifted_block_fall_start
  cp $3A
  jp z, lifted_block_fall_start
  ret
