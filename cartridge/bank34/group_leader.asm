; The group leader (type 0x42): inert until the view stops, then it holds the
; player, slides in from the right to screen X 0x58, brings the group walker
; and lets the player go 110 updates later; from then on it follows the
; group's phase (w_group_phase) until a heavy striker hits it, which ends the
; level.

GROUP_LEADER_SLIDE_SFX  equ $A7
GROUP_LEADER_STRIKE_SFX equ $73
GROUP_LEADER_DROP_SFX   equ $61
GROUP_LEADER_IDLE_FRAME equ $12

; Every update until the view has stopped: out of the contact pass. Then the
; player held, the entrance, the box's sides and the group's song.
  org $4973
group_leader_init:
  ld a, $81
  ld (h_obj_prestep), a         ; long form
  ld hl, w_camera_stop_reached
  ld a, (hl)
  and a
  ret z
  ld (w_player_hold), a
  set_object_handler group_leader_entrance
  set_box_sides -12 & $FF, $0B
  ld hl, w_music_request
  ld a, $01
  ld (hl+), a
  ld a, $19                     ; song 0x0119
  ld (hl), a
  ret

; One pixel to the left an update, a sound at every screen X that is a
; multiple of 32; at 0x58 the walker 44 pixels below and 120 to the right,
; and the wait.
group_leader_entrance:
  ldh a, (h_obj_screen_x)
  and $1F
  jr nz, .slide
  ld a, GROUP_LEADER_SLIDE_SFX
  ldh (h_sfx_request + 1), a
.slide:
  ldh a, (h_obj_screen_x)
  cp $58
  jp nz, move_x_minus_1
  set_object_handler group_leader_wait
  ld hl, h_obj_countdown
  ld (hl), $6E
  ld a, 8
  ldh (h_obj_timer), a
  ld bc, group_walker_template
  jp spawn_child_object_at_offset

; Frames 0x14/0x15 every 8 updates for 110 updates; then the player let go,
; the group's phase 0 and the main handler.
group_leader_wait:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .done
  ld a, 8
  jp frame_toggle_step
.done:
  ld a, $96
  ld (hl), a
  ld l, low(h_obj_handler)
  ld (hl), low(group_leader)
  inc l
  ld (hl), high(group_leader)
  xor a
  ld (w_player_hold), a
  ld (w_group_phase), a
  ld a, GROUP_LEADER_IDLE_FRAME
  ld l, low(h_obj_frame)
  ld (hl), a
  ret
