; The lift of a grabbed object, one call per update while the object is in
; state 54 (on the player's right, 08:4360) or 55 (on the left, 08:4497),
; entered through the far jumps 00:3A51 and 00:3A5E. The player's carry phase
; (h_player_submode AND $7F) leads: while lifting (1) the object follows the
; lift path whose next row h_obj_next_row addresses, taking a row's position
; when its frame count (h_obj_row_frames) runs out unless a block stands at the
; box's leading side or top there; holding (2) puts it above the player's
; head unless that place is solid; any other phase lets it go. A blocked lift
; goes into the hold where the object stands, or, for an object with props
; bit 7, knocks it loose, as a solid place above the head does.

LIFT_PRESTEP equ $81                ; out of the contact pass for this update
LIFT_PHASE_MASK equ $7F
LIFT_PHASE_LIFTING equ 1
LIFT_PHASE_HOLDING equ 2
LIFT_STATE_LET_GO equ $12
LIFT_ROW_BYTES equ 3
LIFT_HOLD_DY equ -30                ; the hold's place above the player
LIFT_SOLID_HOLD_DROP equ 16         ; how far a solid hold place moves it down
LIFT_SIDE_TEST_DY equ -4

; The side test's X on the right: the candidate X plus the box's right
; offset taken as an unsigned byte.
lift_side_query_x_right macro
  ldh a, (h_obj_box + 3)
  ld c, a
  ld a, (w_player_point + 2)
  add c
  ldh (h_query_x + 1), a
  ld a, (w_player_point + 3)
  adc 0
  ldh (h_query_x), a
  endm

; On the left: the candidate X less the negated left offset taken as an
; unsigned byte.
lift_side_query_x_left macro
  ldh a, (h_obj_box + 2)
  xor $FF
  inc a
  ld c, a
  ld a, (w_player_point + 2)
  sub c
  ldh (h_query_x + 1), a
  ld a, (w_player_point + 3)
  sbc 0
  ldh (h_query_x), a
  endm

; One side's lift: the side test, the hold's state, X offset of the hold's
; place and the state of a knocked-loose object.
lift_step macro side_query_x, hold_state, hold_dx, knocked_state
  ld a, LIFT_PRESTEP
  ldh (h_obj_prestep), a
  ldh a, (h_player_submode)
  and LIFT_PHASE_MASK
  cp LIFT_PHASE_LIFTING
  jp z, .lift
  cp LIFT_PHASE_HOLDING
  jr z, .hold_test
  ld a, LIFT_STATE_LET_GO
  ldh (h_obj_state), a
  jp restore_saved_bank

; Above the head, unless a block that sets no mark is there.
.hold_test:
  ld a, (w_player_y + 1)
  add low(LIFT_HOLD_DY)
  ld e, a
  ldh (h_obj_y), a
  ld a, (w_player_y)
  adc high(LIFT_HOLD_DY)
  ld d, a
  ldh (h_obj_y + 1), a
  ld a, (w_player_x + 1)
  add low(hold_dx)
  ld c, a
  ldh (h_obj_x), a
  ld a, (w_player_x)
  adc high(hold_dx)
  ld b, a
  ldh (h_obj_x + 1), a
  ld hl, h_query_y
  ld (hl), d
  inc l
  ld (hl), e
  inc l
  ld (hl), b
  inc l
  ld (hl), c
  xor a
  ld (w_query_block_mark), a
  call query_block_mode_02
  and a
  jr z, .into_hold
  ld a, (w_query_block_mark)
  and a
  jr nz, .into_hold
  ldh a, (h_obj_y)
  add LIFT_SOLID_HOLD_DROP
  ldh (h_obj_y), a
  ldh a, (h_obj_y + 1)
  adc 0
  ldh (h_obj_y + 1), a
.knock_loose:
  knock_loose knocked_state, ld
  jp restore_saved_bank
.into_hold:
  ld a, hold_state
  ldh (h_obj_state), a
  jp restore_saved_bank

; A row's position when its frames have run out; at the end byte the last
; row again.
.lift:
  ldh a, (h_obj_row_frames)
  dec a
  ldh (h_obj_row_frames), a
  jp nz, restore_saved_bank
  path_pointer_to_hl
  ld a, (hl)
  and a
  jr nz, .row
  dec l                             ; back over the last row's three bytes
  dec l
  dec l
.row:
  ld a, (hl+)
  ldh (h_obj_row_frames), a
  ld a, (hl+)
  ld e, a
  ld a, (hl+)
  ld c, a
  hl_to_path_pointer
  ld d, 0
  bit 7, e
  jr z, .down
  dec d
.down:
  ld a, (w_player_y)
  ld h, a
  ld a, (w_player_y + 1)
  ld l, a
  add hl, de
  ld a, l
  ld (w_player_point), a
  ld a, h
  ld (w_player_point + 1), a
  ld b, 0
  bit 7, c
  jr z, .rightwards
  dec b
.rightwards:
  ld a, (w_player_x)
  ld h, a
  ld a, (w_player_x + 1)
  ld l, a
  add hl, bc
  ld a, l
  ld (w_player_point + 2), a
  ld a, h
  ld (w_player_point + 3), a
  ld a, (w_player_point)
  add low(LIFT_SIDE_TEST_DY)
  ldh (h_query_y + 1), a
  ld a, (w_player_point + 1)
  adc high(LIFT_SIDE_TEST_DY)
  ldh (h_query_y), a
  side_query_x
  call query_block_mode_10
  and $0F
  jr nz, .blocked
  ld hl, w_player_point
  ldh a, (h_obj_box)
  cpl
  inc a
  ld c, a
  query_above_from_hl c
  call query_block_mode_08
  and $0F
  jr nz, .blocked
  take_player_point
  jp restore_saved_bank
.blocked:
  ldh a, (h_obj_props)
  rlca
  jp c, .knock_loose
  ld a, LIFT_PHASE_HOLDING
  ldh (h_player_submode), a
  jp .into_hold
  endm

  org $4360
lift_on_right:
  lift_step lift_side_query_x_right, $19, 6, $14

  org $4497
lift_on_left:
  lift_step lift_side_query_x_left, $18, -7, $15
