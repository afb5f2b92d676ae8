; The stunned group walker in the player's hands: picked up and carried
; along the lift scripts of bank 08, then held beside the player, turning
; with him, until the throw or the drop.

; Picked up (codes 0x06, 0x07): state STATE, the lift script at SCRIPT (a
; table of bank 08) in h_obj_next_row, its first entry read at once
; (h_obj_row_frames = 1); the carry step follows in the same update.
stunned_lift_set_up macro state, script
  ld hl, h_obj_state
  ld (hl), state
  ld l, low(h_obj_next_row)
  ld (hl), low(script)
  inc l
  ld (hl), high(script)
  dec l
  dec l
  ld (hl), 1
  endm

  org $51E9
group_walker_stunned_lift_right:
  stunned_lift_set_up $36, $4210
group_walker_stunned_lifted_right:
  jp keep_at_player_right

  org $51FC
group_walker_stunned_lift_left:
  stunned_lift_set_up $37, $4230
group_walker_stunned_lifted_left:
  jp keep_at_player_left

; Held (codes 0x19, 0x18): state STATE with the frame of the facing (0x0A
; left, 0x0B right), striking other objects; on at HELD, the hold's step.
stunned_held_set_up macro state, held
  ld hl, h_obj_state
  ld (hl), state
  ldh a, (h_obj_counter_flags)
  rlca                          ; carry: facing right
  ld a, $0A
  adc a, 0
  ldh (h_obj_frame), a
  ld l, low(h_obj_flags)
  set OBJ_PROJECTILE, (hl)
  jr held
  endm

; Held at the side the player faces (CONDITION of w_player_facing: nz facing
; right, z left) by HOLD; when he has turned, the walker turns with him and
; goes on at the other side's set-up OTHER (with JUMP, jr or jp), so that the
; hold's step for the new side runs in the same update.
stunned_held macro condition, hold, jump, other
  ld a, (w_player_facing)
  and a
  jp condition, hold
  turn_round
  jump other
  endm

  org $520F
group_walker_stunned_held_right_set_up:
  stunned_held_set_up $49, group_walker_stunned_held_right
  org $5225
group_walker_stunned_held_right:
  stunned_held nz, hold_above_player_right, jr, group_walker_stunned_held_left_set_up

group_walker_stunned_held_left_set_up:
  stunned_held_set_up $48, group_walker_stunned_held_left
  org $524B
group_walker_stunned_held_left:
  stunned_held z, hold_above_player_left, jp, group_walker_stunned_held_right_set_up
