; Object type 0x17, the vanishing idler and the falling ledges. The idler
; stands playing a short loop, now and then with a sound; a contact's state
; lifts it 19 pixels, the drop trigger lets it down 14; either way it then
; plays a long animation, vanishes for 59 frames, comes back where it stood
; and idles again. States 4 and 5 knock it away, the others from 0x0A defeat
; it. A ledge, once triggered, stands 5 frames, shakes 21 and falls for good.

DROP_TRIGGER equ 5                      ; h_obj_flags, set by the pre-step
IDLER_DROP   equ $2C
IDLER_AWAY   equ $2D
IDLER_BACK   equ $2E
IDLER_RISE   equ $2F

h_idler_dropped hram h_obj_work + 2, 1  ; 1 after a drop, 0 after a rise: the return's correction of Y

  org $6611
vanishing_idler_start:
  set_object_handler vanishing_idler
  set_box_below_and_sides -6 & $FF, -5 & $FF, 4
  jp idler_idle_again

; Down along fall_steps, a step of up to 4 pixels.
  org $6632
fall_step:
  next_row_step fall_steps
  ld l, low(h_obj_y)
  add (hl)
  ld (hl+), a
  ret nc
  inc (hl)
  ret

  org $664C
vanishing_idler_idle:
  ldh a, (h_obj_flags)
  bit DROP_TRIGGER, a
  jr nz, idler_enter_drop
  ld de, idler_idle_pairs
  ld a, 8
  jp idler_animate

; The knock-aways for good: both drifts' far jumps are in page 3A.
  org $665A
idler_knocked_left:
  ld hl, h_obj_handler
  ld (hl), low(drift_left)
  jr idler_knocked_away

  org $6663
idler_knocked_right:
  ld hl, h_obj_handler
  ld (hl), low(drift_right)
idler_knocked_away:
  inc l
  ld (hl), high(drift_right)
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  dec l
  ld (hl), 3
  ld l, low(h_obj_frame)
  ld (hl), 8
  ret

; H = 0xFF in the idler's routines below, from its update's start.
  org $6677
idler_enter_drop:
  ld a, IDLER_DROP
  ldh (h_obj_state), a
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  ld l, low(h_idler_dropped)
  ld (hl), 1
  dec l
  ld (hl), $21
  ld l, low(h_obj_frame)
  ld (hl), 8
; 24 calls still, then 14 pixels down in seven, then away.
idler_drop:
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, idler_enter_away
  ld a, (hl)
  cp 8
  ret nc
  ld l, low(h_obj_prestep)
  ld (hl), $81
  jr fall_step

  org $6699
idler_enter_rise:
  ld a, IDLER_RISE
  ldh (h_obj_state), a
  xor a
  ld l, low(h_obj_motion_index)
  ld (hl), a
  ld l, low(h_idler_dropped)
  ld (hl), a
  dec l
  ld (hl), $18
  ld l, low(h_obj_frame)
  ld (hl), 8
; 19 pixels up in seven calls, 23 calls in all, then away.
idler_rise:
  ld l, low(h_obj_prestep)
  ld (hl), $81
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, idler_enter_away
  jp upward_step

; The drop trigger counts in state 0 and through the drop; the other states
; clear it.
  org $66B7
vanishing_idler:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr z, vanishing_idler_idle
  cp IDLER_DROP
  jr z, idler_drop
  ld l, low(h_obj_flags)
  res DROP_TRIGGER, (hl)
  cp IDLER_BACK
  jr z, idler_back
  cp IDLER_RISE
  jr z, idler_rise
  cp IDLER_AWAY
  jr z, idler_away
  cp 4
  jr z, idler_knocked_right
  cp 5
  jr z, idler_knocked_left
  cp $0A
  jp c, idler_enter_rise
; The puff that marks the object's map entry when it ends.
idler_defeated:
  ld a, low(defeat_step_marking_map)
  ldh (h_obj_handler), a
  ld a, high(defeat_step_marking_map)
  ldh (h_obj_handler + 1), a
  jp defeat_object

  org $66EA
idler_back:
  ld l, low(h_obj_prestep)
  ld (hl), $81
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, idler_idle_again
  ld de, idler_back_pairs
  ld a, 16
  jr idler_animate
