; The bounce-back blocks: a player's probe that touches one turns the player
; around and throws it back (state 0x09, or 0x23 under water), with sound
; effect 0x14; a player in a form of class 1 loses the form first and is
; thrown back when the form's end transition is over; one in a form of
; another class is only turned around, and the block answers solid. Nothing
; happens while the player still flashes from an earlier hit.

; The player's animation restarted, turned around, the sound requested.
turn_player_around macro
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_state_counter), a
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour_table
  ld a, $42
  ld (w_player_anim_table), a
  ld a, $BD
  ld (w_player_anim_table + 1), a
  jr .turn
.colour_table:
  ld a, $42
  ld (w_player_anim_table), a
  ld a, $FD
  ld (w_player_anim_table + 1), a
.turn:
  ld a, (w_player_facing)
  cp 1
  jr nz, .face_right
  ld a, 0
  ld (w_player_facing), a
  ld a, $1D
  ld (w_player_frame), a
  jr .sound
.face_right:
  ld a, 1
  ld (w_player_facing), a
  ld a, $1B
  ld (w_player_frame), a
.sound:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $14
  ldh (h_sfx_request + 1), a
  endm

; A player's probe while it does not flash, else `otherwise`.
unless_player_unflashed macro otherwise
  ld a, (w_probe_result)
  and a
  jp z, otherwise
  ld a, (w_player_flash_timer)
  and a
  jp nz, otherwise
  endm

; Not in the states 0x09, 0x15 and 0x98, else `otherwise`.
unless_thrown_or_changing macro otherwise
  ld a, (w_player_state)
  cp $09
  jp z, otherwise
  cp $15
  jp z, otherwise
  cp $98
  jp z, otherwise
  endm

; By the form class: 0 thrown back at once through `throw` (then `tail`),
; 1 the form ended first with `throw` as the routine that follows, else solid.
throw_back_by_form_class macro throw, tail
  ld a, (w_form_class)
  and a
  jr nz, .in_form
  call throw
  jp tail
.in_form:
  cp 1
  jr nz, .solid
  call reset_player_conditions
  ld a, high(throw)
  ld (w_player_next_routine), a
  ld a, low(throw)
  ld (w_player_next_routine + 1), a
  call start_player_transition
  jp tail
.solid:
  jp solid_tail
  endm

  org $51A6
bounce_back_block:
  unless_player_unflashed solid_tail
  unless_thrown_or_changing solid_tail
  turn_player_around
  throw_back_by_form_class hit_player, solid_tail

; The same, passable.
bounce_back_passable_block:
  unless_player_unflashed passable_tail
  unless_thrown_or_changing passable_tail
  turn_player_around
  throw_back_by_form_class hit_player, passable_tail

; Under water, in any state.
bounce_back_water_block:
  unless_player_unflashed water_block
  turn_player_around
  throw_back_by_form_class set_player_state_23, water_block

; The spawning blocks, named by no level's table: a player's wall query
; without a sub-mode turns the block into the code in B (bit 7 kept), spawns
; an object (the template by the facing) at the position h_obj_y/h_obj_x hold
; and changes the player's state with sound effect 0x16.
SPAWN_TEMPLATE_FACING_LEFT equ $4C78
SPAWN_TEMPLATE_FACING_RIGHT equ $4C63

  org $5344
spawning_block_79:
  ld b, $79
  jr spawning_block
  ld b, $7A
  jr spawning_block
  ld b, $7B
  jr spawning_block
  ld b, $78
spawning_block:
  ld a, (w_probe_result)
  and a
  jp z, solid_tail
  ld a, (w_query_mode)
  cp QUERY_WALL
  jp nz, solid_tail
  ldh a, (h_player_submode)
  and a
  jp nz, solid_tail
  replace_queried_block
  ; The template is chosen before the position is kept, so that entry points
  ; fall where they do (537D inside, 5380 and 5397 starting instructions).
  ld a, (w_player_facing)
  dec a
  ld bc, SPAWN_TEMPLATE_FACING_LEFT
  jr nz, .keep_position
  ld bc, SPAWN_TEMPLATE_FACING_RIGHT
.keep_position:
  save_query_position
  call spawn_child_object
  restore_query_position
  ld a, 1
  ldh (h_player_submode), a
  call set_player_state_4_with_sound
  ; The passable tail's first two steps here, so that its jump takes 53B8-53BA.
  xor a
  ldh (h_sram_bank), a
  jp passable_tail.sram_bank_cleared

; The form block: a player's probe ends the slow form.
  org $53BB
slow_form_end_block:
  ld a, (w_probe_result)
  and a
  jp z, passable_tail
  ld a, (w_form_bc_active)
  and a
  jp z, passable_tail
  call enter_form_end_state
  jp passable_tail
