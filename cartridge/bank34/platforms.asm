; Type 0x42 platforms that the player stands on. Bit 7 of the counter flags
; makes one that rises: started by the player on its middle while the
; alternative tile set is off, it carries the player 79 pixels up, waits 79
; updates, comes back down and rests; a hit from below on the way down sends
; it back up. Without bit 7 it sinks: started by the player on its middle
; while the alternative tile set is on, it sinks 79 pixels, taking the player
; unless the player has ground underfoot, and stays at the bottom. Bit 5 of
; the flags (the player stood on it in the last frame) is cleared only here.

PLATFORM_RISING_BACK equ $2C            ; the phases, kept in h_obj_substate too
PLATFORM_SINKING     equ $2D
PLATFORM_RISING      equ $2E
PLATFORM_TOP         equ $2F
PLATFORM_STEPS       equ $50            ; the phase count: 79 pixels, then the turn
PLATFORM_TOP_COUNT   equ $A0            ; 79 updates at the top, then 79 down
PLATFORM_STOOD_ON    equ 5              ; the flag of the player on the platform

; The first update: the box (bottom BOTTOM, left -23, right +6) of templates
; 3E:45B1/45BB, whose top is higher; then the shared tail.
  org $623A
platform_high_box_init:
  set_box_sides -23 & $FF, 6
  ld a, -9 & $FF
  ldh (h_obj_box + 1), a
  jr platform_init_tail

; The same for templates 3E:459D/45A7, falling through into the tail: the
; platform out of the object-against-object contact, its main handler.
platform_init:
  set_box_sides -23 & $FF, 6
  ld a, 7
  ldh (h_obj_box + 1), a
platform_init_tail:
  ld hl, h_obj_flags
  set 3, (hl)
  ld l, low(h_obj_handler + 1)
  ld (hl), high(platform)
  dec l
  ld (hl), low(platform)
  ret

; Every later update. While the player is in a sub-mode other than 0 and 2 a
; platform under the player pauses for the update. HL = h_obj_flags up to
; the phases.
platform:
  ld hl, h_obj_flags
  ldh a, (h_player_submode)
  and a
  jr z, .by_phase
  cp 2
  jr z, .by_phase
  bit PLATFORM_STOOD_ON, (hl)
  jr z, .by_phase
  res PLATFORM_STOOD_ON, (hl)
  ret
.by_phase:
  ldh a, (h_obj_state)
  and a
  jp z, .at_rest
  cp PLATFORM_RISING
  jp z, .rising
  cp PLATFORM_RISING_BACK
  jp z, .rising_back
  cp PLATFORM_SINKING
  jp z, .sinking
  cp PLATFORM_TOP
  jp z, .top
; A contact state: a hit from below (8 or 9) while coming down sends the
; platform back up in this update; any other is dropped for the phase.
  and $FE
  cp 8
  jr nz, .drop_contact
  ldh a, (h_obj_substate)
  cp PLATFORM_TOP
  jr nz, .drop_contact
  ldh a, (h_obj_countdown)
  cp PLATFORM_STEPS
  jr nc, .drop_contact
  ld a, PLATFORM_RISING_BACK
  ldh (h_obj_state), a
  ldh (h_obj_substate), a
  jr .rising_back
.drop_contact:
  ldh a, (h_obj_substate)
  ldh (h_obj_state), a
  jp .by_phase
; At rest: started by the player on its middle, when the tile set suits it.
.at_rest:
  bit PLATFORM_STOOD_ON, (hl)
  ret z
  jr .on_it
.not_started:
  res PLATFORM_STOOD_ON, (hl)
  ret
.on_it:
  ld a, (w_player_screen_x)
  ld b, a
  ldh a, (h_obj_screen_x)
  add 3
  cp b
  jr c, .not_started
  sub $16
  cp b
  jr nc, .not_started
  ld a, PLATFORM_STEPS
  ldh (h_obj_countdown), a
  ldh a, (h_obj_counter_flags)
  rla
  ld a, (w_alt_tileset_active)
  jr nc, .sinking_start
  and a
  jr nz, .not_started
  ld bc, $4B00 | PLATFORM_RISING
  jr .enter_phase
.sinking_start:
  and a
  jr z, .not_started
  ld bc, $4C00 | PLATFORM_SINKING
; A new phase C with sound effect B.
.enter_phase:
  ld a, b
  ldh (h_sfx_request + 1), a
  ld a, c
.state_and_substate:
  ldh (h_obj_state), a
.substate_and_return:
  ldh (h_obj_substate), a
  ret
; Rising: 79 pixels up, carrying the player, then the top.
.rising:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .top_set_up
.carry_up:
  ld l, low(h_obj_flags)
  bit PLATFORM_STOOD_ON, (hl)
  jr z, .up
  res PLATFORM_STOOD_ON, (hl)
  call check_player_contact
  ld b, 1
  call move_player_up
  call check_band_above
.up:
  jp move_y_minus_1
; Rising back after a hit: up again the pixels it had come down.
.rising_back:
  ldh a, (h_obj_countdown)
  cp PLATFORM_STEPS
  jr z, .top_set_up
  ld hl, h_obj_countdown
  inc (hl)
  jr .carry_up
.top_set_up:
  ld a, PLATFORM_TOP_COUNT
  ldh (h_obj_countdown), a
  ld a, PLATFORM_TOP
  jr .state_and_substate
; Sinking: 79 pixels down, taking the player unless there is ground under
; the feet, then still for good.
.sinking:
  ld hl, h_obj_countdown
  ld a, (hl)
  cp 1
  ret z
  dec (hl)
  ld l, low(h_obj_flags)
  bit PLATFORM_STOOD_ON, (hl)
  jr z, .down
  res PLATFORM_STOOD_ON, (hl)
  call probe_position_then_above
  and a
  jr nz, .down
  ld b, 1
  call move_player_down
  call check_band_below
.down:
  jp move_y_plus_1
; At the top: 79 updates of wait, the sound, 79 pixels down with the player
; (bit 5 from any earlier frame counts), then at rest again.
.top:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .back_at_rest
  ld a, (hl)
  cp PLATFORM_STEPS
  jr c, .descending
  ret nz
  ld a, $4C
  ldh (h_sfx_request + 1), a
  ret
.back_at_rest:
  ld l, low(h_obj_flags)
  res PLATFORM_STOOD_ON, (hl)
  xor a
  ldh (h_obj_state), a
  jr .substate_and_return
.descending:
  ld l, low(h_obj_flags)
  bit PLATFORM_STOOD_ON, (hl)
  jr z, .lowered
  res PLATFORM_STOOD_ON, (hl)
  ld b, 1
  call move_player_down
  call check_band_below
.lowered:
  jp move_y_plus_1
