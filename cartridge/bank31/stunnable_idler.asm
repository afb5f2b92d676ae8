; Object type 0x1A, the stunnable idler: it stands flipping between two
; pictures. A contact's state stuns it for 36 frames, knocks it away to the
; left (odd codes 1-5, $28) or to the right (even codes 2-4, $29) on the
; shared drift, or, for $0A, raises the object alert and ends in the puff.

STUN_FRAMES equ $24

  org $6D50
stunnable_idler_start:
  set_box_sides -6 & $FF, 5
  set_object_handler stunnable_idler
  ld a, 6
  ldh (h_obj_timer), a
  ret

; The alert, which the waiting pacers answer, and the puff.
  org $6D67
stunnable_idler_defeated:
  defeat_raising_alert

; The pre-step's countdown lasts no more than a frame: the contact pass
; reaches the idler again while it is stunned.
  org $6D75
stunnable_idler:
  ld hl, h_obj_prestep
  xor a
  ld (hl), a
  dec l
  or (hl)
  jr z, stunnable_idler_flip
  cp $28
  jr z, stunnable_idler_knocked_left
  cp $29
  jr z, stunnable_idler_knocked_right
  cp $2D
  jr z, stunnable_idler_stunned
  cp $0A
  jr z, stunnable_idler_defeated
  cp 6
  jr nc, stunnable_idler_stun
  rrca
  jr c, stunnable_idler_knocked_left
  jr stunnable_idler_knocked_right

; H = 0xFF from the update's start.
  org $6D97
stunnable_idler_stun:
  ld a, 2
  ldh (h_obj_frame), a
  ld a, $2D
  ldh (h_obj_state), a
  ld a, STUN_FRAMES
  ldh (h_obj_countdown), a
  ld l, low(h_obj_flags)
  res OBJ_NO_TARGET, (hl)
  ret

; Frame 2, then 3 from four calls in, 2 again for the last three, then the
; idle flip from frame 0.
  org $6DA8
stunnable_idler_stunned:
  ld hl, h_obj_countdown
  ld a, (hl)
  cp $20
  ld b, 3
  jr z, .frame
  cp 4
  ld b, 2
  jr nz, .count
.frame:
  ld a, b
  ldh (h_obj_frame), a
.count:
  dec (hl)
  ret nz
  xor a
  ldh (h_obj_frame), a
  ldh (h_obj_state), a
  ret

  org $6DC6
stunnable_idler_flip:
  ld a, 6
  jp toggle_frame_bit

; The shared drift takes the object over, spawning one child as it starts.
  org $6DCB
stunnable_idler_knocked_left:
  ld de, spawn_then_drift_left
  jr knocked_away

  org $6DD4
stunnable_idler_knocked_right:
  ld de, spawn_then_drift_right
knocked_away:
  install_drift_from_de
  xor a
  ld (hl-), a
  ld a, 2
  ld (hl-), a
  dec a
  ld (hl), a
  ld l, low(h_obj_prestep)
  ld (hl), $81
  ld l, low(h_obj_frame)
  ld (hl), 4
  ret
