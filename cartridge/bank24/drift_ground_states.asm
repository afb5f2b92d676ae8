; The drift form's states on the ground: 0x86 rests and waits for input, 0x87
; creeps sideways a pixel every other frame, 0x88 hops along the bank-05 arc.
; Ground gone or the hop past its top, the form drifts again (state 0x85).
; The entries leave the tick byte of the animation as it was.

  org $440C
enter_resting_state:
  ld a, $86
  ld (w_player_state), a
  set_anim_table DRIFT_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  ld (w_player_action), a
  ld (w_player_action_timer), a
  ld a, $08
  ld (w_player_frame), a
  ret

  org $442E
enter_creeping_state:
  ld a, $87
  ld (w_player_state), a
  set_anim_table DRIFT_ANIM_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  ld (w_player_action), a
  ld (w_player_action_timer), a
  ld a, $03
  ld (w_player_frame), a
  ret

; Whatever the input chose, the ground decides.
  org $4450
resting_state:
  call resting_input
  call probe_position_then_above
  and a
  ret nz
  jp enter_drift_state

; A hops; a held direction creeps, the facing written only when it turns.
resting_input:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, enter_hop_state
  ld a, (w_joy_held)
  bit 5, a
  jr z, .not_left
  ld a, (w_player_facing)
  cp 0
  jp z, enter_creeping_state
  xor a
  ld (w_player_facing), a
  jp enter_creeping_state
.not_left:
  bit 4, a
  ret z
  ld a, (w_player_facing)
  and a
  jp nz, enter_creeping_state
  ld a, 1
  ld (w_player_facing), a
  jp enter_creeping_state

  org $448B
creeping_state:
  call animate_creeping
  call creeping_input
  call probe_position_then_above
  and a
  ret nz
  jp enter_drift_state

; A hops; a held direction steps on odd frames unless a wall stands there
; (Left wins over Right); nothing held rests.
creeping_input:
  ld a, (w_joy_pressed)
  bit 0, a
  jp nz, enter_hop_state
  ld a, (w_joy_held)
  bit 5, a
  jr nz, .left
  bit 4, a
  jp nz, .right
  jp enter_resting_state
.left:
  ldh a, (h_frame_tick)
  rra
  ret nc
  xor a
  ld (w_player_facing), a
  call probe_facing_side
  and a
  ret nz
  ld b, 1
  call move_player_x_left
  ret
.right:
  ldh a, (h_frame_tick)
  bit 0, a
  ret z
  ld a, 1
  ld (w_player_facing), a
  call probe_facing_side
  and a
  ret nz
  ld b, 1
  call move_player_x_right
  ret

; The hop's entry; on an object its first step comes at once.
enter_hop_state:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $1E
  ldh (h_sfx_request + 1), a
  ld a, $88
  ld (w_player_state), a
  ld a, 0
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  ld (w_player_action_timer), a
  inc a
  ld (w_player_action), a
  ld a, $07
  ld (w_player_frame), a
  set_anim_table DRIFT_ANIM_TABLE
  ld a, (w_player_on_object)
  cp 0
  call nz, hop_state
  ret

; Up held takes the higher arc, chosen anew each frame; past the arc's top,
; or with the head against a block, the form drifts.
HOP_ARC_TOP equ $18

hop_state:
  call animate_hop_wait
  ld a, (w_joy_held)
  and PAD_UP
  jr z, .low_arc
  ld a, 2
  jr .arc_chosen
.low_arc:
  ld a, 1
.arc_chosen:
  call vertical_motion_step
  call walk_by_dpad
  ld a, (w_player_action_timer)
  cp HOP_ARC_TOP
  jr nc, .drift
  call check_player_contact
  and a
  ret z
.drift:
  jp enter_drift_state
