; Type 0x0D, the carrier spawner, and type 0x0E, the rising carrier it
; releases. The spawner is never drawn: on its first update, then every 208
; updates while fewer than two spawned objects are alive, it releases a
; carrier at its own position. The carrier rises through the swim blocks and
; drifts in a 48-step pattern; touched once it is touchable, it captures the
; player and carries him up, the d-pad steering it. It bursts when the block
; 24 pixels above it stops it, when neither that block nor its own is a swim
; block, or when the player it carries is freed.

RISING_CARRIER_SPAWN_WAIT  equ $D0             ; updates between two spawns
RISING_CARRIER_RISING      equ $00             ; h_obj_substate: untouchable
RISING_CARRIER_CAPTURED    equ $01             ; set by the pre-step of a capture
RISING_CARRIER_BURST_START equ $09
RISING_CARRIER_CARRYING    equ $11
RISING_CARRIER_TOUCHABLE   equ $18
RISING_CARRIER_BURSTING    equ $19
RISING_CARRIER_DRIFT_STEPS equ $30             ; horizontal steps before a reversal
WALL_ON_THE_LEFT    equ 1               ; w_player_point, the side code
WALL_ON_THE_RIGHT   equ 2

h_rising_carrier_drift_steps hram h_obj_work + 2, 1  ; horizontal steps left before the drift turns
h_rising_carrier_drift_index hram h_obj_work + 3, 1  ; the step reached in the drift table
h_rising_carrier_carrying    hram h_obj_work + 4, 1  ; RISING_CARRIER_CARRYING once it has caught the player

; h_obj_timer counted down; at 0 reloaded with RELOAD and the next of four
; frames shown (h_obj_work counting them), the first again after the fourth;
; the update ends, or goes on at the next frame's step right after it.
rising_carrier_frames macro reload
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), reload
  inc l
  dec (hl)
  jr nz, @ + 11
  ld (hl), 4
  ldh a, (h_obj_frame)
  sub 3
  ldh (h_obj_frame), a
  ret
  endm

  org $70B0
rising_carrier_spawner:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_state
  ld a, (hl)
  and a
  jr nz, .count_down
  inc (hl)
  ld l, low(h_obj_flags)
  set OBJ_HIDDEN, (hl)
  jr .try
.count_down:
  ld l, low(h_obj_countdown)
  dec (hl)
  ret nz
.try:
  call count_spawned_objects
  ld a, e
  cp 2
  jr nc, .retry
  ld a, RISING_CARRIER_SPAWN_WAIT
  ldh (h_obj_countdown), a
  ld bc, rising_carrier_template
  call spawn_child_object
  ld a, $49
  ldh (h_sfx_request + 1), a
  ret
.retry:
  ld a, 1
  ldh (h_obj_countdown), a
  ret

; The capture (HL = h_obj_substate): carrying, at the player's position,
; sound 0x9B; on into the carry's test with HL at h_obj_type, so that a
; player already free on this update leaves 9 in the type.
  org $70E2
rising_carrier_capture:
  ld (hl), RISING_CARRIER_CARRYING
  ld a, (hl)
  ldh (h_rising_carrier_carrying), a
  ld l, low(h_obj_y)
  ld a, (w_player_y + 1)
  ld (hl+), a
  ld a, (w_player_y)
  ld (hl+), a
  ld a, (w_player_x + 1)
  ld (hl+), a
  ld a, (w_player_x)
  ld (hl+), a
  ld a, $9B
  ldh (h_sfx_request + 1), a
; Carrying: once the player is free the burst starts (9 at HL).
rising_carrier_carrying:
  ld a, (w_player_captured)
  and a
  jr nz, rising_carrier_touchable
  ld a, RISING_CARRIER_BURST_START
  ld (hl), a
  ret
; Touchable, or carrying the player: the move, frames 4-7 every 16 updates.
rising_carrier_touchable:
  call rising_carrier_move
  rising_carrier_frames $10
  ld hl, h_obj_frame
  inc (hl)
  ret

  org $7123
