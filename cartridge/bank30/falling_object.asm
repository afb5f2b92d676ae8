; Type 0x0D, the falling object: it drops from its start point whenever the
; map under it does not hold it, 1 to 4 pixels an update; landing, or touched
; by anything, it breaks with sound 0x62, vanishes, climbs back to its start
; height unseen and shows there again after 60 updates at the least.

FALLING_OBJECT_BREAKING  equ $2D
FALLING_OBJECT_RETURNING equ $2E

h_falling_object_start_y hram h_obj_work + 2, 2  ; the Y it starts from and climbs back to

  org $77CD
falling_object_init:
  ld a, $81
  ldh (h_obj_prestep), a
  set_object_handler falling_object
  set_box_sides $FC, $03
  ld hl, h_obj_motion_index
  xor a
  ld (hl-), a
  ldh a, (h_obj_y + 1)
  ld (hl-), a
  ldh a, (h_obj_y)
  ld (hl-), a
  ld (hl), 0
  ret

; Resting or falling in state 0, breaking, returning; any other state (a
; touch, a strike) breaks it.
  org $77EF
falling_object:
  ldh a, (h_obj_state)
  and a
  jr z, .resting
  cp FALLING_OBJECT_BREAKING
  jr z, .breaking
  cp FALLING_OBJECT_RETURNING
  jr z, .returning
.break_start:
  ld a, FALLING_OBJECT_BREAKING
  ldh (h_obj_state), a
  ld a, 1
  ldh (h_obj_frame), a
  ld a, $0C
  ldh (h_obj_countdown), a
  ld a, $62
  ldh (h_sfx_request + 1), a
; Frame 1 for five updates, frame 2 for six, out of the contact pass; then
; unseen and returning, for 60 updates at the least.
.breaking:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .broken
  ld a, (hl)
  cp 6
  ret nz
  ld a, 2
  ldh (h_obj_frame), a
  ret
.broken:
  ld hl, h_obj_flags
  set OBJ_HIDDEN, (hl)
  ld a, FALLING_OBJECT_RETURNING
  ldh (h_obj_state), a
  ld a, $3C
  ldh (h_obj_countdown), a
; A pixel up an update to the start height (h_falling_object_start_y); there,
; once the count had already run out, it shows again with frame 3.
.returning:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, @ + 3
  dec (hl)
  ld c, a
  ld l, low(h_obj_y)
  ldh a, (h_falling_object_start_y)
  cp (hl)
  jr nz, .climb
  inc l
  ldh a, (h_falling_object_start_y + 1)
  cp (hl)
  jr z, .at_start
.climb:
  one_less_and_return h_obj_y
.at_start:
  ld a, c
  and a
  ret nz
  xor a
  ldh (h_obj_state), a
  ldh (h_obj_motion_index), a
  ld a, 8
  ldh (h_obj_countdown), a
  ld a, 3
  ldh (h_obj_frame), a
  ldh a, (h_obj_flags)
  res OBJ_HIDDEN, a
  ldh (h_obj_flags), a
  ret
; Frame 3 for the first eight updates after it shows again; then the fall
; while the map under it does not hold it, landing on the surface found.
.resting:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .probe
  dec (hl)
  ret nz
  xor a
  ldh (h_obj_frame), a
  ret
.probe:
  query_at_object
  call query_block_mode_02
  and a
  jr nz, .landed
  fall_by_table floater_fall_steps
.landed:
  y_from_query
  jp .break_start
