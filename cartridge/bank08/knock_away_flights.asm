; The knock-away flights (states 52 and 53): one update of an arc that pops
; up, slows and falls ever faster, through every block, since nothing here
; asks the level map. The first entry of each drops one pickup per update
; while h_obj_drops counts them, at the position before the move; the
; count goes down even when every slot is in use and the pickup is lost. The
; second entry flies without dropping. Each update stores its vertical step
; in w_player_point and keeps the object out of the player's contact pass.

KNOCK_AWAY_OUT_OF_CONTACT equ $81

; ENTRY drops the pickups and goes on in STEP, which moves X by the speed with
; MOVE and CARRY (add, adc: to the right; sub, sbc: to the left).
knock_away_flight macro entry, step, move, carry
entry:
  ldh a, (h_obj_drops)
  and a
  jr z, step
  dec a
  ldh (h_obj_drops), a
  ld bc, pickup_template
  call spawn_child_object
step:
  ldh a, (h_obj_speed)
  ld b, a
  ldh a, (h_obj_x)
  move b
  ldh (h_obj_x), a
  ldh a, (h_obj_x + 1)
  carry 0
  ldh (h_obj_x + 1), a
  ld hl, knock_away_steps
  ldh a, (h_obj_props)
  bit 7, a
  jr z, .table_chosen
  ld l, low(knock_away_steps_heavy)
.table_chosen:
  ldh a, (h_obj_motion_index)
  ld c, a
  add a, l
  ld l, a                       ; the step within the table's page
  ld a, (hl)
  cp STEP_TABLE_END
  jr nz, .next_index
  dec l                         ; the last step repeats, the index stays
  ld a, (hl)
  dec c
.next_index:
  inc c
  ld b, a
  ld a, c
  ldh (h_obj_motion_index), a
  ld a, b
  ld (w_player_point), a
  ld hl, h_obj_y
  ld a, (hl)
  add a, b
  ld (hl), a
  inc l
  jr nc, .no_carry
  inc (hl)
.no_carry:
  bit 7, b
  jr z, .downwards
  dec (hl)                      ; an upward step borrows from the high byte
.downwards:
  ld a, KNOCK_AWAY_OUT_OF_CONTACT
  ldh (h_obj_prestep), a
  jp restore_saved_bank
  endm

  org $4B78
  knock_away_flight knock_away_right, knock_away_right_step, add, adc
  org $4BCB
  knock_away_flight knock_away_left, knock_away_left_step, sub, sbc
