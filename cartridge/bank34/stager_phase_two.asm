; The type-0x44 object's second phase: each call the state its contact
; delivered (a bump starts a rush toward the bump's side, a hit costs a count
; and flashes it; the hit that leaves one count ends the level), then the
; substate: walk, throw a type-0x46 object, hit flash or rush. While the
; level's kind is 0 the fall-away step takes every call.

STAGER_PROGRESS_END equ $32     ; w_progress_flags: the level ends, its timer kept
STAGER_END_TIMER equ $0294      ; w_step_timer then

  org $57CF
stager_phase_two:
  stager_phase_start
  ld (hl), 0
  cp STAGER_BUMPED
  jr z, .bumped_right
  cp STAGER_BUMPED + 1
  jr z, .bumped_left
  and $FE
  cp STAGER_HIT
  jp nz, .by_substate
; A hit: the count down, published; at one count left the level's end.
  ld l, low(h_obj_counter_flags)
  dec (hl)
  ld a, (hl)
  and $0F
  ld (w_hits_left), a
  cp 1
  jr nz, .flash
  ld a, STAGER_PROGRESS_END
  ld (w_progress_flags), a
  ld a, low(STAGER_END_TIMER)
  ld (w_step_timer), a
  ld a, high(STAGER_END_TIMER)
  ld (w_step_timer + 1), a
.flash:
  ld hl, h_obj_substate
  ld (hl), STAGER_FLASH
  ld l, low(h_obj_countdown)
  ld (hl), $46
  ld hl, h_obj_timer
  ld (hl), $10
  ld l, low(h_obj_frame)
  ld (hl), $0C
  ld a, STAGER_HIT_SFX
  ldh (h_sfx_request + 1), a
  ldh a, (h_kqv_flag)
  and a
  call nz, stager_hit_colours
  ret
; A bump: the rush toward increasing X (code 0x08) or decreasing X (0x09),
; the thrown objects told; it takes its first step at once.
.bumped_right:
  ld l, low(h_obj_counter_flags)
  set OBJ_FACING_BIT, (hl)
  jr .rush
.bumped_left:
  ld l, low(h_obj_counter_flags)
  res OBJ_FACING_BIT, (hl)
.rush:
  ld l, low(h_obj_substate)
  ld (hl), STAGER_RUSH
  ld l, low(h_obj_timer)
  ld (hl), $0A
  ld l, low(h_obj_frame)
  ld (hl), 6
  ld a, 1
  ld (w_rush_signal), a
  jp stager_rush
.by_substate:
  ldh a, (h_obj_substate)
  and a
  jp z, stager_walk
  dec a
  jp z, stager_throw
  dec a
  jp z, stager_flash
  dec a
  jp z, stager_rush
  ret

; The hit flash: frames 0x0C/0x0D, the attribute turned with the hit's
; sound every fourth call, 70 calls; then walking again for 120 calls and
; open to the next contact, or at one count left the defeat.
stager_flash:
  ld a, $10
  call frame_toggle_step
  ldh a, (h_obj_countdown)
  and 3
  jr nz, .count
  ld hl, h_obj_attr
  flash_attribute_at_hl
  ld a, STAGER_HIT_SFX
  ldh (h_sfx_request + 1), a
.count:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld a, 5
  ldh (h_obj_attr), a
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 1
  jp z, stager_defeat
  ld (hl), $78
  ld l, low(h_obj_timer)
  ld (hl), $0A
  ld l, low(h_obj_frame)
  ld (hl), 6
  ld l, low(h_obj_substate)
  ld (hl), STAGER_WALK
  ld hl, h_obj_flags
  res OBJ_NO_TARGET, (hl)
  ret

; The throw: frames 8/9 (toward decreasing X) or 0x0A/0x0B, 40 calls; in the
; 31st the type-0x46 object thrown the frames' way (the count then passes
; from 0x0A to 9), then walking for (DIV & 0x7F) + 60 calls.
stager_throw:
  ld a, 6
  call frame_toggle_step
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .throw_due
  ldh a, (rDIV)
  and $7F
  add a, $3C
  ld (hl), a
  ld a, $0A
  ldh (h_obj_timer), a
  ld a, 6
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_substate), a
  ret
.throw_due:
  ld a, (hl)
  cp 9
  ret nz
  xor a
  ld (w_rush_signal), a
  ld a, STAGER_THROW_SFX
  ldh (h_sfx_request + 1), a
  ldh a, (h_obj_frame)
  and $FE
  cp 8
  jr z, .leftward
  ld bc, thrown_child_right_template
  jp spawn_child_object_at_offset
.leftward:
  ld bc, thrown_child_left_template
  jp spawn_child_object_at_offset

; The walk: frames 6/7, a pixel a call between screen X 0x17 and 0x98; when
; its count runs out the throw check.
stager_walk:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, .throw_check
  ld a, $0A
  call frame_toggle_step
  stager_step_toward_a_bound move_x_minus_1
  ret
.rightward:
  cp STAGER_RIGHT_BOUND
  jp c, move_x_plus_1
  res OBJ_FACING_BIT, (hl)
  ret
; The throw check (HL = h_obj_countdown): 40 more calls of walking while any
; type-0x46 object is in the slots, otherwise the throw, its frames by the
; half of the screen the object is in.
.throw_check:
  ld a, $28
  ld (hl), a
  ld e, 0
  ld c, $46
  call object_type_scan
  dec e
  ret z
  ld l, low(h_obj_substate)
  ld (hl), STAGER_THROW
  ld l, low(h_obj_timer)
  ld (hl), 6
  ld l, low(h_obj_frame)
  ldh a, (h_obj_screen_x)
  cp STAGER_MIDDLE_X
  jr nc, .right_half
  ld (hl), $0A
  ret
.right_half:
  ld (hl), 8
  ret

; The rush: frames 6/7, 3 pixels a call to the edge of the walking range,
; then walking back for 120 calls, open to the next contact.
  org $5929
stager_rush:
  ld a, $0A
  call frame_toggle_step
  stager_step_toward_a_bound move_x_minus_3
  jr .end
.rightward:
  cp STAGER_RIGHT_BOUND
  jp c, move_x_plus_3
  res OBJ_FACING_BIT, (hl)
.end:
  ld l, low(h_obj_countdown)
  ld (hl), $78
  xor a
  ldh (h_obj_substate), a
  ld l, low(h_obj_flags)
  res OBJ_NO_TARGET, (hl)
  ret
