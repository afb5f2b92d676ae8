; The hovering charger, object type 0x21: it hovers along a small closed path
; while it watches the player; once he comes within 24 pixels in Y and 64 in X
; while it is in the view, it turns to him, winds up for 35 updates and
; charges at 2 pixels an update, and keeps going. Two contacts stun it for 40
; updates, after which it charges off the other way out of reach; $0A makes it
; vanish, and every other state hands it to the shared knock-away flights of
; bank 08.

HOVER_NO_CONTACT equ $81        ; out of the contact pass for this update
HOVER_WATCHING equ $00
HOVER_CHARGING equ $2D
HOVER_CHARGING_ON equ $01       ; the stun handler's charge after the stun
HOVER_STUNNED_LEFT equ $0B
HOVER_STUNNED_RIGHT equ $0C
HOVER_VANISHING equ $0A
HOVER_KNOCKED_LEFT equ $28      ; knocked away to the left, though even
HOVER_KNOCKED_RIGHT equ $29
HOVER_HIDDEN_BIT equ 4          ; h_obj_flags: not drawn
HOVER_IN_VIEW_BIT equ 1         ; h_obj_flags: inside the view's window
HOVER_WATCH_FRAMES equ 8        ; frames between two animation toggles
HOVER_CHARGE_FRAMES equ 3
HOVER_WIND_UP equ 35
HOVER_STUN_TIME equ 40
HOVER_SPEED equ 2
HOVER_FLIGHT_SPEED equ 3        ; of the shared knock-away flights
HOVER_NEAR_ABOVE equ $18        ; the watch window: 24 pixels above to 23
HOVER_NEAR_BELOW equ $E8        ; below, 0 to 63 right of him or 1 to 64 left
HOVER_REACH_LEFT equ $40
HOVER_REACH_RIGHT equ $C0
HOVER_SCREEN_SHIFT equ $2A      ; up to 42 pixels left of the screen compare as less
HOVER_SFX_WIND_UP equ $79
HOVER_SFX_CHARGE equ $7A

; The first update: untouchable and hidden, the box's other sides, the path
; from its first record, and the second update's handler.
  org $4A3D
hovering_charger_start:
  ld a, HOVER_NO_CONTACT
  ldh (h_obj_prestep), a
  set_object_handler hovering_charger_facing
  ld l, low(h_obj_box + 3)
  ld (hl), 7
  dec l
  ld (hl), -8 & $FF
  dec l
  ld (hl), -5 & $FF             ; the bottom
  ld l, low(h_obj_motion_index)
  ld (hl), high(hover_path)
  dec l
  ld (hl), low(hover_path)
  dec l
  ld (hl), 1                    ; the record's calls: the first is taken at once
  ld l, low(h_obj_timer)
  ld (hl), HOVER_WATCH_FRAMES
  ld l, low(h_obj_flags)
  set HOVER_HIDDEN_BIT, (hl)
  ret

; The second update: shown, facing the player (frame 6 facing right, 4
; facing left), the main handler from the next.
  org $4A69
hovering_charger_facing:
  ld hl, h_obj_flags
  res HOVER_HIDDEN_BIT, (hl)
  ld l, low(h_obj_handler)
  ld (hl), low(hovering_charger)
  inc l
  ld (hl), high(hovering_charger)
  ld hl, h_obj_counter_flags
  ld a, (w_player_screen_x)
  add a, HOVER_SCREEN_SHIFT
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, HOVER_SCREEN_SHIFT
  cp b
  jr c, .facing_right
  res 7, (hl)
  ld a, 4
  ldh (h_obj_frame), a
  ret
.facing_right:
  set 7, (hl)
  ld a, 6
  ldh (h_obj_frame), a
  ret

; State 0: the watch, hovering along the path, the frame's bit 1 following
; the player's side while he is level with it. The player within the window
; while it is in the view starts the wind-up.
  org $4A93
hovering_charger_watch:
  ldh a, (h_obj_flags)
  bit HOVER_IN_VIEW_BIT, a
  jr z, .hover
  ldh a, (h_obj_screen_y)
  ld hl, w_player_screen_y
  sub (hl)
  cp HOVER_NEAR_ABOVE
  jr c, .level
  cp HOVER_NEAR_BELOW
  jr c, .hover
