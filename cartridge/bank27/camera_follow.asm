; The camera (h_camera_y, h_camera_x: the level position of the view's top
; left corner) during play: four steps that move it by B pixels and hold it
; inside the level's area, and the follows that turn the player's movement of
; the frame into steps and request the newly exposed column or row.

STOP_AT_LIMIT equ 1
STOP_BY_PLAYER equ 2
CAMERA_MAX_X_LOW equ $60
CAMERA_MAX_Y_LOW equ $68
PLAYER_STATE_TILE_COPY equ $98
IDLE_STEP_Y equ 7

; Step right by B, at most to (right - 1):0x60; with the player near the
; area's left edge the camera stays at the page's start.
  org $507E
step_camera_right:
  xor a
  ld (w_camera_stop_right), a
  camera_forward_by_b h_camera_x
  camera_hold_before_end h_camera_x, w_level_right_page, CAMERA_MAX_X_LOW, w_camera_stop_right
.player_edge:
  ld hl, w_level_left_page
  ld a, (w_player_x)
  cp (hl)
  ret nz
  follow_line_x
  sub 8
  ld b, a
  ld a, (w_player_x + 1)
  cp b
  ret nc
  xor a
  ldh (h_camera_x + 1), a
  ld a, STOP_BY_PLAYER
  ld (w_camera_stop_right), a
  ret

; Step left by B, at least to left:0x00; with the player near the area's
; right edge the step is undone.
  org $50CE
step_camera_left:
  xor a
  ld (w_camera_stop_left), a
  camera_back_by_b h_camera_x
  camera_hold_at_start h_camera_x, w_level_left_page, w_camera_stop_left
.player_edge:
  ld a, (w_level_right_page)
  dec a
  ld hl, w_player_x
  cp (hl)
  ret nz
  follow_line_x
  sub $A8
  ld c, a
  ld a, (w_player_x + 1)
  cp c
  ret c
  ld a, STOP_BY_PLAYER
  ld (w_camera_stop_left), a
  camera_forward_by_b h_camera_x
  ret

; Step down by B, at most to (bottom - 1):0x68; in level kinds from 0x10 on,
; with the player near the area's top the camera stays at the page's start.
  org $512B
step_camera_down:
  xor a
  ld (w_camera_stop_down), a
  camera_forward_by_b h_camera_y
  camera_hold_before_end h_camera_y, w_level_bottom_page, CAMERA_MAX_Y_LOW, w_camera_stop_down
.player_edge:
  ld a, (w_level_kind)
  cp $10
  ret c
  ld hl, w_player_y
  ld a, (w_level_top_page)
  cp (hl)
  ret nz
  ld a, (w_camera_line_y)
  sub $10
  ld b, a
  ld a, (w_player_y + 1)
  cp b
  ret nc
  xor a
  ldh (h_camera_y + 1), a
  ld a, STOP_BY_PLAYER
  ld (w_camera_stop_down), a
  ret

; Step up by B, at least to top:0x00; in level kinds from 0x10 on, with the
; player near the area's bottom the camera stays at the last page's 0x68.
  org $5175
step_camera_up:
  xor a
  ld (w_camera_stop_up), a
  camera_back_by_b h_camera_y
  camera_hold_at_start h_camera_y, w_level_top_page, w_camera_stop_up
.player_edge:
  ld a, (w_level_kind)
  cp $10
  ret c
  ld a, (w_level_bottom_page)
  dec a
  ld hl, w_player_y
  cp (hl)
  ret nz
  ld a, (w_camera_line_y)
  sub $A0
  ld b, a
  ld a, (w_player_y + 1)
  cp b
  ret c
  ld a, CAMERA_MAX_Y_LOW
  ldh (h_camera_y + 1), a
  ld a, STOP_BY_PLAYER
  ld (w_camera_stop_up), a
  ret

; The player's horizontal movement of the frame as a step one pixel faster
; than the player ahead of the follow line, one slower behind it; at rest a
; pixel a frame towards the line.
  org $51C5
