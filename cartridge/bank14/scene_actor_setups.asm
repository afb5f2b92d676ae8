; The actor set-ups of the bank-14 scene screens, one a scene and page: the
; scene player's animation and position, the actors placed in their slots from
; the placement records after each routine, the flags that the scene handlers
; of bank 09 read, the slots' palette numbers and, on the colour model, the
; page's sprite palettes.

ACTOR_STATE equ 6               ; the state byte of an actor record

; A placement record: the record's state byte (low byte first), then its
; sequence position, state, X and Y.
placement macro record, state, position, y, x
  dw record + ACTOR_STATE
  db position, state, x, y
  endm

; The record of the placement at RECORD placed.
place_actor macro record
  ld de, record
  call place_scene_actor
  endm

; The scene player's position.
scene_player_position macro y, x
  ld a, y
  ld (w_player_screen_y), a
  ld a, x
  ld (w_player_screen_x), a
  endm

; The scene player's animation (from its start index) and position.
scene_player macro animation, index, y, x
  ld bc, (animation) << 8 | (index)
  call set_scene_player_anim
  scene_player_position y, x
  endm

; Scene 1 page 0.
  org $4512
set_up_scene_1_0_actors:
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  ld de, scene_1_0_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_1_0_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_1, $06, $08, $58, $50
.placement_2:
  placement w_actor_slot_2, $06, $08, $58, $38
.placement_3:
  placement w_actor_slot_3, $0F, $08, $58, $10

; Scene 1 page 1.
  org $4543
set_up_scene_1_1_actors:
  place_actor .placement_1
  place_actor .placement_2
  ld de, scene_1_1_palette_numbers
  call set_actor_palette_numbers
  xor a
  ld (w_scene_follow_flags), a
  ret
.placement_1:
  placement w_actor_slot_1, $00, $00, $50, $C0
.placement_2:
  placement w_actor_slot_4, $01, $00, $50, $38

; Scene 1 page 2.
  org $4566
set_up_scene_1_2_actors:
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  ld de, scene_1_2_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_1_2_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_1, $00, $00, $30, $C0
.placement_2:
  placement w_actor_slot_2, $00, $00, $30, $60
.placement_3:
  placement w_actor_slot_3, $00, $00, $60, $52

; Scene 1 page 3 (and page 5 from its second placement on).
  org $4597
set_up_scene_1_3_actors:
  place_actor .placement_3
.from_second:
  place_actor .placement_1
  place_actor .placement_2
  ld de, scene_1_3_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_1_3_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_1, $04, $0C, $58, $AA
.placement_2:
  placement w_actor_slot_2, $03, $0C, $58, $BE
.placement_3:
  placement w_actor_slot_3, $00, $00, $58, $94

; Scene 1 page 4.
  org $45C8
set_up_scene_1_4_actors:
  place_actor .placement_1
  ld de, scene_1_4_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_1_4_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_1, $02, $00, $1C, $F0

; Scene 1 page 5.
  org $45E1
set_up_scene_1_5_actors:
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  jr set_up_scene_1_3_actors.from_second
.placement_1:
  placement w_actor_slot_3, $01, $04, $58, $94
.placement_2:
  placement w_actor_slot_4, $00, $00, $2D, $B0
.placement_3:
  placement w_actor_slot_5, $00, $00, $2D, $F0

; Scene 1 page 6.
  org $4607
set_up_scene_1_6_actors:
  ld b, $2B
  ld c, $08
  call set_scene_player_anim
  scene_player_position $38, $58
  place_actor .placement_1
  ld de, scene_1_6_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_1_6_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_4, $01, $04, $30, $A8

; Scene 2 page 0 and scene 7 page 0.
  org $4631
set_up_scene_2_0_actors:
  scene_player $00, $00, $40, $B0
  place_actor .placement_1
  ld de, scene_2_0_palette_numbers
  call set_actor_palette_numbers
  ret
.placement_1:
  placement w_actor_slot_4, $00, $00, $50, $38

; Scene 2 page 1: slots 4-6 follow slots 1-3.
  org $4654