; State 0 with the idle loop's first pair due.
idler_idle_again:
  xor a
  ldh (h_obj_state), a
  ld l, low(h_obj_work)
  ld (hl), 8
  dec l
  ld (hl), 1
  ret

  org $6706
idler_enter_away:
  ld a, IDLER_AWAY
  ldh (h_obj_state), a
  ld a, $98
  ldh (h_obj_countdown), a
  ld a, $10
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
; 92 calls of the long animation, then 59 hidden.
idler_away:
  ld l, low(h_obj_prestep)
  ld (hl), $81
  ld l, low(h_obj_countdown)
  dec (hl)
  jr z, idler_end_away
  ld a, (hl)
  cp $3C
  jr c, .hidden
  ld de, idler_away_pairs
  ld a, 16
  jr idler_animate
.hidden:
  ld l, low(h_obj_flags)
  set OBJ_HIDDEN, (hl)
  ret

; Shown again at the height it stood at: 19 down after the rise, 14 up after
; the drop.
idler_end_away:
  ld a, IDLER_BACK
  ldh (h_obj_state), a
  ld l, low(h_obj_countdown)
  ld (hl), $5C
  dec l
  ld (hl), $10
  dec l
  ld (hl), 1
  ld l, low(h_obj_flags)
  res OBJ_HIDDEN, (hl)
  ldh a, (h_idler_dropped)
  and a
  ld l, low(h_obj_y)
  ld a, (hl)
  jr nz, .after_drop
  add $13
  ld (hl+), a
  ret nc
  inc (hl)
  ret
.after_drop:
  sub $0E
  ld (hl+), a
  ret nc
  dec (hl)
  ret

; The pairs from DE, A the pair count doubled; a newly shown odd frame asks
; for one of two sounds by the divider's bit 0, unless the tick has bit 1, 4
; or 6 set.
  org $675A
idler_animate:
  ld b, a
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  next_pair_from_de
  ldh (h_obj_frame), a
  rrca
  ret nc
  ldh a, (h_frame_tick)
  and $52
  ret nz
  ldh a, (rDIV)
  rrca
  ld a, $6D
  adc 0
  ldh (h_sfx_request + 1), a
  ret

; (frame, hold) pairs, each sequence played from its last pair: the idle
; loop 0, 1, 0, 2; away 4, 3, 4, 5, then 6, 7 twice; back 6, 7 twice, then
; 4, 3, 4, 5.
  org $6787
idler_idle_pairs:
  db 2, 8, 0, 4, 1, 8, 0, 8
idler_away_pairs:
  db 7, 14, 6, 14, 7, 14, 6, 14, 5, 10, 4, 8, 3, 10, 4, 8
idler_back_pairs:
  db 5, 10, 4, 8, 3, 10, 4, 8, 7, 14, 6, 14, 7, 14, 6, 14

; The ledges, wide and narrow: a thin strip 16 to 15 pixels over the object.
  org $7C07
wide_ledge_start:
  ld b, -23 & $FF
  jr ledge_start

  org $7C11
narrow_ledge_start:
  ld b, -7 & $FF
ledge_start:
  set_object_handler falling_ledge
  set_box_out_of_strikes -15 & $FF, b, 6
  ret

  org $7C2A
falling_ledge:
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr nz, .not_waiting
  ld l, low(h_obj_flags)
  bit DROP_TRIGGER, (hl)
  ret z
  ld l, low(h_obj_state)
  ld (hl), $2D
  ld l, low(h_obj_motion_index)
  ld (hl), 0
  ld l, low(h_obj_countdown)
  ld (hl), $1A
  dec l
  ld (hl), 4
  dec l
  ld (hl), 3
  ret
.not_waiting:
  cp $2D
  jr z, ledge_falling
; A contact's state changes nothing: back to waiting, untriggered.
  ld (hl), 0
  ld l, low(h_obj_flags)
  res DROP_TRIGGER, (hl)
  ret

; Five calls still, 21 shaking, then sound 0x70 and the fall, a step a call.
  org $7C55
ledge_falling:
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .fall
  cp $16
  jr nc, .count
  ld a, 3
  call wobble_frame
.count:
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld a, $70
  ldh (h_sfx_request + 1), a
.fall:
  ld a, $81
  ldh (h_obj_prestep), a
  jp fall_step
