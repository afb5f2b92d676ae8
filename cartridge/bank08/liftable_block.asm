; The liftable block, an object of type 0: it waits until the player lifts it,
; is carried, thrown, dropped or knocked loose through the shared behaviours
; (their far jumps into this bank), and any other event destroys it with
; sound effect 6 and the defeat puff. Placed by the level it starts in the
; initialiser; made from a level block (the child templates 3E:4C63/4C78) it
; starts in the dispatcher, already in its lift state 6 or 7.
;
; The layout keeps the entries at the addresses the object tables and the
; translation name, which is why a few stores use the long form.

BLOCK_BOX_LEFT        equ -7 & $FF
BLOCK_BOX_RIGHT       equ 6
BLOCK_STATE_IDLE      equ 49
BLOCK_STATE_LIFT_R    equ 54
BLOCK_STATE_LIFT_L    equ 55
BLOCK_STATE_PUFF      equ 58
BLOCK_STATE_DROP_FALL equ 66
BLOCK_STATE_FALL_L    equ 68
BLOCK_STATE_FALL_R    equ 69
BLOCK_STATE_HELD_L    equ 72
BLOCK_STATE_HELD_R    equ 73
BLOCK_PUFF_UPDATES    equ 36
BLOCK_PUFF_FRAME_TIME equ 12
BLOCK_PUFF_FRAMES     equ $4023
BLOCK_SFX_DESTROYED   equ 6
BLOCK_PRESTEP_LET_GO  equ $9F    ; out of the player's reach for 31 updates
BLOCK_LIFT_PATH_R     equ $4200  ; the short lift paths
BLOCK_LIFT_PATH_L     equ $4220
BLOCK_HELD_BIT        equ 2      ; h_obj_flags: held, strikes other objects
BLOCK_FACING_BIT      equ 7      ; h_obj_counter_flags

; The far jumps into the shared behaviours (the stubs of the home bank).
block_to_puff         equ $3897  ; 08:5184
block_to_fall_left    equ $39DC  ; 08:4FC1
block_to_fall_right   equ $39E9  ; 08:50A5
block_to_lift_right   equ $3A51  ; 08:4360
block_to_lift_left    equ $3A5E  ; 08:4497
block_to_hold_right   equ $3A6B  ; 08:45D1
block_to_hold_left    equ $3A78  ; 08:4678
block_to_drop_fall    equ $3A85  ; 08:4C58
block_to_wind_up_l    equ $3A92  ; 08:4722
block_to_wind_up_r    equ $3A9F  ; 08:47E3
block_to_throw_l      equ $3AAC  ; 08:48A4
block_to_throw_r      equ $3AB9  ; 08:4939
block_to_charged_l    equ $3AC6  ; 08:4A10
block_to_charged_r    equ $3AD3  ; 08:4AA3

  org $7B03
liftable_block_start:
  set_object_handler liftable_block
  ld a, BLOCK_BOX_RIGHT
  ldh (h_obj_box + 3), a
  ld a, BLOCK_BOX_LEFT
  ldh (h_obj_box + 2), a
  ld a, BLOCK_STATE_IDLE
  ld (h_obj_state), a
  ret

liftable_block:
  ldh a, (h_obj_state)
  rst $28
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 0-3
  dw block_destroyed, block_destroyed, block_lifted_right, block_lifted_left ; 4-7
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 8-11
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 12-15
  dw block_destroyed, block_destroyed, block_let_go, block_destroyed      ; 16-19
  dw block_loose_left, block_loose_right, block_destroyed, block_destroyed ; 20-23
  dw block_hold_from_left, block_hold_from_right                          ; 24-25
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 26-29
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 30-33
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 34-37
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 38-41
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 42-45
  dw block_destroyed, block_destroyed, block_destroyed                    ; 46-48
  dw block_idle, block_destroyed, block_destroyed, block_destroyed        ; 49-51
  dw block_destroyed, block_to_lift_right, block_to_lift_left             ; 52-55
  dw block_destroyed, block_destroyed, block_to_puff, block_destroyed     ; 56-59
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 60-63
  dw block_destroyed, block_destroyed, block_to_drop_fall, block_destroyed ; 64-67
  dw block_to_fall_left, block_to_fall_right, block_destroyed, block_destroyed ; 68-71
  dw block_held_left, block_held_right, block_to_wind_up_l, block_to_wind_up_r ; 72-75
  dw block_to_charged_l, block_to_charged_r, block_to_throw_l, block_to_throw_r ; 76-79
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 80-83
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 84-87
  dw block_destroyed, block_destroyed, block_destroyed, block_destroyed   ; 88-91
  dw block_destroyed                                                      ; 92