set_up_scene_2_1_actors:
  scene_player $00, $00, $48, $C8
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  ld a, 1
  ld (w_scene_follow_flags), a
  place_actor .placement_5
  ld a, 1
  ld (w_scene_follow_flags + 1), a
  place_actor .placement_6
  ld a, 1
  ld (w_scene_follow_flags + 2), a
  ld de, scene_2_1_palette_numbers
  call set_actor_palette_numbers
  ret
.placement_1:
  placement w_actor_slot_1, $00, $00, $58, $D0
.placement_2:
  placement w_actor_slot_2, $00, $00, $58, $D0
.placement_3:
  placement w_actor_slot_3, $00, $00, $58, $D0
.placement_4:
  placement w_actor_slot_4, $00, $00, $00, $00
.placement_5:
  placement w_actor_slot_5, $00, $00, $00, $00
.placement_6:
  placement w_actor_slot_6, $00, $00, $00, $00

; Scene 2 page 2: slot 7, then all of page 1, then slot 2 moved and slot 7 tracking.
  org $46C2
set_up_scene_2_2_actors:
  place_actor .placement_1
  call set_up_scene_2_1_actors
  ld a, $E8
  ld (w_actor_slot_2 + 1), a
  ld a, 1
  ld (w_scene_track_flag), a
  ld hl, scene_2_2_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_7, $01, $00, $38, $58

; Scene 3 page 0.
  org $46E2
set_up_scene_3_0_actors:
  scene_player $00, $00, $40, $D0
  place_actor .placement_1
  place_actor .placement_2
  ld de, scene_3_0_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_3_0_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_1, $01, $00, $54, $B8
.placement_2:
  placement w_actor_slot_2, $01, $00, $64, $00

; Scene 3 page 1.
  org $4717
set_up_scene_3_1_actors:
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  place_actor .placement_5
  place_actor .placement_6
  place_actor .placement_7
  ld de, scene_3_1_palette_numbers
  call set_actor_palette_numbers
  xor a
  ld (w_scene_follow_flags), a
  ld (w_scene_follow_flags + 1), a
  ld (w_scene_follow_flags + 2), a
  ret
.placement_1:
  placement w_actor_slot_7, $0F, $00, $10, $58
.placement_2:
  placement w_actor_slot_1, $09, $00, $10, $38
.placement_3:
  placement w_actor_slot_2, $09, $00, $10, $20
.placement_4:
  placement w_actor_slot_3, $09, $00, $10, $38
.placement_5:
  placement w_actor_slot_4, $01, $00, $00, $00
.placement_6:
  placement w_actor_slot_5, $01, $00, $00, $00
.placement_7:
  placement w_actor_slot_6, $01, $00, $00, $00

; Scene 4.
  org $477C
set_up_scene_4_actors:
  scene_player $00, $00, $40, $E0
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  place_actor .placement_5
  place_actor .placement_6
  place_actor .placement_7
  ld de, scene_4_palette_numbers
  call set_actor_palette_numbers
  ld a, 1
  ld (w_scene_follow_flags), a
  ld (w_scene_follow_flags + 1), a
  ld (w_scene_follow_flags + 2), a
  ret
.placement_1:
  placement w_actor_slot_7, $06, $08, $50, $F0
.placement_2:
  placement w_actor_slot_1, $00, $00, $50, $E8
.placement_3:
  placement w_actor_slot_2, $00, $00, $50, $D0
.placement_4:
  placement w_actor_slot_3, $00, $00, $50, $E8
.placement_5:
  placement w_actor_slot_4, $01, $00, $00, $00
.placement_6:
  placement w_actor_slot_5, $01, $00, $00, $00
.placement_7:
  placement w_actor_slot_6, $01, $00, $00, $00

; Scene 5 page 0.
  org $47F2
set_up_scene_5_0_actors:
  scene_player $00, $00, $48, $D0
  ret

; Scene 5 page 1.
  org $4803
set_up_scene_5_1_actors:
  scene_player $00, $00, $F8, $D0
  ret

; Scene 5 page 2.
  org $4814
set_up_scene_5_2_actors:
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  ld de, scene_5_2_palette_numbers
  call set_actor_palette_numbers
  ret
