; Type 0x0B, the column: 56 pixels high while no type 0x0F object is near it
; on the screen, it shrinks to 40, 24 and 10 pixels as the first type 0x0F
; object in use (in its level, the floater the player pushes and rides)
; comes closer, and in the last step it cannot be touched. Each step loops
; three frames with a sound once a loop; it is drawn every other frame.
; h_obj_substate is its only state: an even step asks for its set-up, the
; odd value after it means set up.

COLUMN_LOOP_FRAMES equ 3
COLUMN_FRAME_TIME  equ 8

h_column_sound hram h_obj_work + 1, 2  ; the loop's sound request, as h_sfx_request takes it

  org $68A3
column:
  call column_band
  ld hl, h_obj_flags
  ldh a, (h_frame_tick)
  bit 0, a
  jr z, .hidden
  res OBJ_HIDDEN, (hl)
  jr .step
.hidden:
  set OBJ_HIDDEN, (hl)
.step:
  ldh a, (h_obj_substate)
  and a
  jr z, column_step_0
  cp 2
  jr z, column_step_2
  cp 4
  jr z, column_step_4
  cp 6
  jr z, column_step_6

; Base frame, the next two, 8 updates each; back at the base, the sound.
column_animation:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), COLUMN_FRAME_TIME
  inc l
  dec (hl)
  jr z, .loop
  ld l, low(h_obj_frame)
  inc (hl)
  ret
.loop:
  ldh a, (h_column_sound)
  ldh (h_sfx_request), a
  ldh a, (h_column_sound + 1)
  ldh (h_sfx_request + 1), a
  ld (hl), COLUMN_LOOP_FRAMES
  ld l, low(h_obj_frame)
  dec (hl)
  dec (hl)
  ret

; The steps' set-ups: B = the step set up, C = the box's top, D = the base
; frame, E = the sound; step 0 also sets the box's sides.
  org $68E6
column_step_0:
  set_box_sides -14 & $FF, -3 & $FF
  ld bc, $01C8
  ld de, $1150
  jp column_set_up

  org $68FE
column_step_2:
  ld bc, $03D8
  ld de, $0E51
  jp column_set_up

  org $690F
column_step_4:
  ld bc, $05E8
  ld de, $0B51
  jp column_set_up

  org $6920
column_step_6:
  ld bc, $07F6
  ld de, $0852
  jp column_set_up

; The step for the distance d of the first type 0x0F object in use, its
; screen X less the column's + 8 (mod 256): d within 4 of 0 step 6 (out of
; the contact pass), within 8 step 4, within 12 step 2, else step 0. With no
; such object nothing changes.
  org $693B
column_band:
  ldh a, (h_obj_screen_x)
  add $22
  ld b, a
  ld hl, w_object_slots + 7
.slot:
  ld a, (hl)
  cp $0F
  jr nz, .next
  ld a, l
  sub 7
  ld e, a
  ld d, h
  ld a, (de)
  rra
  jr c, .found
.next:
  ld a, l
  add $20
  ld l, a
  jr nc, .slot
  ret
.found:
  ld a, l
  add 8
  ld l, a
  ld a, (hl)
  add $2A
  sub b
  cp 4
  jr c, .step_6
  cp $FC
  jr nc, .step_6
  cp 8
  jr c, .step_4
  cp $F8
  jr nc, .step_4
  cp $0C
  jr c, .step_2
  cp $F4
  jr nc, .step_2
  ld b, 0
  jr .ask
.step_2:
  ld b, 2
  jr .ask
.step_4:
  ld b, 4
  jr .ask
.step_6:
  ld a, $81
  ldh (h_obj_prestep), a
  ld b, 6
; The step B asked for, unless it is set up already.
.ask:
  ld c, b
  inc c
  ldh a, (h_obj_substate)
  cp c
  ret z
  ld a, b
  ldh (h_obj_substate), a
  ret

column_set_up:
  ld hl, h_obj_substate
  ld (hl), b
  ld l, low(h_obj_box)
  ld (hl), c
  ld l, low(h_obj_frame)
  ld (hl), d
  ld l, low(h_obj_timer)
  ld (hl), COLUMN_FRAME_TIME
  inc l
  ld (hl), COLUMN_LOOP_FRAMES
  inc l
  ld (hl), 0
  inc l
  ld (hl), e
  jp column_animation
