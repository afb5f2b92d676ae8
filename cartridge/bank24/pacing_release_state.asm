; The pacing form's action: B on the ground stops the player (state 0xB4) for
; 32 frames, then releases the second sprite 12 pixels above him, which flies
; away behind him a pixel a frame for 63 frames (24:5400, once a level frame
; whatever the state) and hits the first object it meets. The player walks
; again once it is gone.

  org $518F
enter_pacing_release:
  xor a
  ld (w_player_state_counter), a
  ld a, PACING_RELEASE
  ld (w_player_state), a
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_action_timer), a
  set_anim_table PACING_FRAME_TABLE
  set_frame_for_facing_zero 0, 4

; The tick byte of the animation counts to the release and stays there. A
; second sprite still flying is turned round and waited for.
  org $53B9
pacing_release_state:
  ld a, (w_player_anim_counter + 1)
  cp $20
  jp nc, .released
  inc a
  ld (w_player_anim_counter + 1), a
  cp $20
  ret nz
  ld b, 0
  ld c, 12
  ld d, 1
  ld e, 7
  ld hl, PACING_FRAME_TABLE
  call start_second_sprite
  request_sound $25
  ld a, (w_second_sprite_dir)
  xor 1
  ld (w_second_sprite_dir), a
  set_frame_for_facing_zero 9, 10
.released:
  ld a, (w_player_effect_on)
  and a
  jp z, enter_pacing_walk
  ret

; The second sprite's frame, move, drawing and hit test, while it is active.
update_second_sprite:
  ld a, (w_player_effect_on)
  and a
  ret z
  call toggle_second_sprite_frame
  call move_second_sprite
  call draw_second_sprite
  call run_object_pass
  ret

; Frames 7 and 8 in turn, every 16 ticks of the game.
toggle_second_sprite_frame:
  ldh a, (h_frame_tick)
  and $0F
  ret nz
  ld a, (w_second_sprite_blink)
  xor 1
  ld (w_second_sprite_blink), a
  ld b, a
  ld a, 7
  add b
  ld (w_second_sprite_frame), a
  ret

; A pixel its way until its 64th frame, which ends it without a move.
move_second_sprite:
  ld a, (w_second_sprite_age)
  inc a
  ld (w_second_sprite_age), a
  cp $40
  jr nc, .over
  ld a, (w_second_sprite_dir)
  cp 1
  jr z, .right
  ld b, 1
  call move_second_sprite_left
  ret
.right:
  ld b, 1
  call move_second_sprite_right
  ret
.over:
  xor a
  ld (w_player_effect_on), a
  ret
