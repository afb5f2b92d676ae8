; The type-0x44 object's phase 1: each call reacts to the contact code (a
; bump leaves 0x38 for 60 calls, a hit takes a count and starts the flash at
; once), then walks to and fro between screen X 0x17 and 0x98, throws a
; type-0x01 object when none is about, or flashes after a hit; a flash that
; leaves fewer than four hits starts phase 2. While the level kind is 0 the
; object falls away instead.

  org $562D
stager_phase_one:
  stager_phase_start
  and $FE
  jr z, .behaviour
  cp STAGER_BUMPED
  jr z, .bumped
  cp STAGER_AFTER_BUMP
  jr z, .after_bump
  cp STAGER_HIT
  jr z, .hit
  ld (hl), 0
  jr .behaviour
.bumped:
  ld (hl), STAGER_AFTER_BUMP
  ld a, $3C
  ldh (h_stager_bump_wait), a
  jr .behaviour
.after_bump:
  ld hl, h_stager_bump_wait
  dec (hl)
  jr nz, .behaviour
  xor a
  ldh (h_obj_state), a
  ld hl, h_obj_flags
  res 3, (hl)
  jr .behaviour
.hit:
  ld (hl), 0
  dec l                         ; h_obj_counter_flags
  dec (hl)
  ld a, (hl)
  and $0F
  ld (w_hits_left), a
  ld a, STAGER_FLASH
  ldh (h_obj_substate), a
  ld a, $46
  ldh (h_obj_countdown), a
  ld a, $10
  ldh (h_obj_timer), a
  ld a, 4
  ldh (h_obj_frame), a
; The behaviour by the substate; H is high RAM's on every way here.
.behaviour:
  ldh a, (h_obj_substate)
  and a
  jp z, stager_phase_one_walk
  cp STAGER_THROW
  jp z, stager_phase_one_throw
  cp STAGER_FLASH
  ret nz

; The flash after a hit: frames 4 and 5, the attribute turned every fourth
; call, 70 calls; then a walk of 120 calls, or phase 2 with fewer than four
; hits left.
stager_phase_one_flash:
  ld a, $10
  call frame_toggle_step
  ldh a, (h_obj_countdown)
  and 3
  jr nz, .count
  ld hl, h_obj_attr
  flash_attribute_at_hl
.count:
  stager_count_down
  ld hl, h_obj_attr
  ld (hl), 5
  ld hl, h_obj_flags
  res 3, (hl)
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 4
  jp c, stager_phase_two_entry
  ld l, low(h_obj_countdown)
  ld (hl), $78
; The walk again on frame 0, its length in h_obj_countdown; HL in high RAM.
stager_walk_again:
  ld l, low(h_obj_timer)
  ld (hl), $0A
  xor a
  ld l, low(h_obj_frame)
  ld (hl), a
  ld l, low(h_obj_substate)
  ld (hl), a
  ret

; The throw: frames 2 and 3 for 40 calls, the type-0x01 object thrown 24
; pixels below in the 31st; then a walk of 60 to 187 calls.
stager_phase_one_throw:
  ld a, 6
  call frame_toggle_step
  ldh a, (h_obj_countdown)
  cp $0A
  jr z, .throw
  stager_count_down
  random_walk_length
  ldh (h_obj_countdown), a
  jr .walk_again
.throw:
  ld bc, walking_child_template
  ld a, STAGER_THROW_SFX
  ldh (h_sfx_request + 1), a
  ld hl, h_obj_countdown
  ld (hl), 9
  jp spawn_child_object_at_offset
; The throw's end joins the flash's through this jump after the spawn's, where
; the game keeps it.
.walk_again:
  jp stager_walk_again

; The walk: frames 0 and 1 and a pixel a call, turning below screen X 0x18
; and at 0x98; at the end of its count the throw check.
stager_phase_one_walk:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, .throw_check
  ld a, $0A
  call frame_toggle_step
  ldh a, (h_obj_screen_x)
  ld l, low(h_obj_counter_flags)
  bit 7, (hl)
  jr nz, .rightward
  cp STAGER_LEFT_BOUND
  jp nc, move_x_minus_1
  set 7, (hl)
  ret
.rightward:
  cp STAGER_RIGHT_BOUND
  jp c, move_x_plus_1
  res 7, (hl)
  ret
; 40 more calls of walking while a type-0x01 object is about; otherwise the
; throw on frame 2.
.throw_check:
  ld (hl), $28
  ld de, 0
  ld c, $01
  call object_type_scan
  dec e
  ret z
  ld a, STAGER_THROW
  ldh (h_obj_substate), a
  ld a, 6
  ldh (h_obj_timer), a
  ld a, 2
  ldh (h_obj_frame), a
  ret
