; The stunned group walker at rest: the first rest starts the long wait, a
; later one the recovery at once; the wait's last 49 updates blink and keep
; the player's contacts off; the recovery rises 14 pixels in 8 updates and
; hands the walker back to its fall with one hit more, the group's phase 4
; and the leader sent to the walker's column.

GROUP_WALKER_BLINK_FROM equ $31       ; the wait's updates left when the blink starts

; Code 0x2A: the rise's 8 updates, out of the contacts, palette 6 in the
; colours of full hits; the first step in the same update.
  org $5034
group_walker_stunned_recovery:
  ld a, $5A
  ldh (h_obj_state), a
  ld a, 8
  ldh (h_obj_countdown), a
  set_contact_kind GROUP_WALKER_PUSH_KIND
  ld hl, h_obj_attr
  ld (hl), 6
  ldh a, (h_kqv_flag)
  and a
  jr z, group_walker_stunned_rise
  call group_walker_full_colours

; Code 0x5A: 2 pixels up an update; at the count's end the walker's fall
; (pausing 7 updates first) with two hits, facing as before (frame 4 left, 5
; right), open to the player's hit again.
group_walker_stunned_rise:
  ld hl, h_obj_countdown
  dec (hl)
  jp nz, move_y_minus_2
  ldh a, (h_obj_counter_flags)
  rlca                          ; carry: facing right
  ld a, 4
  adc a, 0
  ldh (h_obj_frame), a
  xor a
  ldh (h_obj_state), a
  ld hl, h_obj_counter_flags
  inc (hl)                      ; one hit back
  ld l, low(h_obj_motion_index)
  ld (hl-), a
  ld (hl-), a
  ld (hl-), a
  ld (hl), 7                    ; h_obj_countdown: the fall's pause
  set_contact_kind GROUP_WALKER_HIT_KIND
  set_object_handler group_walker_fall
  summon_the_leader
  ret

; Every code without a reaction of its own: the first rest of the phase
; (h_obj_substate still set) starts the wait of 256 updates, any later one
; the recovery; no longer striking either way.
  org $5157
group_walker_stunned_rest:
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  jr z, .recover
  xor a
  ld (hl), a
  ldh (h_obj_countdown), a      ; 0: the first count gives 255
  ld a, $3F
  jr .state
.recover:
  ld a, $2A
.state:
  ldh (h_obj_state), a
  ld l, low(h_obj_flags)
  res OBJ_PROJECTILE, (hl)
  ret

; Code 0x3F: the wait, the ground tested under the walker; in its last 49
; updates out of the player's contacts and blinking every fourth frame tick
; (palette 6 and 0x10 on the colour model, the other palette on the
; monochrome one); the recovery in its 256th update.
group_walker_stunned_wait:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .recover
  ld a, (hl)
  cp GROUP_WALKER_BLINK_FROM + 1
  jr nc, .stand
  cp GROUP_WALKER_BLINK_FROM
  jr nz, .blink
  ld l, low(h_obj_props)
  set_contact_kind_at_hl GROUP_WALKER_PUSH_KIND
.blink:
  ldh a, (h_frame_tick)
  and 3
  jr nz, .stand
  ld l, low(h_obj_attr)
  ldh a, (h_kqv_flag)
  and a
  jr z, .monochrome
  ld a, (hl)
  cp 6
  ld a, $10
  jr z, .attribute
  ld a, 6
  jr .attribute
.monochrome:
  ldh a, (h_obj_attr)
  xor $10
.attribute:
  ld (hl), a
.stand:
  jp check_ground_else_12
.recover:
  ld a, $2A
  ldh (h_obj_state), a
  ret