rising_carrier:
  ld hl, h_obj_substate
  ld a, (hl)
  cp RISING_CARRIER_CARRYING
  jr z, rising_carrier_carrying
  cp RISING_CARRIER_TOUCHABLE
  jr z, rising_carrier_touchable
  cp RISING_CARRIER_BURSTING
  jr z, rising_carrier_bursting
  cp RISING_CARRIER_CAPTURED
  jr z, rising_carrier_capture
  and a
  jr z, rising_carrier_rising
; Any other substate bursts it: frame 8, 35 updates, sound 0x4A; a carrier
; that captured the player lets him go.
  ld (hl), RISING_CARRIER_BURSTING
  ld a, 8
  ldh (h_obj_frame), a
  ld a, $23
  ldh (h_obj_countdown), a
  ld a, 7
  ldh (h_obj_work), a
  ld a, 5
  ldh (h_obj_timer), a
  ld a, $4A
  ldh (h_sfx_request + 1), a
  ldh a, (h_rising_carrier_carrying)
  and a
  jr z, rising_carrier_bursting
  xor a
  ld (w_player_captured), a
; The burst: out of the contact pass, frames 8-14 every 5 updates; the slot
; is freed on its 35th update.
rising_carrier_bursting:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .frames
  ld l, low(h_obj_counter_flags)
  free_with_counter_cleared
.frames:
  ld hl, h_obj_timer
  dec (hl)
  ret nz
  ld (hl), 5
  inc l
  dec (hl)
  jr nz, .next_frame
  ld (hl), 7
  ld l, low(h_obj_frame)
  ld a, (hl)
  sub 7
  ld (hl), a
.next_frame:
  ld l, low(h_obj_frame)
  inc (hl)
  ret

; Rising out of the contact pass for 32 updates, then touchable with frame 4;
; meanwhile the move, frames 0-3 every 8 updates.
  org $7184
rising_carrier_rising:
  ld a, $81
  ldh (h_obj_prestep), a
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .rise
  ld a, RISING_CARRIER_TOUCHABLE
  ldh (h_obj_substate), a
  ld a, 4
  ldh (h_obj_frame), a
  ldh (h_obj_work), a
  ld a, $10
  ldh (h_obj_timer), a
  ret
.rise:
  call rising_carrier_move
  rising_carrier_frames 8
  ldh a, (h_obj_frame)
  inc a
  ldh (h_obj_frame), a
  ret

; The move: inside the window a drift step on odd frames, else a pixel up.
  org $71BA
rising_carrier_move:
  ldh a, (h_obj_flags)
  bit OBJ_IN_WINDOW, a
  jr z, .up
  ldh a, (h_frame_tick)
  rra
  jr c, rising_carrier_drift
; A pixel up, and the carried player with it; a block 24 pixels above that
; stops it, or no swim block there nor at its own position, bursts it.
.up:
  ld hl, h_obj_y
  ld a, (hl)
  sub 1
  ld (hl+), a
  jr nc, @ + 3
  dec (hl)
  ldh a, (h_obj_substate)
  cp RISING_CARRIER_CARRYING
  jr nz, .probe
  ld b, 1
  call move_player_up
.probe:
  query_above $18
  call query_block_mode_08
  and a
  jr nz, .burst
  ld a, (w_query_swim_block)
  ld (w_player_point), a
  query_at_object
  call query_block_mode_08
  ld a, (w_query_swim_block)
  and a
  ret nz
  ld a, (w_player_point)
  and a
  ret nz
.burst:
  ld a, RISING_CARRIER_BURST_START
  ldh (h_obj_substate), a
  ret

; The wall query D pixels above the carrier and E (signed) to its side: A
; = the answer's low four bits (NZ: a wall).
rising_carrier_wall_at:
  ld hl, h_obj_y
  ld a, (hl+)
  sub d
  ldh (h_query_y + 1), a
  ld a, (hl+)
  sbc 0
  ldh (h_query_y), a
  ld a, e
  rlca
  sbc a
  ld b, a
  ld a, (hl+)
  add e
  ldh (h_query_x + 1), a
  ld a, (hl)
  adc b
  ldh (h_query_x), a
  call query_block_mode_10
  and $0F
  ret