; Every state without its own entry: sound effect 6 and the defeat puff, set
; up for 36 updates and run from this update on. The flags stay, so a block
; destroyed while it strikes goes on striking during the puff.
block_destroyed:
  ld a, BLOCK_SFX_DESTROYED
  ldh (h_sfx_request + 1), a
  ld a, BLOCK_STATE_PUFF
  ldh (h_obj_state), a
  ld a, BLOCK_PUFF_UPDATES
  ldh (h_obj_countdown), a
  ld a, BLOCK_PUFF_FRAME_TIME
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  ldh (h_obj_attr), a
  ld a, low(BLOCK_PUFF_FRAMES)
  ldh (h_obj_frame_table), a
  ld a, high(BLOCK_PUFF_FRAMES)
  ldh (h_obj_frame_table + 1), a
  jp block_to_puff

block_idle:
  ret

; Knocked loose: the sideways fall runs from the next update at the speed left
; in h_obj_speed, from the first step of its table.
block_loose_left:
  ld a, BLOCK_STATE_FALL_L
  ld (h_obj_state), a
  xor a
  jr block_first_step
block_loose_right:
  ld a, BLOCK_STATE_FALL_R
  ld (h_obj_state), a
  xor a
block_first_step:
  ld (h_obj_motion_index), a
  ret

; Grabbed on the player's right or left: the lift runs at once along the short
; path of that side, one row.
block_lift macro state, path, lift
  ld a, state
  ldh (h_obj_state), a
  ld hl, h_obj_next_row
  ld (hl), low(path)
  inc l
  ld (hl), high(path)
  dec l
  dec l
  ld (hl), 1                    ; h_obj_row_frames: the lift's row counter
  jp lift
  endm

block_lifted_right:
  block_lift BLOCK_STATE_LIFT_R, BLOCK_LIFT_PATH_R, block_to_lift_right
block_lifted_left:
  block_lift BLOCK_STATE_LIFT_L, BLOCK_LIFT_PATH_L, block_to_lift_left

; The hold: one routine with four ways in. A hold state that does not match
; the player's facing toggles the block's facing and goes on as the other
; side, so one update toggles at most once and ends in the hold routine of
; the player's side.
block_hold_state macro state
  ld a, state
  ldh (h_obj_state), a
  ld hl, h_obj_flags
  set BLOCK_HELD_BIT, (hl)
  endm

; Held on the side the player faces (facing right: w_player_facing non-zero),
; else the facing bit is toggled and the other side's entry follows.
block_hold_side macro turned, hold
  ld a, (w_player_facing)
  and a
  jr turned, .turned
  jp hold
.turned:
  ld hl, h_obj_counter_flags
  ld a, (hl)
  xor 1 << BLOCK_FACING_BIT
  ld (hl), a
  endm

block_hold_from_right:
  block_hold_state BLOCK_STATE_HELD_R
block_held_right:
  block_hold_side z, block_to_hold_right
  jr block_hold_from_left
block_hold_from_left:
  block_hold_state BLOCK_STATE_HELD_L
block_held_left:
  block_hold_side nz, block_to_hold_left
  jp block_hold_from_right

; Let go: out of the player's reach for 31 updates; the straight fall runs
; from the next update, from the first step of its table.
block_let_go:
  ld a, BLOCK_PRESTEP_LET_GO
  ldh (h_obj_prestep), a
  ld a, BLOCK_STATE_DROP_FALL
  ldh (h_obj_state), a
  xor a
  ld (h_obj_motion_index), a
  ret
