; The breakable blocks: when the query may break one, the block turns into the
; code in B (bit 7 of the old code kept), the change is queued for the screen,
; the debris effect runs and the answer is passable; otherwise it is solid.
; Each entry loads B and joins its group's shared code.

; Solid for every asker but the player; the point tests of the form of
; w_form_90_active break.
solid_unless_player_breaks_in_a_form macro
  ld a, (w_probe_result)
  and a
  jp z, solid_tail
  ld a, (w_form_90_active)
  and a
  jr nz, form_breakable_by_position
  endm

; Four entries of a group: B = first .. first + 3, the last falling through.
breakable_entries macro group, first
  ld b, first
  jr group
  ld b, first + 1
  jr group
  ld b, first + 2
  jr group
  ld b, first + 3
  endm

; Broken by the player's probes that may break: a head query while the player
; acts, moves or rises, a wall query while a status runs, a point test at the
; feet; nothing breaks while w_block_break_lock is set.
  org $4CE7
player_breakable_block_61:
  ld b, $61
  jr player_breakable_block
  ld b, $62                       ; named by no table
  jr player_breakable_block
player_breakable_block_78:
  breakable_entries player_breakable_block, $78
  jr player_breakable_block
player_breakable_block_7c:
  ld b, $7C
  jr player_breakable_block
player_breakable_block_7d:
  ld b, $7D
player_breakable_block:
  solid_unless_breaking .solid
  ld a, (w_query_mode)
  bit 3, a
  jr nz, .head
  bit 4, a
  jr nz, .wall
  and QUERY_POINT | QUERY_FEET_BREAKING
  jp nz, replace_passable
.solid:
  jp solid_tail
.head:
  ld a, (w_player_action)
  and a
  jp nz, replace_passable
  ld a, (w_player_move_counter)
  and a
  jp nz, replace_passable
  ld a, (w_form_c4_active)
  and $FF                         ; and a's flags in two bytes: entry points fall on 4D36 and 4D3E
  jp nz, replace_passable
  jr .solid
.wall:
  ld a, (w_player_status_timer)
  and a
  jp nz, replace_passable
  ld a, (w_player_status_mode)
  and a
  jp nz, replace_by_status_mode
  jr .solid

; Broken by the player in a form, else a bounce-back block; no table names it.
  org $4D4D
form_breakable_bounce_block_78:
  breakable_entries form_breakable_bounce_block, $78
form_breakable_bounce_block:
  solid_unless_player_breaks_in_a_form
  jp bounce_back_block

; Broken by the player in a form: by its point tests in the form of
; w_form_90_active, by any query in phase 2 of the form of w_form_a0_active.
  org $4D6B
form_breakable_block_78:
  breakable_entries form_breakable_block, $78
form_breakable_block:
  solid_unless_player_breaks_in_a_form
  ld a, (w_form_a0_active)
  cp 2
  jp z, replace_passable
  jp solid_tail
form_breakable_by_position:
  ld a, (w_query_mode)
  and QUERY_POINT | QUERY_FEET_BREAKING
  jp nz, replace_by_status_mode
  jp solid_tail

; Broken by an object whose query may break blocks: debris inside the window
; around the camera, else only the sound.
  org $4D9C
object_breakable_block_78:
  breakable_entries object_breakable_block, $78
object_breakable_block:
  ld a, (w_query_object_breaks)
  and $FF                         ; and a's flags in two bytes: 4DB4 falls inside the map address's load
  jp z, solid_tail
  replace_queried_block_keep_address
  ldh a, (h_obj_flags)            ; the debris call stands at 4DC9
  bit 1, a
  jp z, .sound
  call break_effect
  jp passable_tail
.sound:
  ld a, 0
  ldh (h_sfx_request), a
  ld a, $06
  ldh (h_sfx_request + 1), a
  jp passable_tail