; The drift step: the side of the first wall beside it, 24 and 7 pixels up,
; left before right; the 48th step reverses instead of moving; else a step
; of the direction's table.
rising_carrier_drift:
  ld de, $18 << 8 | (-$0C & $FF)
  call rising_carrier_wall_at
  jr nz, .wall_left
  ld de, $07 << 8 | (-$0C & $FF)
  call rising_carrier_wall_at
  jr nz, .wall_left
  ld de, $18 << 8 | $0B
  call rising_carrier_wall_at
  jr nz, .wall_right
  ld de, $07 << 8 | $0B
  call rising_carrier_wall_at
  jr nz, .wall_right
  xor a
  jr .side
.wall_left:
  ld a, WALL_ON_THE_LEFT
  jr .side
.wall_right:
  ld a, WALL_ON_THE_RIGHT
.side:
  ld (w_player_point), a
  ld hl, h_rising_carrier_drift_steps
  dec (hl)
  jr z, rising_carrier_reverse
  ldh a, (h_obj_counter_flags)
  rla
  jp c, rising_carrier_drift_right
  jr rising_carrier_drift_left

; The reversal: away from a wall beside it, else the other way; the pattern
; from its start.
rising_carrier_reverse:
  ld hl, h_obj_counter_flags
  ld a, (w_player_point)
  dec a
  jr nz, .not_left
  set OBJ_FACING_BIT, (hl)
  jr .restart
.not_left:
  dec a
  jr nz, .turn
  res OBJ_FACING_BIT, (hl)
  jr .restart
.turn:
  ld a, (hl)
  xor 1 << OBJ_FACING_BIT
  ld (hl), a
.restart:
  ld a, RISING_CARRIER_DRIFT_STEPS
  ldh (h_rising_carrier_drift_steps), a
  xor a
  ldh (h_rising_carrier_drift_index), a
  ret

; A drift step by the table STEPS (h_rising_carrier_drift_index on, or at its
; end marker the step before again). Carrying, the d-pad replaces it, Right
; before Left, the pattern from its start (RIGHT_HELD may keep the table's
; step instead). A step towards a wall beside it reverses; else the carrier
; moves, and with it the player it carries (a step back is always of 1 pixel).
rising_carrier_drift_by macro steps, right_held
  ld hl, h_rising_carrier_drift_index
  ld a, (hl)
  add low(steps)
  ld e, a
  ld d, high(steps)
  ld a, (de)
  cp MOTION_END
  jr nz, @ + 5
  dec e
  ld a, (de)
  dec (hl)
  inc (hl)
  ld c, a
  ldh a, (h_obj_substate)
  cp RISING_CARRIER_CARRYING
  jr nz, .stepped
  ld a, (w_joy_held)
  bit 4, a
  jr z, .left_held
  right_held
  ld c, 1
  jr .from_start
.left_held:
  bit 5, a
  jr z, .stepped
  ld c, -1 & $FF
.from_start:
  ld (hl), 0
.stepped:
  ld a, c
  and a
  ret z
  ld hl, h_obj_x
  bit 7, a
  jr nz, .back
  ld a, (w_player_point)
  cp WALL_ON_THE_RIGHT
  jp z, rising_carrier_reverse
  ld a, (hl)
  add c
  ld (hl+), a
  jr nc, @ + 3
  inc (hl)
  ldh a, (h_obj_substate)
  cp RISING_CARRIER_CARRYING
  ret nz
  ld b, c
  call move_player_right
  ret
.back:
  ld a, (w_player_point)
  dec a
  jp z, rising_carrier_reverse
  ld a, (hl)
  add c
  ld (hl+), a
  jr c, @ + 3
  dec (hl)
  ldh a, (h_obj_substate)
  cp RISING_CARRIER_CARRYING
  ret nz
  ld b, 1
  call move_player_left
  ret
  endm

; Right held: the drift to the left starts its pattern again; the drift to
; the right keeps a table step of +1 and its index.
right_held_restarts macro
  endm

right_held_keeps_step macro
  ld a, c
  dec a
  jr z, @ + 14
  endm

  org $729E
rising_carrier_drift_left:
  rising_carrier_drift_by rising_carrier_left_steps, right_held_restarts
  org $7323
rising_carrier_drift_right:
  rising_carrier_drift_by rising_carrier_right_steps, right_held_keeps_step