.level:
  inc l
  ld a, (hl)
  add a, HOVER_SCREEN_SHIFT
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, HOVER_SCREEN_SHIFT
  sub b
  jr c, .left_of_player
  ld hl, h_obj_counter_flags
  res 7, (hl)
  ld l, low(h_obj_frame)
  res 1, (hl)
  cp HOVER_REACH_LEFT
  jr nc, .hover
  ld (hl), 0
  jr .wind_up
.left_of_player:
  ld hl, h_obj_counter_flags
  set 7, (hl)
  ld l, low(h_obj_frame)
  set 1, (hl)
  cp HOVER_REACH_RIGHT
  jr c, .hover
  ld (hl), 2
  jr .wind_up
.hover:
  ld a, HOVER_WATCH_FRAMES
  call toggle_frame
  ld de, hover_path
  jp step_displacement_script
.wind_up:
  ld a, HOVER_CHARGING
  ldh (h_obj_state), a
  ld a, HOVER_WIND_UP
  ldh (h_obj_countdown), a
  ld a, HOVER_CHARGE_FRAMES
  ldh (h_obj_timer), a
  ld a, HOVER_SFX_WIND_UP
  ldh (h_sfx_request + 1), a
  ret

; State $2D, and the stun handler's charge: the wind-up's 35 updates in
; place, the charge sound at their end, then 2 pixels an update ahead.
  org $4AF3
hovering_charger_charge:
  ld a, HOVER_CHARGE_FRAMES
  call toggle_frame
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .move
  dec (hl)
  ret nz
  ld a, HOVER_SFX_CHARGE
  ldh (h_sfx_request + 1), a
  ret
.move:
  ldh a, (h_obj_counter_flags)
  rla
  ld l, low(h_obj_x)
  ld a, (hl)
  jp nc, hovering_charger_move_left
  add a, HOVER_SPEED
  ld (hl+), a
  ret nc
  inc (hl)
  ret

; The main handler: the watch, the charge, the stuns by the two contacts, the
; vanishing, and the shared knock-away flights for every other state.
  org $4B19
hovering_charger:
  ldh a, (h_obj_state)
  and a
  jp z, hovering_charger_watch
  cp HOVER_CHARGING
  jp z, hovering_charger_charge
  cp HOVER_STUNNED_LEFT
  jr z, .stunned_left
  cp HOVER_STUNNED_RIGHT
  jr z, .stunned_right
  cp HOVER_VANISHING
  jr z, .vanishing
  cp HOVER_KNOCKED_LEFT
  jr z, .knocked_left
  cp HOVER_KNOCKED_RIGHT
  jr z, .knocked_right
  rra
  jr c, .knocked_left
.knocked_right:
  set_object_handler drift_right
  jr .knocked_away
.knocked_left:
  set_object_handler drift_left
.knocked_away:
  xor a
  ldh (h_obj_motion_index), a
  ld a, HOVER_FLIGHT_SPEED
  ldh (h_obj_speed), a
  ldh a, (h_obj_counter_flags)
  rlca
  and 1
  add a, 8
  ldh (h_obj_frame), a
  ret
.vanishing:
  set_object_handler defeat_step_marking_map
  jp defeat_object
.stunned_left:
  ld a, 4
  jr .stunned
.stunned_right:
  ld a, 6
.stunned:
  ldh (h_obj_frame), a
  set_object_handler hovering_charger_stunned
  xor a
  ldh (h_obj_state), a
  ld a, HOVER_STUN_TIME
  ldh (h_obj_countdown), a
  ld a, HOVER_WATCH_FRAMES
  ldh (h_obj_timer), a
  ret

; The stun handler: 40 updates stunned in place, then state 1, the charge the
; other way; out of the contact pass throughout.
  org $4B87
hovering_charger_stunned:
  ld a, HOVER_NO_CONTACT
  ld (h_obj_prestep), a         ; long form
  ldh a, (h_obj_state)
  and a
  jp nz, hovering_charger_charge
  ld a, HOVER_WATCH_FRAMES
  call toggle_frame
  ld hl, h_obj_countdown
  dec (hl)
  ret nz
  ld l, low(h_obj_state)
  inc (hl)                      ; state 0 here: HOVER_CHARGING_ON
  ld l, low(h_obj_counter_flags)
  ld a, (hl)
  xor $80
  ld (hl), a
  rlca
  rlca
  and 2
  ldh (h_obj_frame), a
  ret

; The charge to the left, HL at h_obj_x and A its low byte.
hovering_charger_move_left:
  sub HOVER_SPEED
  ld (hl+), a
  ret nc
  dec (hl)
  ret
