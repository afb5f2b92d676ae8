; The bouncing form, states 0xCC-0xCF: a first fall along the jump arc with a
; half-pixel drift (0xCC), a 19-frame landing (0xCD), then jumps by
; themselves, steered by the d-pad: 66 pixels high (0xCE) or, with A held,
; 82 (0xCF), landing again in 0xCD. The form's timer runs only in the jumps;
; at 0 the player goes to player control's fall. A block that marks the
; player as inside ends the form through state 0x16. Every state shows a
; frame of the form's table 04:6653.

BOUNCE_ANIM_TABLE equ $6653

; The arcs of the vertical motion step: the jump arc's descent, the jump and
; the high jump.
BOUNCE_FALL_ARC equ 2
BOUNCE_JUMP_ARC equ 4
BOUNCE_HIGH_JUMP_ARC equ 5
BOUNCE_ARC_TOP equ $18

; The entry of a jump (STATE 0xCE or 0xCF) from the arc's start, with its
; sound; the speed index and the box as they are.
enter_bounce_jump macro state
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $31
  ldh (h_sfx_request + 1), a
  xor a
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  ld a, state
  ld (w_player_state), a
  set_anim_table BOUNCE_ANIM_TABLE
  xor a
  ld (w_player_anim_counter + 1), a
  ld (w_player_anim_counter), a
  ld (w_player_frame), a
  ret
  endm

; A jump's frame first counts the form's timer down; the form ended (at the
; timer's end or on another path, the conditions reset), the player goes to
; player control's fall through state 0x98.
count_down_or_end_bouncing macro
  call count_down_timed_state
  ld a, (w_alt_tileset_active)
  and a
  jr nz, .form_on
  end_form_to enter_arc_top
.form_on:
  endm

; The jumps' speed index, once past the air speed table's eighth entry, goes
; round 4-7: a pixel a frame.
limit_bounce_speed macro
  ld a, (w_player_state_counter)
  cp 8
  jr c, .speed_kept
  ld a, 4
  ld (w_player_state_counter), a
.speed_kept:
  endm

  org $5AB0
enter_bouncing_fall:
  ld a, $CC
  ld (w_player_state), a
  ld a, BOUNCE_ARC_TOP
  ld (w_player_action_timer), a
  ld a, 1
  ld (w_player_action), a
  set_form_box_top_first
  set_anim_table BOUNCE_ANIM_TABLE
  ld a, 0
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ldh a, (h_kqv_flag)
  cp 0
  ld a, 0
  jr z, .attribute_chosen
  ld a, FORM_ATTR_COLOUR
.attribute_chosen:
  ld (w_player_attr), a
  xor a
  ld (w_player_frame), a
  ret

; The first fall: no steering; ground lands, in the air the player's block
; may end the form, and the view follows downward.
  org $5AFA
bouncing_fall_state:
  ld a, BOUNCE_FALL_ARC
  call vertical_motion_step
  call walk_facing
  ld a, (w_player_state_counter)
  cp 4
  jr c, .speed_kept
  ld a, 0
  ld (w_player_state_counter), a
.speed_kept:
  ld a, (w_player_state)
  cp $CC
  ret nz
  call probe_position_then_above_2
  and a
  jr nz, .landing
  ld a, (w_player_state)
  cp $CC
  ret nz
  fall_outcome jp
  ld a, (w_player_state)
  cp $CC
  jp z, enter_bouncing_landing
  ret

enter_bouncing_landing:
  xor a
  ld (w_player_action_timer), a
  ld (w_player_action), a
  ld a, $CD
  ld (w_player_state), a
  ld hl, w_player_anim_table
  ld (hl), high(BOUNCE_ANIM_TABLE)
  inc hl
  ld (hl), low(BOUNCE_ANIM_TABLE)
  xor a
  ld (w_player_anim_counter + 1), a
  ld (w_player_anim_counter), a
  ld (w_player_state_counter), a
  ld a, $03
  ld (w_player_frame), a
  ret

; The landing: A held jumps high at once, else the jump after 19 frames.
  org $5BA5
bouncing_landing_state:
  ld a, (w_joy_held)
  bit 0, a
  jr nz, enter_bouncing_high_jump
  call animate_bounce_landing
  ld a, (w_player_anim_counter)
  cp 4
  ret c
enter_bouncing_jump:
  enter_bounce_jump $CE

; A contact from above or below: a new jump from where the player is.
  org $5BE2
bounce_off_object:
  ld a, (w_joy_held)
  bit 0, a
  jr nz, enter_bouncing_high_jump
  jr enter_bouncing_jump
enter_bouncing_high_jump:
  enter_bounce_jump $CF

; The jump: the timer's end hands the player to player control's fall.
  org $5C18
bouncing_jump_state:
  count_down_or_end_bouncing
  call animate_bouncing
  ld a, BOUNCE_JUMP_ARC
  call vertical_motion_step
  call walk_by_dpad
  limit_bounce_speed
  ld a, (w_player_state)
  cp $CE
  ret nz
  jr bouncing_air

; The high jump, its rise and its fall animated apart.
bouncing_high_jump_state:
  count_down_or_end_bouncing
  ld a, (w_player_action_timer)
  cp BOUNCE_ARC_TOP
  jr nc, .falling
  call animate_high_jump_rise
  jr .animated
.falling:
  call animate_high_jump_fall
.animated:
  ld a, BOUNCE_HIGH_JUMP_ARC
  call vertical_motion_step
  call walk_by_dpad
  limit_bounce_speed
  ld a, (w_player_state)
  cp $CF
  ret nz

; The jumps' air part: rising, a block above starts the descent at once; at
; the top the descent's animation starts; descending, ground lands and in the
; air the player's block may end the form.
bouncing_air:
  ld a, (w_player_action_timer)
  cp BOUNCE_ARC_TOP
  jr nc, .not_rising
  call check_player_contact
  and a
  ret z
  ld a, (w_player_state)
  cp $CE
  jr z, .struck
  cp $CF
  ret nz
.struck:
  ld a, BOUNCE_ARC_TOP
  ld (w_player_action_timer), a
  jr .descent
.not_rising:
  jr nz, .descending
.descent:
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, $03
  ld (w_player_frame), a
.descending:
  call probe_position_then_above_2
  and a
  jr nz, .landing
  ld a, (w_player_state)
  cp $CE
  jr z, .in_the_air
  cp $CF
  ret nz
.in_the_air:
  fall_outcome jp
  ld a, (w_player_state)
  cp $CE
  jp z, .land
  cp $CF
  jr z, .land
  ret
.land:
  jp enter_bouncing_landing
