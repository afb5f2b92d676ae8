; An object holds the player and lets go (state 0xA8); then the player moves
; along a fixed path, frame by frame, most of it hidden (0xA9-0xAB), telling
; the object his phase in w_object_pass_hold (2, then 0x10). No input is read
; and no probe is made: walls and floors do not stop the path. Horizontal
; steps move the camera with the player, vertical ones move his Y alone.

ANIM_HELD_SEQUENCE equ $574F    ; every state of the sequence

; The sequence's frame table with both animation counters cleared.
start_sequence_animation macro
  set_anim_table ANIM_HELD_SEQUENCE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  endm

; w_player_state_counter + 1, left in A.
count_state_frame macro
  ld a, (w_player_state_counter)
  inc a
  ld (w_player_state_counter), a
  endm

; The entry of state 0xA8, through w_player_next_routine after state 0x98.
  org $4E49
enter_held_by_object:
  ld a, 1
  ld (w_player_attach), a
  ld a, $A8
  ld (w_player_state), a
  start_sequence_animation
  store_form_attribute
  end_with_frame_by_facing $08, $0B

; State 0xA8: held until the object clears w_player_attach.
held_until_let_go_state:
  ld a, (w_player_attach)
  and a
  ret nz
; The entry of state 0xA9.
enter_let_go:
  ld a, $A9
  ld (w_player_state), a
  start_sequence_animation
  ld a, 2
  ld (w_object_pass_hold), a
  end_with_frame_by_facing $09, $0C

; State 0xA9, counted in the step byte: in its sixth frame the next frame, 4
; pixels up and 6 sideways, away from the facing; its twelfth enters 0xAA.
let_go_state:
  ld a, (w_player_anim_counter)
  inc a
  ld (w_player_anim_counter), a
  cp 6
  jr z, .jump_off
  cp $0C
  jr z, enter_drop
  ret
.jump_off:
  ld hl, w_player_frame
  inc (hl)
  ld b, 4
  call raise_player_y
  ld a, (w_player_facing)
  cp 1
  ld b, 6
  jr nz, .to_the_right
  call move_player_left
  ret
.to_the_right:
  call move_player_right
  ret

; The entry of state 0xAA: the facing turned, so that the path goes on in the
; direction of the jump; the sprite hidden.
enter_drop:
  ld a, $AA
  ld (w_player_state), a
  ld a, (w_player_facing)
  xor 1
  ld (w_player_facing), a
  start_sequence_animation
  ld (w_player_state_counter), a
  ld a, 1
  ld (w_player_sprite_off), a
  ret

; State 0xAA, by its frame c: 2 pixels sideways below 9 (right facing 1,
; else left), 1 sideways and 3 down at 9, 3 down from 0x0A; 0x12 enters 0xAB.
drop_state:
  count_state_frame
  cp $12
  jp nc, enter_sway
  cp 9
  jp c, .sideways
  cp $0A
  jr nc, .down
  jp .ninth_frame
.sideways:
  ld a, (w_player_facing)
  and a
  ld b, 2
  jr z, .to_the_left
  jp move_player_right
.to_the_left:
  jp move_player_left
.ninth_frame:
  ld a, (w_player_facing)
  cp 1
  ld b, 1
  jr nz, .ninth_to_the_left
  call move_player_right
  jr .down
.ninth_to_the_left:
  call move_player_left
.down:
  ld b, 3
  call lower_player_y
  ret

; The entry of state 0xAB, which faces left whatever the facing was.
enter_sway:
  ld a, $10
  ld (w_object_pass_hold), a
  ld a, $AB
  ld (w_player_state), a
  ld a, 0
  ld (w_player_facing), a
  start_sequence_animation
  ld (w_player_state_counter), a
  ret

; State 0xAB: four steps in the step byte, each counted in c: 1 pixel left
; (step 0 and any above 3) and 2 right, 0x18 frames each; 1 left with 1 down
; every fourth frame, 0x40 frames; 2 right, 0x28 frames, then state 0xAC.
sway_state:
  count_state_frame
  ld a, (w_player_anim_counter)
  cp 1
  jr z, .right_step
  cp 2
  jr z, .sinking_step
  cp 3
  jp z, .last_step
  ld b, 1
  call move_player_left
  ld a, (w_player_state_counter)
  cp $18
  ret c
  xor a
  ld (w_player_state_counter), a
  ld hl, w_player_anim_counter
  inc (hl)
  ret
.right_step:
  ld b, 2
  call move_player_right
  ld a, (w_player_state_counter)
  cp $18
  ret c
  jr .next_step
.sinking_step:
  ld b, 1
  call move_player_left
  ld a, (w_player_state_counter)
  and 3
  jr nz, .sunk
  ld b, 1
  call lower_player_y
.sunk:
  ld a, (w_player_state_counter)
  cp $40
  ret c
.next_step:
  xor a
  ld (w_player_state_counter), a
  ld hl, w_player_anim_counter
  inc (hl)
  ret
.last_step:
  ld b, 2
  call move_player_right
  ld a, (w_player_state_counter)
  cp $28
  ret c
; Falls into the entry of state 0xAC.
