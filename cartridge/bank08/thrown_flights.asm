; The flights of a thrown object (states $4E/$4F normal throw left/right,
; $4C/$4D charged throw left/right, entered through the far jumps 00:3AAC,
; 3AB9, 3AC6 and 3AD3). Every update probes, with w_query_breaks_blocks set
; so that breakable blocks in the way break: for ground while descending
; (h_obj_descending), for a ceiling at the box's top edge, and for a wall at
; Y - 8 beside the box; then moves X by the speed (h_obj_speed) and Y by
; the next step of the flight's table (index h_obj_motion_index), whose last
; step repeats. A landing goes on in the sideways fall's landing tail with
; strength 3; a ceiling or wall ends a normal throw in a fall, a charged
; throw in the object's end; so does a landing probe that found nothing but
; a special block.

FLIGHT_LANDING_STRENGTH equ 3
FLIGHT_STATE_ENDED equ $0A
FLIGHT_STATE_FALL_LEFT equ $14
FLIGHT_STATE_FALL_RIGHT equ $15
; Speed 1 reads the table pair 0x80 further on, props bit 7 the second table
; of a pair.
FLIGHT_SLOW_TABLES equ slow_normal_throw_steps - normal_throw_steps
FLIGHT_HEAVY_TABLE equ normal_throw_steps_heavy - normal_throw_steps
; A screen X in the charged flight's band, plus this, is below 0x10.
FLIGHT_BAND_LEFT equ $38
FLIGHT_BAND_RIGHT equ $28
FLIGHT_BAND_WIDTH equ $10

; The landing probe (while descending) and the ceiling probe, then h_query_y
; set for the wall probe and HL at h_obj_x. Defines .ended and .store_state
; (A = the new state) for the routine that uses it.
thrown_flight_probes macro tail, ceiling_hit
  query_at_object               ; the landing probe's Y, unused unless descending
  ldh a, (h_obj_descending)
  and a
  jr z, .ceiling_probe
  xor a
  ld (w_query_block_mark), a
  inc a
  ld (w_query_breaks_blocks), a
  call query_block_mode_02
  and a
  ld a, FLIGHT_LANDING_STRENGTH
  ld (w_player_point), a
  jp nz, tail
  ld a, (w_query_special_block)
  and a
  jr z, .ceiling_probe
.ended:
  ld a, FLIGHT_STATE_ENDED
.store_state:
  ldh (h_obj_state), a
  jp restore_saved_bank
.ceiling_probe:
  ldh a, (h_obj_box)            ; Y minus the negated top offset, as a byte
  cpl
  inc a
  ld c, a
  ld hl, h_obj_y
  ld a, (hl+)
  sub c
  ldh (h_query_y + 1), a
  ld a, (hl)
  sbc 0
  ldh (h_query_y), a
  ld a, 1
  ld (w_query_breaks_blocks), a
  call query_block_mode_08
  and a
  jr nz, ceiling_hit
  ld hl, h_obj_y
  ld a, (hl+)
  sub 8
  ldh (h_query_y + 1), a
  ld a, (hl+)
  sbc 0
  ldh (h_query_y), a
  endm

; The wall probe; Z when nothing stops the flight (a slope does not).
thrown_flight_wall_probe macro
  ld a, 1
  ld (w_query_breaks_blocks), a
  call query_block_mode_10
  and $0F
  endm

; X moved by the speed, unsigned; op and op_carry: sub and sbc, or add and adc.
thrown_flight_move macro op, op_carry
  ldh a, (h_obj_speed)
  ld c, a
  ld hl, h_obj_x
  ld a, (hl)
  op c
  ld (hl+), a
  ld a, (hl)
  op_carry 0
  ld (hl), a
  endm

  org $48A4
thrown_flight_normal_left:
  thrown_flight_probes landing_tail_left, .ceiling_hit
  front_edge_left c
  thrown_flight_wall_probe
  jr nz, .wall_hit
  thrown_flight_move sub, sbc
  ld hl, normal_throw_steps
  jp thrown_flight_normal_right.vertical_step
.ceiling_hit:
  ld a, FLIGHT_STATE_FALL_LEFT
  jr .store_state
.wall_hit:
  ld a, FLIGHT_STATE_FALL_RIGHT
  jr .store_state

  org $4939
thrown_flight_normal_right:
  thrown_flight_probes landing_tail_right, .ceiling_hit
  front_edge_right_stepping_first
  thrown_flight_wall_probe
  jr z, .move
  ld a, FLIGHT_STATE_FALL_LEFT
  jr .store_state
.ceiling_hit:
  ld a, FLIGHT_STATE_FALL_RIGHT
  jr .store_state
.move:
  thrown_flight_move add, adc
  ld hl, normal_throw_steps
; HL = the flight's table for a speed other than 1 and props bit 7 clear.
; The step at the index, read within the table's page, Y moved by it and the
; descending flag set by its sign; at the end marker the step before it,
; the index kept.
.vertical_step:
  ldh a, (h_obj_speed)
  dec a
  jr nz, .pair_chosen
  ld bc, FLIGHT_SLOW_TABLES
  add hl, bc
.pair_chosen:
  ldh a, (h_obj_props)
  rla
  jr nc, .table_chosen
  ld a, l
  add FLIGHT_HEAVY_TABLE
  ld l, a
.table_chosen:
  ldh a, (h_obj_motion_index)
  add l
  ld l, a
  ld a, (hl)
  cp STEP_TABLE_END
  jr z, .repeat_last
  ld hl, h_obj_motion_index
  inc (hl)
  jr .stepped
.repeat_last:
  dec l
  ld a, (hl)
.stepped:
  ld (w_player_point), a
  and a
  jr z, .flown
  ld c, a
  rla
  sbc a                         ; the step's high byte: 0 or $FF
  ld b, a
  ld hl, h_obj_y
  ld a, (hl)
  add c
  ld (hl+), a
  ld a, (hl)
  adc b
  ld (hl), a
  ld a, b
  inc a                         ; descending: 1 for a step down, 0 for one up
  ldh (h_obj_descending), a
.flown:
  jp restore_saved_bank

  org $4A10
thrown_flight_charged_left:
  thrown_flight_probes landing_tail_left, .ended
  front_edge_left c
  thrown_flight_wall_probe
  jr nz, .ended
  thrown_flight_move sub, sbc
  ldh a, (h_obj_screen_x)
  add FLIGHT_BAND_LEFT
  jp thrown_flight_charged_right.band

  org $4AA3
thrown_flight_charged_right:
  thrown_flight_probes landing_tail_right, .ended
  front_edge_right_stepping_first
  thrown_flight_wall_probe
  jr nz, .ended
  thrown_flight_move add, adc
  ldh a, (h_obj_screen_x)
  add FLIGHT_BAND_RIGHT
; A = the previous update's screen X moved so that the flight's band (about
; 48 to 64 pixels beyond the screen's edge) is 0-0xF: there the object stops
; striking other objects.
.band:
  cp FLIGHT_BAND_WIDTH
  jr nc, .flying
  ld hl, h_obj_flags
  res 2, (hl)
.flying:
  ld hl, charged_throw_steps
  jp thrown_flight_normal_right.vertical_step
