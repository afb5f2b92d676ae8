; The bomb child's two attack runs, chosen once by its parent's strength:
; the sway down across the arena, or the hunt (aim, glide, drop, wait on
; the ground, rise and aim again); and the animation both run.

; Aimed at the player's screen X, facing him.
  org $7A8C
bomb_aim:
  ld hl, h_sfx_request + 1
  ld (hl), SFX_BOMB_AIM
  ld a, BOMB_GLIDING
  ldh (h_obj_state), a
  ld a, BOMB_FRAME_TIME
  ldh (h_obj_timer), a
  ld a, (w_player_screen_x)
  ldh (h_bomb_aim_x), a
  ld b, a
  ldh a, (h_obj_screen_x)
  cp b
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ret nc
  set OBJ_FACING_BIT, (hl)
  ret

; Sideways until the aim is met (the low two bits of both screen X ignored);
; then the drop.
bomb_gliding:
  call bomb_animation
  ldh a, (h_bomb_aim_x)
  and $FC
  ld b, a
  ldh a, (h_obj_screen_x)
  and $FC
  cp b
  jr z, .above_the_aim
  ld bc, bomb_glide
  ld hl, h_obj_counter_flags
  bit OBJ_FACING_BIT, (hl)
  jp z, x_table_step
  ld bc, bomb_glide_mirrored
  jp x_table_step
.above_the_aim:
  ld a, BOMB_DROP
  ldh (h_obj_state), a
  xor a
  ldh (h_obj_motion_index), a
  ret

; Hanging, then falling ever faster until ground; the thud starts the
; quake.
bomb_drop:
  call bomb_animation
  query_at_object
  call query_block_mode_02
  and a
  jr nz, .landed
  ld bc, arena_opponent_drop_steps
  jp y_table_step
.landed:
  ld a, (h_query_y + 1)         ; long form
  ldh (h_obj_y), a
  ldh a, (h_query_y)
  ldh (h_obj_y + 1), a
  ld a, BOMB_GROUND
  ldh (h_obj_state), a
  ld a, BOMB_GROUND_WAIT
  ldh (h_obj_countdown), a
  ld a, SFX_BOMB_THUD
  ldh (h_sfx_request + 1), a
  ld b, BOMB_QUAKE
  jp start_effect_countdown

; 60 frames on the ground, then up 2 pixels a frame to the aiming line.
bomb_on_the_ground:
  call bomb_animation
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .rise
  dec (hl)
  ret
.rise:
  ldh a, (h_obj_screen_y)
  and $FE
  cp BOMB_AIM_LINE
  jp z, bomb_aim
  jp y_minus_two

; The sway run: its drop speed steady at strength 4, else picked from the
; divider and the frame tick.
  org $7B23
bomb_sway_set_up:
  ld a, BOMB_SWAYING
  ldh (h_obj_state), a
  ld a, (w_boss_counter_copy)
  and $0F
  cp BOMB_STEADY_DROP_STRENGTH
  ld a, 0
  jr z, .selected
  ldh a, (rDIV)
  ld b, a
  ldh a, (h_frame_tick)
  add a, b
.selected:
  ldh (h_bomb_drop_speed), a
  xor a
  ldh (h_obj_x_index), a
  ld a, BOMB_SWAY_TIME
  ldh (h_obj_countdown), a
  ld a, BOMB_FRAME_TIME
  ld hl, h_obj_timer
  ld (hl), a
  ret

; Hovering for 40 frames, dropping for 32 at the selected speed, sideways
; along the sway table all the while it drops and after. The animation
; leaves H = 0xFF.
bomb_swaying:
  call bomb_animation
  ld l, low(h_obj_countdown)
  ld a, (hl)
  and a
  jr z, .sideways
  dec (hl)
  cp BOMB_SWAY_DROP_FROM
  ret nc
  ldh a, (h_bomb_drop_speed)
  cp BOMB_SWAY_FAST_BELOW
  jr c, .two_pixels
  cp BOMB_SWAY_SLOW_FROM
  jr c, .one_pixel
  ldh a, (h_frame_tick)
  rra
  jr c, .one_pixel
.two_pixels:
  call y_plus_two
  jr .sideways
.one_pixel:
  call y_plus_one
.sideways:
  ld hl, h_obj_counter_flags
  ld bc, bomb_sway
  bit OBJ_FACING_BIT, (hl)
  jp z, x_table_step
  ld bc, bomb_sway_mirrored
  jp x_table_step

; The first state after the descent: the hunt against a weak parent, else
; the sway.
  org $7B7D
bomb_choose_run:
  ld a, (w_boss_counter_copy)
  and $0F
  cp BOMB_HUNT_BELOW_STRENGTH
  ld hl, h_obj_state
  jr c, .hunt
  ld (hl), BOMB_SWAY_SET_UP
  ret
.hunt:
  ld (hl), BOMB_AIM
  ret

; The frame toggled every 9 frames, its sound every second toggle.
  org $7E7E
bomb_animation:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), BOMB_FRAME_TIME
  ld l, low(h_obj_frame)
  ld a, (hl)
  xor 1
  ld (hl), a
  rra
  ret nc
  ld hl, h_sfx_request + 1
  ld (hl), SFX_BOMB_TICK
  ret