.placement_1:
  placement w_actor_slot_7, $01, $00, $48, $90
.placement_2:
  placement w_actor_slot_1, $05, $00, $58, $4C
.placement_3:
  placement w_actor_slot_2, $05, $00, $58, $34
.placement_4:
  placement w_actor_slot_3, $05, $00, $58, $1C

; Scene 6 page 0.
  org $484B
set_up_scene_6_0_actors:
  scene_player $2A, $04, $38, $58
  ld a, 1
  ld (w_scene_player_quiet), a
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  ld de, scene_6_0_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_6_0_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_1, $00, $00, $58, $C0
.placement_2:
  placement w_actor_slot_2, $00, $00, $58, $C0
.placement_3:
  placement w_actor_slot_4, $01, $04, $30, $A8

; Scene 6 page 1.
  org $4891
set_up_scene_6_1_actors:
  scene_player $2A, $04, $38, $C6
  ld a, 1
  ld (w_scene_player_quiet), a
  place_actor .placement_1
  place_actor .placement_2
  ld de, scene_6_1_palette_numbers
  call set_actor_palette_numbers
  ld a, 1
  ld (w_scene_track_flag), a
  ret
.placement_1:
  placement w_actor_slot_1, $02, $08, $58, $D8
.placement_2:
  placement w_actor_slot_2, $02, $08, $58, $C0

; Scene 6 page 2.
  org $48CA
set_up_scene_6_2_actors:
  scene_player $00, $00, $48, $D0
  place_actor .placement_1
  ld hl, w_actor_slot_4 + 3
  set 4, (hl)
  ld de, scene_6_2_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_6_2_obj_palettes
  call load_scene_obj_palettes
  ldh a, (h_kqv_flag)
  dec a
  ret nz
  ld a, (w_alt_scene_flag)
  and a
  ret z
  ld a, OBJ_PALETTE_7
  ld b, PALETTE_BYTES
  ld hl, scene_6_2_alt_obj_palette_7
  call write_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_4, $01, $00, $40, $D0

; Scene 7 page 1.
  org $490B
set_up_scene_7_1_actors:
  scene_player $00, $00, $40, $40
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  place_actor .placement_5
  place_actor .placement_6
  ld de, scene_7_1_palette_numbers
  call set_actor_palette_numbers
  ld a, 1
  ld (w_scene_follow_flags), a
  ld (w_scene_follow_flags + 1), a
  ld (w_scene_follow_flags + 2), a
  ret
.placement_1:
  placement w_actor_slot_1, $00, $00, $50, $F0
.placement_2:
  placement w_actor_slot_2, $00, $00, $50, $D8
.placement_3:
  placement w_actor_slot_3, $00, $00, $50, $F0
.placement_4:
  placement w_actor_slot_4, $01, $00, $00, $00
.placement_5:
  placement w_actor_slot_5, $01, $00, $00, $00
.placement_6:
  placement w_actor_slot_6, $01, $00, $00, $00

; Scene 8 page 0.
  org $4975
set_up_scene_8_0_actors:
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  place_actor .placement_5
  place_actor .placement_6
  ld a, 1
  ld (w_scene_task_state), a
  ld de, scene_8_0_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_8_0_obj_palettes
  call load_scene_obj_palettes
  ld hl, scene_8_0_obj_palette_2
  call load_scene_obj_palette_2
  ret
.placement_1:
  placement w_actor_slot_1, $01, $00, $42, $58
.placement_2:
  placement w_actor_slot_2, $00, $00, $40, $58
.placement_3:
  placement w_actor_slot_3, $00, $00, $08, $58
.placement_4:
  placement w_actor_slot_4, $00, $00, $00, $00
.placement_5:
  placement w_actor_slot_5, $00, $00, $00, $00
.placement_6:
  placement w_actor_slot_6, $00, $00, $00, $00

; Scene 8 page 1: the record at D0F1 as a figure of its own.
  org $49D5
