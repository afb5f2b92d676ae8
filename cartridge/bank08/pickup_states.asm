; The dropped pickup's state table and the states of its launch, rest, drop,
; blinking and collection; the motion states $00-$11 are the bounces, falls
; and rolls.

PICKUP_UNTOUCHABLE equ $8F      ; fifteen updates out of the contact passes
PICKUP_NOT_STRUCK_BIT equ 3
PICKUP_HIDDEN_BIT equ 4
PICKUP_IN_VIEW_BIT equ 1
PICKUP_LAUNCH_SOUND equ $D8
PICKUP_SCREEN_BIAS equ 42       ; screen X from -42 to 213 compare in order
PICKUP_FULL_COUNT equ 100
PICKUP_HALF_RATE_COUNT equ 50

  org $7529
pickup_states:
  dw pickup_small_bounce_left, pickup_small_bounce_right     ; $00
  dw pickup_small_rise_left, pickup_small_rise_right
  dw pickup_medium_bounce_left, pickup_medium_bounce_right   ; $04
  dw pickup_medium_rise_left, pickup_medium_rise_right
  dw pickup_big_bounce_left, pickup_big_bounce_right         ; $08
  dw pickup_big_rise_left, pickup_big_rise_right
  dw pickup_fall_left, pickup_fall_right                     ; $0C
  dw pickup_falling_left, pickup_falling_right
  dw pickup_roll_left, pickup_roll_right                     ; $10
  dw pickup_start_rest, pickup_rest
  dw pickup_start_drop, pickup_drop                          ; $14
  dw pickup_start_blinking, pickup_blink
  dw pickup_free, pickup_launch, pickup_launch_away          ; $18

; The first update: untouchable and never struck, then the launch.
pickup_launch:
  ld a, PICKUP_UNTOUCHABLE
  ldh (h_obj_prestep), a
  ld a, $1A
  ldh (h_obj_state), a
  ld hl, h_obj_flags
  set PICKUP_NOT_STRUCK_BIT, (hl)
  ret

; The second update: the hundred pickup's sound, then the medium bounce's rise
; away from the player (left when its biased screen X is the lesser).
pickup_launch_away:
  ldh a, (h_obj_attr)
  and $F0
  jr z, .side
  ld a, PICKUP_LAUNCH_SOUND
  ldh (h_sfx_request + 1), a
.side:
  ld a, (w_player_screen_x)
  add a, PICKUP_SCREEN_BIAS
  ld b, a
  ldh a, (h_obj_screen_x)
  add a, PICKUP_SCREEN_BIAS
  cp b
  ld a, $06
  jr c, .away
  inc a
.away:
  ldh (h_obj_state), a
  ret

; A count state: h_obj_state := `state` and h_obj_countdown := 100, or 50 at
; half rate.
pickup_start_count macro state
  ld hl, h_obj_substate
  ld a, (hl)
  and a
  ld hl, h_obj_state
  ld (hl), state
  ld a, PICKUP_FULL_COUNT
  jr z, .counted
  ld a, PICKUP_HALF_RATE_COUNT
.counted:
  ldh (h_obj_countdown), a
  ret
  endm

  org $79BC
pickup_start_rest:
  pickup_start_count $13

; Resting: the count down to the blinking; while it runs, nothing solid at the
; pickup's own position any more makes it drop.
pickup_rest:
  ld hl, h_obj_countdown
  dec (hl)
  jr nz, .ground
  pickup_next_state $16
.ground:
  pickup_probe_here
  call query_block_mode_01
  and a
  ret nz
  pickup_next_state $14

pickup_start_blinking:
  pickup_start_count $17

; Blinking: freed after the count's end; hidden (and out of the contact pass
; until the window marks it in view again) when the new count is a multiple
; of 4.
pickup_blink:
  ldh a, (h_obj_countdown)
  and a
  jr nz, .blink
  ldh (h_obj_flags), a
  ret
.blink:
  dec a
  ldh (h_obj_countdown), a
  ld hl, h_obj_flags
  and 3
  jr nz, .shown
  res PICKUP_IN_VIEW_BIT, (hl)
  set PICKUP_HIDDEN_BIT, (hl)
  ret
.shown:
  res PICKUP_HIDDEN_BIT, (hl)
  ret

; Collected: freed.
pickup_free:
  xor a
  ldh (h_obj_flags), a
  ret

; The drop of a resting pickup whose ground went: a small hop, then straight
; down the stunned fall to the next ground, where it rests again; a special
; block's mark puts it at half rate.
pickup_start_drop:
  pickup_start $15
pickup_drop:
  pickup_take_step stunned_fall_steps
  pickup_probe_here
  call query_block_mode_02
  and a
  jr z, .special_block
  pickup_take_query_y
  ld a, PICKUP_START_REST
  ldh (h_obj_state), a
.special_block:
  ld a, (w_query_special_block)
  and a
  ret z
  ldh (h_obj_substate), a
  ret
