; The actors' motion machines: a scene script starts a motion by writing a
; start state to an actor's machine byte and waits until it is 0 again; the
; scene's per-frame code runs each machine whose byte is not 0. State n runs
; entry n - 1 of the machine's table. Drops fall onto a floor line, then hop
; once in place; leaps and arcs play a motion table with an x change per
; frame; rises leave through the top of the screen.

; Effect EFFECT requested and the return (9 bytes).
motion_sound macro effect
  ld hl, h_sfx_request
  ld (hl), 0
  inc hl
  ld (hl), effect
  ret
  endm

; The machine on STATE_BYTE: its state - 1 through the table that follows.
motion_dispatch macro state_byte
  ld a, (state_byte)
  dec a
  rst $28
  endm

; COUNTER = LENGTH and the next state at once (10 bytes).
motion_count macro counter, length, state_byte
  ld a, length
  ld (counter), a
  ld hl, state_byte
  inc (hl)
  ret
  endm

; The table that ends at TABLE_END with the x change DX, from here...
motion_table macro table_end, dx
  ld de, table_end
  ld c, dx
  endm

; ... played one frame on RECORD; returns until the table's last frame
; (12 bytes with motion_table).
motion_play macro record
  ld hl, record
  call motion_step
  ret nz
  endm

; One frame of the fall on RECORD; returns while y is above FLOOR (9 bytes).
motion_fall macro record, floor
  ld hl, record
  call scene_fall
  cp floor
  ret c
  endm

; The landing: y on its floor line, then state NEXT (8 bytes).
motion_land macro next, state_byte
  and $F8
  ld (hl), a
  ld a, next
  ld (state_byte), a
  endm

; State 0 (4 bytes).
motion_stop macro state_byte
  xor a
  ld (state_byte), a
  endm

; The rise on RECORD until y is below 5, then the actor hidden through SETTER
; and the machine stopped (20 bytes).
motion_rise macro record, setter, state_byte
  ld hl, record
  call scene_rise
  cp 5
  ret nc
  ld bc, $0000
  call setter
  motion_stop state_byte
  ret
  endm

; Counter $2C after the actor's leap pose, then the leap (16 bytes).
motion_leap_start macro setter, counter, state_byte
  ld bc, $0100
  call setter
  motion_count counter, $2C, state_byte
  endm

; The leap: 88 pixels to the left over 44 frames (17 bytes).
motion_leap macro record, state_byte
  motion_table scene_leap_steps + 44, -2
  motion_play record
  motion_stop state_byte
  ret
  endm

; The hop's end for actors 0-2: their standing pose, with the machine
; stopped (10 bytes).
motion_hop_end macro setter, state_byte
  motion_stop state_byte
  ld bc, $0208
  call setter
  endm

; Actors 0, 1 and 2.
  org $49FF
run_actor0_motion:
  motion_dispatch w_actor0_mover_state
  dw .count_hop, .hop, .drop_to_40, .leap_start, .leap, .drop_to_48, .rise
.count_hop:
  motion_count w_actor0_motion_count, $18, w_actor0_mover_state
.hop:
  motion_table scene_hop_steps + 24, 0
  motion_play w_scene_actor_0
  motion_hop_end set_scene_actor0_walker_2f, w_actor0_mover_state
; The landing and hop sound of actors 0-2.
.sound_c3:
  motion_sound $C3
.drop_to_40:
  motion_fall w_scene_actor_0, $40
  motion_land 1, w_actor0_mover_state
  jp run_actor0_motion.sound_c3
.leap_start:
  motion_leap_start set_scene_actor0_walker_2f, w_actor0_motion_count, w_actor0_mover_state
.leap:
  motion_leap w_scene_actor_0, w_actor0_mover_state
.drop_to_48:
  motion_fall w_scene_actor_0, $48
  motion_land 1, w_actor0_mover_state
  jp run_actor0_motion.sound_c3
.rise:
  motion_rise w_scene_actor_0, set_scene_actor0_walker_2f, w_actor0_mover_state

; Actors 1 and 2: actor 0's states, with the hop's sound through a jump.
motion_machine_actor12 macro state_byte, record, counter, setter
  motion_dispatch state_byte
  dw .count_hop, .hop, .drop_to_40, .leap_start, .leap, .drop_to_48, .rise
.count_hop:
  motion_count counter, $18, state_byte
.hop:
  motion_table scene_hop_steps + 24, 0
  motion_play record
  motion_hop_end setter, state_byte
  jp run_actor0_motion.sound_c3
.drop_to_40:
  motion_fall record, $40
  motion_land 1, state_byte
  jp run_actor0_motion.sound_c3
.leap_start:
  motion_leap_start setter, counter, state_byte
.leap:
  motion_leap record, state_byte
.drop_to_48:
  motion_fall record, $48
  motion_land 1, state_byte
  jp run_actor0_motion.sound_c3
.rise:
  motion_rise record, setter, state_byte
  endm

run_actor1_motion:
  motion_machine_actor12 w_actor1_mover_state, w_scene_actor_1, w_actor1_motion_count, set_scene_actor1_walker_2f
run_actor2_motion:
  motion_machine_actor12 w_actor2_mover_state, w_scene_actor_2, w_actor2_motion_count, set_scene_actor2_walker_2f

; Actor 3: drops onto $40 or $48 and hops, two arcs to the right, and a drop
; onto $51 with its own hop and sound.
  org $4C12
