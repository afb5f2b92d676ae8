; Steps 10 and 11, the pauses after a turn: 160 frames of the miss picture,
; or 80 of the cleared turn's, then the next turn set up in the same frame;
; after the third miss the game-over panel instead. Neither blanks the
; sprites it does not draw, so the shadow OAM fills from the first frames.

MISS_PAUSE_FRAMES equ $A0
CLEAR_REST_FRAME equ $10
CLEAR_PAUSE_FRAMES equ $50
MISSES_PER_GAME equ 3
REQUEST_GAUGE_EMPTY equ 6
STEP_TURN_SET_UP equ 8

; Step 10, every frame.
  org $4E71
pause_after_miss:
  call count_miss_pause
  call draw_performer_parts_1_2
  call draw_performer_parts_3_4
  call draw_result_figure
  call request_tile_pictures
  call draw_arc_sprite_a
  call draw_arc_sprite_b
  ret

; The miss picture in the first frame; in the 160th the game-over panel after
; the third miss, else the next turn with the gauge drawn empty.
count_miss_pause:
  ld a, (w_step_timer)
  and a
  jr nz, .count
  call rest_pose
  ld a, $13
  ld (PERFORMER_PART_2 + 2), a
  ld a, $11
  ld (w_s16_performer + 2), a
  ld hl, w_s16_result_figure
  ld de, $5850
  ld bc, $1000
  call write_record
  ld a, $16
  ld (w_s16_arc_sprite_a + 2), a
  ld a, $0C
  ld (w_s16_arc_sprite_b + 2), a
.count:
  ld hl, w_step_timer
  inc (hl)
  ld a, (hl)
  cp MISS_PAUSE_FRAMES
  ret nz
  ld (hl), 0
  ld a, (w_s16_misses)
  cp MISSES_PER_GAME
  jr nz, .next_turn
  ld a, $FF
  ld (w_overlay_step), a
  ret
.next_turn:
  ld a, STEP_TURN_SET_UP
  ld (w_game_substate), a
  call arc_rest_frames
  call find_request_slot
  ld (hl), REQUEST_GAUGE_EMPTY
  jp turn_set_up

; Step 11, every frame: the colour model draws the records in another order.
  org $4EDE
pause_after_clear:
  call count_clear_pause
  call request_tile_pictures
  ldh a, (h_kqv_flag)
  and a
  jr nz, .colour
  call draw_performer_parts_1_2
  call draw_performer_parts_3_4
  call draw_result_figure
  call draw_arc_sprite_a
  call draw_arc_sprite_b
  ret
.colour:
  call draw_arc_sprite_b
  call draw_arc_sprite_a
  call draw_result_figure
  call draw_performer_parts_1_2
  call draw_performer_parts_3_4
  ret

; The rest pose with its sound in the 16th frame, the next turn in the 80th.
  org $4F09
count_clear_pause:
  ld hl, w_step_timer + 1
  inc (hl)
  ld a, (hl)
  cp CLEAR_REST_FRAME
  jp z, rest_pose_with_sound
  cp CLEAR_PAUSE_FRAMES
  ret nz
  ld (hl), 0
  call find_request_slot
  ld (hl), REQUEST_GAUGE_EMPTY
  ld a, STEP_TURN_SET_UP
  ld (w_game_substate), a
  call arc_rest_frames
  jp turn_set_up
