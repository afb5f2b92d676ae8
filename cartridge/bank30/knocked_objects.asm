; Type 0x08, kinds 606A and 612F: an object that falls to the ground and
; rests until the player knocks it away (codes 0x04, 0x05: flung off in an
; arc away from him) or it is defeated (0x0A: it stays); either way it
; cycles four frames and frees its slot on the 24th update. Kind 606A
; releases an object on the 4th of those updates (a walker 16 pixels above
; it, or in object set 0x2F an object of bank 31); kind 612F leaves a puff
; at once. No state table: unknown codes leave the object alone.

KNOCKED_LIFE       equ $18              ; updates from the knock-away or defeat
KNOCKED_RELEASE_AT equ $14              ; the life left when 606A releases
KNOCKED_SFX        equ $07
OBJECT_SET_BANK_31 equ $2F              ; whose 606A objects release bank 31's

; State 0x00, HL = h_obj_state: the fall from the first step of its table,
; the animation's counters, the box's sides, never struck; then the fall.
  org $6044
knocked_object_start:
  ld (hl), $30
  ld l, low(h_obj_motion_index)
  xor a
  ld (hl-), a
  ld (hl), 1
  ld l, low(h_obj_countdown)
  ld (hl), KNOCKED_LIFE
  dec l
  ld (hl), 4
  dec l
  ld (hl), 6
  ld l, low(h_obj_frame)
  ld (hl), 4
  set_box_sides -15 & $FF, 14
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
knocked_object_fall:
  jp fall_straight

; Kind 606A.
knocked_object_releasing:
  ld hl, h_obj_state
  ld a, (hl)
  cp $01
  ret z
  cp $04
  jr z, .knocked_right
  cp $34
  jr z, .flung_right
  and a
  jr z, knocked_object_start
  cp $30
  jr z, knocked_object_fall
  cp $05
  jr z, .knocked_left
  cp $35
  jr z, .flung_left
  cp $0A
  jr z, .defeated
  cp $3A
  jr z, .staying
  ret

; Knocked away (HL = h_obj_state): the flight from its arc's first step.
  org $6091
.knocked_right:
  ld (hl), $34
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  call knocked_object_sound

; The life counted, the release on its 4th update, the frames, the arc.
release_in_flight macro template_in_bank_31
  ld hl, h_obj_countdown
  dec (hl)
  jp z, knocked_object_free
  ld a, (hl)
  cp KNOCKED_RELEASE_AT
  jr nz, @ + 18
  release_object template_in_bank_31
  call knocked_object_animation
  endm

; The walker 16 pixels above, or in object set 0x2F the object of bank 31
; from TEMPLATE_IN_BANK_31.
release_object macro template_in_bank_31
  ld a, (w_object_set)
  cp OBJECT_SET_BANK_31
  ld bc, walker_child_template
  jr nz, @ + 5
  ld bc, template_in_bank_31
  call spawn_child_object_at_offset
  endm

.flung_right:
  release_in_flight knocked_release_right_template
  jp drift_right

  org $60BC
.knocked_left:
  ld (hl), $35
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  call knocked_object_sound
.flung_left:
  release_in_flight knocked_release_left_template
  jp drift_left

  org $60EB
.defeated:
  ld a, $3A
  ld (hl), a
  call knocked_object_sound

; Staying where it is: out of the contact pass, the life counted, the
; release on its 4th update, the frames.
.staying:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jp z, knocked_object_free
  ld a, (hl)
  cp KNOCKED_RELEASE_AT
  jr nz, knocked_object_animation
  release_object knocked_release_staying_template

; Frames 4, 5, 6, 7, 4, ... 6 updates each (h_obj_work counting 4 down to 1).
knocked_object_animation:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 6
  inc l
  dec (hl)
  jr z, .wrap
  ld l, low(h_obj_frame)
  inc (hl)
  ret
.wrap:
  ld (hl), 4
  ld l, low(h_obj_frame)
  ld a, (hl)
  sub 3
  ld (hl), a
  ret

  org $612A
knocked_object_sound:
  ld a, KNOCKED_SFX
  ldh (h_sfx_request + 1), a
  ret

; Kind 612F.
  org $612F
knocked_object_puffing:
  ld hl, h_obj_state
  ld a, (hl)
  cp $01
  ret z
  cp $04
  jr z, .knocked_right
  cp $34
  jr z, .flung_right
  cp $05
  jr z, .knocked_left
  cp $35
  jr z, .flung_left
  cp $0A
  jr z, .defeated
  cp $3A
  jr z, .staying
  cp $30
  jp z, knocked_object_fall
  and a
  jp z, knocked_object_start
  ret

; HL = h_obj_state: STATE, and the object no longer handed back to the
; object map (the counter nibble cleared; HL = h_obj_counter_flags, the
; flags without the nibble in A for the store).
puff_set_up macro state
  ld (hl), state
  dec l
  ld a, (hl)
  and $F0
  endm

; The puff at the object's position, the sound.
leave_puff macro
  ld bc, pickup_template
  call spawn_child_object
  call knocked_object_sound
  endm

; Knocked away: the flight from its arc's first step, the puff.
.knocked_right:
  puff_set_up $34
  ld (hl-), a
  ld (hl), 0
  leave_puff
.flung_right:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, knocked_object_free
  call knocked_object_animation
  jp drift_right

.knocked_left:
  puff_set_up $35
  ld (hl-), a
  ld (hl), 0
  leave_puff
.flung_left:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, knocked_object_free
  call knocked_object_animation
  jp drift_left

; Defeated: the puff, the arc's step kept.
.defeated:
  puff_set_up $3A
  ld (hl), a
  leave_puff
.staying:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, knocked_object_animation
knocked_object_free:
  xor a
  ldh (h_obj_flags), a
  ret
