; The boss (type 0x10, template 3E:438B): it waits, animated and out of the
; player's reach, until the camera stops at the level's end; then it holds the
; player still, requests its song and plays its 96-frame entrance, and from
; the next update on fights under its main handler, which turns the player's
; contacts into reactions and otherwise runs the sub-state of its cycle.

BOSS_STATE_IN_VIEW equ $48      ; h_obj_state while its screen X is below
BOSS_VIEW_EDGE equ $E0          ; this during the wait and the entrance
BOSS_WAITING equ 1              ; the init's sub-states after the set-up
BOSS_ENTERING equ 2
BOSS_ENTRANCE_FRAMES equ $60
BOSS_SONG equ $0116
BOSS_SFX_WAITING equ $80
BOSS_WAIT_LOOP equ $0E          ; the waiting table's length, its reload
BOSS_LEFT_ROOM equ $34          ; h_boss_room_left and h_boss_room_right when the
BOSS_RIGHT_ROOM equ $14         ; fight starts

  org $44B3
boss:
  ld a, BOSS_NO_CONTACT
  ldh (h_obj_prestep), a
  ldh a, (h_obj_screen_x)
  cp BOSS_VIEW_EDGE
  ld a, BOSS_STATE_IN_VIEW
  jr c, .state
  xor a
.state:
  ldh (h_obj_state), a
  ldh a, (h_obj_substate)
  cp BOSS_WAITING
  jr z, .waiting
  cp BOSS_ENTERING
  jr z, .entrance
  ld a, BOSS_WAITING              ; the first update: its box, the wait's
  ldh (h_obj_substate), a         ; first pair at once
  ld a, $0E
  ldh (h_obj_box + 1), a
  set_box_sides $F4, $0E
  ld a, 2
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
.waiting:
  ld a, (w_scroll_locked)
  and a
  jr z, .wait_step
  ld (w_player_hold), a
  ld a, high(BOSS_SONG)
  ld (w_music_request), a
  ld a, low(BOSS_SONG)
  ld (w_music_request + 1), a
  ld a, BOSS_ENTERING
  ldh (h_obj_substate), a
  ld a, BOSS_ENTRANCE_FRAMES
  ldh (h_obj_countdown), a
  ld a, boss_entrance_frames_end - boss_entrance_frames
  ldh (h_obj_work), a
  ld a, 1
  ldh (h_obj_timer), a
  jr .entrance
; The waiting loop's step: its own copy of the frame-pair step, with a sound
; at each reload and no facing offset (its frames face right).
.wait_step:
  next_frame_pair
  jr nz, .pair
  ld a, BOSS_SFX_WAITING
  ldh (h_sfx_request + 1), a
  ld (hl), BOSS_WAIT_LOOP
.pair:
  ld b, 0
  ld hl, boss_waiting_frames
  load_animation_pair
  ret
.entrance:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .fight
  ld b, boss_entrance_frames_end - boss_entrance_frames
  ld de, boss_entrance_frames
  jp step_boss_animation
.fight:
  xor a
  ldh (h_obj_state), a
  ldh (h_boss_blink), a
  ldh (h_obj_substate), a         ; BOSS_LOW_POSE
  ld (w_player_hold), a
  ld hl, h_boss_room_left
  ld (hl), BOSS_LEFT_ROOM
  inc l
  ld (hl), BOSS_RIGHT_ROOM
  ld l, low(h_obj_handler)
  ld (hl), low(boss_fight)
  inc l
  ld (hl), high(boss_fight)
  ret

BOSS_COLOUR_ATTR equ $05        ; the colour model's two attributes of the
BOSS_BLINK_ATTR equ $13         ; blink; the monochrome model flips bit 4
BOSS_BLINK_BIT equ $10

; The main handler: the blink after a hit, then the reaction to a contact's
; state or the cycle's sub-state.
  org $454F
boss_fight:
  ldh a, (h_boss_blink)
  and a
  jr z, .states
  dec a
  ld (h_boss_blink), a          ; long form
  and 3
  jr nz, .states
  ldh a, (h_kqv_flag)
  and a
  ldh a, (h_obj_attr)
  jr z, .monochrome
  cp BOSS_COLOUR_ATTR
  ld a, BOSS_BLINK_ATTR
  jr z, .attr
  ld a, BOSS_COLOUR_ATTR
  jr .attr
.monochrome:
  xor BOSS_BLINK_BIT
.attr:
  ld (h_obj_attr), a            ; long form
; A reaction is entered with A = its state; states the boss does not know
; stay until a contact or a reaction replaces them.
.states:
  ld a, (h_obj_state)           ; long form
  and a
  jr z, .substates
  cp $0A
  jp z, boss_double_hit
  cp $0E
  jp z, boss_touched_from_below
  cp BOSS_PUSHED_RIGHT
  jp z, boss_pushed_right
  cp BOSS_PUSHED_LEFT
  jp z, boss_pushed_left
  cp $04
  jp z, boss_push_right
  cp $05
  jp z, boss_push_left
  and $FE                         ; the pairs 0x38 / 0x39 and 0x08 / 0x09
  cp BOSS_HIT_FRAME
  jp z, boss_hit_frame
  cp $08
  jp z, boss_hit
.substates:
  ld a, (h_obj_substate)        ; long form
  rst $28
boss_substates:
  dw boss_low_pose, boss_low_pose_count                 ; 00
  dw boss_middle_pose, boss_middle_pose_count           ; 02
  dw boss_high_pose, boss_high_pose_count               ; 04
  dw boss_patrol_set_up, boss_patrol                    ; 06
  dw boss_wind_up, boss_wind_up_count                   ; 08
  dw boss_reach, boss_reach_count                       ; 0A
  dw boss_second_reach, boss_second_reach_count         ; 0C
  dw boss_pull_back, boss_pull_back_count               ; 0E
  dw boss_captured, boss_captured                       ; 10
  dw boss_low_hold_set_up, boss_low_hold                ; 12
  dw boss_higher_hold_set_up, boss_higher_hold          ; 14
  dw boss_carry_set_up, boss_carry                      ; 16
  dw boss_low_hit_pose, boss_low_hit_pose_count         ; 18
  dw boss_middle_hit_pose, boss_middle_hit_pose_count   ; 1A
  dw boss_high_hit_pose, boss_high_hit_pose_count       ; 1C
  dw boss_released, boss_watching, boss_closing         ; 1E
  dw boss_defeat                                        ; 21