follow_camera_x:
  ld a, (w_player_state)
  cp PLAYER_STATE_TILE_COPY
  ret z
  follow_line_x
  ld c, a
  ld a, (w_scroll_pending_x)
  and a
  jr z, .idle
  ld b, a
  xor a
  ld (w_camera_idle_x), a
  bit 7, b
  jr nz, .moving_left
  ld a, (w_player_screen_x)
  cp c
  jr z, .step_right
  jr c, .behind_right
  inc b
  jr .step_right
.behind_right:
  dec b
.step_right:
  call step_camera_right
  ld a, (w_camera_stop_right)
  and a
  jr nz, .consumed
  ld hl, w_stream_request
  set STREAM_RIGHT, (hl)
.consumed:
  xor a
  ld (w_scroll_pending_x), a
  ret
.moving_left:
  ld a, b
  cpl
  inc a
  ld b, a
  ld a, (w_player_screen_x)
  cp c
  jr z, .step_left
  jr c, .ahead_left
  dec b
  jr .step_left
.ahead_left:
  inc b
.step_left:
  call step_camera_left
  ld a, (w_camera_stop_left)
  and a
  jr nz, .consumed
  ld hl, w_stream_request
  set STREAM_LEFT, (hl)
  jr .consumed
.idle:
  ld a, (w_tile_effect)
  and a
  ret nz
  ld a, (w_form_flag_0b)
  and a
  jr z, .recentre
  ld a, (w_player_action)
  and a
  ret nz
.recentre:
  ld hl, w_camera_idle_x
  ld a, (hl)
  inc (hl)
  and a
  ret z
  ld b, 1
  ld a, (w_player_screen_x)
  cp c
  ret z
  jr nc, .step_right
  jr .step_left

; The player's vertical movement of the frame as a step, one pixel more when
; the player is beyond the follow line in the direction of motion; at rest 7
; pixels a frame towards the line, or the whole distance while the player
; touched something.
  org $526E
follow_camera_y:
  ld a, (w_scroll_pending_y)
  and a
  jr z, .idle
  ld b, a
  xor a
  ld (w_camera_idle_y), a
  ld a, (w_camera_line_y)
  ld c, a
  ld a, (w_player_screen_y)
  bit 7, b
  jr nz, .moving_up
  cp c
  jr z, .step_down
  jr c, .step_down
  inc b
.step_down:
  call step_camera_down
  ld a, (w_camera_stop_down)
  and a
  jr nz, .consumed
  ld hl, w_stream_request
  set STREAM_DOWN, (hl)
.consumed:
  xor a
  ld (w_scroll_pending_y), a
  ret
.moving_up:
  ld d, a
  ld a, b
  cpl
  inc a
  ld b, a
  ld a, d
  cp c
  jr nc, .step_up
  inc b
.step_up:
  call step_camera_up
  ld a, (w_camera_stop_up)
  and a
  jr nz, .consumed
  ld hl, w_stream_request
  set STREAM_UP, (hl)
  jr .consumed
.idle:
  ld a, (w_player_block_flag)
  ld hl, w_player_action_timer
  or (hl)
  ld hl, w_tile_effect
  or (hl)
  ret nz
  ld hl, w_camera_idle_y
  ld a, (hl)
  inc (hl)
  and a
  ret z
; B = the distance to the line, C = the line, D = the player's screen Y.
  ld a, (w_camera_line_y)
  ld c, a
  ld a, (w_player_screen_y)
  ld d, a
  sub c
  jr nc, .distance
  cpl
  inc a
.distance:
  ld b, a
  ld a, (w_probe_bits_prev)
  and a
  jr nz, .recentre
  ld a, b
  cp 8
  ret c
  ld b, IDLE_STEP_Y
.recentre:
  ld a, d
  cp c
  ret z
  jr nc, .step_down
  jr .step_up
