; The drift paths of scene actors 1, 2 and 7: each step moves the actor by
; one of three (dY, dX) pairs of its path's table, the pair chosen by the
; phase counter in front of the record, which counts the steps. A sinking
; drift glides down ever flatter, on odd ticks only; a take-off climbs ever
; steeper, every call.

; Counts the phase at HL on and moves the record after it by the pair A / 2
; of the table at DE.
  org $4F87
take_drift_pair:
  inc (hl)
  inc hl
  call add_a_to_de
  ld a, (de)
  add (hl)
  ld (hl), a
  inc de
  inc hl
  ld a, (de)
  add (hl)
  ld (hl), a
  ret

; 13 bytes that nothing reaches.

; A sinking drift step of ACTOR along TABLE, on odd ticks only.
sinking_drift_entry macro actor, table
  ldh a, (h_frame_tick)
  rra
  ret nc
  ld hl, actor - 1
  ld de, table
  endm

  org $4FA2
sink_scene_actor2:
  sinking_drift_entry w_scene_actor2, sinking_drift_left
  jp sinking_drift_step

sink_scene_actor1:
  sinking_drift_entry w_scene_actor1, sinking_drift_right
; Pair 0 up to phase $10, pair 1 to $18, then pairs 1 and 2 by turns on
; even and odd phases to $20, and after that pair 1 on every fourth phase.
sinking_drift_step:
  ld a, (hl)
  ld c, 0
  cp $11
  jr c, .take
  ld c, 2
  cp $19
  jr c, .take
  cp $21
  jr nc, .every_4th
  rra
  jr nc, .take
  jr .pair_2
.every_4th:
  and 3
  jr z, .take
.pair_2:
  ld c, 4
.take:
  ld a, c
  jp take_drift_pair

; 3 bytes that nothing reaches, then the (dY, dX) pairs 0, 1 and 2 of the
; paths.
  org $4FDC
sinking_drift_right:
  db 2, 1, 1, 1, 0, 1
sinking_drift_left:
  db 2, -1, 1, -1, 0, -1

; A take-off step of ACTOR to the left.
take_off_left_entry macro actor
  ld hl, actor - 1
  ld de, take_off_left
  endm

take_off_scene_actor1:
  take_off_left_entry w_scene_actor1
  jr take_off_left_step

take_off_scene_actor2:
  take_off_left_entry w_scene_actor2
  jr take_off_left_step

take_off_left:
  db 0, -2, -1, -2, -2, -2

; Pair 0 up to phase 8, pairs 0 and 1 by turns on even and odd phases to
; $10, pair 1 to $20, then pair 2.
take_off_left_step:
  ld a, (hl)
  ld c, 0
  cp 9
  jr c, .take
  cp $11
  jr nc, .steeper
  rra
  jr nc, .take
  jr .pair_1
.steeper:
  cp $21
  jr c, .pair_1
  ld c, 4
  jr .take
.pair_1:
  ld c, 2
.take:
  ld a, c
  jp take_drift_pair

; 12 bytes that nothing reaches.

; A take-off step of actor 7 to the right, by the phase's high nibble: pair
; 0 below $20, pairs 0 and 1 by turns on even and odd phases to $3F, pair 1
; to $5F, then pair 2; the phase counted after the move.
  org $5028
take_off_scene_actor7:
  ld hl, w_scene_actor7 - 1
  ld a, (hl)
  swap a
  and $0F
  ld c, 0
  cp 2
  jr c, .take
  cp 4
  jr nc, .steeper
  bit 0, (hl)
  jr z, .take
  jr .pair_1
.steeper:
  cp 6
  jr c, .pair_1
  ld c, 4
  jr .take
.pair_1:
  ld c, 2
.take:
  ld a, c
  ld de, take_off_right
  call add_a_to_de
  inc hl
  ld a, (de)
  add (hl)
  ld (hl), a
  inc de
  inc hl
  ld a, (de)
  add (hl)
  ld (hl), a
  ld hl, w_scene_actor7 - 1
  inc (hl)
  ret

; 8 bytes that nothing reaches.

  org $5067
take_off_right:
  db 0, 1, -1, 1, -2, 1
