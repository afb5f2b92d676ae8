; The swooper hit in a swoop: a point of health (two for a heavy hit, never
; below 1), 24 frames with the hit frame, a flight up while flashing until
; it is out of the window, the slide home out of sight and a 52-frame
; descent into the lifting hover. The hit that leaves 1 defeats it: it ends
; the level, rises flashing, hangs for 40 frames and falls off the screen
; towards its middle along bank 08's fall, and its slot is freed. From the
; hit on it stays out of the contact pass.

SWOOPER_HIT_TIME equ $18
SWOOPER_HIT_FRAME equ $0A       ; $0C facing right
SWOOPER_SFX_HEAVY equ $19
SWOOPER_SFX_RETREAT equ $87
SWOOPER_SFX_RETREAT_AT equ $10
SWOOPER_DESCENT_TIME equ $35
SWOOPER_ATTR equ 5
SWOOPER_ATTR_FLASH equ $10
SWOOPER_LOW_HEALTH equ 4        ; the colours change below it
SWOOPER_DEFEAT_PROGRESS equ $11
SWOOPER_DEFEAT_STEPS equ $01A4
SWOOPER_RISE_END equ $50
SWOOPER_FALLING equ $48
SWOOPER_FALL_FRAME equ $12      ; $13 facing right
SWOOPER_FALL_SPEED equ 2
SWOOPER_HANG_TIME equ $28
SWOOPER_FALL_LEFT_FROM equ $58
SWOOPER_FALL_END equ $D0
SWOOPER_SFX_FALL equ $D0
SWOOPER_SFX_GONE equ $46

  org $59AD
swooper_heavy_hit:
  call swooper_lose_health
  ld a, SWOOPER_SFX_HEAVY
  ldh (h_sfx_request + 1), a
  jr swooper_hit

  org $59B9
swooper_hit:
  set_object_handler swooper_retreat
  xor a
  ldh (h_obj_state), a
  ldh (h_obj_substate), a
  call swooper_lose_health
  object_frame_by_facing SWOOPER_HIT_FRAME, SWOOPER_HIT_FRAME + 2
  ld hl, h_obj_timer
  ld (hl), 1
  inc l
  ld (hl), 6
  inc l
  ld (hl), SWOOPER_HIT_TIME
  ret

; After a hit: the pause with its sound, then up while in the window, home
; out of it and the descent; health 1 defeats it after the pause.
  org $5B00
swooper_retreat:
  ld a, $81
  ldh (h_obj_prestep), a
  ldh a, (h_obj_state)
  cp SWOOPER_HOVERING
  jr z, .descent
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .away
  dec (hl)
  cp SWOOPER_SFX_RETREAT_AT
  ret nz
  ld a, SWOOPER_SFX_RETREAT
  ldh (h_sfx_request + 1), a
  ret
.away:
  ldh a, (h_obj_counter_flags)
  and $0F
  cp 1
  jp z, swooper_defeat
  ld hl, h_obj_flags
  bit OBJ_IN_WINDOW, (hl)
  jr z, .home
  call swooper_flash
  ld hl, h_obj_y
  ld a, (hl)
  sub 2
  ld (hl+), a
  jp nc, swooper_hover_animation
  dec (hl)
  jp swooper_hover_animation
.home:
  ld a, SWOOPER_ATTR
  ldh (h_obj_attr), a
  ld hl, h_swooper_offset
  ld a, (hl)
  and a
  jr z, .at_home
  dec (hl)
  step_right_and_return
.at_home:
  ld a, SWOOPER_DESCENT_TIME
  ldh (h_obj_countdown), a
  ld hl, h_obj_counter_flags
  res OBJ_FACING_BIT, (hl)
  ld a, SWOOPER_HOVERING
  ldh (h_obj_state), a
  ldh a, (h_kqv_flag)
  and a
  ret z
  jp swooper_low_health_colours
.descent:
  ld hl, h_obj_countdown
  dec (hl)
  jr z, .back
  ld hl, h_obj_y
  inc (hl)
  jp nz, swooper_hover_animation
  inc l
  inc (hl)
  jp swooper_hover_animation
.back:
  set_object_handler swooper_cycle
  jp swooper_start_lifting

; The helpers of the hit's handlers, after the lifting hover's animation.
  org $5CF8