set_up_scene_8_1_actors:
  ld bc, $0100
  call set_figure_state
  ld a, $5B
  ld (w_player_actor), a
  ld a, $18
  ld (w_player_actor + 1), a
  ld hl, w_player_actor + 3
  ld a, (hl)
  or 7
  ld (hl), a
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  place_actor .placement_5
  place_actor .placement_6
  place_actor .placement_7
  ld a, 1
  ld (w_scene_follow_flags), a
  ld (w_scene_follow_flags + 1), a
  ld (w_scene_follow_flags + 2), a
  ld de, scene_8_1_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_8_1_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_1, $00, $00, $40, $D0
.placement_2:
  placement w_actor_slot_2, $00, $00, $40, $D0
.placement_3:
  placement w_actor_slot_3, $00, $00, $40, $D0
.placement_4:
  placement w_actor_slot_4, $00, $00, $00, $00
.placement_5:
  placement w_actor_slot_5, $00, $00, $00, $00
.placement_6:
  placement w_actor_slot_6, $00, $00, $00, $00
.placement_7:
  placement w_actor_slot_7, $00, $00, $40, $D0

; Scene 10.
  org $4A58
set_up_scene_10_actors:
  scene_player $00, $00, $40, $48
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  place_actor .placement_5
  place_actor .placement_6
  place_actor .placement_7
  ld de, scene_10_palette_numbers
  call set_actor_palette_numbers
  ld a, 1
  ld (w_scene_follow_flags), a
  ld (w_scene_follow_flags + 1), a
  ld (w_scene_follow_flags + 2), a
  ret
.placement_1:
  placement w_actor_slot_7, $00, $00, $50, $F8
.placement_2:
  placement w_actor_slot_1, $00, $00, $50, $D0
.placement_3:
  placement w_actor_slot_2, $00, $00, $50, $B8
.placement_4:
  placement w_actor_slot_3, $00, $00, $50, $F8
.placement_5:
  placement w_actor_slot_4, $01, $00, $00, $00
.placement_6:
  placement w_actor_slot_5, $01, $00, $00, $00
.placement_7:
  placement w_actor_slot_6, $01, $00, $00, $00

; Scene 9.
  org $4ACE
set_up_scene_9_actors:
  scene_player $00, $00, $48, $D0
  place_actor .placement_1
  place_actor .placement_2
  place_actor .placement_3
  place_actor .placement_4
  place_actor .placement_5
  place_actor .placement_6
  place_actor .placement_7
  ld de, scene_9_palette_numbers
  call set_actor_palette_numbers
  ld a, 1
  ld (w_scene_follow_flags), a
  ld (w_scene_follow_flags + 1), a
  ld (w_scene_follow_flags + 2), a
  ret
.placement_1:
  placement w_actor_slot_7, $00, $00, $58, $F8
.placement_2:
  placement w_actor_slot_1, $00, $00, $58, $D8
.placement_3:
  placement w_actor_slot_2, $00, $00, $58, $C0
.placement_4:
  placement w_actor_slot_3, $00, $00, $58, $F8
.placement_5:
  placement w_actor_slot_4, $01, $00, $00, $00
.placement_6:
  placement w_actor_slot_5, $01, $00, $00, $00
.placement_7:
  placement w_actor_slot_6, $01, $00, $00, $00

; Scene 11 pages 0 and 2.
  org $4B44
set_up_scene_11_0_actors:
  scene_player_position $F8, $D0
  place_actor .placement_1
  ld de, scene_11_0_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_11_0_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_4, $01, $00, $08, $E0

; Scene 11 page 1.
  org $4B67
set_up_scene_11_1_actors:
  scene_player_position $48, $D0
  place_actor .placement_1
  ld de, scene_11_1_palette_numbers
  call set_actor_palette_numbers
  ld hl, scene_11_1_obj_palettes
  call load_scene_obj_palettes
  ret
.placement_1:
  placement w_actor_slot_9, $00, $00, $50, $D4

; The state of one record: B = state, C = sequence position, the timer 1 when
; the position is non-zero; from the record at D0F1 or the slots 7 to 1.
  org $4B8A
set_figure_state:
  ld hl, w_player_actor + ACTOR_STATE
  jr set_actor_state
set_slot_7_state:
  ld hl, w_actor_slot_7 + ACTOR_STATE
  jr set_actor_state
