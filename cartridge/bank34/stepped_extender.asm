; Type 0x49: an object that never moves but, while in the window, plays an
; endless cycle of eight steps from a step table: each sets its frame, the
; runs until the next step and the top and bottom of its box, which slides
; out 8 pixels a step and back. Sound effect 0x72 comes with the first step
; out. Template 3E:452F (counter flags bit 7 set) takes the table whose box
; slides down, 3E:4539 the one whose box slides up.

STEPPED_LAST_STEP  equ $1F              ; the index of the rest step, played first
STEPPED_FIRST_OUT  equ $1B              ; the index of the first step out

; The first update: the main handler, the box's sides, the object out of the
; object-against-object contact, the rest step next and due at once.
  org $605A
stepped_extender_init:
  set_object_handler stepped_extender
  set_box_sides -3 & $FF, 2
  ld hl, h_obj_flags
  set 3, (hl)
  ld a, STEPPED_LAST_STEP
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ret

; Every later update: outside the window nothing counts; when the step's runs
; are up the next step (index in h_obj_work, at the entry's last byte) is
; taken, from the last entry to the first.
stepped_extender:
  ldh a, (h_obj_flags)
  bit 1, a
  ret z
  ld de, stepped_extender_down_steps
  ldh a, (h_obj_counter_flags)
  bit 7, a
  jr nz, .table_chosen
  ld de, stepped_extender_up_steps
.table_chosen:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  inc l
  ld a, (hl)
  cp STEPPED_FIRST_OUT
  jr nz, .next_index
  ld a, $72
  ldh (h_sfx_request + 1), a
.next_index:
  ld a, (hl)
  sub 4
  jr nc, .store_index
  ld a, STEPPED_LAST_STEP
.store_index:
  ld c, (hl)
  ld (hl), a
  ld a, c
  add e
  ld l, a
  ld a, d
  adc 0
  ld h, a
  ld a, (hl-)
  ldh (h_obj_box + 1), a
  ld a, (hl-)
  ldh (h_obj_box), a
  ld a, (hl-)
  ldh (h_obj_timer), a
  ld a, (hl)
  ldh (h_obj_frame), a
  ret

; The step tables: entries of frame, runs, box top, box bottom, played from
; the last (the rest) to the first.
stepped_step macro frame, runs, top, bottom
  db frame, runs, top & $FF, bottom & $FF
  endm

stepped_extender_down_steps:
  stepped_step 1, 6, $08, $14           ; back 3
  stepped_step 2, 6, $10, $1C           ; back 2
  stepped_step 3, 6, $18, $24           ; back 1
  stepped_step 4, $50, $20, $2C         ; held out
  stepped_step 3, 2, $18, $24           ; out 3
  stepped_step 2, 2, $10, $1C           ; out 2
  stepped_step 1, 2, $08, $14           ; out 1, with the sound
  stepped_step 0, $60, $00, $0C         ; rest
stepped_extender_up_steps:
  stepped_step 6, 6, -20, -8
  stepped_step 7, 6, -28, -16
  stepped_step 8, 6, -36, -24
  stepped_step 9, $50, -44, -32
  stepped_step 8, 2, -36, -24
  stepped_step 7, 2, -28, -16
  stepped_step 6, 2, -20, -8
  stepped_step 5, $60, -12, $00
