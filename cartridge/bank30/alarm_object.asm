; Object type 0x04, the alarm object: a heavy object that idles with two
; frames and sound effect 0x41 every 60 frames, plays the alarm song while it
; is in the window, and sounds a 180-update alarm (sound effect 0x40 every 10
; frames) when the player comes within 48 pixels across and 40 up or down.
; Flung off or defeated, it leaves its child (alarm_child.asm), which ends
; the alarm song for good. The shaking ground only makes it pause.

ALARM_IDLE_SFX   equ $41
ALARM_SFX        equ $40
ALARM_FRAME      equ 2                  ; standing; 3 the idle's other frame
ALARM_EVENT_FRAME equ 4

h_alarm_player_side hram h_obj_work + 2, 1  ; 0: the player at or left of it, 1: right of it

  org $5469
alarm_object_init:
  ld a, high(alarm_object)
  ld (h_obj_handler + 1), a     ; long form
  ld a, low(alarm_object)
  ldh (h_obj_handler), a

alarm_object:
  alarm_song_check .dispatch
.dispatch:
  nop                           ; spacer
  ldh a, (h_obj_state)
  rst $28
alarm_object_states:
  dw alarm_reset, alarm_idle_set_up, alarm_bumped_from_left, alarm_bumped_from_right         ; 00
  dw alarm_fling_right, alarm_fling_left, alarm_lift_right, alarm_lift_left                  ; 04
  dw alarm_hop_right_set_up, alarm_hop_left_set_up, alarm_defeat                             ; 08
  dw alarm_reset, alarm_reset, alarm_reset, alarm_reset                                      ; 0B
  dw alarm_stun_set_up, alarm_recovery_set_up, alarm_fall_set_up, alarm_drop_set_up          ; 0F
  dw alarm_pause_set_up, alarm_flight_left_set_up, alarm_flight_right_set_up                 ; 13
  dw alarm_slide_left_set_up, alarm_slide_right_set_up                                       ; 16
  dw alarm_held_left_set_up, alarm_held_right_set_up                                         ; 18
  dw alarm_reset, alarm_reset, alarm_reset, alarm_reset, alarm_reset, alarm_reset            ; 1A
  shared_bounce_entries                                                                      ; 20
  shared_flight_entries                                                                      ; 26
  dw alarm_struck_left, alarm_struck_right, alarm_set_up                                     ; 28
  dw alarm_reset, alarm_reset, alarm_reset, alarm_reset, alarm_reset                         ; 2B
  dw fall_straight, alarm_idle                                                               ; 30
  shared_bumped_entries                                                                      ; 32
  dw drift_right, drift_left, alarm_lifted_right, alarm_lifted_left                          ; 34
  dw knock_back_right_medium_step, knock_back_left_medium_step, defeat_step                  ; 38
  dw alarm_reset, alarm_reset, alarm_reset, alarm_reset                                      ; 3B
  dw alarm_stunned, alarm_recovery_hop, alarm_falling, alarm_dropped, alarm_pausing          ; 3F
  shared_flight_steps                                                                        ; 44
  dw alarm_sliding_left, alarm_sliding_right, alarm_held_left, alarm_held_right              ; 46
  shared_throw_entries                                                                       ; 4A
  shared_rise_steps                                                                          ; 50
  dw alarm_reset, alarm_reset, alarm_sounding, alarm_reset, alarm_reset                      ; 58

; Defeated: the child first, then the shared defeat without its puff.
alarm_defeat:
  ld bc, alarm_child_template
  call spawn_child_object
  jp set_up_defeat

; State 0x00 and the codes it has no use for: the shared start fall.
alarm_reset:
  set_state $30
  xor a
  ldh (h_obj_motion_index), a
  ld a, ALARM_FRAME
  ldh (h_obj_frame), a
  set_contact_kind $10
  ret

  org $557B
alarm_fall_set_up:
  ld a, $41
  ld (h_obj_state), a           ; long form
  xor a
  ld (h_obj_motion_index), a    ; long form
alarm_falling:
  ld b, 2
  call alarm_frame_flip
  jp fall_on_signed_arc

alarm_idle_set_up:
  set_state $31
  ld a, ALARM_FRAME
  ldh (h_obj_frame), a
  ld a, 7
  ld (h_obj_countdown), a       ; long form
  ld a, 1
  ld (h_obj_timer), a           ; long form
  set_box_sides -8 & $FF, 7
  set_contact_kind $10

; The idle: the player near (48 pixels across, 40 up or down) on 7 updates
; in a row from the set-up, or on 2 after a frame without him, sounds the
; alarm; else the idle's frames, the floor tested on every update.
alarm_idle:
  end_update_while_shaking $13
  screen_difference w_player_screen_y, h_obj_screen_y
  cp $28
  jr c, .in_height
  cp $D8
  jr c, .not_near
.in_height:
  ld a, (w_player_x + 1)
  ld c, a
  ld a, (w_player_x)
  ld b, a
  ldh a, (h_obj_x + 1)
  sub b
  jr z, .same_page
  dec a
  jr z, .page_after
  inc a
  inc a
  jr nz, .not_near
  ldh a, (h_obj_x)              ; the object a page before the player
  cp c
  jr c, .not_near
  cpl
  inc a
  add c                         ; the distance, 0 for equal low bytes
  ld d, a
  sbc a
  inc a                         ; the side: 1, but 0 with a carry
  jr .near_if_close
.page_after:
  ldh a, (h_obj_x)
  sub c
  jr nc, .not_near
  ld d, a
  xor a
  jr .near_if_close
.same_page:
  ldh a, (h_obj_x)
  sub c
  ld d, a
  ld a, 0
  jr nc, .near_if_close
  ld a, d
  cpl
  inc a
  ld d, a
  ld a, 1
.near_if_close:
  ld e, a
  ld a, d
  cp $30
  jr nc, .not_near
  ld a, e
  ldh (h_alarm_player_side), a  ; 0: the player at or left of the object
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .animate
  set_state $2A
  ret
.not_near:
  ld a, 1
  ldh (h_obj_countdown), a
.animate:
  ld hl, h_obj_timer
  dec (hl)
  jr nz, .floor
  ld (hl), $1E
  flip_frame_bit
  rra
  jr c, .floor
  ld a, ALARM_IDLE_SFX
  ldh (h_sfx_request + 1), a
.floor:
  query_at_object
  call query_block_mode_01
  ld hl, h_obj_props
  and a
  jr z, .no_floor
  set OBJ_ON_FLOOR, (hl)
  y_from_query
  ret
.no_floor:
  res OBJ_ON_FLOOR, (hl)
  set_state $11
  ret

; The alarm: 180 updates of frames 0 and 1, 5 frames each, sound effect 0x40
; at each return to frame 0; neither the floor nor the player tested.
  org $565D
alarm_set_up:
  set_state $5A
  xor a
  ldh (h_obj_frame), a
  ld a, $B4
  ldh (h_obj_countdown), a
  ld a, 5
  ldh (h_obj_timer), a
  jr alarm_sounding
  org $566F
alarm_sounding:
  end_update_while_shaking $13
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .sound
  set_state $01
  ret
.sound:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 5
  flip_frame_bit
  rra
  ret c
  ld a, ALARM_SFX
  ldh (h_sfx_request + 1), a
  ret
