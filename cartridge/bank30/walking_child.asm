; Type 0x01, the walking child that the type 0x44 object of bank 34 drops: the
; walker's life (walker.asm) with its own ends. It is freed once it leaves
; the picture sideways (screen X 0xB0 or more, past either edge); it strikes
; the other objects after every step; the codes that would lead the walker
; off (flung, defeated) make it vanish in a burst; struck by another object
; (codes 0x28, 0x29) it is knocked off the ground, falls, and runs off the
; screen; its stun lasts 40 updates.

WALKING_CHILD_OFF_SCREEN equ $B0        ; h_obj_screen_x, past either edge
WALKING_CHILD_KNOCKED    equ $41        ; h_obj_state while knocked off
WALKING_CHILD_TOGGLE     equ 7          ; updates a knocked frame shows

  org $79F0
walking_child_init:
  init_hidden walking_child

; Off the screen: the slot freed, and the player's sub-mode with it.
walking_child_gone:
  xor a
  ldh (h_obj_flags), a
  ldh (h_player_submode), a
  ret

walking_child:
  ldh a, (h_obj_screen_x)
  cp WALKING_CHILD_OFF_SCREEN
  jr nc, walking_child_gone
  call walking_child_step
  ld hl, h_obj_flags
  set OBJ_PROJECTILE, (hl)
  ret

walking_child_step:
  ldh a, (h_obj_state)
  rst $28
walking_child_states:
  walker_state_table walking_child_vanish, walking_child_vanish, walking_child_vanish, walking_child_stun_set_up, walking_child_knocked_off, walking_child_knocked_off, walking_child_vanish

; The walker's stun, counted by its step, in 40 updates; still striking.
walking_child_stun_set_up:
  set_state $3F
  ld a, $28
  ldh (h_obj_countdown), a
  ret

; Struck by another object: knocked off the ground with sound 0xAF, out of
; the contact pass and passed by the strikers, contact kind 0x14, falling on
; from the fall's last speed. Showing one of the walker's big frames (8 or
; more) it vanishes instead.
walking_child_knocked_off:
  ldh a, (h_obj_frame)
  cp 8
  jr nc, walking_child_vanish
  ld a, $81
  ldh (h_obj_prestep), a
  ld a, $AF
  ldh (h_sfx_request + 1), a
  set_object_handler walking_child_first_knocked
  ld hl, h_obj_flags
  set OBJ_NO_TARGET, (hl)
  set_contact_kind $14
  xor a
  ldh (h_obj_substate), a
  ld a, WALKING_CHILD_TOGGLE
  ld (h_obj_timer), a           ; long form
  set_state WALKING_CHILD_KNOCKED
  ldh a, (h_obj_counter_flags)
  bit OBJ_FACING_BIT, a
  ld a, $0E
  jr z, @ + 4
  ld a, $10
  ldh (h_obj_frame), a
  ret

; Gone in a burst at its place, the slot freed.
  org $7B19
walking_child_vanish:
  xor a
  ldh (h_obj_flags), a
  ld bc, burst_effect_template
  jp spawn_child_object

; The first knocked update no longer strikes; then the fall until it lands
; (state 1) and the run-off, the frame flipped every 7 updates meanwhile.
walking_child_first_knocked:
  set_object_handler walking_child_knocked_fall
  ld hl, h_obj_flags
  res OBJ_PROJECTILE, (hl)
walking_child_knocked_fall:
  ld a, WALKING_CHILD_TOGGLE
  call count_down_and_flip_frame
  ld l, low(h_obj_state)
  ld a, (hl)
  cp 1
  jr z, @ + 5
  jp fall_straight
  ld l, low(h_obj_handler)       ; the run-off's high byte the fall's
  ld (hl), low(walking_child_run_off)
  ret

; A pixel a frame the way it faces, freed past either edge of the screen.
  org $7B45
walking_child_run_off:
  ld a, WALKING_CHILD_TOGGLE
  call count_down_and_flip_frame
  ldh a, (h_obj_screen_x)
  cp WALKING_CHILD_OFF_SCREEN
  jr c, @ + 6
  xor a
  ldh (h_obj_flags), a
  ret
  ld l, low(h_obj_x)
  ldh a, (h_obj_counter_flags)
  rlca
  jr c, .right
  ld a, (hl)
  dec (hl)
  and a
  ret nz
  inc l
  dec (hl)
  ret
.right:
  inc (hl)
  ret nz
  inc l
  inc (hl)
  ret
