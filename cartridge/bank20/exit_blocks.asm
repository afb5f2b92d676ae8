; The exit blocks: passable; a player's probe that meets one leaves an exit
; code in w_block_exit_code (bit 7: taken at once; bit 6: the room change
; reloads the object map; bit 5: the alternative entry; bit 4: the animation
; kept) and the room change's options. The doors set w_progress_flags when
; the player stands in one and presses Up.

; Sets the exit code for every player query; first clears the view's restore
; for every asker.
exit_on_any_probe macro code
  xor a
  ld (w_exit_restore_view), a
  ld a, (w_probe_result)
  and a
  jp z, passable_tail
  ld a, code
  ld (w_block_exit_code), a
  jp passable_tail
  endm

; Leaves the exit code of a player's body query, after its graphics option.
exit_by_body_query macro code
  ld a, (w_query_mode)
  cp QUERY_BODY
  jp nz, passable_tail
  ld a, code
  ld (w_block_exit_code), a
  jp passable_tail
  endm

; A player's query, else passable.
passable_unless_player macro
  ld a, (w_probe_result)
  and a
  jp z, passable_tail
  endm

; The query is a player's body query, else `otherwise`.
unless_player_body_query macro otherwise
  ld a, (w_probe_result)
  and a
  jp z, otherwise
  ld a, (w_query_mode)
  cp QUERY_BODY
  jp nz, otherwise
  endm

  org $4EA7
exit_block_d1:
  exit_on_any_probe $D1
exit_block_91:
  exit_on_any_probe $91

; The graphics option for the next level entry: 1 (alternative graphics) or 0.
exit_block_alt_graphics_41:
  passable_unless_player
  ld a, 1
  ld (w_exit_alt_graphics), a
  jr exit_block_41.by_body_query
exit_block_41:
  passable_unless_player
  xor a
  ld (w_exit_alt_graphics), a
.by_body_query:
  exit_by_body_query $41
exit_block_61:
  passable_unless_player
  xor a
  ld (w_exit_alt_graphics), a
  exit_by_body_query $61
exit_block_alt_graphics_01:     ; named by no table
  passable_unless_player
  ld a, 1
  ld (w_exit_alt_graphics), a
  jr exit_block_01.by_body_query
exit_block_01:
  passable_unless_player
  xor a
  ld (w_exit_alt_graphics), a
.by_body_query:
  exit_by_body_query $01

; The doors: a player's body query while the player does nothing and Up is
; newly pressed.
door_block macro progress
  unless_player_body_query passable_tail
  ld a, (w_player_action)
  and a
  jp nz, passable_tail
  ld a, (w_joy_pressed)
  bit 6, a
  jp z, passable_tail
  ld a, progress
  ld (w_progress_flags), a
  jp passable_tail
  endm

  org $4F3A
door_block_1:
  door_block 1
door_block_2:
  door_block 2

; Underwater exits: their code for a player's body query (which is in water),
; water for every other query.
underwater_exit macro code
  unless_player_body_query water_block
  ld a, 1
  ld (w_inside_block_flag), a
  ld a, code
  ld (w_block_exit_code), a
  jp passable_tail
  endm

  org $4F86
underwater_exit_51:
  underwater_exit $51
underwater_exit_11:             ; named by no table
  underwater_exit $11

; The exit back to the stored place: the view restored at the room change.
return_exit:
  unless_player_body_query passable_tail
  ld a, 1
  ld (w_exit_restore_view), a
  ld a, $01
  ld (w_block_exit_code), a
  jp passable_tail

; The same under water: water for the player's other queries, passable for
; other askers.
underwater_return_exit:
  passable_unless_player
  ld a, (w_query_mode)
  cp QUERY_BODY
  jp nz, water_block
  ld a, 1
  ld (w_exit_restore_view), a
  ld a, 1
  ld (w_inside_block_flag), a
  ld a, $11
  ld (w_block_exit_code), a
  jp passable_tail
