; The waiting states with the frame table 04:54F9. State 0x80 idles with a
; two-frame loop until a button or direction is newly pressed (state 0x81) or
; the idle time w_step_timer, counted on from whatever it holds, reaches the
; level's limit (state 0x82); state 0x81 plays the waking steps and returns the
; player to standing through the tile swap; state 0x82 loops frames 5-8 and on
; its fifth run hands the player to the level (w_progress_flags = $42).
WAIT_TABLE equ $54F9
WAIT_STATE_IDLE equ $80
WAIT_STATE_WAKING equ $81
WAIT_STATE_TAKEN_OVER equ $82
IDLE_LIMIT equ $0708
IDLE_LIMIT_SHORT equ $012C        ; with w_progress_mode set
WAKING_LAST_STEP equ $0C
SFX_AWAKE equ $16
TAKEN_OVER_RUNS equ 5
TAKEN_OVER_FLAGS equ $42
FRAME_LOOP_TICKS equ $10
FRAME_LOOP_FIRST equ 5
FRAME_LOOP_PAST equ 9

; State 0x80. The limit is reached once each byte of the time is at least the
; limit's (first at the limit itself when counted from 0); presses in that
; frame are not looked at.
  org $40DF
idle_wait_state:
  call animate_idle_wait
  ld hl, w_step_timer
  inc (hl)
  jr nz, .counted
  inc hl
  inc (hl)
.counted:
  ld a, (w_progress_mode)
  and a
  jr nz, .short_limit
  ld b, high(IDLE_LIMIT)
  ld c, low(IDLE_LIMIT)
  jr .compare
.short_limit:
  ld b, high(IDLE_LIMIT_SHORT)
  ld c, low(IDLE_LIMIT_SHORT)
.compare:
  ld a, (w_step_timer + 1)
  cp b
  jr c, .buttons
  ld a, (w_step_timer)
  cp c
  jp nc, enter_taken_over
.buttons:
  ld a, (w_joy_pressed)
  and a
  ret z
  jp enter_waking
; Never run: these bytes keep 4114 inside an instruction and 411C on one's
; start, where the translation has entries.
  db $00, $00, $00, $00, $01, $00, $00
  ds 10, $00

; The entry of state 0x82: the idle time cleared, frame 5.
enter_taken_over:
  ld a, WAIT_STATE_TAKEN_OVER
  ld (w_player_state), a
  set_anim_table WAIT_TABLE
  xor a
  ld (w_step_timer), a
  ld (w_step_timer + 1), a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld a, FRAME_LOOP_FIRST
  ld (w_player_frame), a
  set_form_attribute
  ret
; Never run: they keep 414D and 4153 inside instructions, where the
; translation has entries.
  db $01, $00, $00, $00, $00, $00, $01, $00, $00, $00, $00

; The entry of state 0x81; the idle time and the attribute stay as they are.
enter_waking:
  ld a, WAIT_STATE_WAKING
  ld (w_player_state), a
  set_anim_table WAIT_TABLE
  xor a
  ld (w_player_anim_counter), a
  ld (w_player_anim_counter + 1), a
  ld (w_player_frame), a
  ret
  ds 2, $00

; State 0x81. At step 12 the player stands again: the sound of waking, the
; form's tile set given up, and the tile swap with the standing reset as its
; vector; the swap replaces the step's frame in the same frame.
  org $4173
waking_state:
  call animate_waking
  ld a, (w_player_anim_counter)
  cp WAKING_LAST_STEP
  ret c
  request_sound SFX_AWAKE
  xor a
  ld (w_alt_tileset_active), a
  ld a, high(reset_player_to_standing)
  ld (w_player_next_routine), a
  ld a, low(reset_player_to_standing)
  ld (w_player_next_routine + 1), a
  jp start_player_transition

; State 0x82: the frame loop, and the step byte counting the runs.
  org $4195
taken_over_state:
  call step_waiting_frames
  ld a, (w_player_anim_counter)
  inc a
  ld (w_player_anim_counter), a
  cp TAKEN_OVER_RUNS
  jr nc, .fifth_run
  ret
.fifth_run:
  xor a
  ld (w_player_anim_counter), a
  ld a, TAKEN_OVER_FLAGS
  ld (w_progress_flags), a
  ret

; Frames 5-8, each for 16 calls (the tick byte); also reached through the far
; call 00:06BD. A frame below 5 counts up to them; any from 9 on becomes 5.
  org $41AE
step_waiting_frames:
  ld a, (w_player_anim_counter + 1)
  inc a
  ld (w_player_anim_counter + 1), a
  cp FRAME_LOOP_TICKS              ; its operand at 41B6 decodes as STOP
  ret c
  xor a
  ld (w_player_anim_counter + 1), a
  ld a, (w_player_frame)
  inc a
  ld (w_player_frame), a
  cp FRAME_LOOP_PAST
  ret c
  ld a, FRAME_LOOP_FIRST
  ld (w_player_frame), a
  ret