set_slot_6_state:
  ld hl, w_actor_slot_6 + ACTOR_STATE
  jr set_actor_state
set_slot_5_state:
  ld hl, w_actor_slot_5 + ACTOR_STATE
  jr set_actor_state
set_slot_4_state:
  ld hl, w_actor_slot_4 + ACTOR_STATE
  jr set_actor_state
set_slot_3_state:
  ld hl, w_actor_slot_3 + ACTOR_STATE
  jr set_actor_state
set_slot_2_state:
  ld hl, w_actor_slot_2 + ACTOR_STATE
  jr set_actor_state
set_slot_1_state:
  ld hl, w_actor_slot_1 + ACTOR_STATE
set_actor_state:
  ld a, b
  ld (hl-), a
  ld a, c
  ld (hl-), a
  and a
  jr z, .timer
  ld a, 1
.timer:
  ld (hl), a
  ret

; The placement record at DE: the record's state, position and timer (1 when
; the position is non-zero), then its X and Y; its frame and attribute stay.
; The record lies within one page, so the steps down to X change only L.
place_scene_actor:
  ld a, (de)
  inc de
  ld l, a
  ld a, (de)
  inc de
  ld h, a
  ld a, (de)
  inc de
  ld c, a
  ld a, (de)
  inc de
  ld (hl-), a
  ld a, c
  ld (hl-), a
  and a
  jr z, .timer
  ld a, 1
.timer:
  ld (hl-), a
  dec l
  dec l
  ld a, (de)
  inc de
  ld (hl-), a
  ld a, (de)
  ld (hl), a
  ret

; The palette numbers of the ten slots, a table for each set-up that gives
; them (named by the first), in slot order.
  org $4BD7
scene_1_0_palette_numbers:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
scene_1_1_palette_numbers:
  db 0, 0, 0, 3, 0, 0, 0, 0, 0, 0
scene_1_2_palette_numbers:
  db 0, 6, 7, 0, 0, 0, 0, 0, 0, 0
scene_1_3_palette_numbers:
  db 1, 1, 6, 7, 7, 0, 0, 0, 0, 0
scene_1_4_palette_numbers:
  db 5, 0, 0, 0, 0, 0, 0, 0, 0, 0
scene_1_6_palette_numbers:
  db 0, 0, 0, 7, 0, 0, 0, 0, 0, 0
scene_2_0_palette_numbers:
  db 0, 0, 0, 3, 0, 0, 0, 0, 0, 0
scene_2_1_palette_numbers:
  db 0, 0, 0, 3, 3, 3, 7, 0, 0, 0
scene_3_0_palette_numbers:
  db 6, 7, 0, 0, 0, 0, 0, 0, 0, 0
scene_3_1_palette_numbers:
  db 0, 0, 0, 3, 3, 3, 4, 0, 0, 0
scene_4_palette_numbers:
  db 0, 0, 0, 3, 3, 3, 4, 0, 0, 0
scene_5_2_palette_numbers:
  db 0, 0, 0, 0, 0, 0, 4, 0, 0, 0
scene_6_0_palette_numbers:
  db 0, 0, 0, 7, 0, 0, 0, 0, 0, 0
scene_6_1_palette_numbers:
  db 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
scene_6_2_palette_numbers:
  db 0, 0, 0, 7, 0, 0, 0, 0, 0, 0
scene_7_1_palette_numbers:
  db 0, 0, 0, 3, 3, 3, 0, 0, 0, 0
scene_8_0_palette_numbers:
  db 1, 2, 7, 6, 6, 6, 0, 0, 0, 0
scene_8_1_palette_numbers:
  db 0, 0, 0, 6, 3, 3, 4, 0, 0, 0
scene_10_palette_numbers:
  db 0, 0, 0, 3, 3, 3, 4, 0, 0, 0
scene_9_palette_numbers:
  db 0, 0, 0, 3, 3, 3, 4, 0, 0, 0
scene_11_0_palette_numbers:
  db 0, 0, 0, 6, 0, 0, 0, 0, 0, 0
scene_11_1_palette_numbers:
  db 0, 0, 0, 0, 0, 0, 0, 0, 7, 0