; A point of health less, unless it is 1 (or 0).
swooper_lose_health:
  ld hl, h_obj_counter_flags
  ld a, (hl)
  and $0E
  ret z
  dec (hl)
  ret

; Every fourth frame h_obj_attr flashes: between its colour and
; SWOOPER_ATTR_FLASH on the colour model, bit 4 inverted on the monochrome.
swooper_flash:
  ldh a, (h_frame_tick)
  and 3
  ret nz
  ldh a, (h_kqv_flag)
  and a
  ldh a, (h_obj_attr)
  jr z, .invert
  cp SWOOPER_ATTR
  ld a, SWOOPER_ATTR_FLASH
  jr z, .store
  ld a, SWOOPER_ATTR
  jr .store
.invert:
  xor SWOOPER_ATTR_FLASH
.store:
  ldh (h_obj_attr), a
  ret

; Carry while the fall waits out its pause (a sound at its end) or has left
; the screen (the slot freed). After the swoop's step.
  org $5AC0
swooper_hangs:
  ld hl, h_obj_countdown
  ld a, (hl)
  and a
  jr z, .falling
  dec (hl)
  scf
  ret nz
  ld a, SWOOPER_SFX_FALL
  ldh (h_sfx_request + 1), a
  scf
  ret
.falling:
  ldh a, (h_obj_screen_y)
  cp SWOOPER_FALL_END
  ccf
  ret nc
  xor a
  ldh (h_obj_flags), a
  ld a, SWOOPER_SFX_GONE
  ldh (h_sfx_request + 1), a
  scf
  ret

; The level ends: its progress flags and the steps it waits, once.
  org $5D7A
swooper_defeat:
  set_object_handler swooper_defeated
  ld a, SWOOPER_DEFEAT_PROGRESS
  ld (w_progress_flags), a
  ld hl, w_step_timer
  ld (hl), low(SWOOPER_DEFEAT_STEPS)
  inc l
  ld (hl), high(SWOOPER_DEFEAT_STEPS)
  ret

; Up while flashing until the screen Y is below SWOOPER_RISE_END; then the
; fall set up, towards the screen's middle.
  org $5D92
swooper_defeated:
  ld a, $81
  ldh (h_obj_prestep), a
  call swooper_flash
  ldh a, (h_obj_screen_y)
  cp SWOOPER_RISE_END
  jr c, .fall
  one_less_and_return h_obj_y
.fall:
  ld a, SWOOPER_ATTR
  ldh (h_obj_attr), a
  ldh a, (h_obj_counter_flags)
  and $80
  ldh (h_obj_counter_flags), a
  ld a, SWOOPER_FALLING
  ldh (h_obj_state), a
  object_frame_by_facing SWOOPER_FALL_FRAME, SWOOPER_FALL_FRAME + 1
  xor a
  ldh (h_obj_motion_index), a
  ld a, SWOOPER_FALL_SPEED
  ldh (h_obj_speed), a
  ld a, SWOOPER_HANG_TIME
  ldh (h_obj_countdown), a
  ldh a, (h_obj_screen_x)
  cp SWOOPER_FALL_LEFT_FROM
  jr c, .right
  set_object_handler swooper_fall_left
  ret
.right:
  set_object_handler swooper_fall_right
  ret

  org $5DFA
swooper_fall_left:
  ld a, $81
  ldh (h_obj_prestep), a
  call swooper_hangs
  ret c
  jp drift_left

  org $5E12
swooper_fall_right:
  ld a, $81
  ldh (h_obj_prestep), a
  call swooper_hangs
  ret c
  jp drift_right

; Below health SWOOPER_LOW_HEALTH: colours 1 and 2 of object palette 5 red
; ($015F) and dark red ($001A).
  org $5E61
swooper_low_health_colours:
  ld hl, h_obj_counter_flags
  ld a, (hl)
  and $0F
  cp SWOOPER_LOW_HEALTH
  ret nc
  ld bc, $015F
  ld de, $001A
  ld l, low(rOCPS)
  call wait_hblank
  ld (hl), $AA                  ; palette 5's colour 1, auto-increment
  inc l
  ld (hl), c
  ld (hl), b
  ld (hl), e
  ld (hl), d
  ret
