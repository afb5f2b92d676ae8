; The driver's clock, once a frame: the fade, then the effect group and the
; music group each at its own tempo (a tick per 0x4A accumulated: the gate
; steps of the group's channels, then its track steps; without a tick only
; the between-tick refresh), then the output of the four channels, the
; envelope clock and the status of the eight tracks.

; One group's share of the frame. STEP is its tempo record's step byte, the
; accumulator follows it.
group_frame macro step, walk, gate_step
  ld hl, step
  ld a, (hl+)
  add a, (hl)
  ld (hl+), a
  jr nc, .added
  inc (hl)
.added:
  call tick_due
  jr nc, .ticks
  call walk
.refresh:
  call track_refresh
  call next_track
  jr nz, .refresh
  jr .done
.ticks:
  ld a, (hl)
  sub TICK
  ld (hl+), a
  jr nc, .taken
  dec (hl)
.taken:
  call walk_all_channels
.gates:
  call gate_step
  call next_channel
  jr nz, .gates
  call walk
.tracks:
  call track_step
  call next_track
  jr nz, .tracks
  ld hl, step + 2
  call tick_due
  jr nc, .ticks
.done:
  endm

  org $407A
driver_frame_update:
  push bc
  push de
  call fade_step
  ld hl, w_sound_flags
  set EFFECT_GROUP, (hl)
effect_group_frame:
  group_frame w_sound_tempo + 2, walk_effect_group, effect_gate_step
  ld hl, w_sound_flags
  res EFFECT_GROUP, (hl)
music_group_frame:
  group_frame w_sound_tempo + 7, walk_music_group, music_gate_step
channel_output_frame:
  call walk_all_channels
.output:
  call channel_output
  call next_channel
  jr nz, .output
  ld hl, w_sound_env_cycle
  ld a, (hl)
  and a
  jr nz, .count
  ld a, $0F
.count:
  dec a
  ld (hl), a
; The change flags end with the frame; bit 7 of each record, the first in
; bit 0, becomes the status.
  ld hl, w_sound_tracks
  ld de, TRACK_RECORD_SIZE
  ld b, 8
.status:
  ld a, (hl)
  and ~TRACK_CHANGE_FLAGS & $FF
  ld (hl), a
  rla
  rr c
  add hl, de
  dec b
  jr nz, .status
  ld a, c
  ld (w_sound_status), a
  pop de
  pop bc
  jp sound_exit

; Carry set when the accumulator whose high byte HL names is below a tick;
; HL is left at its low byte.
tick_due:
  ld a, (hl-)
  and a
  ret nz
  ld a, (hl)
  cp TICK
  ret
