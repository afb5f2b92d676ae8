; Figures that travel with another: actor 3 held by the player figure or
; standing on actor 2, and the player figure riding on actor 2. Called once a
; frame; each copies the carrier's position with fixed offsets, nudged by a
; pixel or two on some of the carrier's frames, and draws the carried figure.

; Actor 3 at the player figure's position + (DX, DY) (16 bytes).
actor3_at_player macro dx, dy
  ld a, (w_player_screen_x)
  add (dx) & $FF
  ld (w_scene_actor_3 + 1), a
  ld a, (w_player_screen_y)
  add (dy) & $FF
  ld (w_scene_actor_3), a
  endm

; A on the player figure's frame FRAME (5 bytes).
player_frame_is macro frame
  ld a, (w_player_frame)
  cp frame
  endm

; Actor 3 held by the player figure while it is shown: in animation 3 at
; (8, -12), otherwise at the offset of w_actor3_follow's mode 1-3 (none for
; another value), one pixel higher or lower on the mode's frame.
  org $47E6
hold_actor3_by_player:
  ld a, (w_scene_player_anim)
  and a
  ret z
  cp 3
  jr z, .animation_3
  ld a, (w_actor3_follow)
  dec a
  jr z, .mode_1
  dec a
  jr z, .mode_2
  dec a
  ret nz
  actor3_at_player 2, -2
  player_frame_is $14
  jp nz, draw_attached_actor3
  ld hl, w_scene_actor_3
  inc (hl)
  jp draw_attached_actor3
.animation_3:
  actor3_at_player 8, -12
  jr draw_attached_actor3
.mode_1:
  actor3_at_player 2, -12
  player_frame_is $18
  jr z, .one_higher
  jr draw_attached_actor3
.mode_2:
  actor3_at_player 14, -12
  player_frame_is $1C
  jp nz, draw_attached_actor3
.one_higher:
  ld hl, w_scene_actor_3
  dec (hl)

; Actor 3 drawn by scene 6's routine or by the other scenes'.
draw_attached_actor3:
  ld a, (w_scene_select)
  cp 6
  jp nz, scene_actor3_stills
  jp scene_actor3_scene6

; The player figure on actor 2 while it rides: 8 to the left and 10 below,
; one lower on actor 2's frame 0 and two higher on a frame above 1; then
; animated and drawn.
  org $486B
carry_player_on_actor2:
  ld a, (w_player_rides_actor2)
  and a
  ret z
  ld a, (w_scene_actor_2 + 1)
  sub 8
  ld (w_player_screen_x), a
  ld a, (w_scene_actor_2 + 2)
  cp 1
  ld a, (w_scene_actor_2)
  jr z, .lowered
  jr c, .frame_0
  sub 2
  jr .lowered
.frame_0:
  inc a
.lowered:
  add 10
  ld (w_player_screen_y), a
  jp run_scene_player

; Actor 3 on actor 2 while attached at all: 31 above it, one lower on actor
; 2's frame 0 and one higher on a frame above 1. Its height picks its state
; (2 in the upper band, 1 below it); above the band it is moved but not
; drawn, its state kept.
stand_actor3_on_actor2:
  ld a, (w_actor3_follow)
  and a
  ret z
  ld a, (w_scene_actor_2 + 1)
  ld (w_scene_actor_3 + 1), a
  ld a, (w_scene_actor_2 + 2)
  cp 1
  ld a, (w_scene_actor_2)
  jr z, .raised
  jr c, .frame_0
  dec a
  jr .raised
.frame_0:
  inc a
.raised:
  sub 31
  ld (w_scene_actor_3), a
  ld b, a
  ld a, (w_scene_select)
  cp 6
  ld a, b
  jr nz, .other_scenes
  cp $50
  ret c
  cp $60
  jr nc, .state_1
  ld a, 2
  jp .store
.other_scenes:
  cp $4E
  ret c
  cp $5A
  jp nc, .state_1
  ld a, 2
  jp .store
.state_1:
  ld a, 1
.store:
  ld hl, w_scene_actor_3 + SCENE_REC_STATE
  ld (hl), a
  jr draw_attached_actor3