run_actor3_motion:
  motion_dispatch w_actor3_mover_state
  dw .drop_to_40, .count_hop, .hop, .drop_to_48, .count_high_arc, .high_arc
  dw .count_small_arc, .small_arc, .drop_to_51, .count_hop, .hop_at_51
.drop_to_40:
  motion_fall w_scene_actor_3, $40
  motion_land 2, w_actor3_mover_state
; The landing, hop and arc sound of actors 3-5.
.sound_c3:
  motion_sound $C3
.count_hop:
  motion_count w_actor3_motion_count, $18, w_actor3_mover_state
.hop:
  motion_table scene_hop_steps + 24, 0
.play_to_stop:
  motion_play w_scene_actor_3
  motion_stop w_actor3_mover_state
  jr .sound_c3
.drop_to_48:
  motion_fall w_scene_actor_3, $48
  motion_land 2, w_actor3_mover_state
  jr .sound_c3
.count_high_arc:
  motion_count w_actor3_motion_count, $44, w_actor3_mover_state
.high_arc:
  motion_table scene_high_arc_steps + 68, 1
  motion_play w_scene_actor_3
  ld a, 7
  ld (w_actor3_mover_state), a
  jp .sound_c3
.count_small_arc:
  motion_count w_actor3_motion_count, $16, w_actor3_mover_state
.small_arc:
  motion_table scene_small_arc_steps + 22, 1
  jr .play_to_stop
; Not on $50 but on $51, with effect $48.
.drop_to_51:
  motion_fall w_scene_actor_3, $50
  ld a, $51
  ld (hl), a
  ld a, 10
  ld (w_actor3_mover_state), a
.sound_48:
  motion_sound $48
.hop_at_51:
  motion_table scene_hop_steps + 24, 0
  motion_play w_scene_actor_3
  motion_stop w_actor3_mover_state
  jr .sound_48

; The first arc's end for actors 4 and 5: state 7 and the sound (9 bytes).
motion_high_arc_end macro state_byte
  ld a, 7
  ld (state_byte), a
  call run_actor3_motion.sound_c3
  ret
  endm

; Actor 4: actor 3's states 1-8.
run_actor4_motion:
  motion_dispatch w_actor4_mover_state
  dw .drop_to_40, .count_hop, .hop, .drop_to_48, .count_high_arc, .high_arc
  dw .count_small_arc, .small_arc
.drop_to_40:
  motion_fall w_scene_actor_4, $40
  motion_land 2, w_actor4_mover_state
  jp run_actor3_motion.sound_c3
.count_hop:
  motion_count w_actor4_motion_count, $18, w_actor4_mover_state
.hop:
  motion_table scene_hop_steps + 24, 0
.play_to_stop:
  motion_play w_scene_actor_4
  motion_stop w_actor4_mover_state
  jp run_actor3_motion.sound_c3
.drop_to_48:
  motion_fall w_scene_actor_4, $48
  motion_land 2, w_actor4_mover_state
  jp run_actor3_motion.sound_c3
.count_high_arc:
  motion_count w_actor4_motion_count, $44, w_actor4_mover_state
.high_arc:
  motion_table scene_high_arc_steps + 68, 1
  motion_play w_scene_actor_4
  motion_high_arc_end w_actor4_mover_state
.count_small_arc:
  motion_count w_actor4_motion_count, $16, w_actor4_mover_state
.small_arc:
  motion_table scene_small_arc_steps + 22, 1
  jr .play_to_stop

; Actor 5: actor 4's states, landing on $30 and $38 exactly, and a second arc
; that ends 16 pixels above its start.
run_actor5_motion:
  motion_dispatch w_actor5_mover_state
  dw .drop_to_30, .count_hop, .hop, .drop_to_38, .count_high_arc, .high_arc
  dw .count_arc, .arc
.drop_to_30:
  motion_fall w_scene_actor_5, $30
  ld a, $30
  ld (hl), a
  ld a, 2
  ld (w_actor5_mover_state), a
  jp run_actor3_motion.sound_c3
.count_hop:
  motion_count w_actor5_motion_count, $18, w_actor5_mover_state
.hop:
  motion_table scene_hop_steps + 24, 0
  motion_play w_scene_actor_5
  motion_stop w_actor5_mover_state
  jp run_actor3_motion.sound_c3
.drop_to_38:
  motion_fall w_scene_actor_5, $38
  ld a, $38
  ld (hl), a
  ld a, 2
  ld (w_actor5_mover_state), a
  jp run_actor3_motion.sound_c3
.count_high_arc:
  motion_count w_actor5_motion_count, $44, w_actor5_mover_state
.high_arc:
  motion_table scene_high_arc_steps + 68, 1
  motion_play w_scene_actor_5
  motion_high_arc_end w_actor5_mover_state
.count_arc:
  motion_count w_actor5_motion_count, $16, w_actor5_mover_state
.arc:
  motion_table scene_arc_steps + 22, 1
  motion_play w_scene_actor_5
  motion_stop w_actor5_mover_state
  jp run_actor3_motion.sound_c3

; Actor 6: one rise.
run_actor6_motion:
  motion_dispatch w_actor6_mover_state
  dw .rise
.rise:
  motion_rise w_scene_actor_6, set_scene_actor6_walker, w_actor6_mover_state
